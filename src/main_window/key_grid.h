// The key derivation's work grid, KeyWorkCells, and its heads above it: two halves
// of ten columns around a separator column, one row per step of the derivation.
#pragma once

namespace key_grid {

inline constexpr int HalfColumns = 10;
inline constexpr int SeparatorColumn = HalfColumns;    // shown in green, holds nothing
inline constexpr int SecondHalf = SeparatorColumn + 1; // first column of the second half
inline constexpr int WorkColumns = 2 * HalfColumns + 1;

enum WorkRow { Phrase = 0, Order = 1, Extension = 2, Sum = 3, Substituted = 4, Rank = 5 };
inline constexpr int WorkRows = Rank + 1;

[[nodiscard]] constexpr int workSlot(int row, int column) {
    return WorkColumns * row + column;
}

} // namespace key_grid
