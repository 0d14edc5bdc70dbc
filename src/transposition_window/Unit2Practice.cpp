// Practice mode in the transposition window: its controls below "Encription-Code",
// the two transpositions as exercises, the key row and row heads they only show,
// the table's colours that belong to the task, and the caption that would tell
// where the indicator group goes.
#include "transposition_window/Unit2.h"

#include "common/explanations.h"
#include "common/practice_controls.h"

void TForm2::attachPractice() {
    Practice = common::attachPractice(*this,
                                      {.parent = GroupBox2,
                                       .modeName = "CheckBox1",
                                       .mode = {8, 730, 209, 20},
                                       .checkName = "BitBtn8",
                                       .check = {232, 728, 105, 25},
                                       .solveName = "BitBtn9",
                                       .solve = {342, 728, 115, 25},
                                       .resultName = "Label9",
                                       .result = {8, 786, 449, 30}},
                                      {CheckBox1, BitBtn8, BitBtn9, Label9});
    Practice->addStages({BitBtn4, BitBtn5});
    Practice->addResults({{Memo2}, {Edit3}, {Memo3}});
    Practice->concealCaptions({Label8});
    Practice->keepCells(TranspositionKeyRow);
    Practice->keepCells(TranspositionRowHeads);
    Practice->keepColours(TranspositionGrid);
    Practice->numberStages(5, common::AllPracticeStages);
}
