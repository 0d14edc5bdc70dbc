// The transposition window's steps. The first two read the main window's key
// captions and code text at the moment they run and lay the code text out in the
// grid; the last two compute both transpositions with the engine, show each table
// in the grid and end with the message to send.
#include "transposition_window/Unit2.h"

#include "cipher/checkerboard.h"
#include "cipher/key_schedule.h"
#include "cipher/pipeline.h"
#include "cipher/ranking.h"
#include "cipher/transposition.h"
#include "common/five_group_toggle.h"
#include "common/table_grid.h"
#include "common/warning.h"
#include "decoding_window/Unit3.h"
#include "platform/controls/ansi.h"
#include "runtime/chars.h"
#include "runtime/runtime.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace ui;

namespace {

using common::CellLook;
using common::character;
using common::FillCell;
using common::GridColumns;
using common::GridRows;
using common::gridSlot;
using common::PlainCell;
using common::rowsCaption;
using common::setLook;

const std::string Unfilled = "?"; // the caption of a grid cell that holds no code character

// Said after every refusal: the way back to a table that fits.
QString newTableHint() {
    return ui::tr("\"ENCODING\" und \"Transpositionstabelle erstellen\" beginnen eine neue "
                  "Tabelle.");
}

QString fiveGroupsCaption() {
    return ui::tr("Fünfer-Gruppen erste Transposition");
}

// L: the length of the first key as the main window shows it now; the start
// caption "???" gives 3. The grid has no column beyond its 50th.
int rowWidth(const std::string& firstKey) {
    return static_cast<int>(std::min<std::size_t>(firstKey.size(), GridColumns));
}

// The first key into the key row; the cells from L on keep their numbers.
void writeKeyRow(CellBoard& keyRow, const std::string& key, int width) {
    for (int i = 0; i < width; ++i)
        keyRow.setText(i, character(key, static_cast<std::size_t>(i)));
}

// Hides the grid columns, the column heads and the key-row cells from `first` on.
void hideColumnsFrom(TForm2& form, int first) {
    for (int row = 0; row < GridRows; ++row)
        for (int column = first; column < GridColumns; ++column)
            form.TranspositionGrid->setCellVisible(gridSlot(row, column), false);
    for (int column = first; column < GridColumns; ++column) {
        form.TranspositionColumnHeads->setCellVisible(column, false);
        form.TranspositionKeyRow->setCellVisible(column, false);
    }
}

void hideUnfilledCells(CellBoard& grid) {
    for (int slot = 0; slot < grid.count(); ++slot)
        if (grid.text(slot) == Unfilled)
            grid.setCellVisible(slot, false);
}

// A row is filled from its first cell, so a row whose first cell is unfilled
// received no character; its head goes.
void hideHeadsOfEmptyRows(TForm2& form) {
    for (int row = 0; row < GridRows; ++row)
        if (form.TranspositionGrid->text(gridSlot(row, 0)) == Unfilled)
            form.TranspositionRowHeads->setCellVisible(row, false);
}

// A key's ranks in column order, separated by blanks.
std::string ranksText(const std::string& key) {
    std::string text;
    for (const int rank : cipher::rankKey(key))
        text += (text.empty() ? "" : " ") + rtl::IntToStr(rank);
    return text;
}

// The code of "." on the board the encoding used, or nothing when "." is not on it.
std::optional<std::string> fullStopCode(const cipher::Checkerboard& board) {
    const auto code = cipher::encodeCharacter(".", board);
    if (!code)
        return std::nullopt;
    return code->digits;
}

} // namespace

void TForm2::OpenForNewMessage() {
    if (stepsRun_)
        ResetToStart();
    showInFront();
}

