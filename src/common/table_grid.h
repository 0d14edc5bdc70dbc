// What the two windows with a 50 by 50 table grid share: the grid's size, the
// looks of its cells and the caption of a table longer than the grid.
#pragma once

#include "platform/cellboard.h"

#include <QString>
#include <cstddef>
#include <string>

namespace common {

inline constexpr int GridRows = 50;
inline constexpr int GridColumns = 50;

struct CellLook {
    QRgb background;
    QRgb font;
};
inline constexpr CellLook PlainCell{ui::clSkyBlue, ui::clBlack};
inline constexpr CellLook FillCell{ui::clYellow, ui::clMaroon};
inline constexpr CellLook TriangleCell{ui::clMaroon, ui::clWhite};

inline int gridSlot(int row, int column) {
    return GridColumns * row + column;
}

inline void setLook(ui::CellBoard& grid, int slot, const CellLook& look) {
    grid.setColor(slot, look.background);
    grid.setFontColor(slot, look.font);
}

// Character i of the text as a cell's text.
inline std::string character(const std::string& text, std::size_t i) {
    return text.substr(i, 1);
}

// "zweite Tabelle: 63 Zeilen, gezeigt werden die ersten 50" where the grid is too short.
inline QString rowsCaption(const QString& table, int rows) {
    QString caption = QStringLiteral("%1: %2 Zeilen").arg(table).arg(rows);
    if (rows > GridRows)
        caption += QStringLiteral(", gezeigt werden die ersten %1").arg(GridRows);
    return caption;
}

} // namespace common
