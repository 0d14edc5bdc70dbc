// libFuzzer target for the pure helpers: both variants of NormaliseText, FiveGroups,
// AddMod10 and SubMod10, the two transpositions with their inverses, the fill and
// the indicator group. Every input is taken whole as an 8-bit text for the text
// helpers; for the digit helpers it is split at its first line feed into the two
// arguments (without a line feed the second argument is empty). The transpositions
// move the whole input under a key of the input's first digits (1 to 50 of them);
// the indicator group goes into and out of a message of all the input's digits, and
// the input itself is read as a received message. A broken invariant aborts with
// its name, and libFuzzer keeps the input that broke it.
#include "../engine/moved_positions.h"
#include "cipher/digits.h"
#include "cipher/groups.h"
#include "cipher/normalise.h"
#include "cipher/transposition.h"
#include "runtime/runtime.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using cipher::NormaliseVariant;

namespace {

// The text with every byte outside printable ASCII written as \xHH, cut to a readable size.
std::string escaped(std::string_view text) {
    constexpr std::size_t Shown = 200;
    std::string out;
    for (const char raw : text.substr(0, Shown)) {
        const auto c = static_cast<unsigned char>(raw);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out.push_back(raw);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    if (text.size() > Shown)
        out += "...";
    return out;
}

void check(bool holds, const char* invariant, std::string_view text, std::string_view result) {
    if (holds)
        return;
    std::fprintf(
        stderr, "\nbroken: %s\n  text   (%zu bytes): \"%s\"\n  result (%zu bytes): \"%s\"\n",
        invariant, text.size(), escaped(text).c_str(), result.size(), escaped(result).c_str());
    std::abort();
}

bool onlyOf(std::string_view text, std::string_view extra) {
    for (const char c : text) {
        if ((c < 'A' || c > 'Z') && extra.find(c) == std::string_view::npos)
            return false;
    }
    return true;
}

std::string without(std::string_view text, std::string_view dropped) {
    std::string kept;
    for (const char c : text) {
        if (dropped.find(c) == std::string_view::npos)
            kept.push_back(c);
    }
    return kept;
}

// ---- Text normalisation ----

void checkNormalise(const std::string& text) {
    const std::string clean = cipher::NormaliseText(text, NormaliseVariant::Input);
    const std::string phrase = cipher::NormaliseText(text, NormaliseVariant::KeyPhrase);

    check(onlyOf(clean, "./"), "cleaned input text holds only A-Z, '.' and '/'", text, clean);
    check(onlyOf(phrase, ""), "cleaned phrase holds only A-Z", text, phrase);

    const std::string phraseAgain = cipher::NormaliseText(phrase, NormaliseVariant::KeyPhrase);
    check(phraseAgain == phrase, "a second cleaning of a cleaned phrase changes nothing", phrase,
          phraseAgain);

    // The variants differ only in blanks, line breaks and full stops: the input variant
    // makes the first two "/" and keeps the stop, the key phrase drops all three.
    check(without(clean, "./") == phrase,
          "the phrase is the cleaned input text without '.' and '/'", text, phrase);

    // A cleaned text cleaned again loses its "/" (no allowed character) and nothing else.
    const std::string cleanAgain = cipher::NormaliseText(clean, NormaliseVariant::Input);
    check(cleanAgain == without(clean, "/"), "a second input cleaning only drops the '/'", clean,
          cleanAgain);
}

// ---- Five groups ----

// Any text: a space at every sixth place, the text's characters in order at all others.
void checkGroupLayout(const std::string& text) {
    const std::string grouped = cipher::FiveGroups(text);
    const std::size_t n = text.size();
    check(grouped.size() == (n == 0 ? 0 : n + (n - 1) / 5), "one space per full group but the last",
          text, grouped);
    std::size_t next = 0;
    for (std::size_t i = 0; i < grouped.size(); ++i) {
        if (i % 6 == 5)
            check(grouped[i] == ' ', "a space after every fifth character", text, grouped);
        else
            check(grouped[i] == text[next++], "the characters in their order", text, grouped);
    }
}

// A text without spaces, the way a reader sees its grouped form.
void checkGroupsOfFive(const std::string& text) {
    const std::string grouped = cipher::FiveGroups(text);
    check(without(grouped, " ") == text, "the grouped text without its spaces is the text", text,
          grouped);
    if (grouped.empty())
        return;
    check(grouped.front() != ' ' && grouped.back() != ' ', "no leading or trailing space", text,
          grouped);
    check(grouped.find("  ") == std::string::npos, "no double space", text, grouped);

    std::size_t start = 0;
    for (;;) {
        const std::size_t space = grouped.find(' ', start);
        const std::size_t length = (space == std::string::npos ? grouped.size() : space) - start;
        if (space == std::string::npos) {
            check(length >= 1 && length <= 5, "the last group holds 1 to 5 characters", text,
                  grouped);
            return;
        }
        check(length == 5, "every group but the last holds 5 characters", text, grouped);
        start = space + 1;
    }
}

// ---- Digit arithmetic ----

// An independent strict reading: an optional sign, one or more decimal digits, and a
// value within the signed 32-bit range. Anything else is no integer.
std::optional<std::int64_t> strictInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > std::int64_t{1} << 31)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return value;
}

