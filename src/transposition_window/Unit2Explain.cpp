// The explanations of the transposition window: the explanation line and "Tipp" in
// the control box below practice mode, and the table from the engine's quantities to
// the grid, its heads and the texts. The grid shows the first table until
// "Dreiecks-Spaltentausch" shows the second in its place.
#include "transposition_window/Unit2.h"

#include "common/table_grid.h"
#include "runtime/runtime.h"

using namespace ui;
using cipher::Quantity;
using common::gridSlot;
using common::GridColumns;
using common::GridRows;
using common::ValueTable;

namespace {

std::int64_t lengthOf(const Label* caption) {
    try {
        return rtl::StrToInt(caption->str());
    } catch (const rtl::ConvertError&) {
        return 0;
    }
}

// Value i of a table `width` wide in the grid, for the cells of its first 50 rows.
std::function<int(std::size_t)> inGrid(int width, std::size_t first = 0) {
    return [width, first](std::size_t i) {
        const auto cell = static_cast<int>(first + i);
        return gridSlot(cell / width, cell % width);
    };
}

std::size_t shownCells(std::size_t length, int width) {
    return std::min(length, static_cast<std::size_t>(GridRows) * static_cast<std::size_t>(width));
}

} // namespace

void TForm2::attachExplanations() {
    // Beside "Tipp" stays room for more commands of the lesson.
    Explanation = common::attachExplanations(
        *this,
        {.parent = GroupBox2,
         .lineName = "Label10",
         .line = {8, 820, 449, 48},
         .hintName = "BitBtn10",
         .hint = {232, 756, 105, 25}},
        {Label10, BitBtn10}, Practice,
        {[this] { return valueTable(); },
         [this]() -> std::optional<cipher::Explainer> {
             return cipher::Explainer(encryptionAsShown(), {}, {});
         }});
    Explanation->addLabels({Label1, Label2});
}

bool TForm2::showsSecondTable() const {
    return !SecondTableCells.empty();
}

// The window's results with the main window's key derivation as it shows it, the
// keys as this window fetched them.
cipher::Encryption TForm2::encryptionAsShown() const {
    cipher::Encryption e;
    e.schedule = mainWindow_.scheduleAsShown();
    e.schedule.firstKey = Edit1->str();
    e.schedule.secondKey = Edit2->str();
    e.schedule.firstLength = lengthOf(Label1);
    e.schedule.secondLength = lengthOf(Label2);
    e.board = FillBoard;
    e.codeText = LaidOutText;
    e.fill = FillDigits;
    e.firstTransposition = TranspositionText;
    if (showsSecondTable()) {
        e.secondTable = cipher::disruptedTable(TranspositionText.size(), e.schedule.secondKey);
        e.secondTableCells = SecondTableCells;
        e.message = FinishedGroups;
    }
    return e;
}

ValueTable TForm2::valueTable() const {
    ValueTable t;
    t.text(Quantity::FirstLength, Label1, ValueTable::Unit::Whole);
    t.text(Quantity::SecondLength, Label2, ValueTable::Unit::Whole);
    t.text(Quantity::FirstKey, Edit1);
    t.text(Quantity::SecondKey, Edit2);
    t.text(Quantity::CodeText, Memo1);
    t.text(Quantity::FirstTransposition, Memo2);
    t.text(Quantity::Message, Memo3);
    const std::string shownKey = showsSecondTable() ? Edit2->str() : Edit1->str();
    const int width = static_cast<int>(std::min<std::size_t>(shownKey.size(), GridColumns));
    if (width == 0)
        return t;
    const auto keyDigits = static_cast<std::size_t>(width);
    if (showsSecondTable()) {
        t.text(Quantity::SecondLength, Edit4, ValueTable::Unit::Whole);
        t.cells(Quantity::SecondKey, TranspositionKeyRow, 0, keyDigits);
        t.cells(Quantity::SecondKeyRanks, TranspositionColumnHeads, 0, keyDigits);
        t.text(Quantity::SecondKeyRanks, Edit3, ValueTable::Unit::Word);
        t.cells(Quantity::SecondTable, TranspositionGrid,
                shownCells(SecondTableCells.size(), width), inGrid(width));
        return t;
    }
    t.cells(Quantity::FirstKey, TranspositionKeyRow, 0, keyDigits);
    if (FirstTranspositionDone) {
        t.cells(Quantity::FirstKeyRanks, TranspositionColumnHeads, 0, keyDigits);
        t.text(Quantity::FirstKeyRanks, Edit3, ValueTable::Unit::Word);
    }
    const std::size_t placed = shownCells(LaidOutText.size(), width);
    t.cells(Quantity::FirstTable, TranspositionGrid, placed, inGrid(width));
    if (placed == LaidOutText.size())
        t.cells(Quantity::Fill, TranspositionGrid,
                shownCells(LaidOutText.size() + FillDigits.size(), width) - placed,
                inGrid(width, LaidOutText.size()));
    return t;
}
