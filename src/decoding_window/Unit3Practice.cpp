// Practice mode in the decoding window: its controls below the checkerboard, every
// step as an exercise, the heads, key row and rank row the tables only show, the
// table's colours that belong to the task, and the captions that would tell the
// indicator's place and the keys' lengths.
#include "decoding_window/Unit3.h"

#include "common/checkerboard_cells.h"
#include "common/explanations.h"
#include "common/practice_controls.h"

using namespace ui;

void TForm3::attachPractice() {
    Practice = common::attachPractice(*this,
                                      {.parent = GroupBox2,
                                       .modeName = "CheckBox1",
                                       .mode = {8, 744, 209, 20},
                                       .checkName = "BitBtn8",
                                       .check = {222, 742, 100, 25},
                                       .solveName = "BitBtn9",
                                       .solve = {328, 742, 110, 25},
                                       .resultName = "Label18",
                                       .result = {8, 800, 430, 27}},
                                      {CheckBox1, BitBtn8, BitBtn9, Label18});
    Practice->addStages({BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7});
    Practice->addResults({{Label1, i18n::trNoop("Kenngruppe")},
                          {Label2, i18n::trNoop("1. Transpositionslänge")},
                          {Label3, i18n::trNoop("2. Transpositionslänge")},
                          {Memo2},
                          {Memo3},
                          {Memo4},
                          {Memo5}});
    Practice->concealCaptions({Label12, Label13});
    for (CellBoard* shown : {DecodeColumnHeads, DecodeRowHeads, DecodeKeyRow, DecodeRankRow})
        Practice->keepCells(shown);
    Practice->keepCells(CheckerboardCells, common::BoardRowLabelsSlot, common::BoardRowLabelCount);
    Practice->keepColours(DecodeGrid);
    Practice->numberStages(7, common::AllPracticeStages);
}