void TForm2::ResetToStart() {
    for (int slot = 0; slot < TranspositionGrid->count(); ++slot) {
        TranspositionGrid->setText(slot, Unfilled);
        setLook(*TranspositionGrid, slot, PlainCell);
        TranspositionGrid->setCellVisible(slot, true);
    }
    for (CellBoard* heads :
         {TranspositionColumnHeads, TranspositionKeyRow, TranspositionRowHeads}) {
        for (int i = 0; i < heads->count(); ++i) {
            heads->setText(i, rtl::IntToStr(i + 1));
            heads->setCellVisible(i, true);
        }
        heads->setHeadLabel({}); // numbers, which the column's place says already
    }
    for (Label* caption : {Label1, Label2, Label3, Label4, Label5, Label6})
        caption->setCaption(QStringLiteral("???"));
    for (Label* caption : {Label7, Label8})
        caption->setCaption({});
    TranspositionGrid->setAccessibleDescription({});
    for (Edit* edit : {Edit1, Edit2, Edit3, Edit4})
        edit->clear();
    for (Memo* memo : {Memo1, Memo2, Memo3})
        memo->clear();
    BitBtn2->setEnabled(true);
    for (BitButton* step : {BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7})
        step->setEnabled(false);
    BitBtn6->setText(fiveGroupsCaption());
    TranspositionText.clear();
    PlacedCount = 0;
    LaidOutText.clear();
    LaidOutCleanText.clear();
    LaidOutWidth = 0;
    FirstTranspositionDone = false;
    FinishedMessage.clear();
    FillDigits.clear();
    SecondTableCells.clear();
    FinishedGroups = {};
    stepsRun_ = false;
}

void TForm2::BitBtn2Click() {
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(true);
    stepsRun_ = true;

    const std::string firstKey = mainWindow_.firstKey();
    Label1->setStr(mainWindow_.firstLength());
    Edit1->setStr(firstKey);
    Label2->setStr(mainWindow_.secondLength());
    Edit2->setStr(mainWindow_.secondKey());
    PlacedCount = 0;

    const int width = rowWidth(firstKey);
    writeKeyRow(*TranspositionKeyRow, firstKey, width);
    TranspositionKeyRow->setHeadLabel(ui::tr("Schlüsselziffer"));
    hideColumnsFrom(*this, width);
}

void TForm2::BitBtn3Click() {
    BitBtn3->setEnabled(false);
    BitBtn4->setEnabled(true);

    const std::string code = mainWindow_.codeText();
    LaidOutCleanText = mainWindow_.encodedCleanText();
    Memo1->setStr(code);
    const int width = rowWidth(mainWindow_.firstKey());
    placeCodeText(code, width);
    Label3->setStr(rtl::IntToStr(common::tableRows(code.size(), width)));
    hideUnfilledCells(*TranspositionGrid);
    hideHeadsOfEmptyRows(*this);
    Label4->setStr(rtl::IntToStr(PlacedCount));
    // Nothing to encrypt: no step may go on to a message of the indicator group alone.
    if (const auto fault = cipher::codeTextFault(code)) {
        BitBtn4->setEnabled(false);
        common::warn(*fault);
        return;
    }
    if (width == 0)
        common::warn(ui::tr("Der erste Transpositionsschlüssel hat keine Ziffern, der Codesatz "
                            "hat keine Zeilen, in die er passt.") +
                     QLatin1Char(' ') + newTableHint());
}

// The whole code text belongs to the table in rows of `width`; the grid shows its
// first 50 rows.
void TForm2::placeCodeText(const std::string& code, int width) {
    LaidOutText = width == 0 ? std::string() : code;
    LaidOutWidth = width;
    PlacedCount = static_cast<std::int32_t>(LaidOutText.size());
    const std::size_t shown = std::min(LaidOutText.size(), std::size_t{GridRows} * width);
    for (std::size_t i = 0; i < shown; ++i)
        TranspositionGrid->setText(
            gridSlot(static_cast<int>(i) / width, static_cast<int>(i) % width),
            character(LaidOutText, i));
    const int rows = common::tableRows(LaidOutText.size(), width);
    Label7->setCaption(rows > GridRows ? rowsCaption(ui::tr("erste Tabelle"), rows) : QString());
    TranspositionGrid->setAccessibleDescription(Label7->text());
}

