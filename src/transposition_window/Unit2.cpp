// The transposition window's layout and its creation handler, which builds the
// grid, the column heads, the row heads and the key row.
#include "Unit2.h"

#include "common/table_grid.h"
#include "platform/application/application.h"
#include "platform/boards/board_factory.h"

ui::DeferredForm<TForm2> Form2;

using namespace ui;

namespace {

using common::GridColumns;
using common::GridRows;

const FontLook courier13Bold = pixelFont("Courier New", 13, clWindowText, Bold);
const FontLook courier16Bold = pixelFont("Courier New", 16, clWindowText, Bold);

FontLook boldCaption(QRgb color) {
    return pixelFont("MS Sans Serif", 11, color, Bold);
}

// A caption in the look of the grid cells it explains.
Label* legend(QWidget* parent, const char* name, QPoint position, const QString& caption,
              QRgb background, QRgb color) {
    auto* label = new Label(parent, name, position, QLatin1Char(' ') + caption + QLatin1Char(' '),
                            boldCaption(color));
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, background);
    label->setPalette(colours);
    return label;
}

} // namespace

TForm2::TForm2(const common::KeyMaterialProvider& mainWindow)
    : Form(QStringLiteral("Form2"), ui::tr("Transpositions-Tabellen"), {89, 67, 1400, 976})
    , mainWindow_(mainWindow) {
    Panel1 = new Panel(this, "Panel1", {8, 8, 1369, 929});
    GroupBox1 =
        new GroupBox(Panel1, "GroupBox1", {16, 16, 857, 905}, ui::tr("Transpositios-Chiffrierung"));
    buildControlBox();
    connectHandlers();
    setStageButtons({BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn7});
    FormCreate();
    attachPractice();
    attachExplanations();
    attachDemonstration();
    setTabOrder();
    addExplanations();
}

void TForm2::buildControlBox() {
    GroupBox2 = new GroupBox(Panel1, "GroupBox2", {880, 16, 473, 905}, ui::tr("Steuerbox"));
    auto* box = GroupBox2;

    BitBtn2 = new BitButton(box, "BitBtn2", {8, 24, 209, 25}, ButtonKind::All,
                            ui::tr("&Transpositions-Keys abholen"));
    Edit1 = new Edit(box, "Edit1", {8, 56, 209, 24}, {}, courier13Bold);
    Edit1->setAccessibleName(ui::tr("erster Transpositionsschlüssel"));
    Edit2 = new Edit(box, "Edit2", {8, 88, 209, 24}, {}, courier13Bold);
    Edit2->setAccessibleName(ui::tr("zweiter Transpositionsschlüssel"));
    BitBtn3 = new BitButton(box, "BitBtn3", {8, 120, 209, 25}, ButtonKind::OK,
                            ui::tr("C&odesatz abholen"));
    StaticText3 = new Label(box, "StaticText3", QPoint{8, 152}, ui::tr("Basis-Codesatz"));
    Memo1 = new Memo(box, "Memo1", {8, 168, 209, 153}, courier13Bold);
    Memo1->setAccessibleName(ui::tr("Basis-Codesatz"));
    GroupBox4 = new GroupBox(box, "GroupBox4", {8, 328, 457, 153},
                             ui::tr("Transpositions-Chiffre - Spaltentransposition"));
    Memo2 = new Memo(GroupBox4, "Memo2", {8, 16, 425, 129},
                     pixelFont("Courier New", 16, clYellow, Bold), clBlack);
    Memo2->setAccessibleName(ui::tr("Text der Spaltentransposition"));
    Edit4 = new Edit(box, "Edit4", {8, 496, 121, 26}, {}, courier16Bold);
    Edit4->setAccessibleName(ui::tr("Spaltenzahl des Dreiecks-Spaltentauschs"));
    GroupBox3 = new GroupBox(box, "GroupBox3", {8, 536, 449, 186}, ui::tr("Encription-Code"));
    Memo3 = new Memo(GroupBox3, "Memo3", {8, 16, 433, 89},
                     pixelFont("Courier New", 16, clYellow, Bold), clMaroon);
    Memo3->setAccessibleName(ui::tr("verschlüsselter Codesatz (Encription-Code)"));
    BitBtn1 = new BitButton(box, "BitBtn1", {8, 872, 209, 25}, ButtonKind::Close);

    Edit3 = new Edit(box, "Edit3", {232, 24, 225, 24}, {}, courier13Bold);
    Edit3->setAccessibleName(ui::tr("Sortierfolge der Keys"));
    StaticText4 = new Label(box, "StaticText4", QPoint{232, 56}, ui::tr("Sortierfolge der Keys"),
                            boldCaption(clRed));
    StaticText1 = new Label(box, "StaticText1", QPoint{232, 72},
                            ui::tr("... erster Transpositions-Key - die Länge:"));
    Label1 = new Label(box, "Label1", QPoint{440, 72}, "???", boldCaption(clGreen));
    StaticText2 = new Label(box, "StaticText2", QPoint{232, 96},
                            ui::tr("... zweiter Transpositions-Key - die Länge:"));
    Label2 = new Label(box, "Label2", QPoint{440, 96}, "???", boldCaption(clGreen));
    StaticText6 = new Label(box, "StaticText6", QPoint{232, 120},
                            ui::tr("Zeichenzahl Codesatz vor Transposition:"));
    Label4 = new Label(box, "Label4", QPoint{440, 120}, "???", boldCaption(clGreen));
    StaticText7 = new Label(box, "StaticText7", QPoint{224, 144},
                            ui::tr("Zeichenzahl Codesatz nach Transposition:"));
    Label5 = new Label(box, "Label5", QPoint{440, 144}, "???", boldCaption(clGreen));
    StaticText5 = new Label(box, "StaticText5", QPoint{248, 184},
                            ui::tr("... Zeilenzahl erster Transpositions-Key:"));
    Label3 = new Label(box, "Label3", QPoint{440, 184}, "???", boldCaption(clRed));
    BitBtn4 = new BitButton(box, "BitBtn4", {232, 208, 225, 25}, ButtonKind::OK,
                            ui::tr("&Spalten-Transposition"));
    BitBtn6 = new BitButton(box, "BitBtn6", {232, 240, 225, 25}, ButtonKind::OK,
                            ui::tr("Fünfer-Gruppen erste Transposition"));
    BitBtn5 = new BitButton(box, "BitBtn5", {232, 272, 225, 25}, ButtonKind::OK,
                            ui::tr("D&reiecks-Spaltentausch"));
    StaticText8 = new Label(box, "StaticText8", QPoint{232, 304},
                            ui::tr("Zeichenzahl Codesatz vor Tausch 2:"));
    Label6 = new Label(box, "Label6", QPoint{440, 304}, "???", boldCaption(clGreen));
    Label7 = new Label(box, "Label7", QPoint{136, 502}, {}, boldCaption(clRed));
    Label8 = new Label(GroupBox3, "Label8", QPoint{8, 114}, {}, boldCaption(clMaroon));
    StaticText9 = legend(GroupBox3, "StaticText9", QPoint{8, 140},
                         ui::tr("Füllziffern nach dem Codesatz"), clYellow, clMaroon);
    StaticText10 = legend(GroupBox3, "StaticText10", QPoint{8, 162},
                          ui::tr("Dreiecksfelder der zweiten Tabelle"), clMaroon, clWhite);
    BitBtn7 = new BitButton(box, "BitBtn7", {232, 872, 225, 25}, ButtonKind::All,
                            ui::tr("&Gegenprobe: decodieren"));

    for (auto* step : {BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7})
        step->setEnabled(false);
}

