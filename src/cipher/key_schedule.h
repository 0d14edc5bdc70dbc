// The key schedule: from the key phrase, the date, the five-digit random number
// and the agent number to the two transposition lengths and keys.
//
// The steps are offered one by one for the main window, which shows every
// intermediate digit in a cell: they take the texts of a row of cells and hand
// each result to an optional sink as soon as it is computed, so that a text that
// is no integer (rtl::ConvertError) stops a step where it is met, with the
// results before it already shown. deriveKeySchedule runs the same steps on plain
// values for the windows that show only the outcome.
#pragma once

#include "result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cipher {

// Texts of a row of cells, one digit (or letter) each.
using Digits = std::vector<std::string>;
// Receives result i as soon as it is computed.
using DigitSink = std::function<void(std::size_t index, const std::string& digit)>;

inline constexpr std::size_t HalfLetters = 10;   // letters of each half of the phrase
inline constexpr std::size_t PhraseLetters = 20; // the letters of the phrase that take part
inline constexpr std::size_t DateDigits = 6;
inline constexpr std::size_t RandomDigits = 5;
inline constexpr std::size_t BlockDigits = 50;

// The index row under the second half: "1" to "9", then "0".
[[nodiscard]] Digits indexDigits();

// The texts of one row of cells as a digit string, and back.
[[nodiscard]] Digits digitsOf(std::string_view text);
[[nodiscard]] std::string joined(const Digits& digits);

// a[i] - b[i] (SubMod10) for each i, for as many pairs as the shorter row has.
Digits digitwiseDifference(const Digits& a, const Digits& b, const DigitSink& put = {});
// a[i] + b[i] (AddMod10) for each i.
Digits digitwiseSum(const Digits& a, const Digits& b, const DigitSink& put = {});

// Chain addition: `count` more digits after the seed, each the sum (AddMod10) of the
// digits that stand seed.size() and seed.size() - 1 places before it. Returns the
// new digits only; put receives them counted from 0.
Digits chainAddition(const Digits& seed, std::size_t count, const DigitSink& put = {});

// The two digits that new digit k (from 0) of a chain addition adds, as places in
// the seed followed by the new digits (from 0): those span and span - 1 places
// before it, for a seed of span digits.
struct ChainOperands {
    std::size_t first;
    std::size_t second;
};
[[nodiscard]] constexpr ChainOperands chainOperands(std::size_t k) {
    return {k, k + 1};
}

// Letters `first` to `first + HalfLetters - 1` of the cleaned phrase (counted
// from 1), the empty text beyond its end.
[[nodiscard]] Digits phraseHalf(std::string_view phrase, std::size_t first);

// Order numbers of a row as a cell shows them (1 to 9, the tenth "0"), ranked by
// `order`; the empty text under an item that ranks nowhere.
[[nodiscard]] Digits orderNumbers(const Digits& row, std::string_view order);

// H[i]: the `through` item in the column whose `index` text equals digits[i];
// the empty text when no column matches.
[[nodiscard]] Digits substitute(const Digits& digits, const Digits& index, const Digits& through);
// The column whose `index` text is the digit, or nothing.
[[nodiscard]] std::optional<std::size_t> substitutionColumn(const std::string& digit,
                                                            const Digits& index);

// The agent number as the lengths use it: a text of up to two characters as
// typed, of a longer one its characters 2 and 3.
[[nodiscard]] std::string agentNumber(std::string_view typed);

// The agent number plus a block digit, not reduced (both converted by StrToInt).
[[nodiscard]] std::int64_t transpositionLength(const std::string& agent, const std::string& digit);

struct TranspositionKeys {
    std::string first;  // the first `firstLength` digits of the read-out
    std::string second; // the `secondLength` digits after them, as far as they reach
};
[[nodiscard]] TranspositionKeys cutKeys(const std::string& readOut, std::int64_t firstLength,
                                        std::int64_t secondLength);

// ---- The whole schedule

struct KeySchedule {
    std::string phrase;      // the cleaned key phrase
    std::string date;        // the six date digits that took part
    std::string random;      // the five digits of the random number
    std::string difference;  // C: random number minus date, digit by digit
    std::string extension;   // F1: C extended by chain addition to ten digits
    std::string firstHalf;   // phrase letters 1 to 10
    std::string secondHalf;  // phrase letters 11 to 20
    std::string firstOrder;  // E1: order numbers of the first half
    std::string secondOrder; // E2: order numbers of the second half
    std::string sum;         // G = E1 + F1
    std::string substituted; // H: G through the index row into E2
    std::string order;       // J: order numbers of H
    std::string block;       // K: H extended by chain addition, the fifty digits after it
    std::string agent;       // the agent number as used
    std::int64_t firstLength = 0;
    std::int64_t secondLength = 0;
    std::string readOut; // the block read by columns in the order of J
    std::string firstKey;
    std::string secondKey;
};

// The date digits as the main window forms them from its day, month and year
// edits: the second character of the day and of the month (their units digits, as
// the edits show two characters), then the year as it stands. 14.08.1957 gives
// "481957".
[[nodiscard]] std::string dateDigits(std::string_view day, std::string_view month,
                                     std::string_view year);
// The same from the spinners' numbers: day and month written with two digits,
// the year without leading zeros.
[[nodiscard]] std::string dateDigits(int day, int month, int year);

// A day or month as its edit shows it: "0" before a one-digit value, "07", "14".
[[nodiscard]] std::string twoDigits(int value);

// The date's digits that take part: its first six characters. The key derivation
// subtracts the first five from the random number, the sixth places the indicator
// group; characters after the sixth (a year of five digits) are not used.
[[nodiscard]] std::string_view usedDateDigits(std::string_view date);

// Why a date cannot take part, or nothing when it can: its first six characters
// must be digits.
[[nodiscard]] std::optional<Error> dateFault(std::string_view date);

// The input of the key schedule that a refusal is about.
enum class KeyInput { Date, Random, Phrase, Agent };

struct KeyInputFault {
    KeyInput input;
    Error error; // names the input and its value
};

// Why the key material cannot take part in the schedule, checked before any of it
// is computed, or nothing: what dateFault refuses, a random number that is not five
// digits, a phrase (cleaned here) of fewer than twenty letters and an agent number
// (as typed) that is no integer.
[[nodiscard]] std::optional<KeyInputFault> keyInputFault(std::string_view phrase,
                                                         std::string_view date,
                                                         std::string_view random,
                                                         std::string_view agent);

// The schedule from the key phrase (cleaned here), the date (its first six
// digits), the five-digit random number and the agent number as typed. Refuses
// what keyInputFault refuses.
[[nodiscard]] Result<KeySchedule> deriveKeySchedule(std::string_view phrase, std::string_view date,
                                                    std::string_view random,
                                                    std::string_view agent);

} // namespace cipher