void TForm2::BitBtn4Click() {
    BitBtn4->setEnabled(false);
    BitBtn5->setEnabled(true);
    BitBtn6->setEnabled(true);

    Memo2->clear();
    TranspositionText.clear();
    FillDigits.clear();
    PlacedCount = 0;

    const std::string key = Edit1->str();
    if (refuseFirstTransposition(key))
        return;
    const cipher::Checkerboard board = mainWindow_.checkerboardAsShown();
    const auto stopCode = fullStopCode(board);
    if (!stopCode) {
        common::warn(ui::tr("Die VIC-Code-Tabelle enthält keinen Punkt, mit dem der Codesatz "
                            "aufgefüllt werden kann. Erst \"Keyword anwenden\" und "
                            "\"ENCODING\", dann %1")
                         .arg(newTableHint()));
        return;
    }
    const std::string fill = cipher::fillDigits(LaidOutText.size(), *stopCode,
                                                static_cast<char>('0' + board.firstBlank));
    FillDigits = fill;
    FillBoard = board;
    showFill(fill);
    showRanks(key);
    TranspositionText = cipher::columnarTranspose(LaidOutText + fill, key);
    Memo2->setStr(TranspositionText);
    Label5->setStr(rtl::IntToStr(static_cast<std::int64_t>(TranspositionText.size())));
    FirstTranspositionDone = true;
}

// The key fetched in step 2 must be digits and as wide as the rows the code text
// was laid out in.
bool TForm2::refuseFirstTransposition(const std::string& key) {
    if (!rtl::allDigits(key)) {
        common::warn(ui::tr("Der erste Transpositionsschlüssel \"%1\" hat keine Ziffern, die "
                            "Spalten können nicht geordnet werden.")
                         .arg(fromAnsi(key)) +
                     QLatin1Char(' ') + newTableHint());
        return true;
    }
    if (static_cast<int>(key.size()) != LaidOutWidth) {
        common::warn(ui::tr("Der erste Transpositionsschlüssel hat %1 Ziffern, der Codesatz "
                            "steht aber in Zeilen zu %2 Zeichen: die Schlüssel wurden "
                            "inzwischen neu abgeleitet.")
                         .arg(key.size())
                         .arg(LaidOutWidth) +
                     QLatin1Char(' ') + newTableHint());
        return true;
    }
    return false;
}

// The fill digits continue the last row of the code text, in their own colour,
// and the rows they reach get their heads back.
void TForm2::showFill(const std::string& fill) {
    const std::size_t start = LaidOutText.size();
    for (std::size_t i = 0; i < fill.size(); ++i) {
        const int position = static_cast<int>(start + i);
        const int row = position / LaidOutWidth;
        if (row >= GridRows)
            break;
        const int slot = gridSlot(row, position % LaidOutWidth);
        TranspositionGrid->setText(slot, character(fill, i));
        setLook(*TranspositionGrid, slot, FillCell);
        TranspositionGrid->setCellVisible(slot, true);
        TranspositionRowHeads->setCellVisible(row, true);
    }
}

// The column heads over the key show each column's rank; Edit3 the ranks in a row.
void TForm2::showRanks(const std::string& key) {
    const std::vector<int> ranks = cipher::rankKey(key);
    for (std::size_t i = 0; i < ranks.size() && i < GridColumns; ++i)
        TranspositionColumnHeads->setText(static_cast<int>(i), rtl::IntToStr(ranks[i]));
    TranspositionColumnHeads->setHeadLabel(ui::tr("Rang"));
    Edit3->setStr(ranksText(key));
}

void TForm2::BitBtn5Click() {
    BitBtn5->setEnabled(false);

    const std::int32_t triangleWidth = rtl::StrToInt(Label2->str());
    const std::string key = Edit2->str();
    if (refuseSecondTransposition(key))
        return;
    const auto indicator = takeIndicator();
    if (!indicator)
        return;
    Label6->setStr(rtl::IntToStr(static_cast<std::int64_t>(TranspositionText.size())));
    const cipher::DisruptedTable table = cipher::disruptedTable(TranspositionText.size(), key);
    const std::string cells = cipher::fillDisruptedTable(TranspositionText, table);
    SecondTableCells = cells;
    showSecondTable(key, table, cells);
    Edit3->setStr(ranksText(key));
    Edit4->setStr(rtl::IntToStr(triangleWidth));
    showFinishedMessage(*indicator, cipher::readColumns(cells, key));
}

