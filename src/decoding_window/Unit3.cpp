// The decoding window's layout and its creation handler, which builds the table
// grid with its heads, key row and rank row, and the cells of the indicator, the
// keys and the checkerboard.
#include "Unit3.h"

#include "common/table_grid.h"
#include "platform/application/application.h"
#include "platform/boards/board_factory.h"
#include "runtime/runtime.h"

ui::DeferredForm<TForm3> Form3;

using namespace ui;

namespace {

using common::GridColumns;
using common::GridRows;

constexpr int KeyCellsPerRow = 25; // a key's 50 cells in two rows, each above its ranks

const FontLook courier13Bold = pixelFont("Courier New", 13, clWindowText, Bold);

FontLook boldCaption(QRgb color) {
    return pixelFont("MS Sans Serif", 11, color, Bold);
}

Memo* resultMemo(QWidget* parent, const char* name, const QRect& geometry, QRgb font,
                 QRgb background, const QString& accessibleName) {
    auto* memo =
        new Memo(parent, name, geometry, pixelFont("Courier New", 13, font, Bold), background);
    memo->setAccessibleName(accessibleName);
    memo->setReadOnly(true);
    return memo;
}

// A block of disabled cells of one size and font.
CellBlock cellBlock(int rows, int columns, QPoint origin, QPoint step, QSize size,
                    const FontLook& font, QRgb background, QRgb fontColor, CellText text) {
    return CellBlock{.rows = rows,
                     .columns = columns,
                     .origin = origin,
                     .step = step,
                     .size = size,
                     .background = background,
                     .font = font.font(),
                     .fontColor = fontColor,
                     .enabled = false,
                     .text = std::move(text),
                     .adjust = {}};
}

// The 15 by 15 cells of the grid, its heads and the keys: "Arial" 7 pt.
CellBlock smallCells(int rows, int columns, QPoint origin, QPoint step, QRgb background, bool bold,
                     QRgb fontColor, CellText text) {
    return cellBlock(rows, columns, origin, step, {15, 15},
                     {"Arial", 7, clBlack, bold ? Bold : Regular}, background, fontColor,
                     std::move(text));
}

// The larger cells of the indicator and the checkerboard: "Courier New" 10 pt bold.
CellBlock boardCells(int rows, int columns, QPoint origin, QPoint step, QRgb background,
                     QRgb fontColor, CellText text) {
    return cellBlock(rows, columns, origin, step, {22, 25}, {"Courier New", 10, clBlack, Bold},
                     background, fontColor, std::move(text));
}

// A key's cells: digits 0-24 above their ranks, digits 25-49 above theirs; the
// digits take slots 0-49, the ranks 50-99.
BoardLayout keyCells(const char* name, QWidget* parent, int top) {
    const auto row = [](int y, QRgb background, QRgb font) {
        return smallCells(1, KeyCellsPerRow, {8, y}, {16, 0}, background, true, font,
                          fixedText("?"));
    };
    return {name,
            parent,
            CellBoard::Kind::Panel,
            {row(top, clYellow, clRed), row(top + 36, clYellow, clRed),
             row(top + 16, clNavy, clWhite), row(top + 52, clNavy, clWhite)}};
}

} // namespace

TForm3::TForm3(const common::KeyMaterialProvider& mainWindow)
    : Form(QStringLiteral("Form3"), ui::tr("DER VIC-Code - Decoding"), {24, 40, 1856, 968})
    , mainWindow_(mainWindow) {
    Panel1 = new Panel(this, "Panel1", {8, 8, 1824, 921});
    GroupBox1 = new GroupBox(Panel1, "GroupBox1", {16, 10, 857, 902}, ui::tr("Decodier-Tabelle"));
    GroupBox2 = new GroupBox(Panel1, "GroupBox2", {880, 10, 928, 902}, ui::tr("Steuerbox"));
    buildMessageBox();
    buildKeyMaterialBox();
    buildSteps();
    connectHandlers();
    // After the last step the decoded text is read, with the verdict as its description.
    setStageButtons({BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7}, Memo5);
    FormCreate();
    clearResults(); // the start captions
    attachPractice();
    attachExplanations();
    attachDemonstration();
    setTabOrder();
    addExplanations();
}

void TForm3::buildMessageBox() {
    StaticText1 = new Label(GroupBox2, "StaticText1", QPoint{8, 20}, ui::tr("Empfangene Nachricht"),
                            boldCaption(clRed));
    Memo1 = new Memo(GroupBox2, "Memo1", {8, 36, 430, 124}, courier13Bold);
    Memo1->setAccessibleName(ui::tr("Empfangene Nachricht"));
}

