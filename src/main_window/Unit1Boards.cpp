// The main window's creation handler: seeds the generator and builds the
// thirteen cell boards, each cell in ascending slot order.
#include "Unit1.h"

#include "runtime/runtime.h"

using namespace ui;

namespace {

QFont boldFont(const char* face, int points) {
    return FontLook{face, points, clBlack, Bold}.font();
}

Cell panelCell(int left, int top, int width, int height, QRgb background, const QFont& font,
               QRgb fontColor, std::string text) {
    Cell cell;
    cell.bounds = {left, top, width, height};
    cell.background = background;
    cell.font = font;
    cell.fontColor = fontColor;
    cell.text = std::move(text);
    return cell;
}

// "1" to "9", then "0".
std::string indexDigit(int column) {
    return rtl::IntToStr((column + 1) % 10);
}

} // namespace

std::string TForm1::randomLetter() const {
    return std::string(1, static_cast<char>(65 + rtl::Random(26)));
}

void TForm1::FormCreate() {
    rtl::Randomize();

    // The text board, 25 rows of 25 cells, with its row labels and column heads.
    TextBoard = new CellBoard(GroupBox3, "TextBoard", 625);
    const QFont arial8 = boldFont("Arial", 8);
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 25; ++column) {
            Cell cell = panelCell(35 + 20 * column, 40 + 20 * row, 15, 15, clSkyBlue, arial8,
                                  clBlack, randomLetter());
            cell.enabled = false;
            TextBoard->add(cell);
        }
    }
    TextBoardRowLabels = new CellBoard(GroupBox3, "TextBoardRowLabels", 25, CellBoard::Kind::Label);
    const QFont courier7 = boldFont("CourierNew", 7);
    for (int row = 0; row < 25; ++row) {
        Cell label;
        label.bounds.moveTo(10, 42 + 20 * row);
        label.font = courier7;
        label.text = rtl::IntToStr(row + 1);
        TextBoardRowLabels->add(label);
    }
    TextBoardColumnHeads = new CellBoard(GroupBox3, "TextBoardColumnHeads", 25);
    const QFont times8 = boldFont("Times New Roman", 8);
    for (int column = 0; column < 25; ++column)
        TextBoardColumnHeads->add(panelCell(35 + 20 * column, 20, 15, 15, clBlack, times8, clWhite,
                                            rtl::IntToStr(column + 1)));

    // The straddling checkerboard under its digit heads.
    const QFont courier10 = boldFont("CourierNew", 10);
    BoardDigitHeads = new CellBoard(GroupBox7, "BoardDigitHeads", 10);
    for (int column = 0; column < 10; ++column)
        BoardDigitHeads->add(panelCell(200 + 30 * column, 20, 25, 25, clYellow, courier10, clRed,
                                       rtl::IntToStr(column)));
    CheckerboardCells = new CellBoard(GroupBox7, "CheckerboardCells", 32);
    for (int column = 0; column < 10; ++column)
        CheckerboardCells->add(panelCell(200 + 30 * column, 55, 22, 25, clNavy, courier10, clWhite,
                                         rtl::IntToStr(column)));
    for (int lowerRow = 0; lowerRow < 2; ++lowerRow)
        CheckerboardCells->add(panelCell(165, 85 + 30 * lowerRow, 22, 25, clNavy, courier10,
                                         clWhite, rtl::IntToStr(10 + lowerRow)));
    for (int lowerRow = 0; lowerRow < 2; ++lowerRow)
        for (int column = 0; column < 10; ++column)
            CheckerboardCells->add(panelCell(200 + 30 * column, 85 + 30 * lowerRow, 22, 25,
                                             clSkyBlue, courier10, clBlack, "?"));
    BoardTopRow = CellRange(CheckerboardCells, 0, 10);
    BoardRowLabels = CellRange(CheckerboardCells, 10, 2);
    BoardLowerRows = CellRange(CheckerboardCells, 12, 20);

    // The basic values: date, random number and their difference.
    const QFont courier12 = boldFont("CourierNew", 12);
    DateDigitCells = new CellBoard(GroupBox8, "DateDigitCells", 6);
    for (int digit = 0; digit < 6; ++digit)
        DateDigitCells->add(
            panelCell(15 + 26 * digit, 60, 25, 25, clNavy, courier12, clYellow, "?"));
    RandomDigitCells = new CellBoard(GroupBox8, "RandomDigitCells", 5);
    for (int digit = 0; digit < 5; ++digit)
        RandomDigitCells->add(
            panelCell(15 + 26 * digit, 30, 25, 25, clGreen, courier12, clYellow, "?"));
    DifferenceDigitCells = new CellBoard(GroupBox8, "DifferenceDigitCells", 5);
    for (int digit = 0; digit < 5; ++digit)
        DifferenceDigitCells->add(
            panelCell(15 + 26 * digit, 90, 25, 25, clMaroon, courier12, clYellow, "?"));

    // The key work grid under its two halves of index heads; column 10 separates them.
    KeyHeadCells = new CellBoard(GroupBox9, "KeyHeadCells", 21);
    for (int column = 0; column < 21; ++column) {
        if (column == 10) {
            // The separator keeps the group box's own font: the window font, not bold.
            KeyHeadCells->add(panelCell(25 + 23 * column, 25, 20, 20, clGreen, GroupBox9->font(),
                                        clWindowText, {}));
            continue;
        }
        KeyHeadCells->add(panelCell(25 + 23 * column, 25, 20, 20, clYellow, courier10, clRed,
                                    indexDigit(column < 10 ? column : column - 11)));
    }
    KeyWorkCells = new CellBoard(GroupBox9, "KeyWorkCells", 126);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 21; ++column) {
            Cell cell =
                panelCell(24 + 23 * column, 50 + 20 * row, 20, 20, column == 10 ? clGreen : clNavy,
                          courier10, row == 0 ? clWhite : clYellow, {});
            cell.enabled = false;
            KeyWorkCells->add(cell);
        }
    }

    // The closing key block: J above the fifty block digits.
    KeyBlockCells = new CellBoard(GroupBox10, "KeyBlockCells", 60);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 10; ++column)
            KeyBlockCells->add(panelCell(5 + 25 * column, 33 + 25 * row, 22, 22, clWhite, courier10,
                                         clBlack, "?"));
}
