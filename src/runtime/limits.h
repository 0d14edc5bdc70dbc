// How much text a user may put into the program's controls, by typing, pasting
// or opening an exercise file: a one-line field at most FieldCharacters
// characters, a text box at most TextCharacters (a line break counting as one).
#pragma once

namespace rtl {

inline constexpr int FieldCharacters = 1000;
inline constexpr int TextCharacters = 10000;

} // namespace rtl
