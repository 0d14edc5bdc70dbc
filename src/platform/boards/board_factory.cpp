#include "platform/boards/board_factory.h"

#include <utility>

namespace ui {

namespace {

int cellCount(const BoardLayout& layout) {
    int count = 0;
    for (const CellBlock& block : layout.blocks)
        count += block.rows * block.columns;
    return count;
}

Cell blockCell(const CellBlock& block, int row, int column) {
    Cell cell;
    cell.bounds = {block.origin + QPoint(block.step.x() * column, block.step.y() * row),
                   block.size};
    cell.enabled = block.enabled;
    cell.background = block.background;
    cell.font = block.font;
    cell.fontColor = block.fontColor;
    if (block.text)
        cell.text = block.text(row, column);
    if (block.adjust)
        block.adjust(cell, row, column);
    return cell;
}

} // namespace

CellText fixedText(std::string text) {
    return [text = std::move(text)](int, int) { return text; };
}

CellText countedFromOne() {
    return [](int row, int column) { return std::to_string(row + column + 1); };
}

CellBoard* buildBoard(const BoardLayout& layout) {
    auto* board = new CellBoard(layout.parent, layout.name, cellCount(layout), layout.kind);
    for (const CellBlock& block : layout.blocks)
        for (int row = 0; row < block.rows; ++row)
            for (int column = 0; column < block.columns; ++column)
                board->add(blockCell(block, row, column));
    return board;
}

} // namespace ui
