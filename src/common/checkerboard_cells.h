// The straddling checkerboard in one board of 32 cells, as the main and the
// decoding window show it: the top row in slots 0-9, the row labels (the digits
// of the two blank positions) in 10-11 and the two lower rows in 12-31.
#pragma once

#include "cipher/checkerboard.h"
#include "platform/cellboard.h"
#include "runtime/runtime.h"

#include <cstddef>

namespace common {

inline constexpr int BoardRowLabelsSlot = cipher::BoardColumns;
inline constexpr int BoardLowerRowsSlot = BoardRowLabelsSlot + 2;

inline void showCheckerboard(ui::CellBoard& cells, const cipher::Checkerboard& board) {
    for (int c = 0; c < cipher::BoardColumns; ++c)
        cells.setText(c, board.topRow[static_cast<std::size_t>(c)]);
    cells.setText(BoardRowLabelsSlot, rtl::IntToStr(board.firstBlank));
    cells.setText(BoardRowLabelsSlot + 1, rtl::IntToStr(board.secondBlank));
    for (std::size_t m = 0; m < board.lowerRows.size(); ++m)
        cells.setText(BoardLowerRowsSlot + static_cast<int>(m), board.lowerRows[m]);
}

} // namespace common
