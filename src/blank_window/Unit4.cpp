// The blank window's layout, its cells and what they show. The computation is the
// engine's (cipher::automaticBlanks); the window only lays it out.
#include "Unit4.h"

#include "platform/application/texts.h"
#include "platform/boards/board_factory.h"
#include "platform/controls/ansi.h"
#include "platform/controls/tab_order.h"
#include "runtime/runtime.h"

ui::DeferredForm<TForm4> Form4;

using namespace ui;

namespace {

constexpr int RowDigits = static_cast<int>(cipher::BlockRowDigits);
constexpr int FirstMarked = RowDigits - 2; // the 9th and the 10th digit give the blanks
constexpr int CellsLeft = 100;             // the cells' column, right of the row captions
constexpr int CellStep = 30;

const std::string Unknown = "?";

// Said below the result once the main window has taken it.
QString takenCaption() {
    return ui::tr("Übernommen als 1. und 2. Fehlstelle des Hauptfensters: „Keyword anwenden“ "
                  "baut mit ihnen die VIC-Code-Tabelle.");
}

// The rules in navy.
const FontLook RuleFont{.color = clNavy, .style = Bold};

// One row of ten cells at the height `top` of its box.
CellBlock rowCells(int top, QSize size, QRgb background, QRgb fontColor, CellText text) {
    return CellBlock{.rows = 1,
                     .columns = RowDigits,
                     .origin = {CellsLeft, top},
                     .step = {CellStep, 0},
                     .size = size,
                     .background = background,
                     .font = FontLook{"Courier New", 10, clBlack, Bold}.font(),
                     .fontColor = fontColor,
                     .enabled = false,
                     .text = std::move(text),
                     .adjust = {}};
}

// The ranks of the 9th and the 10th digit in the result's colours.
void markChosen(Cell& cell, int, int column) {
    if (column < FirstMarked)
        return;
    cell.background = clMaroon;
    cell.fontColor = clYellow;
}

} // namespace

TForm4::TForm4()
    : Form(QStringLiteral("Form4"), ui::tr("Berechnung der Fehlstellen"), {1083, 704, 535, 372}) {
    // It accompanies the check box: ticking it leaves the keyboard in the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    StaticText1 = new Label(this, "StaticText1", QRect{24, 16, 471, 26},
                            ui::tr("Fehlstellen-Berechnung für das Straddling Checker-Board"),
                            {"Times New Roman", 14, clMaroon, Bold | Italic});
    buildRankBox();
    buildResultBox();
    Label1 = wrappedLabel(this, "Label1", {8, 296, 503, 32}, {.color = clMaroon, .style = Bold});
    FormCreate();
    addExplanations();
    setTabOrderList(layoutOrder(*this));
    setClosesOnEscape(true);
}

void TForm4::TakeKeyboard() {
    showInFront();
    activateWindow();
    BlankRankCells->setFocus(Qt::TabFocusReason);
}

void TForm4::buildRankBox() {
    GroupBox1 =
        new GroupBox(this, "GroupBox1", {8, 48, 503, 148},
                     ui::tr("Die letzte Zeile des 50-stelligen Blocks und ihre Rangzahlen"));
    StaticText2 = new Label(GroupBox1, "StaticText2", QPoint{10, 24}, ui::tr("Stelle"));
    StaticText3 = new Label(GroupBox1, "StaticText3", QPoint{10, 52}, ui::tr("Blockziffer"));
    StaticText4 = new Label(GroupBox1, "StaticText4", QPoint{10, 82}, ui::tr("Rangzahl"));
    StaticText5 = wrappedLabel(
        GroupBox1, "StaticText5", {10, 108, 483, 32}, RuleFont,
        ui::tr("Rangzahlen: die kleinste Ziffer zuerst, 0 zählt als 10, gleiche Ziffern von "
               "links nach rechts, wie in der Schlüsselableitung."));
}

void TForm4::buildResultBox() {
    GroupBox2 = new GroupBox(this, "GroupBox2", {8, 204, 503, 84},
                             ui::tr("Die Fehlstellen der VIC-Code-Tabelle"), clRed);
    StaticText6 = new Label(GroupBox2, "StaticText6", QPoint{10, 28},
                            ui::trc("Fehlstellen-Fenster", "1. Fehlstelle"));
    StaticText7 = new Label(GroupBox2, "StaticText7", QPoint{160, 28},
                            ui::trc("Fehlstellen-Fenster", "2. Fehlstelle"));
    StaticText8 = wrappedLabel(
        GroupBox2, "StaticText8", {10, 52, 483, 28}, RuleFont,
        ui::tr("Der Rang der 9. Ziffer ist die 1. Fehlstelle, der Rang der 10. Ziffer die 2.; "
               "ein Rang 10 wird als 0 geschrieben."));
}

void TForm4::FormCreate() {
    CellBlock ranks = rowCells(76, {25, 25}, clNavy, clWhite, fixedText(Unknown));
    ranks.adjust = markChosen;
    BlankRankCells =
        buildBoard({"BlankRankCells",
                    GroupBox1,
                    CellBoard::Kind::Panel,
                    {rowCells(20, {25, 20}, clYellow, clRed, countedFromOne()),
                     rowCells(46, {25, 25}, clWhite, clRed, fixedText(Unknown)), ranks}});
    describeChosenRanks();

    CellBlock result = rowCells(22, {25, 25}, clMaroon, clYellow, fixedText(Unknown));
    result.columns = 2;
    result.step = {150, 0};
    BlankResultCells =
        buildBoard({"BlankResultCells", GroupBox2, CellBoard::Kind::Panel, {result}});
}

void TForm4::ShowBlanks(const cipher::Result<cipher::BlankRanking>& blanks) {
    if (!blanks) {
        showUnknown();
        Label1->setCaption(fromAnsi(blanks.error().message));
        return;
    }
    const cipher::BlankRanking& ranking = *blanks;
    for (int i = 0; i < RowDigits; ++i) {
        const auto k = static_cast<std::size_t>(i);
        BlankRankCells->setText(DigitSlot + i, ranking.lastRow.substr(k, 1));
        BlankRankCells->setText(RankSlot + i, rtl::IntToStr(ranking.ranks[k]));
    }
    describeChosenRanks();
    BlankResultCells->setText(0, rtl::IntToStr(ranking.first));
    BlankResultCells->setText(1, rtl::IntToStr(ranking.second));
    Label1->setCaption(takenCaption());
}

void TForm4::showUnknown() {
    for (int slot = DigitSlot; slot < BlankRankCells->count(); ++slot)
        BlankRankCells->setText(slot, Unknown);
    describeChosenRanks();
    for (int slot = 0; slot < BlankResultCells->count(); ++slot)
        BlankResultCells->setText(slot, Unknown);
}

// What the ranks' colours mark, in words: a new text clears a cell's description.
void TForm4::describeChosenRanks() {
    BlankRankCells->setCellDescription(RankSlot + FirstMarked,
                                       ui::tr("Rang der 9. Ziffer: die 1. Fehlstelle"));
    BlankRankCells->setCellDescription(RankSlot + FirstMarked + 1,
                                       ui::tr("Rang der 10. Ziffer: die 2. Fehlstelle"));
}
