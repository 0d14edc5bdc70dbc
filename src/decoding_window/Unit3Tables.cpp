// The decoding window's cells: the two tables in the grid, one after the other,
// and the two keys with their ranks.
#include "decoding_window/Unit3.h"

#include "cipher/ranking.h"
#include "common/table_grid.h"
#include "runtime/runtime.h"

#include <cstddef>

using namespace ui;

namespace {

using common::character;
using common::GridColumns;
using common::PlainCell;
using common::rowsCaption;
using common::setLook;

constexpr int KeyCells = 50; // digits in slots 0-49, their ranks in 50-99
const std::string Unknown = "?";

} // namespace

void TForm3::resetTables() {
    for (int slot = 0; slot < DecodeGrid->count(); ++slot) {
        DecodeGrid->setText(slot, Unknown);
        setLook(*DecodeGrid, slot, PlainCell);
        DecodeGrid->setCellVisible(slot, true);
    }
    for (int i = 0; i < GridColumns; ++i) {
        DecodeColumnHeads->setText(i, rtl::IntToStr(i + 1));
        DecodeRowHeads->setText(i, rtl::IntToStr(i + 1));
        DecodeKeyRow->setText(i, Unknown);
        DecodeRankRow->setText(i, Unknown);
        for (CellBoard* heads : {DecodeColumnHeads, DecodeRowHeads, DecodeKeyRow, DecodeRankRow})
            heads->setCellVisible(i, true);
    }
    DecodeKeyRow->setHeadLabel({});
    DecodeRankRow->setHeadLabel({});
    GroupBox1->setTitle(ui::tr("Decodier-Tabelle"));
    DecodeGrid->setAccessibleDescription({});
}

void TForm3::resetKeyCells() {
    for (CellBoard* cells : {IndicatorCells, FirstKeyCells, SecondKeyCells, CheckerboardCells})
        for (int slot = 0; slot < cells->count(); ++slot)
            cells->setText(slot, Unknown);
}

// The key's digits over their ranks; the cells past the key stay empty.
void TForm3::showKeyCells(CellBoard& cells, const std::string& key) {
    const std::vector<int> ranks = cipher::rankKey(key);
    for (int i = 0; i < KeyCells; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool used = k < key.size();
        cells.setText(i, used ? character(key, k) : std::string());
        cells.setText(KeyCells + i, used ? rtl::IntToStr(ranks[k]) : std::string());
    }
}

void TForm3::showTable(const std::string& cells, const std::string& key,
                       const std::vector<bool>& triangle, const QString& name) {
    const int width = static_cast<int>(key.size());
    const int rows = common::showTable(*DecodeGrid, *DecodeRowHeads, cells, width, triangle);
    const std::vector<int> ranks = cipher::rankKey(key);
    for (int column = 0; column < GridColumns; ++column) {
        const bool used = column < width;
        const auto i = static_cast<std::size_t>(column);
        DecodeKeyRow->setText(column, used ? character(key, i) : Unknown);
        DecodeRankRow->setText(column, used ? rtl::IntToStr(ranks[i]) : Unknown);
        for (CellBoard* heads : {DecodeColumnHeads, DecodeKeyRow, DecodeRankRow})
            heads->setCellVisible(column, used);
    }
    DecodeKeyRow->setHeadLabel(ui::tr("Schlüsselziffer"));
    DecodeRankRow->setHeadLabel(ui::tr("Rang"));
    GroupBox1->setTitle(rowsCaption(name, rows));
    DecodeGrid->setAccessibleDescription(GroupBox1->title());
}
