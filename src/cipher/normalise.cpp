#include "normalise.h"

#include "runtime/chars.h"

#include <string_view>

namespace cipher {

namespace {

// Code page 1252 codes of the umlauts and "ß".
constexpr unsigned char UpperAUmlaut = 0xC4;
constexpr unsigned char UpperOUmlaut = 0xD6;
constexpr unsigned char UpperUUmlaut = 0xDC;
constexpr unsigned char SharpS = 0xDF;
constexpr unsigned char LowerAUmlaut = 0xE4;
constexpr unsigned char LowerOUmlaut = 0xF6;
constexpr unsigned char LowerUUmlaut = 0xFC;

constexpr std::string_view DigitWords[] = {"NULL",  "EINS",  "ZWO",    "DREI", "VIER",
                                           "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};

bool isUmlautOrSharpS(unsigned char c) {
    switch (c) {
    case UpperAUmlaut:
    case UpperOUmlaut:
    case UpperUUmlaut:
    case SharpS:
    case LowerAUmlaut:
    case LowerOUmlaut:
    case LowerUUmlaut:
        return true;
    default:
        return false;
    }
}

// Carriage return, space and full stop belong to the plain text only; the key phrase
// keeps letters and what spells out as letters. Lower-case "a"-"z" are listed for the
// key phrase but never reach the test, since upper-casing comes first.
bool isAllowed(unsigned char c, NormaliseVariant variant) {
    const char ch = static_cast<char>(c);
    if (rtl::isDigit(ch) || rtl::isUpperAscii(ch) || isUmlautOrSharpS(c))
        return true;
    if (variant == NormaliseVariant::Input)
        return ch == '\r' || ch == ' ' || ch == '.';
    return rtl::isLowerAscii(ch);
}

// The word that replaces an allowed character, or the empty view if it stays as it is.
std::string_view replacementWord(unsigned char c, NormaliseVariant variant) {
    if (rtl::isDigit(static_cast<char>(c)))
        return DigitWords[c - '0'];
    switch (c) {
    case UpperAUmlaut:
    case LowerAUmlaut:
        return "AE";
    case UpperOUmlaut:
    case LowerOUmlaut:
        return "OE";
    case UpperUUmlaut:
    case LowerUUmlaut:
        return "UE";
    case SharpS:
        return "SZ";
    case ' ':
    case '\r':
        return variant == NormaliseVariant::Input ? "/" : "";
    default:
        return "";
    }
}

// One pass from left to right that hands each input character's cleaned form to
// `append` with the character's place. This is the same as rewriting the text in
// place: after a deletion the next character is examined, which is the next input
// character, and an inserted word is stepped over, never examined again (so its "/"
// stays although "/" is no allowed character). Linear in the length of the text.
template <class Append>
void normalise(const std::string& text, NormaliseVariant variant, Append append) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only "a"-"z" are upper-cased; "ä", "ö" and "ü" are spelled out by the word table.
        const auto c = static_cast<unsigned char>(rtl::upperAscii(text[i]));
        if (!isAllowed(c, variant))
            continue;
        const std::string_view word = replacementWord(c, variant);
        const char kept = static_cast<char>(c);
        append(i, word.empty() ? std::string_view(&kept, 1) : word);
    }
}

} // namespace

std::string NormaliseText(const std::string& text, NormaliseVariant variant) {
    std::string cleaned;
    cleaned.reserve(text.size());
    normalise(text, variant, [&cleaned](std::size_t, std::string_view piece) {
        if (piece.size() == 1)
            cleaned.push_back(piece.front());
        else
            cleaned.append(piece);
    });
    return cleaned;
}

std::vector<CleanSource> cleaningSources(const std::string& text, NormaliseVariant variant) {
    std::vector<CleanSource> sources;
    sources.reserve(text.size());
    normalise(text, variant, [&sources](std::size_t input, std::string_view piece) {
        for (std::size_t k = 0; k < piece.size(); ++k)
            sources.push_back({input, k, piece.size()});
    });
    return sources;
}

} // namespace cipher
