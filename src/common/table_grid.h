// What the two windows with a 50 by 50 table grid share: the grid's size, the
// looks of its cells, a table shown in it and the caption of a table longer than
// the grid.
#pragma once

#include "platform/application/texts.h"
#include "platform/boards/cellboard.h"

#include <QString>
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace common {

inline constexpr int GridRows = 50;
inline constexpr int GridColumns = 50;

struct CellLook {
    QRgb background;
    QRgb font;
    const char* meaning; // UTF-8, German, the cell's description: what the colours say
};
inline constexpr CellLook PlainCell{ui::clSkyBlue, ui::clBlack, ""};
inline constexpr CellLook FillCell{ui::clYellow, ui::clMaroon,
                                   i18n::trNoop("Füllziffer nach dem Codesatz")};
inline constexpr CellLook TriangleCell{ui::clMaroon, ui::clWhite,
                                       i18n::trNoop("Dreiecksfeld der zweiten Tabelle")};

inline int gridSlot(int row, int column) {
    return GridColumns * row + column;
}

inline void setLook(ui::CellBoard& grid, int slot, const CellLook& look) {
    grid.setColor(slot, look.background);
    grid.setFontColor(slot, look.font);
    grid.setCellDescription(slot, ui::tr(look.meaning));
}

// Character i of the text as a cell's text.
inline std::string character(const std::string& text, std::size_t i) {
    return text.substr(i, 1);
}

inline int tableRows(std::size_t length, int width) {
    return width <= 0 ? 0 : static_cast<int>((length + width - 1) / width);
}

// The table's cells (row by row, `width` wide; `triangle` flags them row by row,
// or is empty) in the grid with their texts and looks, every other grid cell
// hidden; the heads of the table's rows shown, the others hidden. Its rows.
inline int showTable(ui::CellBoard& grid, ui::CellBoard& rowHeads, const std::string& cells,
                     int width, const std::vector<bool>& triangle) {
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            const int slot = gridSlot(row, column);
            const auto cell = static_cast<std::size_t>(row) * width + column;
            const bool exists = column < width && cell < cells.size();
            grid.setCellVisible(slot, exists);
            if (!exists)
                continue;
            grid.setText(slot, character(cells, cell));
            const bool inTriangle = cell < triangle.size() && triangle[cell];
            setLook(grid, slot, inTriangle ? TriangleCell : PlainCell);
        }
    }
    const int rows = tableRows(cells.size(), width);
    for (int row = 0; row < GridRows; ++row)
        rowHeads.setCellVisible(row, row < rows);
    return rows;
}

// "zweite Tabelle: 63 Zeilen, gezeigt werden die ersten 50" where the grid is too short.
inline QString rowsCaption(const QString& table, int rows) {
    const QString count = QString::number(rows);
    if (rows > GridRows)
        return ui::tr("%1: %2 Zeilen, gezeigt werden die ersten %3")
            .arg(table, count, QString::number(GridRows));
    // German says "Zeilen" for one row too; a translation takes the singular.
    return ui::trn("%1: %2 Zeilen", "%1: %2 Zeilen", static_cast<unsigned long>(std::max(rows, 0)))
        .arg(table, count);
}

} // namespace common
