// Whether a transposition moves every character exactly once, found without
// trusting its code: shared by the engine tests and the fuzz target.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace probe {

using Transposition = std::string (*)(std::string_view, std::string_view);

// Where each character of the output came from: the transposition is run on texts
// that spell each position's number, one byte of it per run. Moving characters by
// position alone, it reveals its whole permutation this way. Empty when a run
// changes the length.
inline std::vector<std::size_t> sourcePositions(Transposition transpose, std::size_t length,
                                                std::string_view key) {
    std::vector<std::size_t> source(length, 0);
    for (std::size_t shift = 0; length > (std::size_t{1} << shift); shift += 8) {
        std::string marks(length, '\0');
        for (std::size_t i = 0; i < length; ++i)
            marks[i] = static_cast<char>((i >> shift) & 0xFF);
        const std::string moved = transpose(marks, key);
        if (moved.size() != length)
            return {};
        for (std::size_t i = 0; i < length; ++i)
            source[i] |= std::size_t{static_cast<unsigned char>(moved[i])} << shift;
    }
    return source;
}

inline bool isPermutation(std::vector<std::size_t> positions, std::size_t length) {
    if (positions.size() != length)
        return false;
    std::sort(positions.begin(), positions.end());
    for (std::size_t i = 0; i < length; ++i)
        if (positions[i] != i)
            return false;
    return true;
}

inline bool movesEachPositionOnce(Transposition transpose, std::size_t length,
                                  std::string_view key) {
    return isPermutation(sourcePositions(transpose, length, key), length);
}

} // namespace probe
