// Ranking: the order numbers of a row of items, as the key schedule numbers the
// halves of the phrase and the substituted digits, and as a transposition key
// orders its columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cipher {

// The orders items are ranked by: letters alphabetically, digits with 0 after 9.
inline constexpr std::string_view LetterOrder = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view DigitOrder = "1234567890";

// Order numbers 1, 2, ... of the items: first every item equal to order[0], then
// every item equal to order[1], and so on, equal items from left to right. An item
// that is not one character of the order gets no number: 0.
[[nodiscard]] std::vector<int> rank(const std::vector<std::string>& items, std::string_view order);

// The ranks of a key's digits, 0 counting as 10 (after 9), equal digits from left
// to right; a character that is no digit gets 0.
[[nodiscard]] std::vector<int> rankKey(std::string_view key);

// An order number as a one-digit cell shows it: 1 to 9, the tenth as "0".
[[nodiscard]] std::string orderDigit(int number);

} // namespace cipher
