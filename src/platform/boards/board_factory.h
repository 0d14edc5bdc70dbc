// Cell boards built from a table: a board is one or more rectangular blocks of
// cells, each block with its geometry, look and texts, created block by block,
// row by row, so that the creation order is the slot order.
#pragma once

#include "platform/boards/cellboard.h"

#include <QFont>
#include <QPoint>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

namespace ui {

// The start text of the cell in (row, column) of a block.
using CellText = std::function<std::string(int row, int column)>;

// The same text in every cell.
[[nodiscard]] CellText fixedText(std::string text);
// 1, 2, ... along a block of one row or of one column.
[[nodiscard]] CellText countedFromOne();

struct CellBlock {
    int rows = 1;
    int columns = 1;
    QPoint origin{}; // the top left of the cell in row 0, column 0
    QPoint step{};   // from one column to the next (x) and one row to the next (y)
    QSize size{};    // of every cell; a label sizes itself to its text
    QRgb background = clBtnFace;
    QFont font{};
    QRgb fontColor = clBlack;
    bool enabled = true;
    // Asked in creation order.
    CellText text{};
    // The block's exceptions: changes to single cells before they are added.
    std::function<void(Cell& cell, int row, int column)> adjust{};
};

// A board: its name, the group box that carries it, its kind and its blocks.
struct BoardLayout {
    QString name;
    QWidget* parent = nullptr; // the group box that carries the board
    CellBoard::Kind kind = CellBoard::Kind::Panel;
    std::vector<CellBlock> blocks;
};

// The board with all its cells.
[[nodiscard]] CellBoard* buildBoard(const BoardLayout& layout);

} // namespace ui
