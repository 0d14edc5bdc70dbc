// Character classes of the 8-bit texts, the same for every part of the program.
#pragma once

#include <algorithm>
#include <string_view>

namespace rtl {

[[nodiscard]] constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] constexpr bool isUpperAscii(char c) {
    return c >= 'A' && c <= 'Z';
}

[[nodiscard]] constexpr bool isLowerAscii(char c) {
    return c >= 'a' && c <= 'z';
}

// The capital of a small letter "a" to "z"; every other character unchanged.
[[nodiscard]] constexpr char upperAscii(char c) {
    return isLowerAscii(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// True for a non-empty text of decimal digits only.
[[nodiscard]] constexpr bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

} // namespace rtl
