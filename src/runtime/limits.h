// How much text a user may put into the program's controls, by typing, pasting
// or opening an exercise file: a one-line field at most FieldCharacters
// characters, a text box at most TextCharacters (a line break counting as one).
// And how much the program reads from any one source, an exercise file or the
// command-line tool's standard input: InputBytes, far more than the texts need
// (four texts of ten thousand characters take well under a quarter of it).
#pragma once

#include <cstddef>

namespace rtl {

inline constexpr int FieldCharacters = 1000;
inline constexpr int TextCharacters = 10000;
inline constexpr std::size_t InputBytes = std::size_t{1} << 20; // 1 MiB

} // namespace rtl
