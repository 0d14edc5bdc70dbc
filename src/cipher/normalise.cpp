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

} // namespace

// One pass from left to right that appends to a fresh text. This is the same as rewriting
// the text in place: after a deletion the next character is examined, which is the next
// input character, and an inserted word is stepped over, never examined again (so its "/"
// stays although "/" is no allowed character). Linear in the length of the text.
std::string NormaliseText(const std::string& text, NormaliseVariant variant) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (const char raw : text) {
        // Only "a"-"z" are upper-cased; "ä", "ö" and "ü" are spelled out by the word table.
        const auto c = static_cast<unsigned char>(rtl::upperAscii(raw));
        if (!isAllowed(c, variant))
            continue;
        const std::string_view word = replacementWord(c, variant);
        if (word.empty())
            cleaned.push_back(static_cast<char>(c));
        else
            cleaned.append(word);
    }
    return cleaned;
}

} // namespace cipher
