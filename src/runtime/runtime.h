// Run-time helpers the windows and the cipher steps share: integer conversion,
// substring with clamping and the program's pseudo-random generator.
// Plain C++ on purpose: the cipher helpers use them and stay free of Qt.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rtl {

// The text as a message names it: a NUL character, which would end the message
// for every reader of what(), is written as the two characters "\0".
[[nodiscard]] std::string visibleText(std::string_view text);

// Raised when a text is no integer. The message is 8-bit text in code page 1252 in
// the interface's language, "'<text>' ist kein gültiger Integerwert" in German, with
// every NUL character of the text written as "\0", so that what() holds the whole
// message.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const std::string& text);
};

// Strict decimal conversion: an optional "+" or "-" followed by one or more digits,
// nothing else (no blanks, no hexadecimal forms), within 32-bit signed range.
// Anything else throws ConvertError naming the text.
[[nodiscard]] std::int32_t StrToInt(const std::string& text);

// Decimal text, "-" for negatives, no leading zeros.
[[nodiscard]] std::string IntToStr(std::int64_t value);

// Characters start .. start + count - 1 of text, positions counted from 1.
// A start before 1 counts from 1, a range past the end stops at the end,
// a start beyond the end or a count of zero or less gives the empty text.
[[nodiscard]] std::string Copy(const std::string& text, std::int64_t start, std::int64_t count);

// Seeds the program's generator from the clock; called once at start-up.
void Randomize();
// Seeds the generator with a fixed value (tests and benchmarks).
void RandSeed(std::uint64_t seed);
// A uniformly drawn integer 0 <= r < bound; bound must be positive.
[[nodiscard]] int Random(int bound);

} // namespace rtl
