// "ENCODING": each character of the text replaced by its checkerboard code in
// its text-board cell, then the codes collected into CodeText.
#include "main_window/Unit1.h"

#include "runtime/runtime.h"

#include <algorithm>

using namespace ui;

namespace {

constexpr int TopColumns = 10;
constexpr int LowerCells = 20;
constexpr int RowLength = 10; // lower cells 0-9 belong to UpDown1, 10-19 to UpDown2

} // namespace

void TForm1::Button2Click() {
    Button2->setEnabled(false);
    BitBtn7->setEnabled(true);

    CodeText.clear();
    const int encoded = std::min<int>(static_cast<int>(CleanText.size()), TextBoard->count());
    for (int k = 0; k < encoded; ++k)
        encodeCell(k, CleanText.substr(static_cast<std::size_t>(k), 1));
    collectCodeText();
    Memo4->setStr(CodeText);
}

// A top-row letter becomes its column; a lower-row letter or sign the position of its
// row's spinner and its column. A character found nowhere stays as it is.
void TForm1::encodeCell(int k, const std::string& character) {
    FoundFlag = false;
    for (int c = 0; c < TopColumns; ++c) {
        if (BoardTopRow.text(c) != character)
            continue;
        TextBoard->setColor(k, clMaroon);
        TextBoard->setFontColor(k, clWhite);
        TextBoard->setText(k, rtl::IntToStr(c));
        FoundFlag = true;
    }
    if (FoundFlag)
        return;
    for (int m = 0; m < LowerCells; ++m) {
        if (BoardLowerRows.text(m) != character)
            continue;
        const SpinButton* row = m < RowLength ? UpDown1 : UpDown2;
        TextBoard->setColor(k, clGreen);
        TextBoard->setFontColor(k, clYellow);
        TextBoard->setText(k, rtl::IntToStr(row->position()) + rtl::IntToStr(m % RowLength));
    }
}

// The cell texts from cell 0 up to the first "?", the end mark; at most the whole board.
void TForm1::collectCodeText() {
    for (int k = 0; k < TextBoard->count() && TextBoard->text(k) != "?"; ++k)
        CodeText += TextBoard->text(k);
}