void TForm2::setTabOrder() {
    // The boards as they stand on the left, then the designed order within the control
    // box; practice mode and "Tipp", then the demonstration, below the texts, before
    // "Gegenprobe: decodieren".
    setTabOrderList({TranspositionColumnHeads,
                     TranspositionKeyRow,
                     TranspositionRowHeads,
                     TranspositionGrid,
                     BitBtn1,
                     BitBtn2,
                     Edit1,
                     Edit2,
                     BitBtn3,
                     Memo1,
                     BitBtn4,
                     BitBtn5,
                     Edit3,
                     BitBtn6,
                     Memo3,
                     Memo2,
                     Edit4,
                     BitBtn12,
                     CheckBox1,
                     BitBtn8,
                     BitBtn9,
                     BitBtn10,
                     CheckBox2,
                     ComboBox1,
                     BitBtn11,
                     BitBtn7});
}

void TForm2::connectHandlers() {
    bind(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    bind(BitBtn3, &QPushButton::clicked, this, &TForm2::BitBtn3Click);
    bind(BitBtn4, &QPushButton::clicked, this, &TForm2::BitBtn4Click);
    bind(BitBtn5, &QPushButton::clicked, this, &TForm2::BitBtn5Click);
    bind(BitBtn6, &QPushButton::clicked, this, &TForm2::BitBtn6Click);
    bind(BitBtn7, &QPushButton::clicked, this, &TForm2::BitBtn7Click);
}

void TForm2::FormCreate() {
    // Every cell: 15 by 15, disabled, "Arial" 7 pt; the grid bold, the heads regular.
    const QFont arial7 = FontLook{"Arial", 7}.font();
    const QFont arial7Bold = FontLook{"Arial", 7, clBlack, Bold}.font();
    const auto line = [&](int rows, int columns, QPoint origin, QPoint step, QRgb background,
                          const QFont& font, QRgb fontColor, CellText text) {
        return CellBlock{.rows = rows,
                         .columns = columns,
                         .origin = origin,
                         .step = step,
                         .size = {15, 15},
                         .background = background,
                         .font = font,
                         .fontColor = fontColor,
                         .enabled = false,
                         .text = std::move(text)};
    };

    TranspositionGrid = buildBoard({"TranspositionGrid",
                                    GroupBox1,
                                    CellBoard::Kind::Panel,
                                    {line(GridRows, GridColumns, {35, 60}, {16, 15}, clSkyBlue,
                                          arial7Bold, clBlack, fixedText("?"))}});
    TranspositionColumnHeads = buildBoard(
        {"TranspositionColumnHeads",
         GroupBox1,
         CellBoard::Kind::Panel,
         {line(1, GridColumns, {35, 20}, {16, 0}, clNavy, arial7, clWhite, countedFromOne())}});
    TranspositionRowHeads = buildBoard(
        {"TranspositionRowHeads",
         GroupBox1,
         CellBoard::Kind::Panel,
         {line(GridRows, 1, {16, 60}, {0, 15}, clNavy, arial7, clWhite, countedFromOne())}});
    TranspositionKeyRow = buildBoard(
        {"TranspositionKeyRow",
         GroupBox1,
         CellBoard::Kind::Panel,
         {line(1, GridColumns, {35, 40}, {16, 0}, clYellow, arial7, clRed, countedFromOne())}});
}
