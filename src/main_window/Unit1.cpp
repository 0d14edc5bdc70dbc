// The main window's layout: every control with its caption, start content,
// start state and font. The cell boards are built by FormCreate (Unit1Boards.cpp).
#include "Unit1.h"

#include "main_window/presets.h"
#include "platform/application/application.h"
#include "platform/application/texts.h"
#include "platform/controls/tab_order.h"

#include <QString>

TForm1* Form1 = nullptr;

using namespace ui;

namespace {

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <std::size_t N>
QStringList utf8List(const std::array<std::string_view, N>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(N));
    for (const auto text : texts)
        list << utf8(text);
    return list;
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Group box origins in window coordinates, for the controls that lie on the
// window itself over a group box.
constexpr QPoint GroupBox1Origin{8, 40};
constexpr QPoint GroupBox2Origin{816, 568};

const FontLook courier10Bold{"Courier New", 10, clWindowText, Bold};

// An editable combo box types into a line edit of its own; both carry the name.
void nameComboBox(ComboBox* box, const QString& name) {
    box->setAccessibleName(name);
    box->lineEdit()->setAccessibleName(name);
}

} // namespace

TForm1::TForm1()
    : Form(QStringLiteral("Form1"), ui::tr("DER VIC-Code - Encoding"), {226, 26, 1448, 1013}) {
    Panel1 = new Panel(this, "Panel1", {0, 0, 1425, 865});
    buildTitleStrip();
    buildInputSide();
    buildControlSide();
    buildOutputSide();
    buildClassroomStrip();
    buildStatusBar();
    connectHandlers();
    setStageButtons({BitBtn2, BitBtn6, Button1, Button2, BitBtn7});
    FormCreate();
    attachPractice();
    attachExplanations();
    attachDemonstration();
    setTabOrder();
    addExplanations();
    buildMenuBar();
}

void TForm1::setTabOrder() {
    // As the window reads: the input side, the key material with the console and the
    // checkerboard, the output side, then the classroom strip below the workbench.
    setTabOrderList(layoutOrder(*this));
}

void TForm1::buildTitleStrip() {
    StaticText1 = new Label(Panel1, "StaticText1", QPoint{8, 8}, ui::tr("VIC-Code/Chiffre"),
                            {"Times New Roman", 16, clMaroon, Bold | Italic});
    StaticText2 = new Label(Panel1, "StaticText2", QPoint{400, 16}, ui::tr("... begonnen:"));
    StaticText3 = new Label(Panel1, "StaticText3", QPoint{404 + StaticText2->width(), 16},
                            "27.06.2017", {.color = clGreen});
}

