// "Datum, Kennsatz Zufallszahl gültig?": the key schedule from phrase, date,
// random number and agent number, shown cell by cell. Each step takes its
// operands from the cells an earlier step wrote and writes every result into its
// cells as soon as the engine has computed it, so that a text that is no integer
// (rtl::ConvertError) ends the run where it is met, with everything before it shown.
#include "main_window/Unit1.h"

#include "cipher/key_schedule.h"
#include "cipher/normalise.h"
#include "cipher/ranking.h"
#include "cipher/transposition.h"
#include "common/warning.h"
#include "main_window/key_grid.h"
#include "runtime/chars.h"
#include "runtime/runtime.h"

#include <string_view>

using namespace ui;
using namespace key_grid;
using cipher::Digits;

namespace {

constexpr int Width = 10; // columns of a half, of J and of the block
constexpr int DateCells = 6;
constexpr int RandomCells = 5;
constexpr int BlockRows = 5; // K[0..49] in rows 1 to 5 of KeyBlockCells

int blockSlot(int row, int column) {
    return Width * row + column;
}

// K[i] lies in block row 1 + i div 10, column i mod 10.
int blockDigitSlot(std::size_t i) {
    const int k = static_cast<int>(i);
    return blockSlot(1 + k / Width, k % Width);
}

int index(std::size_t i) {
    return static_cast<int>(i);
}

// The texts of `count` cells from `first` on.
Digits texts(const CellBoard* board, int first, int count) {
    Digits row;
    for (int slot = first; slot < first + count; ++slot)
        row.push_back(board->text(slot));
    return row;
}

Digits workRow(const CellBoard* board, int row, int firstColumn) {
    return texts(board, workSlot(row, firstColumn), Width);
}

} // namespace

void TForm1::BitBtn6Click() {
    if (refuseKeyMaterial())
        return;
    ComboBox3->setEnabled(false);
    Button1->setEnabled(true);
    BitBtn6->setEnabled(false);

    cleanKeyPhrase();
    placeDateDigits();
    placeRandomDigits();
    Edit6->clear();
    subtractDate();
    extendByChainAddition();
    placePhraseLetters();
    numberInOrder(Phrase, Order, 0, cipher::LetterOrder);          // E1
    numberInOrder(Phrase, Order, SecondHalf, cipher::LetterOrder); // E2
    placeIndexRow();
    addOrderAndExtension();
    substituteThroughSecondHalf();
    numberInOrder(Substituted, Rank, 0, cipher::DigitOrder); // J
    copyRankToBlock();
    fillBlock();
    // The blank positions follow from the block as soon as it stands, so that they
    // belong to this block also when a later step stops the run.
    if (CheckBox1->isChecked())
        takeAutomaticBlanks();
    takeAgentNumber();
    computeTranspositionLengths();
    readBlockByColumns();
    cutTranspositionKeys();
}

// Key material the engine refuses (a date without six digits, a random number that
// is not five digits, a phrase of fewer than twenty letters, an agent number that is
// no integer) is refused before the stage changes any cell or caption, so that the
// boards keep what they showed and the stage stays ready for the corrected input.
bool TForm1::refuseKeyMaterial() {
    const auto fault =
        cipher::keyInputFault(ComboBox3->str(), Label7->str(), ComboBox2->str(), Edit5->str());
    if (!fault)
        return false;
    common::warn(fault->error);
    switch (fault->input) {
    case cipher::KeyInput::Date:
        focusAfterStage(Edit9);
        break;
    case cipher::KeyInput::Random:
        focusAfterStage(ComboBox2);
        break;
    case cipher::KeyInput::Phrase:
        focusAfterStage(ComboBox3);
        break;
    case cipher::KeyInput::Agent:
        focusAfterStage(Edit5);
        break;
    }
    return true;
}

void TForm1::cleanKeyPhrase() {
    CleanPhrase = cipher::NormaliseText(ComboBox3->str(), cipher::NormaliseVariant::KeyPhrase);
    TypedPhrase = {ComboBox3->currentText(), CleanPhrase};
    ComboBox3->setStr(CleanPhrase);
}

// The date caption character by character, its first six; a cell beyond the caption
// gets "?" again, so that no digit of an earlier date takes part.
void TForm1::placeDateDigits() {
    const std::string date = Label7->str();
    for (int p = 0; p < DateCells; ++p) {
        const std::string character = rtl::Copy(date, p + 1, 1);
        DateDigitCells->setText(p, character.empty() ? "?" : character);
    }
}

// Digits keep their positions; a non-digit or a missing character leaves "?" in its cell.
void TForm1::placeRandomDigits() {
    const std::string number = ComboBox2->str();
    for (int i = 0; i < RandomCells; ++i) {
        const std::string character = rtl::Copy(number, i + 1, 1);
        const bool digit = character.size() == 1 && rtl::isDigit(character[0]);
        RandomDigitCells->setText(i, digit ? character : "?");
    }
}

// C[i] = random digit minus date digit, shown in three places in turn.
void TForm1::subtractDate() {
    cipher::digitwiseDifference(texts(RandomDigitCells, 0, RandomCells),
                                texts(DateDigitCells, 0, RandomCells),
                                [this](std::size_t i, const std::string& c) {
                                    DifferenceDigitCells->setText(index(i), c);
                                    Edit6->setStr(Edit6->str() + c);
                                    KeyWorkCells->setText(workSlot(Extension, index(i)), c);
                                });
}