std::optional<int> singleDigit(std::string_view text) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return text[0] - '0';
    return std::nullopt;
}

// The low 8 bits of both operands' sum with one subtraction of 10, and the difference
// of their low 8 bits with 10 borrowed when the subtrahend is larger.
std::int64_t lowByte(std::int64_t value) {
    return value & 0xFF;
}
std::int64_t expectedSum(std::int64_t a, std::int64_t b) {
    const std::int64_t s = lowByte(a + b);
    return s > 9 ? s - 10 : s;
}
std::int64_t expectedDifference(std::int64_t a, std::int64_t b) {
    a = lowByte(a);
    b = lowByte(b);
    return b <= a ? a - b : lowByte(a + 10 - b);
}

// The whole message, the text named with every NUL byte written as "\0", so that
// what(), a C string, holds all of it.
std::string conversionMessage(const std::string& text) {
    std::string named;
    for (const char c : text)
        named += c == '\0' ? std::string("\\0") : std::string(1, c);
    return "'" + named + "' ist kein g\xFCltiger Integerwert";
}

struct DigitHelper {
    const char* name;
    std::string (*function)(const std::string&, const std::string&);
    std::int64_t (*expected)(std::int64_t, std::int64_t); // for any two integers
    int (*digit)(int, int);                               // for two digits
};

const DigitHelper Addition{"AddMod10", cipher::AddMod10, expectedSum,
                           [](int a, int b) { return (a + b) % 10; }};
const DigitHelper Subtraction{"SubMod10", cipher::SubMod10, expectedDifference,
                              [](int a, int b) { return (a - b + 10) % 10; }};

void checkDigitHelper(const DigitHelper& helper, const std::string& a, const std::string& b) {
    const std::string call = std::string(helper.name) + "(\"" + a + "\", \"" + b + "\")";
    const std::optional<std::int64_t> valueA = strictInteger(a);
    const std::optional<std::int64_t> valueB = strictInteger(b);

    std::string result;
    std::optional<std::string> error;
    try {
        result = helper.function(a, b);
    } catch (const rtl::ConvertError& raised) {
        error = raised.what();
    }

    if (!valueA || !valueB) {
        // The first argument is converted first, so the error names it when both fail.
        const std::string& named = !valueA ? a : b;
        check(error.has_value(), "a text that is no integer raises ConvertError", call, result);
        check(*error == conversionMessage(named), "the error names the first bad argument", call,
              *error);
        return;
    }
    check(!error.has_value(), "integer texts raise no ConvertError", call, error.value_or(""));
    check(result == std::to_string(helper.expected(*valueA, *valueB)),
          "the 8-bit rule's decimal result", call, result);

    const std::optional<int> digitA = singleDigit(a);
    const std::optional<int> digitB = singleDigit(b);
    if (digitA && digitB) {
        const char digit = static_cast<char>('0' + helper.digit(*digitA, *digitB));
        check(result.size() == 1 && result[0] == digit,
              "one digit modulo 10 for one-digit arguments", call, result);
    }
}

void checkDigits(const std::string& text) {
    const std::size_t split = text.find('\n');
    const std::string a = text.substr(0, split);
    const std::string b = split == std::string::npos ? std::string() : text.substr(split + 1);
    checkDigitHelper(Addition, a, b);
    checkDigitHelper(Subtraction, a, b);
}

// ---- Transpositions ----

std::string digitsOf(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    return digits;
}

// The input's first digits, at most 50; "0" when it has none, so that every input
// is moved under a key of width 1 to 50.
std::string keyOf(std::string_view text) {
    constexpr std::size_t Widest = 50;
    const std::string digits = digitsOf(text).substr(0, Widest);
    return digits.empty() ? std::string("0") : digits;
}

using probe::movesEachPositionOnce;
using probe::Transposition;

void checkTranspositionPair(const char* name, Transposition transpose, Transposition untranspose,
                            const std::string& text, const std::string& key) {
    const std::string moved = transpose(text, key);
    const std::string call = std::string(name) + " under key \"" + key + "\"";
    check(moved.size() == text.size(), "a transposition keeps the length", call, moved);
    check(untranspose(moved, key) == text, "the inverse gives the text back", call, moved);
    check(movesEachPositionOnce(transpose, text.size(), key), "the transposition is a permutation",
          call, moved);
    check(movesEachPositionOnce(untranspose, text.size(), key), "the inverse is a permutation",
          call, moved);
}