void TForm1::buildInputSide() {
    GroupBox1 = new GroupBox(Panel1, "GroupBox1", {GroupBox1Origin, QSize{801, 385}},
                             ui::tr("Eingabeseite"));
    Memo1 = new Memo(GroupBox1, "Memo1", {8, 16, 785, 281}, {"Courier New", 14, clYellow, Bold},
                     clNavy);
    Memo1->setAccessibleName(ui::tr("Eingabetext / bereinigter Text"));
    QStringList sample;
    for (const auto line : presets::SampleLines)
        sample << utf8(line);
    Memo1->setLines(sample);

    // Upper row
    BitBtn2 = new BitButton(GroupBox1, "BitBtn2", {8, 303, 150, 26}, ButtonKind::OK,
                            ui::tr("&Eingabetext bereinigen"));
    BitBtn4 = new BitButton(GroupBox1, "BitBtn4", {164, 303, 160, 26}, ButtonKind::OK,
                            ui::tr("Fünfer-Gruppen schalten"));
    BitBtn4->setEnabled(false);
    StaticText5 = new Label(GroupBox1, "StaticText5", QPoint{332, 309},
                            ui::trc("Beschriftung", "1. Fehlstelle"));
    Edit2 = new Edit(GroupBox1, "Edit2", {396, 303, 30, 26}, "8",
                     {"Courier New", 12, clWindowText, Bold});
    Edit2->setAccessibleName(ui::tr("1. Fehlstelle"));
    Edit2->setEnabled(false);
    UpDown1 = new SpinButton(GroupBox1, "UpDown1", {426, 303, 17, 26}, 0, 9, 8);
    UpDown1->setAccessibleName(ui::tr("1. Fehlstelle"));
    UpDown1->setCompanion(Edit2);
    CheckBox1 = new CheckBox(GroupBox1, "CheckBox1", {452, 306, 184, 20},
                             ui::trc("Beschriftung", "Fehlstellen automatisch berechnen"),
                             {"Times New Roman", 8, clRed, Bold | Italic});
    CheckBox1Press = new PressWatch(CheckBox1);
    StaticText11 = new Label(GroupBox1, "StaticText11", QPoint{452, 331},
                             ui::tr("... fünstellige Zufallszahl:"));

    // Lower row
    BitBtn5 = new BitButton(GroupBox1, "BitBtn5", {8, 346, 150, 26}, ButtonKind::Cancel,
                            ui::tr("Eingabetext löschen"));
    StaticText6 =
        new Label(GroupBox1, "StaticText6", QPoint{164, 353}, ui::tr("Aktuelle Zeichenzahl"));
    Edit1 = new Edit(GroupBox1, "Edit1", {268, 346, 60, 28}, "???",
                     {"Courier New", 14, clWindowText, Bold});
    Edit1->setAccessibleName(ui::tr("Aktuelle Zeichenzahl"));
    Edit1->setEnabled(false);
    // The second blank position lies on the window itself, directly below the first.
    StaticText8 = new Label(this, "StaticText8", GroupBox1Origin + QPoint{332, 353},
                            ui::trc("Beschriftung", "2. Fehlstelle"));
    Edit3 = new Edit(this, "Edit3", {GroupBox1Origin + QPoint{396, 346}, QSize{30, 26}}, "9",
                     {"Courier New", 12, clWindowText, Bold});
    Edit3->setAccessibleName(ui::tr("2. Fehlstelle"));
    Edit3->setEnabled(false);
    UpDown2 = new SpinButton(this, "UpDown2", {GroupBox1Origin + QPoint{426, 346}, QSize{17, 26}},
                             0, 9, 9);
    UpDown2->setAccessibleName(ui::tr("2. Fehlstelle"));
    UpDown2->setCompanion(Edit3);
    ComboBox2 =
        new ComboBox(GroupBox1, "ComboBox2", {452, 346, 84, 24}, utf8List(presets::RandomNumbers),
                     utf8(presets::DefaultRandomNumber), courier10Bold);
    nameComboBox(ComboBox2, ui::tr("fünfstellige Zufallszahl"));
    StaticText12 = new Label(GroupBox1, "StaticText12", QPoint{542, 352}, ui::tr("Nummer:"));
    Label2 = new Label(GroupBox1, "Label2", QPoint{591, 349}, "1",
                       {"Times New Roman", 10, clGreen, Bold | Italic});
    const QString agent = QString::number(presets::DefaultAgentNumber);
    Edit5 = new Edit(GroupBox1, "Edit5", {622, 346, 30, 24}, agent);
    Edit5->setAccessibleName(ui::tr("Agenten-Kennzahl"));
    UpDown6 = new SpinButton(GroupBox1, "UpDown6", {652, 346, 17, 24}, 10, 25,
                             presets::DefaultAgentNumber);
    UpDown6->setAccessibleName(ui::tr("Agenten-Kennzahl"));
    UpDown6->setCompanion(Edit5);
    StaticText16 =
        new Label(GroupBox1, "StaticText16", QPoint{674, 352}, ui::tr("... Agenten-Kennzahl:"));
}