// The five difference digits extended to ten, each further digit the sum of the
// two that stand five and four before it.
void TForm1::extendByChainAddition() {
    cipher::chainAddition(cipher::digitsOf(Edit6->str()), Width - RandomCells,
                          [this](std::size_t k, const std::string& d) {
                              Edit6->setStr(Edit6->str() + d);
                              KeyWorkCells->setText(workSlot(Extension, RandomCells + index(k)), d);
                          });
}

// Letters 1 to 10 over the first half, 11 to 20 over the second; the empty text
// beyond the end of the phrase.
void TForm1::placePhraseLetters() {
    const Digits first = cipher::phraseHalf(CleanPhrase, 1);
    const Digits second = cipher::phraseHalf(CleanPhrase, Width + 1);
    for (int i = 0; i < Width; ++i) {
        KeyWorkCells->setText(workSlot(Phrase, i), first[static_cast<std::size_t>(i)]);
        KeyWorkCells->setText(workSlot(Phrase, SecondHalf + i),
                              second[static_cast<std::size_t>(i)]);
    }
}

// Order numbers of ten cells of a work-grid row, written into the row below them in
// red; a cell that ranks nowhere gets the empty text below it, so that no number of
// an earlier run stays.
void TForm1::numberInOrder(int sourceRow, int targetRow, int firstColumn,
                           std::string_view ranking) {
    const Digits numbers =
        cipher::orderNumbers(workRow(KeyWorkCells, sourceRow, firstColumn), ranking);
    for (int i = 0; i < Width; ++i) {
        const std::string& number = numbers[static_cast<std::size_t>(i)];
        const int slot = workSlot(targetRow, firstColumn + i);
        KeyWorkCells->setText(slot, number);
        if (!number.empty())
            KeyWorkCells->setFontColor(slot, clRed);
    }
}

// F2: the digits "1" to "9" and "0" under the second half.
void TForm1::placeIndexRow() {
    const Digits index = cipher::indexDigits();
    for (int i = 0; i < Width; ++i)
        KeyWorkCells->setText(workSlot(Extension, SecondHalf + i),
                              index[static_cast<std::size_t>(i)]);
}

// G = E1 + F1, digit by digit.
void TForm1::addOrderAndExtension() {
    cipher::digitwiseSum(workRow(KeyWorkCells, Order, 0), workRow(KeyWorkCells, Extension, 0),
                         [this](std::size_t i, const std::string& g) {
                             KeyWorkCells->setText(workSlot(Sum, index(i)), g);
                             KeyWorkCells->setFontColor(workSlot(Sum, index(i)), clGreen);
                         });
}

// H[i] = the E2 cell in the column whose index digit equals G[i].
void TForm1::substituteThroughSecondHalf() {
    const Digits h = cipher::substitute(workRow(KeyWorkCells, Sum, 0),
                                        workRow(KeyWorkCells, Extension, SecondHalf),
                                        workRow(KeyWorkCells, Order, SecondHalf));
    for (int i = 0; i < Width; ++i) {
        KeyWorkCells->setText(workSlot(Substituted, i), h[static_cast<std::size_t>(i)]);
        KeyWorkCells->setFontColor(workSlot(Substituted, i), clWhite);
    }
}

void TForm1::copyRankToBlock() {
    for (int c = 0; c < Width; ++c) {
        KeyBlockCells->setText(blockSlot(0, c), KeyWorkCells->text(workSlot(Rank, c)));
        KeyBlockCells->setFontColor(blockSlot(0, c), clGreen);
    }
}

// K: H extended by chain addition to fifty more digits; rows 2 to 5 in red.
void TForm1::fillBlock() {
    cipher::chainAddition(workRow(KeyWorkCells, Substituted, 0), cipher::BlockDigits,
                          [this](std::size_t k, const std::string& digit) {
                              KeyBlockCells->setText(blockDigitSlot(k), digit);
                              if (k >= static_cast<std::size_t>(Width))
                                  KeyBlockCells->setFontColor(blockDigitSlot(k), clRed);
                          });
}

void TForm1::takeAgentNumber() {
    Label3->setStr(cipher::agentNumber(Edit5->str()));
}

// L1 and L2: the agent number plus the last two block digits, not reduced.
void TForm1::computeTranspositionLengths() {
    const std::int64_t first = cipher::transpositionLength(
        Label3->str(), KeyBlockCells->text(blockDigitSlot(cipher::BlockDigits - 2)));
    const std::int64_t second = cipher::transpositionLength(
        Label3->str(), KeyBlockCells->text(blockDigitSlot(cipher::BlockDigits - 1)));
    Label4->setStr(rtl::IntToStr(first));
    Label5->setStr(rtl::IntToStr(second));
}

// The block's columns in the order J gives them (0 counts as 10), top to bottom.
void TForm1::readBlockByColumns() {
    Memo2->clear();
    const std::string order = cipher::joined(texts(KeyBlockCells, blockSlot(0, 0), Width));
    Memo2->setStr(cipher::readColumns(blockDigits(), order));
}

std::string TForm1::blockDigits() const {
    return cipher::joined(texts(KeyBlockCells, blockSlot(1, 0), BlockRows * Width));
}

// The first L1 digits of the read-out, then the L2 that follow.
void TForm1::cutTranspositionKeys() {
    const std::int32_t first = rtl::StrToInt(Label4->str());
    const std::int32_t second = rtl::StrToInt(Label5->str());
    const cipher::TranspositionKeys keys = cipher::cutKeys(Memo2->str(), first, second);
    Label6->setStr(keys.first);
    Label8->setStr(keys.second);
}
