// The window "Berechnung der Fehlstellen": how the automatic blank positions follow
// from the last row of the key derivation's 50-digit block, shown in cells: the
// row, the ranks of its digits, the ranks of its 9th and 10th digit marked, and the
// two blank positions they give.
#pragma once

#include "cipher/blank_positions.h"
#include "cipher/result.h"
#include "platform/application/application.h"
#include "platform/application/texts.h"
#include "platform/boards/cellboard.h"
#include "platform/controls/controls.h"
#include "platform/controls/form.h"

class TForm4 : public ui::Form {
    Q_OBJECT
public:
    TForm4();

    // The computation from the block's last row, or, while the key derivation has
    // left no block of fifty digits, why there is none yet (the cells show "?").
    void ShowBlanks(const cipher::Result<cipher::BlankRanking>& blanks);
    // Opened from the keyboard the window takes it, on its first table.
    void TakeKeyboard();

    // ---- layout
    ui::Label* StaticText1;  // the heading
    ui::GroupBox* GroupBox1; // the block's last row and the ranks of its digits
    ui::Label* StaticText2;  // "Stelle"
    ui::Label* StaticText3;  // "Blockziffer"
    ui::Label* StaticText4;  // "Rangzahl"
    ui::Label* StaticText5;  // the ranking rule
    ui::GroupBox* GroupBox2; // the two blank positions
    ui::Label* StaticText6;  // "1. Fehlstelle"
    ui::Label* StaticText7;  // "2. Fehlstelle"
    ui::Label* StaticText8;  // the rule that picks the two ranks
    ui::Label* Label1;       // where the positions went, or why there are none yet

    // ---- cell boards, built by FormCreate
    // One table of three rows of ten: the positions 1 to 10 in the row ("Stelle"), the
    // block's last row ("Blockziffer") and the ranks of its digits ("Rangzahl"), the
    // 9th and 10th marked.
    ui::CellBoard* BlankRankCells;
    static constexpr int PositionSlot = 0;
    static constexpr int DigitSlot = 10;
    static constexpr int RankSlot = 20;
    ui::CellBoard* BlankResultCells; // 2: the first and the second blank position

    void FormCreate();

private:
    void buildRankBox();
    void buildResultBox();
    void addExplanations(); // tooltips and the help page (Unit4Help.cpp)
    void showUnknown();
    void describeChosenRanks();
};

// Built after the main window's first frame, or at the first access.
extern ui::DeferredForm<TForm4> Form4;
