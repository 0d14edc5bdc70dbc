// Text normalisation to the cipher's alphabet. Plain C++: 8-bit text in code page 1252.
#pragma once

#include <string>

namespace cipher {

enum class NormaliseVariant {
    Input,     // the plain text: keeps "A"-"Z" and ".", spaces and line breaks become "/"
    KeyPhrase, // the key phrase: keeps "A"-"Z" only
};

// Upper-cases "a"-"z", spells digits, umlauts and "ß" out, and deletes every
// character outside the variant's allowed set. Any length.
[[nodiscard]] std::string NormaliseText(const std::string& text, NormaliseVariant variant);

} // namespace cipher
