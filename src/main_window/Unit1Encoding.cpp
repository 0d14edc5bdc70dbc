// "ENCODING": each character of the text replaced by its checkerboard code in
// its text-board cell, then the codes collected into CodeText; refused while the
// board's row labels are no longer the blank positions of the spinners.
#include "main_window/Unit1.h"

#include "common/warning.h"
#include "platform/application/texts.h"
#include "platform/controls/ansi.h"
#include "runtime/translate.h"

#include <algorithm>

using namespace ui;

void TForm1::Button2Click() {
    Button2->setEnabled(false);
    if (const auto fault = cipher::rowLabelFault(BoardRowLabels.text(0), BoardRowLabels.text(1),
                                                 UpDown1->position(), UpDown2->position())) {
        refuseEncoding(*fault);
        return;
    }
    BitBtn7->setEnabled(true);

    CodeText.clear();
    const cipher::Checkerboard board = checkerboardAsShown();
    const int encoded = std::min<int>(static_cast<int>(CleanText.size()), TextBoard->count());
    for (int k = 0; k < encoded; ++k)
        encodeCell(k, board);
    collectCodeText();
    EncodedCleanText = CleanText;
    Memo4->setStr(CodeText);
}

// The board was built for other blank positions than the spinners hold now (moved by
// hand, or taken anew by the key derivation): its codes would not decode. The text
// board and the digit string stay; "Transpositionstabelle erstellen" stays closed to
// the old digit string, and "Keyword anwenden" opens again and takes the focus.
void TForm1::refuseEncoding(const cipher::Error& fault) {
    BitBtn7->setEnabled(false);
    Button1->setEnabled(true);
    focusAfterStage(Button1);
    common::warn(fault);
}

// A top-row letter becomes its column on maroon, a lower-row letter or sign its
// row's blank digit and its column on green. A character found nowhere stays as it is.
// The cell keeps the character it encodes in its tooltip ("T → 1") and description,
// and in its exercise note.
void TForm1::encodeCell(int k, const cipher::Checkerboard& board) {
    const std::string character = CleanText.substr(static_cast<std::size_t>(k), 1);
    const auto code = cipher::encodeCharacter(character, board);
    if (!code)
        return;
    const bool topRow = code->kind == cipher::CodeKind::TopRow;
    TextBoard->setColor(k, topRow ? clMaroon : clGreen);
    TextBoard->setFontColor(k, topRow ? clWhite : clYellow);
    TextBoard->setText(k, code->digits);
    const QString shown = fromAnsi(character);
    TextBoard->setCellToolTip(k, shown + QStringLiteral(" \u2192 ") + fromAnsi(code->digits));
    TextBoard->setCellDescription(
        k, (topRow ? ui::tr("einstelliger Code für „%1“") : ui::tr("zweistelliger Code für „%1“"))
               .arg(shown));
    // In practice mode the cell says which letter it encodes, not how.
    TextBoard->setCellExerciseNote(k, ui::tr("Code für „%1“").arg(shown));
}

// The cell texts from cell 0 up to the first "?", the end mark; at most the whole board.
void TForm1::collectCodeText() {
    for (int k = 0; k < TextBoard->count() && TextBoard->text(k) != "?"; ++k)
        CodeText += TextBoard->text(k);
}
