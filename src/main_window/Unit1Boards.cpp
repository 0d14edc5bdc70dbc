// The main window's creation handler: seeds the generator and builds the
// thirteen cell boards from one table, each cell in ascending slot order.
#include "Unit1.h"

#include "common/checkerboard_cells.h"
#include "main_window/key_grid.h"
#include "platform/boards/board_factory.h"
#include "runtime/runtime.h"

#include <utility>
#include <vector>

using namespace ui;

namespace {

constexpr int TextBoardSide = 25; // rows and columns of the text board

QFont boldFont(const char* face, int points) {
    return FontLook{face, points, clBlack, Bold}.font();
}

// The row's or the column's number counted from 0 or from 1, as the heads show it.
CellText rowNumber(int first) {
    return [first](int row, int) { return rtl::IntToStr(first + row); };
}
CellText columnNumber(int first) {
    return [first](int, int column) { return rtl::IntToStr(first + column); };
}

// The key grid's heads: "1" to "9", "0" over each half, nothing over the separator.
std::string keyHead(int, int column) {
    if (column == key_grid::SeparatorColumn)
        return {};
    const int inHalf =
        column < key_grid::SeparatorColumn ? column : column - key_grid::SeparatorColumn - 1;
    return rtl::IntToStr((inHalf + 1) % 10);
}

} // namespace

std::string TForm1::randomLetter() const {
    return std::string(1, static_cast<char>('A' + rtl::Random(26)));
}

