// The explanations of the decoding window: the explanation line below the steps,
// "Tipp" below practice mode's buttons, and the table from the engine's quantities
// to the cells and texts. The grid shows the second table after "Tausch 2
// rückgängig" and the first in its place after "Spalten-Transposition rückgängig".
#include "decoding_window/Unit3.h"

#include "cipher/blank_positions.h"
#include "cipher/decoding.h"
#include "common/demonstration_controls.h"
#include "common/table_grid.h"

using namespace ui;
using cipher::Quantity;
using common::GridColumns;
using common::ValueTable;

namespace {

constexpr std::size_t KeyCells = 50; // a key's digits in slots 0-49, their ranks in 50-99

std::size_t shownKey(const std::string& key) {
    return std::min(key.size(), KeyCells);
}

} // namespace

void TForm3::attachExplanations() {
    // Left of the line, beside "Tipp", stays room for more commands of the lesson.
    Explanation = common::attachExplanations(*this,
                                             {.parent = GroupBox2,
                                              .lineName = "Label19",
                                              .line = {450, 814, 470, 64},
                                              .hintName = "BitBtn10",
                                              .hint = {222, 770, 100, 25}},
                                             {Label19, BitBtn10}, Practice, windowValues());
    Explanation->addLabels({Label1, Label2, Label3, Label9});
}

// "Vorführen" below practice mode with the speed beside it, "Abspielen" right of
// "Tipp", the presentation view's button right of "Schließen".
void TForm3::attachDemonstration() {
    using cipher::Stage;
    Demonstration = common::attachDemonstration(*this,
                                                {.parent = GroupBox2,
                                                 .modeName = "CheckBox2",
                                                 .mode = {8, 772, 100, 20},
                                                 .playName = "BitBtn11",
                                                 .play = {328, 770, 110, 25},
                                                 .speedName = "ComboBox1",
                                                 .speed = {112, 770, 104, 25},
                                                 .viewParent = GroupBox2,
                                                 .viewName = "BitBtn12",
                                                 .view = {222, 869, 216, 25}},
                                                {CheckBox2, BitBtn11, ComboBox1, BitBtn12, Form5},
                                                {*Explanation, *Label19, CheckBox1, windowValues()},
                                                {{BitBtn2, Stage::IndicatorGroup},
                                                 {BitBtn3, Stage::DecodingKeys},
                                                 {BitBtn4, Stage::SecondTableUndone},
                                                 {BitBtn5, Stage::FirstTableUndone},
                                                 {BitBtn6, Stage::BoardReversed},
                                                 {BitBtn7, Stage::PlainText}});
}

common::WindowValues TForm3::windowValues() const {
    return {[this] { return valueTable(); },
            [this]() -> std::optional<cipher::Explainer> {
                if (!inputs_)
                    return std::nullopt;
                return cipher::Explainer(decryptionAsShown(), inputs_->key);
            }};
}

// The steps' results as far as they have run.
cipher::Decryption TForm3::decryptionAsShown() const {
    cipher::Decryption d;
    if (received_)
        d.received = *received_;
    if (schedule_ && board_) {
        d.schedule = *schedule_;
        d.board = *board_;
        if (inputs_->key.automaticBlanks)
            d.blanks = cipher::automaticBlanks(d.schedule);
    }
    if (afterSecondTable_) {
        d.secondTable = cipher::disruptedTable(d.received.digits.size(), d.schedule.secondKey);
        d.secondTableCells = secondTableCells_;
        d.afterSecondTable = *afterSecondTable_;
    }
    if (codeDigits_)
        d.codeDigits = *codeDigits_;
    if (decoded_)
        d.decoded = *decoded_;
    if (readable_)
        d.readable = *readable_;
    return d;
}

ValueTable TForm3::valueTable() const {
    ValueTable t;
    t.text(Quantity::ReceivedMessage, Memo1);
    t.cells(Quantity::Indicator, IndicatorCells, 0,
            static_cast<std::size_t>(IndicatorCells->count()));
    t.text(Quantity::Indicator, Label1);
    t.text(Quantity::Date, Label9);
    t.text(Quantity::FirstLength, Label2, ValueTable::Unit::Whole);
    t.text(Quantity::SecondLength, Label3, ValueTable::Unit::Whole);
    common::addCheckerboard(t, BoardDigitHeads, CheckerboardCells);
    t.text(Quantity::AfterSecondTable, Memo2);
    t.text(Quantity::CodeDigits, Memo3);
    t.text(Quantity::Decoded, Memo4);
    t.text(Quantity::Readable, Memo5, ValueTable::Unit::Raw);
    if (!schedule_)
        return t;
    const std::string& first = schedule_->firstKey;
    const std::string& second = schedule_->secondKey;
    t.cells(Quantity::FirstKey, FirstKeyCells, 0, shownKey(first));
    t.cells(Quantity::FirstKeyRanks, FirstKeyCells, static_cast<int>(KeyCells), shownKey(first));
    t.cells(Quantity::SecondKey, SecondKeyCells, 0, shownKey(second));
    t.cells(Quantity::SecondKeyRanks, SecondKeyCells, static_cast<int>(KeyCells), shownKey(second));
    // The grid and its key and rank rows show the table of the last step that wrote them.
    const bool firstShown = codeDigits_.has_value();
    if (!firstShown && !afterSecondTable_)
        return t;
    const std::string& key = firstShown ? first : second;
    const std::size_t length = firstShown ? codeDigits_->size() : secondTableCells_.size();
    const int width = static_cast<int>(std::min<std::size_t>(key.size(), GridColumns));
    if (width == 0)
        return t;
    const auto columns = static_cast<std::size_t>(width);
    t.cells(firstShown ? Quantity::FirstKey : Quantity::SecondKey, DecodeKeyRow, 0, columns);
    t.cells(firstShown ? Quantity::FirstKeyRanks : Quantity::SecondKeyRanks, DecodeRankRow, 0,
            columns);
    common::addGridTable(t, firstShown ? Quantity::FirstTable : Quantity::SecondTable, DecodeGrid,
                         width, length);
    return t;
}