// The table's shape: as many rows as the text needs, triangle flags on existing
// cells only, and each row's triangle cells running on to the last column.
void checkDisruptedTable(std::size_t length, const std::string& key) {
    const cipher::DisruptedTable table = cipher::disruptedTable(length, key);
    const int width = static_cast<int>(key.size());
    const std::string call = std::to_string(length) + " cells under key \"" + key + "\"";
    check(table.width == width && table.length == static_cast<int>(length) &&
              table.rows == (table.length + width - 1) / width &&
              table.triangle.size() == static_cast<std::size_t>(table.rows * width),
          "the table is as wide as the key and as long as the text", call, "");
    for (int row = 0; row < table.rows; ++row) {
        for (int column = 0; column + 1 < width; ++column) {
            check(!table.inTriangle(row, column) || !table.exists(row, column + 1) ||
                      table.inTriangle(row, column + 1),
                  "a row's triangle cells run on to its last cell", call, std::to_string(row));
        }
    }
    for (std::size_t cell = 0; cell < table.triangle.size(); ++cell)
        check(!table.triangle[cell] || cell < length, "no triangle flag on a missing cell", call,
              std::to_string(cell));
}

void checkTranspositions(const std::string& text) {
    const std::string key = keyOf(text);
    checkTranspositionPair("columnar", cipher::columnarTranspose, cipher::columnarUntranspose, text,
                           key);
    checkTranspositionPair("disrupted", cipher::disruptedTranspose, cipher::disruptedUntranspose,
                           text, key);
    checkDisruptedTable(text.size(), key);
}

// ---- Fill and indicator group ----

void checkFill(std::size_t length) {
    const std::string fill = cipher::fillDigits(length, "78", '3');
    const std::string call = std::to_string(length) + " digits";
    check((length + fill.size()) % 5 == 0 && fill.size() < 5,
          "the fill completes the digits to whole groups", call, fill);
    check(fill.size() % 2 == 0 || fill.back() == '3', "an odd fill ends in the first blank digit",
          call, fill);
}

// The input's digits, filled to whole groups, sent with an indicator group of its
// first five digits at the distance of its sixth, come back as sent.
void checkIndicatorRoundTrip(const std::string& text) {
    std::string digits = digitsOf(text);
    digits += cipher::fillDigits(digits.size(), "78", '3');
    const std::string indicator = (digits + "00000").substr(0, 5);
    const int distance = cipher::indicatorDistance(digits.size() > 5 ? digits[5] : '0');
    check(distance >= 1 && distance <= 10, "a date digit gives a distance of 1 to 10", digits,
          std::to_string(distance));

    const cipher::Message sent = cipher::insertIndicator(digits, indicator, distance);
    const auto received = cipher::extractIndicator(sent.text(), distance);
    if (digits.empty()) {
        check(!received.ok(), "a message of the indicator alone is refused", sent.text(), "");
        return;
    }
    check(received.ok(), "a sent message is received", sent.text(),
          received.ok() ? "" : received.error().message);
    check(received->indicatorGroup == indicator && received->indicator == sent.indicator,
          "the receiver finds the indicator group", sent.text(), received->indicatorGroup);
    check(received->digits == digits, "the receiver gets the digits back", sent.text(),
          received->digits);
}

// The input as a received message: refused with a message, or taken apart into
// five-digit groups that insertIndicator puts together again.
void checkReceived(const std::string& text) {
    // The last character as the date digit, a distance of 1 to 10.
    const char last = text.empty() ? '0' : text.back();
    const int distance = cipher::indicatorDistance(last >= '1' && last <= '9' ? last : '0');
    const auto received = cipher::extractIndicator(text, distance);
    if (!received.ok()) {
        check(received.error().kind == cipher::Error::Kind::Refusal &&
                  !received.error().message.empty(),
              "a refusal has a message", text, received.error().message);
        return;
    }
    check(received->groups.size() >= 2, "a received message has two groups or more", text,
          received->digits);
    for (const std::string& group : received->groups)
        check(group.size() == 5 && digitsOf(group) == group, "every group is five digits", text,
              group);
    const cipher::Message again =
        cipher::insertIndicator(received->digits, received->indicatorGroup, distance);
    check(again.groups == received->groups && again.indicator == received->indicator,
          "the indicator goes back where it was taken from", text, again.text());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkNormalise(text);
    checkGroupLayout(text);
    checkGroupsOfFive(cipher::NormaliseText(text, NormaliseVariant::Input));
    checkDigits(text);
    checkTranspositions(text);
    checkFill(size);
    checkIndicatorRoundTrip(text);
    checkReceived(text);
    return 0;
}
