// "Datum, Kennsatz Zufallszahl gültig?": the key schedule from phrase, date,
// random number and agent number. Every step reads its operands back from the
// cells an earlier step wrote, so the cells show the whole derivation. A text
// that is no integer ends the run where it is met (rtl::ConvertError).
#include "main_window/Unit1.h"

#include "cipher/digits.h"
#include "cipher/normalise.h"
#include "runtime/runtime.h"

#include <array>
#include <string_view>

using namespace ui;
using cipher::AddMod10;
using cipher::SubMod10;

namespace {

constexpr int Digits = 10;      // columns of a half, of J and of the block
constexpr int WorkColumns = 21; // KeyWorkCells: two halves around the separator column 10
constexpr int SecondHalf = 11;  // first column of the second half
constexpr int DateCells = 6;
constexpr int RandomCells = 5;
constexpr int BlockDigits = 50;   // K[0..49] in rows 1 to 5 of KeyBlockCells
constexpr int PhraseLetters = 20; // letters of the phrase that take part

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view DigitsZeroLast = "1234567890"; // 0 ranks after 9

enum WorkRow { Phrase = 0, Order = 1, Extension = 2, Sum = 3, Substituted = 4, Rank = 5 };

int workSlot(int row, int column) {
    return WorkColumns * row + column;
}
int blockSlot(int row, int column) {
    return Digits * row + column;
}

// K[i] lies in block row 1 + i div 10, column i mod 10.
int blockDigitSlot(int i) {
    return blockSlot(1 + i / Digits, i % Digits);
}

// The n-th order number as a cell shows it: 1 to 9, the tenth as "0".
std::string orderNumber(int n) {
    return rtl::IntToStr(n % 10);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void TForm1::BitBtn6Click() {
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
    numberInOrder(Phrase, Order, 0, Alphabet);          // E1
    numberInOrder(Phrase, Order, SecondHalf, Alphabet); // E2
    placeIndexRow();
    addOrderAndExtension();
    substituteThroughSecondHalf();
    numberInOrder(Substituted, Rank, 0, DigitsZeroLast); // J
    copyRankToBlock();
    fillBlock();
    takeAgentNumber();
    computeTranspositionLengths();
    readBlockByColumns();
    cutTranspositionKeys();
}

void TForm1::cleanKeyPhrase() {
    CleanPhrase = cipher::NormaliseText(ComboBox3->str(), cipher::NormaliseVariant::KeyPhrase);
    ComboBox3->setStr(CleanPhrase);
}

// The date caption character by character; a cell beyond the caption gets "?" again,
// so that no digit of an earlier date takes part.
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
        const bool digit = character.size() == 1 && isDigit(character[0]);
        RandomDigitCells->setText(i, digit ? character : "?");
    }
}

// C[i] = random digit minus date digit, shown in three places in turn.
void TForm1::subtractDate() {
    for (int i = 0; i < RandomCells; ++i) {
        const std::string c = SubMod10(RandomDigitCells->text(i), DateDigitCells->text(i));
        DifferenceDigitCells->setText(i, c);
        Edit6->setStr(Edit6->str() + c);
        KeyWorkCells->setText(workSlot(Extension, i), c);
    }
}

// Each further digit is the sum of the two digits that stand five and four before it.
void TForm1::extendByChainAddition() {
    for (int k = 1; k <= 5; ++k) {
        const std::string extension = Edit6->str();
        const std::string d = AddMod10(rtl::Copy(extension, k, 1), rtl::Copy(extension, k + 1, 1));
        Edit6->setStr(extension + d);
        KeyWorkCells->setText(workSlot(Extension, k + 4), d);
    }
}

// Letters 1 to 10 over the first half, 11 to 20 over the second; the empty text
// beyond the end of the phrase.
void TForm1::placePhraseLetters() {
    for (int p = 1; p <= PhraseLetters; ++p) {
        const int column = p <= Digits ? p - 1 : p;
        KeyWorkCells->setText(workSlot(Phrase, column), rtl::Copy(CleanPhrase, p, 1));
    }
}

// Order numbers of ten cells of a work-grid row, written into the row below them:
// the cells whose text is the first character of the ranking first, then those of
// the second, and so on, equal texts from left to right, the tenth number as "0".
// A cell that ranks nowhere gets the empty text below it, so that no number of an
// earlier run stays.
void TForm1::numberInOrder(int sourceRow, int targetRow, int firstColumn,
                           std::string_view ranking) {
    std::array<bool, Digits> numbered{};
    int n = 1;
    for (const char rank : ranking) {
        for (int i = 0; i < Digits; ++i) {
            if (KeyWorkCells->text(workSlot(sourceRow, firstColumn + i)) != std::string(1, rank))
                continue;
            KeyWorkCells->setText(workSlot(targetRow, firstColumn + i), orderNumber(n));
            KeyWorkCells->setFontColor(workSlot(targetRow, firstColumn + i), clRed);
            numbered[static_cast<std::size_t>(i)] = true;
            ++n;
        }
    }
    for (int i = 0; i < Digits; ++i)
        if (!numbered[static_cast<std::size_t>(i)])
            KeyWorkCells->setText(workSlot(targetRow, firstColumn + i), "");
}

