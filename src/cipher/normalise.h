// Text normalisation to the cipher's alphabet. Plain C++: 8-bit text in code page 1252.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace cipher {

enum class NormaliseVariant {
    Input,     // the plain text: keeps "A"-"Z" and ".", spaces and line breaks become "/"
    KeyPhrase, // the key phrase: keeps "A"-"Z" only
};

// Upper-cases "a"-"z", spells digits, umlauts and "ß" out, and deletes every
// character outside the variant's allowed set. Any length.
[[nodiscard]] std::string NormaliseText(const std::string& text, NormaliseVariant variant);

// Where a character of the normalised text comes from: the input character (from
// 0) it was kept or upper-cased from, or whose spelling ("AE", "SIEBEN", "/") it is
// part of, and its place in that spelling (from 0) of how many characters.
struct CleanSource {
    std::size_t input = 0;
    std::size_t inSpelling = 0;
    std::size_t spellingLength = 1;
};

// The source of every character of NormaliseText(text, variant), in order.
[[nodiscard]] std::vector<CleanSource> cleaningSources(const std::string& text,
                                                       NormaliseVariant variant);

} // namespace cipher
