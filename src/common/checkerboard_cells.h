// The straddling checkerboard in one board of 32 cells, as the main and the
// decoding window show it: the top row in slots 0-9, the row labels (the digits
// of the two blank positions) in 10-11 and the two lower rows in 12-31.
#pragma once

#include "cipher/checkerboard.h"
#include "platform/application/texts.h"
#include "platform/boards/cellboard.h"
#include "runtime/runtime.h"

#include <cstddef>

namespace common {

inline constexpr int BoardRowLabelsSlot = cipher::BoardColumns;
inline constexpr int BoardRowLabelCount = 2; // one per blank position
inline constexpr int BoardLowerRowsSlot = BoardRowLabelsSlot + BoardRowLabelCount;

// How a screen reader reads the board and its digit heads: the board's rows by
// their codes, the row labels' column, the code digits of `digitHeads` over the
// columns of the letters.
inline void describeCheckerboard(ui::CellBoard& digitHeads, ui::CellBoard& cells) {
    digitHeads.setTableReading({.name = ui::tr("Spaltenziffern der VIC-Code-Tabelle")});
    QStringList columns{ui::tr("Ziffern der Fehlstellen")};
    for (int c = 0; c < cipher::BoardColumns; ++c)
        columns << ui::tr("Spalte %1").arg(c);
    cells.setTableReading({.name = ui::tr("VIC-Code-Tabelle"),
                           .rowNames = {ui::tr("obere Zeile, einstellige Codes"),
                                        ui::tr("Zeile der 1. Fehlstelle, zweistellige Codes"),
                                        ui::tr("Zeile der 2. Fehlstelle, zweistellige Codes")},
                           .columnNames = columns,
                           .columnHeads = {{&digitHeads, 1}}});
}

// The board's cells; a blank column of the top row says why it is empty.
inline void showCheckerboard(ui::CellBoard& cells, const cipher::Checkerboard& board) {
    for (int c = 0; c < cipher::BoardColumns; ++c) {
        cells.setText(c, board.topRow[static_cast<std::size_t>(c)]);
        if (c == board.firstBlank || c == board.secondBlank)
            cells.setCellDescription(
                c, (c == board.firstBlank ? ui::tr("Fehlstelle: bleibt frei, die Ziffer %1 beginnt "
                                                   "die Codes der Zeile der 1. Fehlstelle")
                                          : ui::tr("Fehlstelle: bleibt frei, die Ziffer %1 beginnt "
                                                   "die Codes der Zeile der 2. Fehlstelle"))
                       .arg(c));
    }
    cells.setText(BoardRowLabelsSlot, rtl::IntToStr(board.firstBlank));
    cells.setText(BoardRowLabelsSlot + 1, rtl::IntToStr(board.secondBlank));
    for (std::size_t m = 0; m < board.lowerRows.size(); ++m)
        cells.setText(BoardLowerRowsSlot + static_cast<int>(m), board.lowerRows[m]);
}

} // namespace common