void TForm1::buildControlSide() {
    GroupBox4 = new GroupBox(Panel1, "GroupBox4", {8, 432, 801, 433}, ui::tr("Ablaufsteuerung"));

    // Top row: keyword, its index, the date
    StaticText4 = new Label(GroupBox4, "StaticText4", QPoint{8, 22}, ui::tr("Keyword"),
                            {"Times New Roman", 12, clRed, Bold});
    ComboBox1 =
        new ComboBox(GroupBox4, "ComboBox1", {72, 16, 297, 28}, utf8List(presets::Keywords),
                     utf8(presets::DefaultKeyword), {"Courier New", 14, clWindowText, Bold});
    nameComboBox(ComboBox1, ui::tr("Keyword"));
    StaticText7 =
        new Label(GroupBox4, "StaticText7", QPoint{375, 23}, ui::tr("Auswahlnummer 1. Keyword"));
    Label1 = new Label(GroupBox4, "Label1", QPoint{518, 21}, "1",
                       {"Times New Roman", 10, clGreen, Bold});
    Edit7 = new Edit(GroupBox4, "Edit7", {544, 18, 26, 22}, twoDigits(presets::DefaultDay),
                     courier10Bold);
    Edit7->setAccessibleName(ui::tr("Tag des Datums"));
    Edit7->setEnabled(false);
    UpDown3 = new SpinButton(GroupBox4, "UpDown3", {570, 18, 15, 22}, 1, 31, presets::DefaultDay);
    UpDown3->setAccessibleName(ui::tr("Tag des Datums"));
    UpDown3->setCompanion(Edit7);
    Edit8 = new Edit(GroupBox4, "Edit8", {588, 18, 26, 22}, twoDigits(presets::DefaultMonth),
                     courier10Bold);
    Edit8->setAccessibleName(ui::tr("Monat des Datums"));
    Edit8->setEnabled(false);
    UpDown4 = new SpinButton(GroupBox4, "UpDown4", {614, 18, 15, 22}, 1, 12, presets::DefaultMonth);
    UpDown4->setAccessibleName(ui::tr("Monat des Datums"));
    UpDown4->setCompanion(Edit8);
    Edit9 = new Edit(GroupBox4, "Edit9", {632, 18, 41, 22}, QString::number(presets::DefaultYear),
                     courier10Bold);
    Edit9->setAccessibleName(ui::tr("Jahr des Datums"));
    UpDown5 =
        new SpinButton(GroupBox4, "UpDown5", {673, 18, 15, 22}, 0, 2030, presets::DefaultYear);
    UpDown5->setAccessibleName(ui::tr("Jahr des Datums"));
    UpDown5->setCompanion(Edit9);
    StaticText14 =
        new Label(GroupBox4, "StaticText14", QPoint{692, 12}, ui::tr("sechstelliges Datum"));
    Label7 =
        new Label(GroupBox4, "Label7", QPoint{692, 27}, {}, {"Courier New", 10, clGreen, Bold});
    FormDateRule();

    ComboBox3 = new ComboBox(GroupBox4, "ComboBox3", {264, 52, 529, 24},
                             utf8List(presets::KeyPhrases), utf8(presets::DefaultKeyPhrase));
    nameComboBox(ComboBox3, ui::tr("Kennsatz"));

    // The nested group boxes are placed where they stand in the window.
    buildConsole();
    GroupBox9 =
        new GroupBox(GroupBox4, "GroupBox9", {264, 80, 529, 185},
                     ui::tr("die Grunddaten mit allen Keyelementen bereit zur Verarbeitung"));
    buildCheckerboardBox();
    buildBasicValuesBox();
}

void TForm1::buildConsole() {
    GroupBox5 = new GroupBox(GroupBox4, "GroupBox5", {8, 48, 249, 217}, ui::tr("Bedienkonsole"));
    BitBtn3 = new BitButton(GroupBox5, "BitBtn3", {8, 18, 114, 25}, ButtonKind::Retry);
    BitBtn1 = new BitButton(GroupBox5, "BitBtn1", {127, 18, 114, 25}, ButtonKind::Close);
    BitBtn6 = new BitButton(GroupBox5, "BitBtn6", {8, 46, 233, 25}, ButtonKind::All,
                            ui::tr("Datum, Kennsatz &Zufallszahl gültig?"));
    BitBtn6->setEnabled(false);
    Button1 = new Button(GroupBox5, "Button1", {8, 74, 114, 25}, ui::tr("&Keyword anwenden"));
    Button1->setEnabled(false);
    Button2 = new Button(GroupBox5, "Button2", {127, 74, 114, 25}, "E&NCODING");
    Button2->setEnabled(false);
    BitBtn7 = new BitButton(GroupBox5, "BitBtn7", {8, 102, 233, 25}, ButtonKind::All,
                            ui::tr("&Transpositionstabelle erstellen"));
    BitBtn7->setEnabled(false);
    RadioGroup1 =
        new RadioGroup(GroupBox5, "RadioGroup1", {8, 132, 233, 78}, ui::tr("Arbeitsrichtung"),
                       {ui::tr("Restalphabet Keyword revers eintragen"),
                        ui::tr("Restalphabet Keyword direkt eintragen")},
                       1);
}

