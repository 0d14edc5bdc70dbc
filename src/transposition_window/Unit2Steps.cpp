// The transposition window's steps.
// The steps read the main window's key captions and CodeText at the moment they
// run, and work directly on the cells of the grid, its heads and the key row.
#include "common/five_group_toggle.h"
#include "common/warning.h"
#include "platform/application.h"
#include "runtime/runtime.h"
#include "transposition_window/Unit2.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr int GridRows = 50;
constexpr int GridColumns = 50;
const std::string Unfilled = "?"; // the caption of a grid cell that holds no code character

int gridSlot(int row, int column) {
    return GridColumns * row + column;
}

// L: the length of the first key as the main window shows it now; the start
// caption "???" gives 3. The grid has no column beyond its 50th.
int rowWidth(const std::string& firstKey) {
    return static_cast<int>(std::min<std::size_t>(firstKey.size(), GridColumns));
}

// The first key into the key row; the cells from L on keep their numbers.
void writeKeyRow(ui::CellBoard& keyRow, const std::string& key, int width) {
    for (int i = 0; i < width; ++i)
        keyRow.setText(i, key.substr(static_cast<std::size_t>(i), 1));
}

// Hides the grid columns, the column heads and the key-row cells from `first` on.
void hideColumnsFrom(TForm2& form, int first) {
    for (int row = 0; row < GridRows; ++row)
        for (int column = first; column < GridColumns; ++column)
            form.TranspositionGrid->setCellVisible(gridSlot(row, column), false);
    for (int column = first; column < GridColumns; ++column) {
        form.TranspositionColumnHeads->setCellVisible(column, false);
        form.TranspositionKeyRow->setCellVisible(column, false);
    }
}

// Lays the text out row by row in rows of `width` cells, one character a cell.
void placeRows(TForm2& form, const std::string& text, int width) {
    int row = 0;
    int column = 0;
    for (const char character : text) {
        form.TranspositionGrid->setText(gridSlot(row, column), std::string(1, character));
        ++form.PlacedCount;
        if (++column == width) {
            column = 0;
            ++row;
        }
    }
}

void hideUnfilledCells(ui::CellBoard& grid) {
    for (int slot = 0; slot < grid.count(); ++slot)
        if (grid.text(slot) == Unfilled)
            grid.setCellVisible(slot, false);
}

// A row is filled from its first cell, so a row whose first cell is unfilled
// received no character; its head goes.
void hideHeadsOfEmptyRows(TForm2& form) {
    for (int row = 0; row < GridRows; ++row)
        if (form.TranspositionGrid->text(gridSlot(row, 0)) == Unfilled)
            form.TranspositionRowHeads->setCellVisible(row, false);
}

void reportOverflow(std::size_t placed, std::size_t total, int width) {
    common::warn(QStringLiteral("Nur %1 von %2 Zeichen des Codesatzes passen in die Tabelle "
                                "(%3 Zeilen zu je %4 Zeichen); die restlichen %5 Zeichen "
                                "wurden nicht eingetragen.")
                     .arg(placed)
                     .arg(total)
                     .arg(GridRows)
                     .arg(width)
                     .arg(total - placed));
}

} // namespace

void TForm2::BitBtn2Click() {
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(true);

    const std::string firstKey = mainWindow_.firstKey();
    Label1->setStr(mainWindow_.firstLength());
    Edit1->setStr(firstKey);
    Label2->setStr(mainWindow_.secondLength());
    Edit2->setStr(mainWindow_.secondKey());
    PlacedCount = 0;

    const int width = rowWidth(firstKey);
    writeKeyRow(*TranspositionKeyRow, firstKey, width);
    hideColumnsFrom(*this, width);
}

void TForm2::BitBtn3Click() {
    BitBtn3->setEnabled(false);
    BitBtn4->setEnabled(true);

    const std::string code = mainWindow_.codeText();
    Memo1->setStr(code);

    // Only what the 50 rows of the current width hold is placed.
    const int width = rowWidth(mainWindow_.firstKey());
    const std::size_t capacity = static_cast<std::size_t>(GridRows * width);
    const std::string placed = code.substr(0, std::min(code.size(), capacity));
    placeRows(*this, placed, width);
    const int placedLength = static_cast<int>(placed.size());
    Label3->setStr(rtl::IntToStr(width == 0 ? 0 : (placedLength + width - 1) / width));

    hideUnfilledCells(*TranspositionGrid);
    hideHeadsOfEmptyRows(*this);
    Label4->setStr(rtl::IntToStr(PlacedCount));

    if (placed.size() < code.size())
        reportOverflow(placed.size(), code.size(), width);
}

void TForm2::BitBtn4Click() {
    BitBtn4->setEnabled(false);
    BitBtn5->setEnabled(true);
    BitBtn6->setEnabled(true);

    Memo2->clear();
    TranspositionText.clear();
    PlacedCount = 0;
}

void TForm2::BitBtn5Click() {
    BitBtn5->setEnabled(false);

    // N, the triangle width, marks at most the grid's 50 columns.
    const std::int32_t triangleWidth = rtl::StrToInt(Label2->str());
    const int columns = std::clamp(triangleWidth, 0, GridColumns);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < GridRows; ++row)
            TranspositionGrid->setText(gridSlot(row, column), Unfilled);

    // M, the largest number in the key-row cells of those columns.
    std::int32_t largest = 0;
    for (int column = 0; column < columns; ++column)
        largest = std::max(largest, rtl::StrToInt(TranspositionKeyRow->text(column)));
    if (largest >= 1)
        Edit4->setStr(rtl::IntToStr(triangleWidth));
}

void TForm2::BitBtn6Click() {
    common::toggleFiveGroups(BitBtn6, Memo2, TranspositionText,
                             QStringLiteral("Fünfer-Gruppen erste Transposition"),
                             QStringLiteral("Blocktext erste Transposition"));
}
