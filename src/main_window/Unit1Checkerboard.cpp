// "Keyword anwenden": the straddling checkerboard from the keyword, the two
// blank positions and the order of the rest alphabet, shown in its cells.
#include "main_window/Unit1.h"

#include "common/checkerboard_cells.h"
#include "common/warning.h"

void TForm1::Button1Click() {
    Button1->setEnabled(false);
    Button2->setEnabled(true);

    const auto board = cipher::buildCheckerboard(ComboBox1->str(), UpDown1->position(),
                                                 UpDown2->position(), restOrder());
    if (!board) {
        common::warn(board.error());
        return;
    }
    KeywordText = ComboBox1->str();
    KeywordLetters = board->keywordLetters;
    BoardSequence = board->sequence;
    common::showCheckerboard(*CheckerboardCells, *board);
    Edit4->setStr(KeywordLetters);
    Memo3->setStr(BoardSequence);
}

cipher::RestOrder TForm1::restOrder() const {
    return RadioGroup1->itemIndex() == 0 ? cipher::RestOrder::Reversed : cipher::RestOrder::Direct;
}

// The board the encoding reads: the cells as they stand, the blank digits as its
// row labels show them. "ENCODING" refuses while they differ from the spinners, so
// the transposition window's fill takes the blank digit the codes were made with
// even after a spinner moved; a board never built ("10", "11") takes the spinners'.
cipher::Checkerboard TForm1::checkerboardAsShown() const {
    cipher::Checkerboard board;
    for (int c = 0; c < cipher::BoardColumns; ++c)
        board.topRow[static_cast<std::size_t>(c)] = BoardTopRow.text(c);
    for (int m = 0; m < BoardLowerRows.count(); ++m)
        board.lowerRows[static_cast<std::size_t>(m)] = BoardLowerRows.text(m);
    board.firstBlank = cipher::rowLabelBlank(BoardRowLabels.text(0)).value_or(UpDown1->position());
    board.secondBlank = cipher::rowLabelBlank(BoardRowLabels.text(1)).value_or(UpDown2->position());
    board.keywordLetters = KeywordLetters;
    board.sequence = BoardSequence;
    return board;
}
