// The explanations of the transposition window: the explanation line and "Tipp" in
// the control box below practice mode, and the table from the engine's quantities to
// the grid, its heads and the texts. The grid shows the first table until
// "Dreiecks-Spaltentausch" shows the second in its place.
#include "transposition_window/Unit2.h"

#include "common/demonstration_controls.h"
#include "common/table_grid.h"

using namespace ui;
using cipher::Quantity;
using common::GridColumns;
using common::ValueTable;

void TForm2::attachExplanations() {
    // Beside "Tipp" stays room for more commands of the lesson.
    Explanation = common::attachExplanations(*this,
                                             {.parent = GroupBox2,
                                              .lineName = "Label10",
                                              .line = {8, 820, 449, 48},
                                              .hintName = "BitBtn10",
                                              .hint = {232, 756, 105, 25}},
                                             {Label10, BitBtn10}, Practice, windowValues());
    Explanation->addLabels({Label1, Label2});
}

// "Vorführen" below practice mode with the speed beside it, "Abspielen" right of
// "Tipp", the presentation view's button right of the triangle width.
void TForm2::attachDemonstration() {
    using cipher::Stage;
    Demonstration = common::attachDemonstration(*this,
                                                {.parent = GroupBox2,
                                                 .modeName = "CheckBox2",
                                                 .mode = {8, 754, 100, 20},
                                                 .playName = "BitBtn11",
                                                 .play = {342, 756, 115, 25},
                                                 .speedName = "ComboBox1",
                                                 .speed = {112, 756, 108, 24},
                                                 .viewParent = GroupBox2,
                                                 .viewName = "BitBtn12",
                                                 .view = {310, 496, 147, 26}},
                                                {CheckBox2, BitBtn11, ComboBox1, BitBtn12, Form5},
                                                {*Explanation, *Label10, CheckBox1, windowValues()},
                                                {{BitBtn2, Stage::KeysFetched},
                                                 {BitBtn3, Stage::CodeTextFetched},
                                                 {BitBtn4, Stage::ColumnarTransposition},
                                                 {BitBtn5, Stage::DisruptedTransposition}});
}

common::WindowValues TForm2::windowValues() const {
    return {[this] { return valueTable(); },
            [this]() -> std::optional<cipher::Explainer> {
                return cipher::Explainer(encryptionAsShown(), {}, {});
            }};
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
    e.schedule.firstLength = common::numberShown(Label1);
    e.schedule.secondLength = common::numberShown(Label2);
    // The board the fill was made with; before the fill, the one the main window shows,
    // whose codes the code text holds.
    e.board = FillDigits.empty() ? mainWindow_.checkerboardAsShown() : FillBoard;
    e.cleanText = LaidOutCleanText;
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
        common::addGridTable(t, Quantity::SecondTable, TranspositionGrid, width,
                             SecondTableCells.size());
        return t;
    }
    t.cells(Quantity::FirstKey, TranspositionKeyRow, 0, keyDigits);
    if (FirstTranspositionDone) {
        t.cells(Quantity::FirstKeyRanks, TranspositionColumnHeads, 0, keyDigits);
        t.text(Quantity::FirstKeyRanks, Edit3, ValueTable::Unit::Word);
    }
    common::addGridTable(t, Quantity::FirstTable, TranspositionGrid, width, LaidOutText.size());
    common::addGridTable(t, Quantity::Fill, TranspositionGrid, width, FillDigits.size(),
                         LaidOutText.size());
    return t;
}