// The first transposition must have run and the second key must be digits.
bool TForm2::refuseSecondTransposition(const std::string& key) {
    if (!FirstTranspositionDone) {
        common::warn(ui::tr("Die Spalten-Transposition hat keinen Text ergeben, der getauscht "
                            "werden kann.") +
                     QLatin1Char(' ') + newTableHint());
        return true;
    }
    if (!rtl::allDigits(key)) {
        common::warn(ui::tr("Der zweite Transpositionsschlüssel \"%1\" hat keine Ziffern, die "
                            "Spalten können nicht geordnet werden.")
                         .arg(fromAnsi(key)) +
                     QLatin1Char(' ') + newTableHint());
        return true;
    }
    return false;
}

// The random number and the date as the key derivation used them (its cells): the
// indicator group and its distance from the end of the message.
std::optional<TForm2::Indicator> TForm2::takeIndicator() const {
    const std::string random = mainWindow_.derivedRandomNumber();
    const std::string date = mainWindow_.derivedDate();
    const int distance = cipher::dateIndicatorDistance(date);
    if (random.size() == cipher::RandomDigits && rtl::allDigits(random) && distance > 0)
        return Indicator{random, distance};
    common::warn(ui::tr("Die Kenngruppe kann nicht gebildet werden: die Zufallszahl \"%1\" und "
                        "das Datum \"%2\" der Schlüsselableitung müssen aus Ziffern bestehen.")
                     .arg(fromAnsi(random), fromAnsi(date)));
    return std::nullopt;
}

// The second table in place of the first: as wide as the second key, the key and
// its ranks above it, the triangle cells in their colour, every other cell hidden.
void TForm2::showSecondTable(const std::string& key, const cipher::DisruptedTable& table,
                             const std::string& cells) {
    common::showTable(*TranspositionGrid, *TranspositionRowHeads, cells, table.width,
                      table.triangle);
    const std::vector<int> ranks = cipher::rankKey(key);
    for (int column = 0; column < GridColumns; ++column) {
        const bool used = column < table.width;
        const auto i = static_cast<std::size_t>(column);
        TranspositionKeyRow->setText(column, used ? character(key, i) : rtl::IntToStr(column + 1));
        TranspositionColumnHeads->setText(column, used ? rtl::IntToStr(ranks[i])
                                                       : rtl::IntToStr(column + 1));
        TranspositionKeyRow->setCellVisible(column, used);
        TranspositionColumnHeads->setCellVisible(column, used);
    }
    Label7->setCaption(rowsCaption(ui::tr("zweite Tabelle"), table.rows));
    TranspositionGrid->setAccessibleDescription(Label7->text());
}

// The second transposition's output in groups of five with the indicator group.
void TForm2::showFinishedMessage(const Indicator& indicator, const std::string& transposed) {
    const cipher::Message message =
        cipher::insertIndicator(transposed, indicator.group, indicator.distance);
    FinishedGroups = message;
    FinishedMessage = message.text();
    Memo3->setStr(FinishedMessage);
    Label8->setCaption(ui::tr("Kenngruppe %1 an Stelle %2 von %3")
                           .arg(fromAnsi(indicator.group))
                           .arg(message.indicator + 1)
                           .arg(message.groups.size()));
    BitBtn7->setEnabled(true);
}

void TForm2::BitBtn6Click() {
    common::toggleFiveGroups(BitBtn6, Memo2, TranspositionText, fiveGroupsCaption(),
                             ui::tr("Blocktext erste Transposition"));
}

void TForm2::BitBtn7Click() {
    Form3->StartCounterCheck(FinishedMessage, LaidOutCleanText);
}