void TForm3::buildKeyMaterialBox() {
    GroupBox3 = new GroupBox(GroupBox2, "GroupBox3", {8, 168, 430, 196},
                             ui::tr("Schlüsselmaterial aus dem Hauptfenster"));
    const auto row = [this](const char* captionName, const QString& caption, const char* name,
                            int y, Label*& captionLabel, Label*& value) {
        captionLabel = new Label(GroupBox3, captionName, QPoint{8, y}, caption);
        value = new Label(GroupBox3, name, QPoint{150, y - 2}, "???", boldCaption(clGreen));
    };
    row("StaticText2", "Keyword:", "Label5", 20, StaticText2, Label5);
    row("StaticText3", ui::tr("1. Fehlstelle:"), "Label6", 40, StaticText3, Label6);
    row("StaticText4", ui::tr("2. Fehlstelle:"), "Label7", 60, StaticText4, Label7);
    row("StaticText5", ui::tr("Restalphabet:"), "Label8", 80, StaticText5, Label8);
    row("StaticText6", ui::tr("sechstelliges Datum:"), "Label9", 100, StaticText6, Label9);
    row("StaticText7", ui::tr("Agenten-Kennzahl:"), "Label10", 120, StaticText7, Label10);
    StaticText8 = new Label(GroupBox3, "StaticText8", QPoint{8, 140}, ui::tr("Kennsatz:"));
    Memo6 = new Memo(GroupBox3, "Memo6", {8, 156, 414, 34}, boldCaption(clGreen), clBtnFace,
                     Memo::ScrollBar::None);
    Memo6->setFrameShape(QFrame::NoFrame);
    Memo6->setReadOnly(true);
    Memo6->setPlainText(QStringLiteral("???"));
    Memo6->setAccessibleName(ui::tr("Kennsatz"));

    GroupBox4 = new GroupBox(GroupBox2, "GroupBox4", {8, 372, 430, 206},
                             ui::tr("Transpositionsschlüssel und ihre Rangfolge"));
    StaticText9 =
        new Label(GroupBox4, "StaticText9", QPoint{8, 20}, ui::tr("1. Transpositionslänge:"));
    Label2 = new Label(GroupBox4, "Label2", QPoint{150, 18}, "???", boldCaption(clMaroon));
    StaticText10 =
        new Label(GroupBox4, "StaticText10", QPoint{8, 112}, ui::tr("2. Transpositionslänge:"));
    Label3 = new Label(GroupBox4, "Label3", QPoint{150, 110}, "???", boldCaption(clMaroon));

    GroupBox5 = new GroupBox(GroupBox2, "GroupBox5", {8, 586, 430, 150},
                             ui::tr("VIC-Code-Tabelle aus dem Keyword"));
}

void TForm3::buildSteps() {
    constexpr int x = 450;
    constexpr int width = 470;
    const auto step = [this](const char* name, int y, const QString& caption) {
        return new BitButton(GroupBox2, name, {x, y, 209, 25}, ButtonKind::OK, caption);
    };
    const auto caption = [this](const char* name, int y) {
        return wrappedLabel(GroupBox2, name, {x, y, width, 16}, boldCaption(clNavy));
    };

    BitBtn2 = step("BitBtn2", 20, ui::tr("&Kenngruppe herauslösen"));
    Label1 = new Label(GroupBox2, "Label1", QPoint{x + 360, 25}, {}, boldCaption(clRed));
    Label12 = caption("Label12", 50);
    BitBtn3 = step("BitBtn3", 74, ui::tr("&Schlüssel ableiten"));
    Label13 = caption("Label13", 104);
    BitBtn4 = step("BitBtn4", 126, ui::tr("Tausch &2 rückgängig"));
    Label14 = caption("Label14", 156);
    Memo2 = resultMemo(GroupBox2, "Memo2", {x, 174, width, 100}, clYellow, clBlack,
                       ui::tr("Text nach Tausch 2 rückgängig"));
    BitBtn5 = step("BitBtn5", 284, ui::tr("Spalten-T&ransposition rückgängig"));
    Label15 = caption("Label15", 314);
    Memo3 = resultMemo(GroupBox2, "Memo3", {x, 332, width, 100}, clYellow, clMaroon,
                       ui::tr("Codeziffern"));
    BitBtn6 = step("BitBtn6", 442, ui::tr("Tabelle rückwärts a&nwenden"));
    Label16 = wrappedLabel(GroupBox2, "Label16", {x, 470, width, 30}, boldCaption(clNavy));
    Memo4 = resultMemo(GroupBox2, "Memo4", {x, 502, width, 90}, clWhite, clNavy,
                       ui::tr("decodierter Text im Chiffrier-Alphabet"));
    BitBtn7 = step("BitBtn7", 600, ui::tr("Klar&text"));
    Label17 = caption("Label17", 630);
    Memo5 =
        resultMemo(GroupBox2, "Memo5", {x, 648, width, 100}, clGreen, clWhite, ui::tr("Klartext"));
    Label4 = wrappedLabel(GroupBox2, "Label4", {x, 756, width, 50}, boldCaption(clGreen));
    BitBtn1 = new BitButton(GroupBox2, "BitBtn1", {8, 869, 209, 25}, ButtonKind::Close);

    disableLaterSteps();
}

