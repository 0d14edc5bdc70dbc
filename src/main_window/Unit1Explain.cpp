// The explanations of the main window: the strip below the classroom strip with the
// explanation line and "Tipp", and the window's table from the engine's quantities to
// its cells and texts. The cells are the window's data, so the engine explains what
// they show: the values are read back from them, as the stages read their operands.
#include "main_window/Unit1.h"

#include "cipher/blank_positions.h"
#include "common/demonstration_controls.h"
#include "main_window/key_grid.h"
#include "runtime/chars.h"

using namespace ui;
using cipher::Quantity;
using common::ValueTable;
using namespace key_grid;

namespace {

// HalfColumns as a std::size_t, the type in which valueTable() counts the cells of a quantity and
// numbers its positions.
constexpr std::size_t Half = HalfColumns;
// The slots before it hold the ranks above the block, so digit i of the block lies in slot 10 + i:
// digit 0 in slot 10, digit 49 in slot 59. The number is written out, so it has to follow any
// change to the grid's width.
constexpr int BlockSlot = 10; // K[0] in KeyBlockCells, below J

// Joins the texts of count neighbouring slots. An empty cell adds nothing, so the result can be
// shorter than count and later digits move forward: "4", "", "8" gives "48".
std::string texts(const CellBoard* board, int first, int count) {
    std::string row;
    for (int slot = first; slot < first + count; ++slot)
        row += board->text(slot);
    return row;
}

// Only the first cell goes through workSlot(); the rest are taken as the slots after it, so the
// cells of one row must be numbered without gaps. A firstColumn of 0 reads the left half,
// SecondHalf the right one.
std::string workRow(const CellBoard* board, int row, int firstColumn) {
    return texts(board, workSlot(row, firstColumn), HalfColumns);
}

} // namespace

// Has to run before attachDemonstration(), which places its controls on Panel3 and dereferences
// Explanation and Label11.
void TForm1::attachExplanations() {
    // The strip spans the window below the classroom strip; right of the line, beside
    // "Tipp", stays room for more commands of the lesson.
    Panel3 = new Panel(this, "Panel3", {0, 897, 1425, 56});
    // The line ends at x = 8 + 694 = 702 and "Tipp" starts at 904. attachDemonstration() puts
    // CheckBox3 into that gap, from 710 to 900, so the two sets of rectangles must be changed
    // together.
    Explanation = common::attachExplanations(*this,
                                             {.parent = Panel3,
                                              .lineName = "Label11",
                                              .line = {8, 4, 694, 48},
                                              .hintName = "BitBtn16",
                                              .hint = {904, 3, 80, 24},
                                              .linePoints = 10},
                                             {Label11, BitBtn16}, Practice, windowValues());
    // These labels show the agent number, the two lengths and the two keys; valueTable() registers
    // the same five.
    Explanation->addLabels({Label3, Label4, Label5, Label6, Label8});
}

// "Vorführen" below "Übungsmodus", "Abspielen" with its speed and the presentation
// view's button right of "Tipp".
void TForm1::attachDemonstration() {
    using cipher::Stage;
    // Each stage is tied to the button that runs it, in the order in which the stages build on one
    // another: the encoding needs the cleaned text and the board, and automatic blanks need the
    // derived block.
    Demonstration = common::attachDemonstration(*this,
                                                {.parent = Panel3,
                                                 .modeName = "CheckBox3",
                                                 .mode = {710, 5, 190, 20},
                                                 .playName = "BitBtn17",
                                                 .play = {990, 3, 110, 24},
                                                 .speedName = "ComboBox6",
                                                 .speed = {1108, 3, 110, 24},
                                                 .viewParent = Panel3,
                                                 .viewName = "BitBtn18",
                                                 .view = {1226, 3, 190, 24}},
                                                {CheckBox3, BitBtn17, ComboBox6, BitBtn18, Form5},
                                                {*Explanation, *Label11, CheckBox2, windowValues()},
                                                {{BitBtn2, Stage::Cleaning},
                                                 {BitBtn6, Stage::KeyDerivation},
                                                 {Button1, Stage::Checkerboard},
                                                 {Button2, Stage::Encoding}});
}

// Hands out two functions instead of values, so each call reads the window as it is at that
// moment. Both capture this and must not be called once the form is gone.
common::WindowValues TForm1::windowValues() const {
    return {[this] { return valueTable(); },
            [this]() -> std::optional<cipher::Explainer> {
                // Only the keyword and the agent number are filled in; the digits of the
                // derivation reach the explainer through encryptionAsShown(). The agent number is
                // the one in Edit5 now, while scheduleAsShown() reads the one in Label3.
                cipher::KeyMaterial key;
                key.keyword = KeywordText;
                key.agent = Edit5->str();
                // CleanedInput is the text before cleaning: BitBtn2Click() stores it ahead of the
                // call to NormaliseText().
                return cipher::Explainer(encryptionAsShown(), key, CleanedInput);
            }};
}

// CodeText alone does not decide it, because BitBtn2Click() leaves it filled from an earlier
// encoding. Cell 0 settles the matter: "1" for an encoded T means codes, while a fresh cleaning
// puts "T" back, or "?" for an empty text.
bool TForm1::textBoardShowsCodes() const {
    return !CodeText.empty() && rtl::allDigits(TextBoard->text(0));
}

