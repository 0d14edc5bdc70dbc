#include "codepage.h"

#include "utf8.h"

#include <array>
#include <optional>

namespace rtl {

namespace {

// Code points of the bytes 0x80 to 0x9F; the five bytes the code page leaves
// undefined map to the control characters of the same value.
constexpr std::array<char32_t, 32> upperControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Whether the character ends a line in a text box: line feed, carriage return,
// the Unicode line and paragraph separators, and the two frame marks that Qt's
// text document also turns into a new paragraph. A carriage return followed by a
// line feed is one line break.
constexpr bool endsLine(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\u2028' || c == U'\u2029' || c == U'\uFDD0' ||
           c == U'\uFDD1';
}

// Calls put(code point, or nothing for a line break) for each character, a
// carriage return and the line feed after it counting as one line break.
template <class Put>
void forEachLine(std::u32string_view text, Put put) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!endsLine(text[i])) {
            put(std::optional<char32_t>{text[i]});
            continue;
        }
        if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
            ++i;
        put(std::optional<char32_t>{});
    }
}

} // namespace

char32_t codePointOf(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x80 && value <= 0x9F)
        return upperControlRange[value - 0x80];
    return value;
}

char byteOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < upperControlRange.size(); ++i)
        if (upperControlRange[i] == codePoint)
            return static_cast<char>(0x80 + i);
    return '?';
}

std::string ansiOf(std::u32string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char32_t c : text)
        result.push_back(byteOf(c));
    return result;
}

std::string ansiWithCrLf(std::u32string_view text) {
    std::string result;
    result.reserve(text.size());
    forEachLine(text, [&](std::optional<char32_t> c) {
        if (c)
            result.push_back(byteOf(*c));
        else
            result += "\r\n";
    });
    return result;
}

std::string ansiOfUtf8(std::string_view utf8) {
    return ansiOf(codePointsOf(utf8));
}

std::string ansiWithCrLfOfUtf8(std::string_view utf8) {
    return ansiWithCrLf(codePointsOf(utf8));
}

std::string utf8Of(std::string_view ansi) {
    std::string result;
    result.reserve(ansi.size());
    for (const char byte : ansi)
        appendUtf8(result, codePointOf(byte));
    return result;
}

std::string utf8WithCrLf(std::string_view utf8) {
    std::string result;
    result.reserve(utf8.size());
    forEachLine(codePointsOf(utf8), [&](std::optional<char32_t> c) {
        if (c)
            appendUtf8(result, *c);
        else
            result += "\r\n";
    });
    return result;
}

} // namespace rtl
