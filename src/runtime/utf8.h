// UTF-8, as the texts typed by a user, given on a command line or read from a file
// arrive before they are converted to the program's code page. One decoder for the
// whole program: only the shortest form of a scalar value is valid (no overlong
// forms, no surrogates, nothing beyond U+10FFFF, no sequence cut short).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rtl {

struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0; // its bytes in the text
    bool valid = false;
};

// The character that starts at byte `index` of the text (index < text.size()). A
// byte that starts no well-formed UTF-8 character stands alone, not valid, as the
// Latin-1 character of its value, so that a text in code page 1252 reads right beside it.
[[nodiscard]] Utf8Character utf8At(std::string_view text, std::size_t index);

// The byte offset of the first byte that does not begin a valid UTF-8 sequence, or
// nothing when the whole text is valid.
[[nodiscard]] std::optional<std::size_t> utf8Fault(std::string_view text);

// The characters of a UTF-8 text; a byte of an invalid sequence gives U+FFFD.
[[nodiscard]] std::u32string codePointsOf(std::string_view utf8);

// The number of characters of a UTF-8 text, counted as codePointsOf counts them.
[[nodiscard]] std::size_t utf8Length(std::string_view utf8);

// The byte offset after the first `count` characters of a UTF-8 text, counted as
// utf8Length counts them; the text's size when it has fewer.
[[nodiscard]] std::size_t utf8Offset(std::string_view utf8, std::size_t count);

// The text without the byte order mark that may open a UTF-8 file or stream.
[[nodiscard]] std::string_view withoutByteOrderMark(std::string_view utf8);

// The character's UTF-8 bytes, appended or alone.
void appendUtf8(std::string& out, char32_t codePoint);
[[nodiscard]] std::string utf8Character(char32_t codePoint);

// "U+" and the code point in at least four upper-case hexadecimal digits: "U+00A0".
[[nodiscard]] std::string codePointName(char32_t codePoint);

} // namespace rtl
