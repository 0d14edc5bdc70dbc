// The program keeps its texts as 8-bit strings in code page 1252 ("ä" is one
// character); controls, files and terminals hold Unicode. These are the one table
// and the one set of rules between the two, for the windows (over Qt's UTF-16)
// and for the command-line tool (over UTF-8). Plain C++.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rtl {

// The character of a byte; the five bytes the code page leaves undefined stand
// for the control characters of the same value.
[[nodiscard]] char32_t codePointOf(char byte);

// The byte of a character; "?" for one the code page lacks.
[[nodiscard]] char byteOf(char32_t codePoint);

// Characters to code page 1252, one byte each.
[[nodiscard]] std::string ansiOf(std::u32string_view text);

// A text box's characters as the program reads them: every line break as one
// carriage return plus line feed, every other character one byte.
[[nodiscard]] std::string ansiWithCrLf(std::u32string_view text);

// A UTF-8 text to code page 1252, as a one-line field gives it: ansiOf of its
// characters (an invalid byte as U+FFFD, so "?").
[[nodiscard]] std::string ansiOfUtf8(std::string_view utf8);

// A UTF-8 text as a text box gives it: ansiWithCrLf of its characters.
[[nodiscard]] std::string ansiWithCrLfOfUtf8(std::string_view utf8);

// Code page 1252 to UTF-8.
[[nodiscard]] std::string utf8Of(std::string_view ansi);

// The UTF-8 text with every line break as a text box reads it ("\r\n"), every
// other character unchanged (an invalid byte as U+FFFD).
[[nodiscard]] std::string utf8WithCrLf(std::string_view utf8);

} // namespace rtl
