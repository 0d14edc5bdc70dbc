// What the parts of the explanation share: the values an Explainer holds and the
// pieces its sentences are made of. Internal to the engine.
#pragma once

#include "derivation.h"
#include "normalise.h"

#include "runtime/translate.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cipher {

struct Explainer::Data {
    bool decrypting = false;
    bool hasSchedule = false;
    bool hasBoard = false;
    KeyMaterial key;
    std::string plainText;
    Encryption encryption;
    Decryption decryption;

    [[nodiscard]] const KeySchedule& schedule() const {
        return decrypting ? decryption.schedule : encryption.schedule;
    }
    [[nodiscard]] const Checkerboard& board() const {
        return decrypting ? decryption.board : encryption.board;
    }
    [[nodiscard]] const std::optional<BlankRanking>& blanks() const {
        return decrypting ? decryption.blanks : encryption.blanks;
    }

    // What the derivations of a whole line would otherwise each find anew, found once.
    struct CodePlace {
        std::size_t character; // whose code the digit belongs to
        std::size_t offset;    // its place in the code
        std::string code;
    };
    mutable std::optional<std::vector<CleanSource>> cleanSources;
    mutable std::optional<std::vector<std::size_t>> readerPositions; // of the plain text's bytes
    mutable std::optional<std::vector<CodePlace>> codePlaces;        // of the code text's digits
    mutable std::optional<std::string> firstTable;                   // encryption: code text, fill
    mutable std::optional<std::vector<std::size_t>> firstReading;    // its reading order
    mutable std::optional<std::vector<std::size_t>> firstWriting;    // the inverse
    mutable std::optional<std::vector<std::size_t>> secondReading;   // the second table's
    mutable std::optional<std::vector<std::size_t>> secondWriting;
    mutable std::optional<std::vector<std::size_t>> disrupted;      // disruptedOrder
    mutable std::optional<std::vector<std::size_t>> disruptedPlace; // the inverse
};

namespace explain {

using Data = Explainer::Data;
using Found = std::optional<Derivation>;

// The value in `slot`, made once.
template <class T, class Make>
const T& cached(std::optional<T>& slot, Make make) {
    if (!slot)
        slot = make();
    return *slot;
}

// The inverse of an order of places: for each place, where it stands in the order.
[[nodiscard]] std::vector<std::size_t> inverse(const std::vector<std::size_t>& order);

// The pattern (an i18n::tr text) with its placeholders filled.
[[nodiscard]] inline std::string say(const char* pattern,
                                     std::initializer_list<std::string_view> arguments) {
    return i18n::format(pattern, arguments);
}

// A place counted from 0 as a reader counts it, from 1: "3".
[[nodiscard]] inline std::string place(std::size_t index) {
    return std::to_string(index + 1);
}
[[nodiscard]] inline std::string number(long long value) {
    return i18n::number(value);
}

// A text of the code page in UTF-8, and in the language's quotation marks: „A“.
[[nodiscard]] std::string utf8(std::string_view ansi);
[[nodiscard]] std::string quoted(std::string_view ansi);

// Character i of a text, or the empty text beyond its end.
[[nodiscard]] std::string at(std::string_view text, std::size_t i);

[[nodiscard]] inline Operand operand(Quantity quantity, std::size_t index, std::string text,
                                     bool lookedUp = false) {
    return {{quantity, index}, std::move(text), lookedUp};
}

// A derivation whose sentence is "name: full" and whose task is "name: task".
[[nodiscard]] Derivation derived(Ref value, std::string result, Rule rule,
                                 std::vector<Operand> operands, std::string name,
                                 const std::string& full, const std::string& task);

// "erste", "zweite", ... for an occurrence from 1; "13." beyond the tenth.
[[nodiscard]] std::string occurrence(std::size_t n);

// The parts of the explanation, each for its quantities; nothing for a value the
// computation does not hold or that does not follow from its operands.
[[nodiscard]] Found scheduleValue(const Data& data, Ref value);
[[nodiscard]] Found boardValue(const Data& data, Ref value);
[[nodiscard]] Found encodingValue(const Data& data, Ref value);
[[nodiscard]] Found tableValue(const Data& data, Ref value);
// The places of a table's values in the order they are written, where that is not
// their own order; nothing for every other quantity.
[[nodiscard]] std::optional<std::vector<std::size_t>> writingOrder(const Data& data,
                                                                   Quantity quantity);

// The rank of item `index` among `items` in `order` (ranking.h), as the sentence
// says it, for E1, E2, J and the keys' ranks.
struct RankedItem {
    std::string name; // the value's name
    Ref value;
    std::string result;
    std::vector<std::string> items;
    std::size_t index;
    Quantity itemQuantity;
    std::string_view order;
    const char* rowName; // "dieser Hälfte", "von H", "des 1. Schlüssels" (translated)
    bool asDigit;        // shown as one digit, 10 as 0
};
[[nodiscard]] Found ranked(const RankedItem& item);

// A value read out of a table column by column in the order of the key's ranks.
struct ColumnRead {
    std::string name;
    Ref value;
    std::size_t position; // in the read-out
    std::string_view table;
    std::string_view key;
    std::function<Ref(std::size_t cell)> cellRef;    // where the table's cells are shown
    Quantity rankQuantity;                           // the ranks shown over the columns
    std::string tableName;                           // "von K", "der 2. Tabelle"
    bool ranksAsDigits;                              // the ranks show 10 as 0
    std::string expected;                            // the value as the computation holds it
    const std::vector<std::size_t>* order = nullptr; // readingOrder, when found already
};
[[nodiscard]] Found columnRead(const ColumnRead& read);

} // namespace explain
} // namespace cipher