void TForm3::setTabOrder() {
    // The table on the left, then the control box column by column: the message, the
    // key material, the keys, the checkerboard, practice mode, the demonstration and
    // "Schließen" with the presentation view; then the
    // steps, each with the results it shows (the captions stand in the order for the
    // fields practice mode puts in their place).
    setTabOrderList({DecodeColumnHeads,
                     DecodeKeyRow,
                     DecodeRankRow,
                     DecodeRowHeads,
                     DecodeGrid,
                     Memo1,
                     Memo6,
                     Label2,
                     FirstKeyCells,
                     Label3,
                     SecondKeyCells,
                     BoardDigitHeads,
                     CheckerboardCells,
                     CheckBox1,
                     BitBtn8,
                     BitBtn9,
                     BitBtn10,
                     CheckBox2,
                     ComboBox1,
                     BitBtn11,
                     BitBtn1,
                     BitBtn12,
                     BitBtn2,
                     IndicatorCells,
                     Label1,
                     BitBtn3,
                     BitBtn4,
                     Memo2,
                     BitBtn5,
                     Memo3,
                     BitBtn6,
                     Memo4,
                     BitBtn7,
                     Memo5});
}

void TForm3::connectHandlers() {
    bind(BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
    bind(BitBtn3, &QPushButton::clicked, this, &TForm3::BitBtn3Click);
    bind(BitBtn4, &QPushButton::clicked, this, &TForm3::BitBtn4Click);
    bind(BitBtn5, &QPushButton::clicked, this, &TForm3::BitBtn5Click);
    bind(BitBtn6, &QPushButton::clicked, this, &TForm3::BitBtn6Click);
    bind(BitBtn7, &QPushButton::clicked, this, &TForm3::BitBtn7Click);
    bind(Memo1, &QPlainTextEdit::textChanged, this, &TForm3::Memo1Change);
}

void TForm3::FormCreate() {
    DecodeGrid = buildBoard({"DecodeGrid",
                             GroupBox1,
                             CellBoard::Kind::Panel,
                             {smallCells(GridRows, GridColumns, {35, 70}, {16, 15}, clSkyBlue, true,
                                         clBlack, fixedText("?"))}});
    DecodeColumnHeads = buildBoard({"DecodeColumnHeads",
                                    GroupBox1,
                                    CellBoard::Kind::Panel,
                                    {smallCells(1, GridColumns, {35, 18}, {16, 0}, clNavy, false,
                                                clWhite, countedFromOne())}});
    DecodeKeyRow = buildBoard(
        {"DecodeKeyRow",
         GroupBox1,
         CellBoard::Kind::Panel,
         {smallCells(1, GridColumns, {35, 35}, {16, 0}, clYellow, false, clRed, fixedText("?"))}});
    DecodeRankRow = buildBoard(
        {"DecodeRankRow",
         GroupBox1,
         CellBoard::Kind::Panel,
         {smallCells(1, GridColumns, {35, 52}, {16, 0}, clNavy, true, clYellow, fixedText("?"))}});
    DecodeRowHeads = buildBoard(
        {"DecodeRowHeads",
         GroupBox1,
         CellBoard::Kind::Panel,
         {smallCells(GridRows, 1, {16, 70}, {0, 15}, clNavy, false, clWhite, countedFromOne())}});

    IndicatorCells =
        buildBoard({"IndicatorCells",
                    GroupBox2,
                    CellBoard::Kind::Panel,
                    {boardCells(1, 5, {672, 20}, {26, 0}, clNavy, clYellow, fixedText("?"))}});
    FirstKeyCells = buildBoard(keyCells("FirstKeyCells", GroupBox4, 38));
    SecondKeyCells = buildBoard(keyCells("SecondKeyCells", GroupBox4, 130));

    // The checkerboard as the main window shows it: the top row 0-9, the row
    // labels 10-11, the lower rows 12-31.
    BoardDigitHeads =
        buildBoard({"BoardDigitHeads",
                    GroupBox5,
                    CellBoard::Kind::Panel,
                    {boardCells(1, 10, {80, 20}, {30, 0}, clYellow, clRed,
                                [](int, int column) { return rtl::IntToStr(column); })}});
    CheckerboardCells =
        buildBoard({"CheckerboardCells",
                    GroupBox5,
                    CellBoard::Kind::Panel,
                    {boardCells(1, 10, {80, 50}, {30, 0}, clNavy, clWhite, fixedText("?")),
                     boardCells(2, 1, {45, 82}, {0, 30}, clNavy, clWhite, fixedText("?")),
                     boardCells(2, 10, {80, 82}, {30, 30}, clSkyBlue, clBlack, fixedText("?"))}});
}