void TForm1::FormCreate() {
    rtl::Randomize();

    const QFont arial8 = boldFont("Arial", 8);
    const QFont courier7 = boldFont("CourierNew", 7);
    const QFont times8 = boldFont("Times New Roman", 8);
    const QFont courier10 = boldFont("CourierNew", 10);
    const QFont courier12 = boldFont("CourierNew", 12);
    // The separator of the key grid keeps the group box's own font: the window
    // font, not bold.
    const QFont separatorFont = GroupBox9->font();

    const std::vector<std::pair<CellBoard * TForm1::*, BoardLayout>> boards{
        // The text board, each cell with a random capital, its row labels and column heads.
        {&TForm1::TextBoard,
         {"TextBoard",
          GroupBox3,
          CellBoard::Kind::Panel,
          {{.rows = TextBoardSide,
            .columns = TextBoardSide,
            .origin = {35, 40},
            .step = {20, 20},
            .size = {15, 15},
            .background = clSkyBlue,
            .font = arial8,
            .enabled = false,
            .text = [this](int, int) { return randomLetter(); }}}}},
        {&TForm1::TextBoardRowLabels,
         {"TextBoardRowLabels",
          GroupBox3,
          CellBoard::Kind::Label,
          {{.rows = TextBoardSide,
            .origin = {10, 42},
            .step = {0, 20},
            .font = courier7,
            .text = rowNumber(1)}}}},
        {&TForm1::TextBoardColumnHeads,
         {"TextBoardColumnHeads",
          GroupBox3,
          CellBoard::Kind::Panel,
          {{.columns = TextBoardSide,
            .origin = {35, 20},
            .step = {20, 0},
            .size = {15, 15},
            .background = clBlack,
            .font = times8,
            .fontColor = clWhite,
            .text = columnNumber(1)}}}},

        // The straddling checkerboard under its digit heads: the top row, the two
        // row labels and the two lower rows form one list of 32 cells.
        {&TForm1::BoardDigitHeads,
         {"BoardDigitHeads",
          GroupBox7,
          CellBoard::Kind::Panel,
          {{.columns = 10,
            .origin = {200, 20},
            .step = {30, 0},
            .size = {25, 25},
            .background = clYellow,
            .font = courier10,
            .fontColor = clRed,
            .text = columnNumber(0)}}}},
        {&TForm1::CheckerboardCells,
         {"CheckerboardCells",
          GroupBox7,
          CellBoard::Kind::Panel,
          {{.columns = 10,
            .origin = {200, 55},
            .step = {30, 0},
            .size = {22, 25},
            .background = clNavy,
            .font = courier10,
            .fontColor = clWhite,
            .text = columnNumber(0)},
           {.rows = 2,
            .origin = {165, 85},
            .step = {0, 30},
            .size = {22, 25},
            .background = clNavy,
            .font = courier10,
            .fontColor = clWhite,
            .text = rowNumber(10)},
           {.rows = 2,
            .columns = 10,
            .origin = {200, 85},
            .step = {30, 30},
            .size = {22, 25},
            .background = clSkyBlue,
            .font = courier10,
            .text = fixedText("?")}}}},

        // The basic values: date, random number and their difference.
        {&TForm1::DateDigitCells,
         {"DateDigitCells",
          GroupBox8,
          CellBoard::Kind::Panel,
          {{.columns = 6,
            .origin = {15, 60},
            .step = {26, 0},
            .size = {25, 25},
            .background = clNavy,
            .font = courier12,
            .fontColor = clYellow,
            .text = fixedText("?")}}}},
        {&TForm1::RandomDigitCells,
         {"RandomDigitCells",
          GroupBox8,
          CellBoard::Kind::Panel,
          {{.columns = 5,
            .origin = {15, 30},
            .step = {26, 0},
            .size = {25, 25},
            .background = clGreen,
            .font = courier12,
            .fontColor = clYellow,
            .text = fixedText("?")}}}},
        {&TForm1::DifferenceDigitCells,
         {"DifferenceDigitCells",
          GroupBox8,
          CellBoard::Kind::Panel,
          {{.columns = 5,
            .origin = {15, 90},
            .step = {26, 0},
            .size = {25, 25},
            .background = clMaroon,
            .font = courier12,
            .fontColor = clYellow,
            .text = fixedText("?")}}}},

        // The key work grid under its two halves of index heads; column 10 separates
        // the halves in green.
        {&TForm1::KeyHeadCells,
         {"KeyHeadCells",
          GroupBox9,
          CellBoard::Kind::Panel,
          {{.columns = key_grid::WorkColumns,
            .origin = {25, 25},
            .step = {23, 0},
            .size = {20, 20},
            .background = clYellow,
            .font = courier10,
            .fontColor = clRed,
            .text = keyHead,
            .adjust =
                [separatorFont](Cell& cell, int, int column) {
                    if (column != key_grid::SeparatorColumn)
                        return;
                    cell.background = clGreen;
                    cell.font = separatorFont;
                    cell.fontColor = clWindowText;
                }}}}},
        {&TForm1::KeyWorkCells,
         {"KeyWorkCells",
          GroupBox9,
          CellBoard::Kind::Panel,
          {{.rows = key_grid::WorkRows,
            .columns = key_grid::WorkColumns,
            .origin = {24, 50},
            .step = {23, 20},
            .size = {20, 20},
            .background = clNavy,
            .font = courier10,
            .fontColor = clYellow,
            .enabled = false,
            .adjust =
                [](Cell& cell, int row, int column) {
                    if (column == key_grid::SeparatorColumn)
                        cell.background = clGreen;
                    if (row == 0)
                        cell.fontColor = clWhite;
                }}}}},

        // The closing key block: J above the fifty block digits.
        {&TForm1::KeyBlockCells,
         {"KeyBlockCells",
          GroupBox10,
          CellBoard::Kind::Panel,
          {{.rows = 6,
            .columns = 10,
            .origin = {5, 33},
            .step = {25, 25},
            .size = {22, 22},
            .background = clWhite,
            .font = courier10,
            .text = fixedText("?")}}}},
    };
    for (const auto& [board, layout] : boards)
        this->*board = buildBoard(layout);

    for (CellBoard* board : {CheckerboardCells, DateDigitCells, RandomDigitCells,
                             DifferenceDigitCells, KeyWorkCells, KeyBlockCells}) {
        std::vector<Cell> cells;
        for (int slot = 0; slot < board->count(); ++slot)
            cells.push_back(board->cell(slot));
        BoardsAtCreation.push_back({board, std::move(cells)});
    }

    BoardTopRow = CellRange(CheckerboardCells, 0, cipher::BoardColumns);
    BoardRowLabels =
        CellRange(CheckerboardCells, common::BoardRowLabelsSlot, common::BoardRowLabelCount);
    BoardLowerRows =
        CellRange(CheckerboardCells, common::BoardLowerRowsSlot, 2 * cipher::BoardColumns);
}