void TForm1::buildCheckerboardBox() {
    GroupBox7 = new GroupBox(GroupBox4, "GroupBox7", {8, 264, 513, 153},
                             ui::tr("resultierende VIC-Code-Tabelle"));
    Edit4 =
        new Edit(GroupBox7, "Edit4", {8, 20, 121, 28}, {}, {"Courier New", 14, clWindowText, Bold});
    Edit4->setAccessibleName(ui::tr("Keyword-Buchstaben der VIC-Code-Tabelle"));
    Memo3 = new Memo(GroupBox7, "Memo3", {8, 54, 121, 73}, {"Courier New", 12, clMaroon, Bold},
                     clYellow, Memo::ScrollBar::None);
    Memo3->setAccessibleName(ui::tr("Platzierungsfolge der VIC-Code-Tabelle"));
}

void TForm1::buildBasicValuesBox() {
    GroupBox8 = new GroupBox(GroupBox4, "GroupBox8", {528, 272, 265, 153},
                             ui::tr("Mathematische Grundwerte"));
    StaticText19 = new Label(GroupBox8, "StaticText19", QPoint{15, 15}, ui::tr("Zufallszahl"),
                             {.color = clGreen});
    // Two lines, so that the caption fits beside the six date cells.
    StaticText15 = new Label(GroupBox8, "StaticText15", QRect{174, 60, 89, 26},
                             ui::tr("... bereinigtes Datum"), {.color = clGreen});
    StaticText15->setWordWrap(true);
    StaticText20 = new Label(GroupBox8, "StaticText20", QPoint{150, 96}, ui::tr("Modulo-Differenz"),
                             {.color = clRed});
    Edit6 = new Edit(GroupBox8, "Edit6", {15, 121, 105, 21}, {}, {"Courier New", 8});
    Edit6->setAccessibleName(ui::tr("Modulo-Differenz, erweitert auf 10 Stellen"));
    StaticText21 = new Label(GroupBox8, "StaticText21", QPoint{124, 125},
                             ui::tr("... erweitert auf 10 Stellen"), {.color = clRed});
}

void TForm1::buildOutputSide() {
    GroupBox3 = new GroupBox(Panel1, "GroupBox3", {816, 0, 545, 553},
                             ui::tr("Codierungs-Asnsicht des Eingabetextes"));
    GroupBox2 = new GroupBox(Panel1, "GroupBox2", {GroupBox2Origin, QSize{601, 297}},
                             ui::tr("Ausgabeseite"));
    GroupBox10 = new GroupBox(GroupBox2, "GroupBox10", {8, 24, 257, 185},
                              ui::tr("Abschließende Codegruppe Zahlenschlüssel"), clRed);

    StaticText25 = new Label(GroupBox2, "StaticText25", QPoint{276, 18},
                             ui::tr("... spaltenweise sortiert ausgelesene Ziffernfolge (0 = 10)"));
    Memo2 = new Memo(GroupBox2, "Memo2", {276, 34, 297, 73}, {"Courier New", 14, clRed, Bold},
                     clSkyBlue);
    Memo2->setAccessibleName(ui::tr("spaltenweise sortiert ausgelesene Ziffernfolge"));
    StaticText28 = new Label(GroupBox2, "StaticText28", QPoint{276, 117},
                             ui::tr("Eingabetext codiert"), {"Courier New", 10, clGreen, Bold});
    BitBtn8 = new BitButton(GroupBox2, "BitBtn8", {486, 112, 107, 25}, ButtonKind::OK,
                            ui::tr("Fünfer-Gruppen"));
    Memo4 = new Memo(GroupBox2, "Memo4", {360, 142, 233, 121}, courier10Bold);
    Memo4->setAccessibleName(ui::tr("Ziffernfolge des codierten Textes"));
    // Under the digit string, right of the keys (a key of the spinner's agent
    // numbers ends well before it).
    BitBtn9 = new BitButton(GroupBox2, "BitBtn9", {408, 267, 185, 25}, ButtonKind::All,
                            ui::tr("Nachricht decodieren"));

    const FontLook courier14Bold{"Courier New", 14, clGreen, Bold};
    StaticText22 = new Label(GroupBox2, "StaticText22", QPoint{8, 216},
                             ui::tr("Zweistellige Agentenkennzahl"));
    Label3 = new Label(GroupBox2, "Label3", QPoint{158, 211}, "??", courier14Bold);
    StaticText23 =
        new Label(GroupBox2, "StaticText23", QPoint{8, 242}, ui::tr("1. Transpositionslänge:"));
    Label4 =
        new Label(GroupBox2, "Label4", QPoint{124, 237}, "??", {"Courier New", 14, clMaroon, Bold});
    StaticText24 =
        new Label(GroupBox2, "StaticText24", QPoint{166, 242}, ui::tr("2. Transpositionslänge:"));
    Label5 =
        new Label(GroupBox2, "Label5", QPoint{282, 237}, "??", {"Courier New", 14, clMaroon, Bold});
    StaticText26 = new Label(GroupBox2, "StaticText26", QPoint{8, 266},
                             ui::tr("erster Transpositionsschlüssel:"), {.color = clRed});
    Label6 =
        new Label(GroupBox2, "Label6", QPoint{172, 266}, "???", {"Courier New", 8, clRed, Bold});
    // The second key's caption lies on the window itself, one line lower.
    StaticText27 = new Label(this, "StaticText27", GroupBox2Origin + QPoint{8, 282},
                             ui::tr("zweiter Transpositionsschlüssel:"), {.color = clRed});
    Label8 =
        new Label(GroupBox2, "Label8", QPoint{172, 282}, "???", {"Courier New", 8, clRed, Bold});

    // The title strip's second date lies on the window itself as well.
    StaticText10 =
        new Label(this, "StaticText10", QPoint{560, 16}, ui::tr("... bletzter Arbeitsstand:"));
    StaticText9 = new Label(this, "StaticText9", QPoint{564 + StaticText10->width(), 16},
                            "05.03.2021", {.color = clRed});
}

