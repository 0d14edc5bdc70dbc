#include "utf8.h"

#include <cstdint>

namespace rtl {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// A lead byte's sequence length, the bits it contributes and the smallest code
// point that needs that length; length 0 for a byte that leads no sequence.
struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t smallest;
};

Lead leadOf(unsigned char byte) {
    if ((byte & 0xE0) == 0xC0)
        return {2, char32_t{byte} & 0x1F, 0x80};
    if ((byte & 0xF0) == 0xE0)
        return {3, char32_t{byte} & 0x0F, 0x800};
    if ((byte & 0xF8) == 0xF0)
        return {4, char32_t{byte} & 0x07, 0x10000};
    return {0, 0, 0};
}

bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

} // namespace

Utf8Character utf8At(std::string_view text, std::size_t index) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    if (byte(index) < 0x80)
        return {char32_t{byte(index)}, 1, true};
    const Utf8Character alone{char32_t{byte(index)}, 1, false};
    const Lead lead = leadOf(byte(index));
    if (lead.length == 0 || index + lead.length > text.size())
        return alone;
    char32_t codePoint = lead.bits;
    for (std::size_t k = 1; k < lead.length; ++k) {
        if ((byte(index + k) & 0xC0) != 0x80)
            return alone;
        codePoint = (codePoint << 6) | (char32_t{byte(index + k)} & 0x3F);
    }
    if (codePoint < lead.smallest || codePoint > 0x10FFFF || isSurrogate(codePoint))
        return alone;
    return {codePoint, lead.length, true};
}

std::optional<std::size_t> utf8Fault(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = utf8At(text, at);
        if (!c.valid)
            return at;
        at += c.length;
    }
    return std::nullopt;
}

std::u32string codePointsOf(std::string_view utf8) {
    std::u32string result;
    result.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Character c = utf8At(utf8, at);
        result.push_back(c.valid ? c.codePoint : Replacement);
        at += c.length;
    }
    return result;
}

std::size_t utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); at += utf8At(utf8, at).length)
        ++count;
    return count;
}

std::size_t utf8Offset(std::string_view utf8, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; at < utf8.size() && taken < count; ++taken)
        at += utf8At(utf8, at).length;
    return at;
}

std::string_view withoutByteOrderMark(std::string_view utf8) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return utf8.starts_with(Mark) ? utf8.substr(Mark.size()) : utf8;
}

void appendUtf8(std::string& out, char32_t codePoint) {
    const auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    const auto u = static_cast<std::uint32_t>(codePoint);
    if (u < 0x80) {
        put(u);
    } else if (u < 0x800) {
        put(0xC0 | (u >> 6));
        put(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        put(0xE0 | (u >> 12));
        put(0x80 | ((u >> 6) & 0x3F));
        put(0x80 | (u & 0x3F));
    } else {
        put(0xF0 | (u >> 18));
        put(0x80 | ((u >> 12) & 0x3F));
        put(0x80 | ((u >> 6) & 0x3F));
        put(0x80 | (u & 0x3F));
    }
}

std::string utf8Character(char32_t codePoint) {
    std::string text;
    appendUtf8(text, codePoint);
    return text;
}

std::string codePointName(char32_t codePoint) {
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string digits;
    for (char32_t rest = codePoint; rest > 0 || digits.size() < 4; rest >>= 4)
        digits.insert(digits.begin(), Hex[rest & 0xF]);
    return "U+" + digits;
}

} // namespace rtl