// F2: the digits "1" to "9" and "0" under the second half.
void TForm1::placeIndexRow() {
    for (int i = 0; i < Digits; ++i)
        KeyWorkCells->setText(workSlot(Extension, SecondHalf + i), orderNumber(i + 1));
}

// G = E1 + F1, digit by digit.
void TForm1::addOrderAndExtension() {
    for (int i = 0; i < Digits; ++i) {
        const std::string g = AddMod10(KeyWorkCells->text(workSlot(Order, i)),
                                       KeyWorkCells->text(workSlot(Extension, i)));
        KeyWorkCells->setText(workSlot(Sum, i), g);
        KeyWorkCells->setFontColor(workSlot(Sum, i), clGreen);
    }
}

// H[i] = the E2 cell in the column whose index digit equals G[i].
void TForm1::substituteThroughSecondHalf() {
    for (int i = 0; i < Digits; ++i) {
        const std::string& g = KeyWorkCells->text(workSlot(Sum, i));
        std::string h;
        for (int j = 0; j < Digits; ++j) {
            if (KeyWorkCells->text(workSlot(Extension, SecondHalf + j)) == g) {
                h = KeyWorkCells->text(workSlot(Order, SecondHalf + j));
                break;
            }
        }
        KeyWorkCells->setText(workSlot(Substituted, i), h);
        KeyWorkCells->setFontColor(workSlot(Substituted, i), clWhite);
    }
}

void TForm1::copyRankToBlock() {
    for (int c = 0; c < Digits; ++c) {
        KeyBlockCells->setText(blockSlot(0, c), KeyWorkCells->text(workSlot(Rank, c)));
        KeyBlockCells->setFontColor(blockSlot(0, c), clGreen);
    }
}

// S = H[0..9] followed by K[0..49]; S[m] = S[m - 10] + S[m - 9].
void TForm1::fillBlock() {
    const auto sequence = [this](int m) -> const std::string& {
        return m < Digits ? KeyWorkCells->text(workSlot(Substituted, m))
                          : KeyBlockCells->text(blockDigitSlot(m - Digits));
    };
    for (int m = Digits; m < Digits + BlockDigits; ++m) {
        const int slot = blockDigitSlot(m - Digits);
        KeyBlockCells->setText(slot, AddMod10(sequence(m - 10), sequence(m - 9)));
        if (m - Digits >= Digits)
            KeyBlockCells->setFontColor(slot, clRed);
    }
}

// Up to two characters as typed; of a longer text its characters 2 and 3.
void TForm1::takeAgentNumber() {
    const std::string agent = Edit5->str();
    Label3->setStr(agent.size() <= 2 ? agent : rtl::Copy(agent, 2, 2));
}

// L1 and L2: the agent number plus the last two block digits, not reduced.
void TForm1::computeTranspositionLengths() {
    const std::int64_t first = std::int64_t{rtl::StrToInt(Label3->str())} +
                               rtl::StrToInt(KeyBlockCells->text(blockDigitSlot(48)));
    const std::int64_t second = std::int64_t{rtl::StrToInt(Label3->str())} +
                                rtl::StrToInt(KeyBlockCells->text(blockDigitSlot(49)));
    Label4->setStr(rtl::IntToStr(first));
    Label5->setStr(rtl::IntToStr(second));
}

// The block's columns in the order J gives them (0 counts as 10), top to bottom.
void TForm1::readBlockByColumns() {
    Memo2->clear();
    for (const char v : DigitsZeroLast) {
        const int wanted = v - '0';
        for (int c = 0; c < Digits; ++c) {
            if (rtl::StrToInt(KeyBlockCells->text(blockSlot(0, c))) != wanted)
                continue;
            std::string column;
            for (int row = 1; row <= 5; ++row)
                column += KeyBlockCells->text(blockSlot(row, c));
            Memo2->setStr(Memo2->str() + column);
            break;
        }
    }
}

// The first L1 digits of the read-out, then the L2 that follow.
void TForm1::cutTranspositionKeys() {
    const std::int32_t first = rtl::StrToInt(Label4->str());
    const std::int32_t second = rtl::StrToInt(Label5->str());
    const std::string readOut = Memo2->str();
    Label6->setStr(rtl::Copy(readOut, 1, first));
    Label8->setStr(rtl::Copy(readOut, std::int64_t{first} + 1, second));
}