void TForm1::buildStatusBar() {
    const QString agent = QString::number(presets::DefaultAgentNumber);
    StatusBar1 = new StatusBar(this, "StatusBar1", 19,
                               {{ui::tr("Eingabe-Texlänge:"), 105},
                                {{}, 50},
                                {ui::tr("Historisches Datum:"), 120},
                                {{}, 50},
                                {ui::tr("Zufallszahl:"), 70},
                                {{}, 50},
                                {ui::tr("Keyword:"), 60},
                                {{}, 100},
                                {ui::tr("1. Fehlstelle:"), 80},
                                {{}, 50},
                                {ui::tr("2. Fehlstelle:"), 80},
                                {"???", 50},
                                {ui::tr("Restalphabet:"), 80},
                                {ui::trc("Restalphabet", "direkt"), 50},
                                {ui::tr("Agenten-Nummer:"), 115},
                                {agent, 30},
                                {{}, 50}});
}

void TForm1::connectHandlers() {
    bind(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    bind(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    bind(BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
    bind(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    bind(BitBtn6, &QPushButton::clicked, this, &TForm1::BitBtn6Click);
    bind(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    bind(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    bind(BitBtn7, &QPushButton::clicked, this, &TForm1::BitBtn7Click);
    bind(BitBtn8, &QPushButton::clicked, this, &TForm1::BitBtn8Click);
    bind(BitBtn9, &QPushButton::clicked, this, &TForm1::BitBtn9Click);
    bind(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    bind(ComboBox1, &ComboBox::changed, this, &TForm1::ComboBox1Change);
    bind(ComboBox1, &ComboBox::keyPress, this, &TForm1::ComboBox1KeyPress);
    bind(ComboBox2, &ComboBox::changed, this, &TForm1::ComboBox2Change);
    bind(UpDown1, &SpinButton::clicked, this, &TForm1::UpDown1Click);
    bind(UpDown2, &SpinButton::clicked, this, &TForm1::UpDown2Click);
    bind(UpDown3, &SpinButton::clicked, this, &TForm1::UpDown3Click);
    bind(UpDown4, &SpinButton::clicked, this, &TForm1::UpDown4Click);
    bind(UpDown5, &SpinButton::clicked, this, &TForm1::UpDown5Click);
    bind(UpDown6, &SpinButton::clicked, this, &TForm1::UpDown6Click);
    bind(Edit9, &QLineEdit::textChanged, this, &TForm1::Edit9Change);
    bind(BitBtn12, &QPushButton::clicked, this, &TForm1::BitBtn12Click);
    bind(BitBtn13, &QPushButton::clicked, this, &TForm1::BitBtn13Click);
    bind(BitBtn14, &QPushButton::clicked, this, &TForm1::BitBtn14Click);
    bind(BitBtn15, &QPushButton::clicked, this, &TForm1::BitBtn15Click);
    bind(ComboBox4, &QComboBox::activated, this, &TForm1::ComboBox4Select);
}
