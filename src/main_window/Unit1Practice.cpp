// Practice mode in the main window: its controls on the right of the classroom
// strip, the stages that become exercises, the results the learner types, the cells
// that only show what a stage lays out, the input that stays in view while the
// cleaned text is the exercise, and how many digits a code takes.
#include "main_window/Unit1.h"

#include "common/checkerboard_cells.h"
#include "common/explanations.h"
#include "common/practice_controls.h"
#include "main_window/key_grid.h"
#include "platform/application/texts.h"
#include "runtime/chars.h"

using namespace ui;

void TForm1::attachPractice() {
    Practice = common::attachPractice(*this,
                                      {.parent = Panel2,
                                       .modeName = "CheckBox2",
                                       .mode = {710, 5, 190, 20},
                                       .checkName = "BitBtn10",
                                       .check = {904, 3, 80, 24},
                                       .solveName = "BitBtn11",
                                       .solve = {990, 3, 110, 24},
                                       .resultName = "Label10",
                                       .result = {1108, 1, 309, 28}},
                                      {CheckBox2, BitBtn10, BitBtn11, Label10});
    Practice->addStages({BitBtn2, BitBtn6, Button1, Button2});
    Practice->addResults({{Edit6},
                          {Memo2},
                          {Label3, i18n::trNoop("Agentenkennzahl")},
                          {Label4, i18n::trNoop("1. Transpositionslänge")},
                          {Label5, i18n::trNoop("2. Transpositionslänge")},
                          {Label6, i18n::trNoop("erster Transpositionsschlüssel")},
                          {Label8, i18n::trNoop("zweiter Transpositionsschlüssel")},
                          {Edit4},
                          {Memo3},
                          {Memo4}});
    // The cleaned text takes the place of the input; the input stays in view.
    Practice->holdInputs({Memo1});
    // What the key derivation only lays out: the date, the random number, the
    // phrase's letters and the index digits; the checkerboard's blank digits.
    Practice->keepCells(DateDigitCells);
    Practice->keepCells(RandomDigitCells);
    using namespace key_grid;
    Practice->keepCells(KeyWorkCells, workSlot(Phrase, 0), WorkColumns);
    Practice->keepCells(KeyWorkCells, workSlot(Extension, SecondHalf), HalfColumns);
    Practice->keepCells(CheckerboardCells, common::BoardRowLabelsSlot, common::BoardRowLabelCount);
    Practice->numberStages(1, common::AllPracticeStages);
    // A code takes a second digit only after one of the board's row labels, as the
    // cipher reads the digits; the cleaned text's letters take one character each.
    TextBoard->setEntryLength([this](int slot, const std::string& typed) {
        if (typed.empty() || !rtl::isDigit(typed[0]) || !rtl::allDigits(TextBoard->text(slot)))
            return 0;
        return cipher::isRowDigit(typed[0] - '0', checkerboardAsShown()) ? 2 : 1;
    });
}