cipher::KeySchedule TForm1::scheduleAsShown() const {
    cipher::KeySchedule s;
    s.phrase = CleanPhrase;
    s.date = texts(DateDigitCells, 0, DateDigitCells->count());
    s.random = texts(RandomDigitCells, 0, RandomDigitCells->count());
    s.difference = texts(DifferenceDigitCells, 0, DifferenceDigitCells->count());
    // Only the left half of this row belongs to the schedule; its right half is the row of index
    // digits, which valueTable() registers as IndexRow.
    s.extension = workRow(KeyWorkCells, Extension, 0);
    s.firstHalf = workRow(KeyWorkCells, Phrase, 0);
    s.secondHalf = workRow(KeyWorkCells, Phrase, SecondHalf);
    s.firstOrder = workRow(KeyWorkCells, Order, 0);
    s.secondOrder = workRow(KeyWorkCells, Order, SecondHalf);
    s.sum = workRow(KeyWorkCells, Sum, 0);
    s.substituted = workRow(KeyWorkCells, Substituted, 0);
    s.order = workRow(KeyWorkCells, Rank, 0);
    s.block = blockDigits();
    s.agent = Label3->str();
    s.firstLength = common::numberShown(Label4);
    s.secondLength = common::numberShown(Label5);
    s.readOut = Memo2->str();
    s.firstKey = Label6->str();
    s.secondKey = Label8->str();
    return s;
}

// What the window shows as the engine's result: the text board's letters or, once
// encoded, its codes; the schedule and the board as their cells hold them.
cipher::Encryption TForm1::encryptionAsShown() const {
    cipher::Encryption e;
    const bool codes = textBoardShowsCodes();
    // EncodedCleanText is stored together with CodeText in Button2Click(), so text and codes come
    // from the same run. Without codes on the board codeText stays empty, which keeps old codes
    // away from a newly cleaned text.
    e.cleanText = codes ? EncodedCleanText : CleanText;
    e.codeText = codes ? CodeText : std::string();
    e.schedule = scheduleAsShown();
    e.board = checkerboardAsShown();
    // With the box unchecked, or when the block yields no ranking, e.blanks keeps its default.
    if (CheckBox1->isChecked())
        if (const auto ranking = cipher::automaticBlanks(e.schedule.block))
            e.blanks = *ranking;
    return e;
}

// A quantity may be registered in several places, as Order is in the key grid and above the block.
ValueTable TForm1::valueTable() const {
    ValueTable t;
    t.cells(Quantity::Date, DateDigitCells, 0, cipher::DateDigits);
    t.cells(Quantity::Random, RandomDigitCells, 0, cipher::RandomDigits);
    t.cells(Quantity::Difference, DifferenceDigitCells, 0, cipher::RandomDigits);
    // Turns position i of a quantity into a slot: for the second half, i = 3 gives column
    // SecondHalf + 3. Row and column are captured by value because the inner function outlives
    // this call.
    const auto workRowAt = [](int row, int firstColumn) {
        return [row, firstColumn](std::size_t i) {
            return workSlot(row, firstColumn + static_cast<int>(i));
        };
    };
    // With a slot function the count comes before it; the calls with a plain first slot, as for
    // Date, put the count last.
    t.cells(Quantity::Extension, KeyWorkCells, Half, workRowAt(Extension, 0));
    t.text(Quantity::Extension, Edit6);
    t.cells(Quantity::FirstHalf, KeyWorkCells, Half, workRowAt(Phrase, 0));
    t.cells(Quantity::SecondHalf, KeyWorkCells, Half, workRowAt(Phrase, SecondHalf));
    t.cells(Quantity::FirstOrder, KeyWorkCells, Half, workRowAt(Order, 0));
    t.cells(Quantity::SecondOrder, KeyWorkCells, Half, workRowAt(Order, SecondHalf));
    t.cells(Quantity::IndexRow, KeyWorkCells, Half, workRowAt(Extension, SecondHalf));
    t.cells(Quantity::Sum, KeyWorkCells, Half, workRowAt(Sum, 0));
    t.cells(Quantity::Substituted, KeyWorkCells, Half, workRowAt(Substituted, 0));
    t.cells(Quantity::Order, KeyWorkCells, Half, workRowAt(Rank, 0));
    t.cells(Quantity::Order, KeyBlockCells, 0, Half);
    t.cells(Quantity::Block, KeyBlockCells, BlockSlot, cipher::BlockDigits);
    t.text(Quantity::Agent, Label3, ValueTable::Unit::Whole);
    t.text(Quantity::FirstLength, Label4, ValueTable::Unit::Whole);
    t.text(Quantity::SecondLength, Label5, ValueTable::Unit::Whole);
    t.text(Quantity::ReadOut, Memo2);
    t.text(Quantity::FirstKey, Label6);
    t.text(Quantity::SecondKey, Label8);

    t.text(Quantity::KeywordLetters, Edit4);
    common::addCheckerboard(t, BoardDigitHeads, CheckerboardCells);
    t.text(Quantity::Sequence, Memo3);

    const auto boardCells = static_cast<std::size_t>(TextBoard->count());
    // A cell holds the whole code of one character, so position k in Codes counts characters, not
    // digits: "80" in cell 0 is a single entry.
    t.cells(textBoardShowsCodes() ? Quantity::Codes : Quantity::CleanText, TextBoard, 0,
            boardCells);
    t.text(Quantity::CleanText, Memo1);
    t.text(Quantity::CodeText, Memo4);
    return t;
}
