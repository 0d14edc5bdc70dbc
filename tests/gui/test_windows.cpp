// The window set and the windows' static layout as the program starts: captions,
// sizes and positions, every control with its name, text, enabled flag, font and
// place, the status bar, and the transposition window's control box.
#include "gui_support.h"

#include "main_window/presets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

using namespace testing;

namespace {

// Compares the start state of the four windows with expected values written out here or taken from
// presets. Where a check has many cases, a slot ending in _data fills a table and the slot of the
// same name, run once per row, looks the control up by window and control name and compares it.
// control() does that lookup, shownText() reads a caption or content from the different widget
// classes, and inWindow() gives positions that do not depend on nesting or on a menu bar. The
// windows are shared through Form1 to Form4. Slots that need real geometry, focus or an event loop
// show the window first and wait for it where the result depends on that.
QString utf8(std::string_view text) {
    // A string_view need not end in a zero byte, so the length is passed along with the pointer;
    // the cast turns the unsigned size into Qt's signed size type.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The one control of that name in the window; fails the test when there is none or more.
QWidget* control(const QString& window, const QString& name) {
    // findChildren searches the whole tree below the window, so a control on a nested group box is
    // found just like one lying directly on the window.
    const auto found = formNamed(window)->findChildren<QWidget*>(name);
    // qFatal ends the whole test program, not only the current row. QVERIFY would not do in this
    // place, because it leaves by a plain return and this function has to return a widget. Past
    // this check the list holds exactly one entry, so front() is valid.
    if (found.size() != 1)
        qFatal("%s.%s: %d controls of that name", qPrintable(window), qPrintable(name),
               static_cast<int>(found.size()));
    return found.front();
}

// What a control shows as its caption or content.
QString shownText(const QWidget* widget) {
    // The casts are tried in turn and the first class that fits decides which property counts as
    // the text: a caption for labels and buttons, the content for edits and memos, the title for a
    // group box. A control class with a text of its own that fits none of them needs another
    // branch before its rows can be checked.
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    // A button's text keeps its mnemonic ampersand, which is why the expected captions are written
    // as "&Wiederholen" or "S&chließen".
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    // For an editable combo box this is the text in its edit field, which can be set while no item
    // is selected.
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->toPlainText();
    // This is a null QString. It compares equal to an empty one, so rows that expect {} match a
    // control without text of its own.
    return {};
}

// A control's bounds in its window's client coordinates.
// The height of the window's menu bar above its layout, or 0.
int menuHeight(const QWidget* window) {
    const auto* form = qobject_cast<const ui::Form*>(window);
    // The cast and the menu bar are both tested before the height is read, so a window that is no
    // ui::Form and a form without a menu bar both give 0.
    return form && form->menuBar() ? form->menuBar()->height() : 0;
}

// Where a control lies in its window's layout, below the menu bar.
QRect inWindow(const QWidget* widget) {
    // mapTo adds up the offsets of the parents in between, so nesting does not matter. The menu
    // bar is taken off by mapping a point that lies its height above the control's own origin:
    // with a bar of 20 pixels, a control at y 76 in the window maps to y 56. The size is passed on
    // unchanged.
    return {widget->mapTo(widget->window(), QPoint(0, -menuHeight(widget->window()))),
            widget->size()};
}

// Pads with a leading zero to at least two characters: 7 becomes "07", 12 stays "12", and a longer
// number is not cut.
QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

// Qt Test runs the private slots as tests. A slot with the suffix _data is no test itself: it runs
// before its namesake and supplies the rows that QFETCH reads by column name, so the column names
// and types in a pair of slots must agree.
class WindowsTest : public support::WindowTest {
    Q_OBJECT

private slots:

    void createsFourWindowsInOrderWithTheMainWindowFirst() {
        QCOMPARE(Form1->objectName(), QStringLiteral("Form1"));
        QCOMPARE(Form2->objectName(), QStringLiteral("Form2"));
        QCOMPARE(Form3->objectName(), QStringLiteral("Form3"));
        QCOMPARE(Form4->objectName(), QStringLiteral("Form4"));
        // The element type is spelled out because the four pointers have different form classes,
        // from which a plain braced list could not deduce one common type.
        for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4}) {
            QVERIFY(window->isWindow());
            QVERIFY(!window->isVisible());
        }
    }

    void windowsHaveTheirCaptionsSizesAndPositions_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        // The rectangle is the whole window with its frame, in screen coordinates. The comparison
        // of sizes further down therefore has to bring in the frame and the menu bar.
        QTest::addColumn<QRect>("outer");
        QTest::newRow("Form1") << "Form1"
                               << "DER VIC-Code - Encoding" << QRect(226, 26, 1448, 1013);
        QTest::newRow("Form2") << "Form2"
                               << "Transpositions-Tabellen" << QRect(89, 67, 1400, 976);
        QTest::newRow("Form3") << "Form3"
                               << "DER VIC-Code - Decoding" << QRect(24, 40, 1856, 968);
        QTest::newRow("Form4") << "Form4"
                               << "Berechnung der Fehlstellen" << QRect(1083, 704, 535, 372);
    }
    void windowsHaveTheirCaptionsSizesAndPositions() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QRect, outer);
        ui::Form* form = formNamed(window);
        QCOMPARE(form->windowTitle(), caption);
        form->show();
        // The window system may place and frame a window only after show() returns, so the frame
        // geometry is read once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Opened where designed, not centred; the client area is the outer size less the
        // frame, and a menu bar above the layout adds its height.
        QCOMPARE(form->frameGeometry().topLeft(), outer.topLeft());
        // Both sides are brought to a full outer size: the frame constants are added to the client
        // size, the menu bar's height to the designed size. With a menu bar of 20 pixels Form1
        // would have to come to 1448 by 1033, with none to 1448 by 1013.
        QCOMPARE(form->size() + QSize(ui::FrameWidth, ui::FrameHeight),
                 outer.size() + QSize(0, menuHeight(form)));
        QCOMPARE(form->palette().color(QPalette::Window), QColor(ui::clBtnFace));
        QCOMPARE(form->palette().color(QPalette::WindowText), QColor(ui::clWindowText));
        QCOMPARE(form->font().family(), QStringLiteral("MS Sans Serif"));
        // A font set in points reports a pixel size of -1, so this also requires that the form's
        // font was set in pixels and does not change with the screen's resolution.
        QCOMPARE(form->font().pixelSize(), 11);
        form->hide();
    }

    void theMainAndTheTranspositionWindowCarryTheProgramIcon() {
        QVERIFY(!Form1->windowIcon().isNull());
        QVERIFY(!Form2->windowIcon().isNull());
    }

    void onlyTheMainWindowIsShownByRun() {
        QList<bool> shown;
        // Run() does not return before its event loop ends, so the look at the windows has to be
        // queued beforehand; the timer fires once the loop turns. Capturing by reference is valid
        // because Run() returns while shown is still alive. Had the timer not fired, shown would
        // stay empty and the last comparison would fail.
        QTimer::singleShot(0, [&] {
            shown = {Form1->isVisible(), Form2->isVisible(), Form3->isVisible(),
                     Form4->isVisible()};
            // Closing the main window is what ends the loop and lets Run() return with 0. The
            // visibility has to be read before this, since closing hides the window.
            Form1->close();
        });
        QCOMPARE(windows->application().Run(), 0);
        // The extra parentheses keep the preprocessor from taking the commas inside the braces as
        // further macro arguments.
        QCOMPARE(shown, (QList<bool>{true, false, false, false}));
    }

    // Tests and tools find controls by their objectName: each name once in its window.
    void everyControlIsFoundByItsNameInItsWindow() {
        using Named = std::pair<const char*, QWidget*>;
        // Pairs each name with the form's member pointer, which shows two things at once: the name
        // occurs once in the window, and the widget that carries it is the one the member points
        // to. QVERIFY2 returns from the lambda only, so a failure ends the check of that window
        // while the following calls still run and report theirs.
        const auto check = [](const char* window, std::initializer_list<Named> controls) {
            for (const auto& [name, member] : controls) {
                const auto found = formNamed(window)->findChildren<QWidget*>(name);
                // The size is tested first because front() on an empty list is undefined; the &&
                // stops before it.
                QVERIFY2(found.size() == 1 && found.front() == member,
                         qPrintable(QStringLiteral("%1.%2").arg(window, name)));
            }
        };
        // Names are unique within one window, not across windows: Panel1, Edit1 and BitBtn10 occur
        // in both Form1 and Form2. That is why the search starts at the named window. The list is
        // written by hand, so a control takes part in this check once it has an entry here.
        check("Form1", {
                           {"Panel1", Form1->Panel1},
                           {"Panel2", Form1->Panel2},
                           {"Panel3", Form1->Panel3},
                           {"Label11", Form1->Label11},
                           {"BitBtn16", Form1->BitBtn16},
                           {"CheckBox2", Form1->CheckBox2},
                           {"BitBtn10", Form1->BitBtn10},
                           {"BitBtn11", Form1->BitBtn11},
                           {"Label10", Form1->Label10},
                           {"StaticText1", Form1->StaticText1},
                           {"StaticText2", Form1->StaticText2},
                           {"StaticText3", Form1->StaticText3},
                           {"StaticText10", Form1->StaticText10},
                           {"StaticText9", Form1->StaticText9},
                           {"GroupBox1", Form1->GroupBox1},
                           {"Memo1", Form1->Memo1},
                           {"BitBtn2", Form1->BitBtn2},
                           {"BitBtn4", Form1->BitBtn4},
                           {"BitBtn5", Form1->BitBtn5},
                           {"StaticText6", Form1->StaticText6},
                           {"Edit1", Form1->Edit1},
                           {"StaticText5", Form1->StaticText5},
                           {"Edit2", Form1->Edit2},
                           {"UpDown1", Form1->UpDown1},
                           {"StaticText8", Form1->StaticText8},
                           {"Edit3", Form1->Edit3},
                           {"UpDown2", Form1->UpDown2},
                           {"CheckBox1", Form1->CheckBox1},
                           {"StaticText11", Form1->StaticText11},
                           {"ComboBox2", Form1->ComboBox2},
                           {"StaticText12", Form1->StaticText12},
                           {"Label2", Form1->Label2},
                           {"Edit5", Form1->Edit5},
                           {"UpDown6", Form1->UpDown6},
                           {"StaticText16", Form1->StaticText16},
                           {"GroupBox4", Form1->GroupBox4},
                           {"StaticText4", Form1->StaticText4},
                           {"ComboBox1", Form1->ComboBox1},
                           {"StaticText7", Form1->StaticText7},
                           {"Label1", Form1->Label1},
                           {"Edit7", Form1->Edit7},
                           {"UpDown3", Form1->UpDown3},
                           {"Edit8", Form1->Edit8},
                           {"UpDown4", Form1->UpDown4},
                           {"Edit9", Form1->Edit9},
                           {"UpDown5", Form1->UpDown5},
                           {"StaticText14", Form1->StaticText14},
                           {"Label7", Form1->Label7},
                           {"ComboBox3", Form1->ComboBox3},
                           {"GroupBox5", Form1->GroupBox5},
                           {"BitBtn3", Form1->BitBtn3},
                           {"BitBtn1", Form1->BitBtn1},
                           {"BitBtn6", Form1->BitBtn6},
                           {"Button1", Form1->Button1},
                           {"Button2", Form1->Button2},
                           {"BitBtn7", Form1->BitBtn7},
                           {"BitBtn9", Form1->BitBtn9},
                           {"RadioGroup1", Form1->RadioGroup1},
                           {"GroupBox9", Form1->GroupBox9},
                           {"GroupBox7", Form1->GroupBox7},
                           {"Edit4", Form1->Edit4},
                           {"Memo3", Form1->Memo3},
                           {"GroupBox8", Form1->GroupBox8},
                           {"StaticText19", Form1->StaticText19},
                           {"StaticText15", Form1->StaticText15},
                           {"StaticText20", Form1->StaticText20},
                           {"Edit6", Form1->Edit6},
                           {"StaticText21", Form1->StaticText21},
                           {"GroupBox3", Form1->GroupBox3},
                           {"GroupBox2", Form1->GroupBox2},
                           {"GroupBox10", Form1->GroupBox10},
                           {"StaticText25", Form1->StaticText25},
                           {"Memo2", Form1->Memo2},
                           {"StaticText28", Form1->StaticText28},
                           {"BitBtn8", Form1->BitBtn8},
                           {"Memo4", Form1->Memo4},
                           {"StaticText22", Form1->StaticText22},
                           {"Label3", Form1->Label3},
                           {"StaticText23", Form1->StaticText23},
                           {"Label4", Form1->Label4},
                           {"StaticText24", Form1->StaticText24},
                           {"Label5", Form1->Label5},
                           {"StaticText26", Form1->StaticText26},
                           {"Label6", Form1->Label6},
                           {"StaticText27", Form1->StaticText27},
                           {"Label8", Form1->Label8},
                           {"StatusBar1", Form1->StatusBar1},
                           {"TextBoard", Form1->TextBoard},
                           {"TextBoardRowLabels", Form1->TextBoardRowLabels},
                           {"TextBoardColumnHeads", Form1->TextBoardColumnHeads},
                           {"BoardDigitHeads", Form1->BoardDigitHeads},
                           {"CheckerboardCells", Form1->CheckerboardCells},
                           {"DateDigitCells", Form1->DateDigitCells},
                           {"RandomDigitCells", Form1->RandomDigitCells},
                           {"DifferenceDigitCells", Form1->DifferenceDigitCells},
                           {"KeyHeadCells", Form1->KeyHeadCells},
                           {"KeyWorkCells", Form1->KeyWorkCells},
                           {"KeyBlockCells", Form1->KeyBlockCells},
                       });
        check("Form2", {
                           {"Panel1", Form2->Panel1},
                           {"Label10", Form2->Label10},
                           {"BitBtn10", Form2->BitBtn10},
                           {"GroupBox1", Form2->GroupBox1},
                           {"GroupBox2", Form2->GroupBox2},
                           {"BitBtn1", Form2->BitBtn1},
                           {"BitBtn2", Form2->BitBtn2},
                           {"Edit1", Form2->Edit1},
                           {"Edit2", Form2->Edit2},
                           {"BitBtn3", Form2->BitBtn3},
                           {"StaticText3", Form2->StaticText3},
                           {"Memo1", Form2->Memo1},
                           {"GroupBox4", Form2->GroupBox4},
                           {"Memo2", Form2->Memo2},
                           {"Edit4", Form2->Edit4},
                           {"GroupBox3", Form2->GroupBox3},
                           {"Memo3", Form2->Memo3},
                           {"Edit3", Form2->Edit3},
                           {"StaticText4", Form2->StaticText4},
                           {"StaticText1", Form2->StaticText1},
                           {"Label1", Form2->Label1},
                           {"StaticText2", Form2->StaticText2},
                           {"Label2", Form2->Label2},
                           {"StaticText6", Form2->StaticText6},
                           {"Label4", Form2->Label4},
                           {"StaticText7", Form2->StaticText7},
                           {"Label5", Form2->Label5},
                           {"StaticText5", Form2->StaticText5},
                           {"Label3", Form2->Label3},
                           {"BitBtn4", Form2->BitBtn4},
                           {"BitBtn6", Form2->BitBtn6},
                           {"BitBtn5", Form2->BitBtn5},
                           {"StaticText8", Form2->StaticText8},
                           {"Label6", Form2->Label6},
                           {"CheckBox1", Form2->CheckBox1},
                           {"BitBtn8", Form2->BitBtn8},
                           {"BitBtn9", Form2->BitBtn9},
                           {"Label9", Form2->Label9},
                           {"TranspositionGrid", Form2->TranspositionGrid},
                           {"TranspositionColumnHeads", Form2->TranspositionColumnHeads},
                           {"TranspositionKeyRow", Form2->TranspositionKeyRow},
                           {"TranspositionRowHeads", Form2->TranspositionRowHeads},
                       });
        check("Form3", {
                           {"Panel1", Form3->Panel1},
                           {"Label19", Form3->Label19},
                           {"BitBtn10", Form3->BitBtn10},
                           {"GroupBox1", Form3->GroupBox1},
                           {"GroupBox2", Form3->GroupBox2},
                           {"GroupBox3", Form3->GroupBox3},
                           {"GroupBox4", Form3->GroupBox4},
                           {"GroupBox5", Form3->GroupBox5},
                           {"Memo1", Form3->Memo1},
                           {"Memo6", Form3->Memo6},
                           {"Label1", Form3->Label1},
                           {"Label2", Form3->Label2},
                           {"Label3", Form3->Label3},
                           {"Label4", Form3->Label4},
                           {"Label5", Form3->Label5},
                           {"Label10", Form3->Label10},
                           {"BitBtn1", Form3->BitBtn1},
                           {"BitBtn2", Form3->BitBtn2},
                           {"BitBtn7", Form3->BitBtn7},
                           {"Memo2", Form3->Memo2},
                           {"Memo5", Form3->Memo5},
                           {"CheckBox1", Form3->CheckBox1},
                           {"BitBtn8", Form3->BitBtn8},
                           {"BitBtn9", Form3->BitBtn9},
                           {"Label18", Form3->Label18},
                           {"DecodeGrid", Form3->DecodeGrid},
                           {"DecodeColumnHeads", Form3->DecodeColumnHeads},
                           {"DecodeKeyRow", Form3->DecodeKeyRow},
                           {"DecodeRankRow", Form3->DecodeRankRow},
                           {"DecodeRowHeads", Form3->DecodeRowHeads},
                           {"IndicatorCells", Form3->IndicatorCells},
                           {"FirstKeyCells", Form3->FirstKeyCells},
                           {"SecondKeyCells", Form3->SecondKeyCells},
                           {"BoardDigitHeads", Form3->BoardDigitHeads},
                           {"CheckerboardCells", Form3->CheckerboardCells},
                       });
        check("Form4", {{"StaticText1", Form4->StaticText1},
                        {"GroupBox1", Form4->GroupBox1},
                        {"StaticText5", Form4->StaticText5},
                        {"GroupBox2", Form4->GroupBox2},
                        {"StaticText8", Form4->StaticText8},
                        {"Label1", Form4->Label1},
                        {"BlankRankCells", Form4->BlankRankCells},
                        {"BlankResultCells", Form4->BlankResultCells}});
    }

    // Captions are compared letter for letter, mnemonics and leading dots included, so rewording a
    // caption in a window means changing its row here. Values that come from the presets are
    // computed from the same constants and follow a changed default without an edit.
    void controlsShowTheirStartContentsAndStates_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        // Adds one row under a tag such as "Form1.BitBtn4", which names the control in the report
        // of a failure. The enabled flag defaults to true, so only the controls that start
        // disabled state it. The plain C strings become QString on their way into the columns.
        const auto row = [](const char* window, const char* name, const QString& text,
                            bool enabled = true) {
            QTest::addRow("%s.%s", window, name) << window << name << text << enabled;
        };
        // Fixes the window name and leaves the rest to row; f2 and f3 below do the same for their
        // windows.
        const auto f1 = [&](const char* name, const QString& text, bool enabled = true) {
            row("Form1", name, text, enabled);
        };
        // Title strip
        f1("StaticText1", "VIC-Code/Chiffre");
        f1("StaticText2", "... begonnen:");
        f1("StaticText3", "27.06.2017");
        f1("StaticText10", "... bletzter Arbeitsstand:");
        f1("StaticText9", "05.03.2021");
        // Group boxes
        f1("GroupBox1", "Eingabeseite");
        f1("GroupBox4", "Ablaufsteuerung");
        f1("GroupBox3", "Codierungs-Asnsicht des Eingabetextes");
        f1("GroupBox2", "Ausgabeseite");
        f1("GroupBox5", "Bedienkonsole");
        f1("GroupBox9", "die Grunddaten mit allen Keyelementen bereit zur Verarbeitung");
        f1("GroupBox7", "resultierende VIC-Code-Tabelle");
        f1("GroupBox8", "Mathematische Grundwerte");
        f1("GroupBox10", QStringLiteral("Abschließende Codegruppe Zahlenschlüssel"));
        // "Eingabeseite"
        f1("BitBtn2", "&Eingabetext bereinigen");
        f1("BitBtn4", QStringLiteral("Fünfer-Gruppen schalten"), false);
        f1("BitBtn5", QStringLiteral("Eingabetext löschen"));
        f1("StaticText6", "Aktuelle Zeichenzahl");
        f1("Edit1", "???", false);
        f1("StaticText5", "1. Fehlstelle");
        // The box starts disabled while UpDown1 is enabled. Its 8 is also the position at which
        // the spinner table expects UpDown1, and Edit3 with its 9 matches UpDown2 in the same way,
        // so a changed start value has to be changed in both tables.
        f1("Edit2", "8", false);
        f1("UpDown1", {});
        f1("StaticText8", "2. Fehlstelle");
        f1("Edit3", "9", false);
        f1("UpDown2", {});
        f1("CheckBox1", "Fehlstellen automatisch berechnen");
        f1("StaticText11", QStringLiteral("... fünstellige Zufallszahl:"));
        // The default appears as text in the edit field only. The check of the combo boxes expects
        // that no list item is selected, for this box and for ComboBox1 and ComboBox3.
        f1("ComboBox2", utf8(presets::DefaultRandomNumber));
        f1("StaticText12", "Nummer:");
        f1("Label2", "1");
        f1("Edit5", QString::number(presets::DefaultAgentNumber));
        f1("UpDown6", {});
        f1("StaticText16", "... Agenten-Kennzahl:");
        // "Ablaufsteuerung"
        f1("StaticText4", "Keyword");
        f1("ComboBox1", utf8(presets::DefaultKeyword));
        f1("StaticText7", "Auswahlnummer 1. Keyword");
        f1("Label1", "1");
        // Day and month are shown with two digits, while the year two rows below is shown as it
        // is. The spinner table takes its start positions from the same presets.
        f1("Edit7", twoDigits(presets::DefaultDay), false);
        f1("Edit8", twoDigits(presets::DefaultMonth), false);
        f1("Edit9", QString::number(presets::DefaultYear));
        f1("StaticText14", "sechstelliges Datum");
        // The short date joins the last digit of the day, the last digit of the month and the full
        // year. Day 14, month 8 and year 1957 give 4, 8 and 1957, so "481957"; a month of 12 would
        // contribute a 2. It has six digits as long as the year has four.
        f1("Label7", QString::number(presets::DefaultDay % 10) +
                         QString::number(presets::DefaultMonth % 10) +
                         QString::number(presets::DefaultYear));
        f1("ComboBox3", utf8(presets::DefaultKeyPhrase));
        // "Bedienkonsole"
        f1("BitBtn3", "&Wiederholen");
        f1("BitBtn1", QStringLiteral("S&chließen"));
        f1("BitBtn6", QStringLiteral("Datum, Kennsatz &Zufallszahl gültig?"), false);
        f1("Button1", "&Keyword anwenden", false);
        f1("Button2", "E&NCODING", false);
        f1("BitBtn7", "&Transpositionstabelle erstellen", false);
        f1("BitBtn9", "Nachricht decodieren");
        f1("RadioGroup1", "Arbeitsrichtung");
        // The two choices of the radio group are widgets with names of their own, found by the
        // recursive search. Their numbers count from 0 like itemIndex(), so Item1 is the one
        // selected at the start.
        f1("RadioGroup1Item0", "Restalphabet Keyword revers eintragen");
        f1("RadioGroup1Item1", "Restalphabet Keyword direkt eintragen");
        // "resultierende VIC-Code-Tabelle" and "Mathematische Grundwerte"
        f1("Edit4", {});
        f1("Memo3", {});
        f1("StaticText19", "Zufallszahl");
        f1("StaticText15", "... bereinigtes Datum");
        f1("StaticText20", "Modulo-Differenz");
        f1("Edit6", {});
        f1("StaticText21", "... erweitert auf 10 Stellen");
        // "Ausgabeseite"
        f1("StaticText25", "... spaltenweise sortiert ausgelesene Ziffernfolge (0 = 10)");
        f1("Memo2", {});
        f1("StaticText28", "Eingabetext codiert");
        f1("BitBtn8", QStringLiteral("Fünfer-Gruppen"));
        f1("Memo4", {});
        f1("StaticText22", "Zweistellige Agentenkennzahl");
        f1("Label3", "??");
        f1("StaticText23", QStringLiteral("1. Transpositionslänge:"));
        f1("Label4", "??");
        f1("StaticText24", QStringLiteral("2. Transpositionslänge:"));
        f1("Label5", "??");
        f1("StaticText26", QStringLiteral("erster Transpositionsschlüssel:"));
        // As long as no key has been derived this text itself counts as the key: fetching it in
        // the transposition window shapes a grid of 3 columns, one for each character, and the
        // column transposition then refuses it because it holds no digits.
        f1("Label6", "???");
        f1("StaticText27", QStringLiteral("zweiter Transpositionsschlüssel:"));
        f1("Label8", "???");

        const auto f2 = [&](const char* name, const QString& text, bool enabled = true) {
            row("Form2", name, text, enabled);
        };
        f2("GroupBox1", "Transpositios-Chiffrierung");
        f2("GroupBox2", "Steuerbox");
        // The one step of the transposition window that can be started at once. The rows for
        // BitBtn3, BitBtn4, BitBtn5, BitBtn6 and BitBtn7 expect those buttons to be disabled.
        f2("BitBtn2", "&Transpositions-Keys abholen");
        f2("Edit1", {});
        f2("Edit2", {});
        f2("BitBtn3", "C&odesatz abholen", false);
        f2("StaticText3", "Basis-Codesatz");
        f2("Memo1", {});
        f2("GroupBox4", "Transpositions-Chiffre - Spaltentransposition");
        f2("Memo2", {});
        f2("Edit4", {});
        f2("GroupBox3", "Encription-Code");
        f2("Memo3", {});
        f2("BitBtn1", QStringLiteral("S&chließen"));
        f2("Edit3", {});
        f2("StaticText4", "Sortierfolge der Keys");
        f2("StaticText1", QStringLiteral("... erster Transpositions-Key - die Länge:"));
        f2("Label1", "???");
        f2("StaticText2", QStringLiteral("... zweiter Transpositions-Key - die Länge:"));
        f2("Label2", "???");
        f2("StaticText6", "Zeichenzahl Codesatz vor Transposition:");
        f2("Label4", "???");
        f2("StaticText7", "Zeichenzahl Codesatz nach Transposition:");
        f2("Label5", "???");
        f2("StaticText5", "... Zeilenzahl erster Transpositions-Key:");
        f2("Label3", "???");
        f2("BitBtn4", "&Spalten-Transposition", false);
        f2("BitBtn6", QStringLiteral("Fünfer-Gruppen erste Transposition"), false);
        f2("BitBtn5", "D&reiecks-Spaltentausch", false);
        f2("StaticText8", "Zeichenzahl Codesatz vor Tausch 2:");
        f2("Label6", "???");

        f2("BitBtn7", "&Gegenprobe: decodieren", false);
        // The decoding window: only the first step can start
        const auto f3 = [&](const char* name, const QString& text, bool enabled = true) {
            row("Form3", name, text, enabled);
        };
        f3("GroupBox1", "Decodier-Tabelle");
        f3("GroupBox2", "Steuerbox");
        f3("StaticText1", "Empfangene Nachricht");
        f3("Memo1", {});
        f3("GroupBox3", QStringLiteral("Schlüsselmaterial aus dem Hauptfenster"));
        f3("BitBtn2", QStringLiteral("&Kenngruppe herauslösen"));
        f3("BitBtn3", QStringLiteral("&Schlüssel ableiten"), false);
        f3("BitBtn4", QStringLiteral("Tausch &2 rückgängig"), false);
        f3("BitBtn5", "Spalten-T&ransposition rückgängig", false);
        f3("BitBtn6", QStringLiteral("Tabelle rückwärts a&nwenden"), false);
        f3("BitBtn7", "Klar&text", false);
        f3("BitBtn1", QStringLiteral("S&chließen"));

        row("Form4", "StaticText1",
            QStringLiteral("Fehlstellen-Berechnung für das Straddling Checker-Board"));
    }
    void controlsShowTheirStartContentsAndStates() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        const QWidget* widget = control(window, name);
        QCOMPARE(shownText(widget), text);
        // isEnabled() gives the effective state: a control counts as disabled when a widget that
        // carries it is disabled. An expected true therefore also says that the panels and group
        // boxes around the control are enabled.
        QCOMPARE(widget->isEnabled(), enabled);
    }

    void theInputMemoHoldsTheSampleText() {
        QStringList lines;
        for (const auto line : presets::SampleLines)
            lines << utf8(line);
        // Qt's own text separates lines by a single line feed, whatever the platform.
        QCOMPARE(Form1->Memo1->toPlainText(), lines.join(QLatin1Char('\n')));
        // str() has to deliver the same lines separated by carriage return and line feed, in the
        // byte form that ansi() yields. The code that encodes the text works on such strings, so a
        // change of line ends or of the character set would show here first.
        QCOMPARE(Form1->Memo1->str(), ansi(qPrintable(lines.join(QStringLiteral("\r\n")))));
    }

    void theComboBoxesHoldTheirPresetsWithNoneSelected_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        // The counts are written out and not taken from the preset arrays, so that an entry added
        // or lost by mistake is noticed. Adding a preset on purpose means raising the number here.
        QTest::newRow("keyword") << "ComboBox1" << 50 << utf8(presets::Keywords.front());
        QTest::newRow("random number")
            << "ComboBox2" << 102 << utf8(presets::RandomNumbers.front());
        QTest::newRow("key phrase") << "ComboBox3" << 14 << utf8(presets::KeyPhrases.front());
    }
    void theComboBoxesHoldTheirPresetsWithNoneSelected() {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QString, first);
        const auto* box = qobject_cast<ui::ComboBox*>(control("Form1", name));
        // The cast gives null when the control is of another class. QVERIFY leaves the slot then,
        // so the calls below do not go through a null pointer.
        QVERIFY(box);
        QVERIFY(box->isEditable());
        QCOMPARE(box->count(), count);
        QCOMPARE(box->itemText(0), first);
        // An index of -1 means no selection. It goes together with the default text in the edit
        // field, which was set as text and not by choosing an item.
        QCOMPARE(box->itemIndex(), -1);
    }

    void spinnersStartAtTheirEditsWithinTheirRanges_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("enabled");
        // The range covers the ten digit columns 0 to 9 of the board.
        QTest::newRow("UpDown1") << "UpDown1" << 0 << 9 << 8 << true;
        QTest::newRow("UpDown2") << "UpDown2" << 0 << 9 << 9 << true;
        QTest::newRow("UpDown3") << "UpDown3" << 1 << 31 << presets::DefaultDay << true;
        QTest::newRow("UpDown4") << "UpDown4" << 1 << 12 << presets::DefaultMonth << true;
        QTest::newRow("UpDown5") << "UpDown5" << 0 << 2030 << presets::DefaultYear << true;
        // A range of 10 to 25 admits two-digit numbers only, which agrees with the caption
        // "Zweistellige Agentenkennzahl" of the output side.
        QTest::newRow("UpDown6") << "UpDown6" << 10 << 25 << presets::DefaultAgentNumber << true;
    }
    void spinnersStartAtTheirEditsWithinTheirRanges() {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, position);
        QFETCH(bool, enabled);
        const auto* spinner = qobject_cast<ui::SpinButton*>(control("Form1", name));
        QVERIFY(spinner);
        QCOMPARE(spinner->minimum(), minimum);
        QCOMPARE(spinner->maximum(), maximum);
        QCOMPARE(spinner->position(), position);
        QCOMPARE(spinner->isEnabled(), enabled);
    }

    void bitButtonsHaveTheirKindsAndGlyphs_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        const auto row = [](const char* window, const char* name, ui::ButtonKind kind) {
            // The kind goes into the table as an int, so the column type needs nothing known about
            // the enumeration; the comparison casts the button's own kind in the same way.
            QTest::addRow("%s.%s", window, name) << window << name << static_cast<int>(kind);
        };
        row("Form1", "BitBtn2", ui::ButtonKind::OK);
        row("Form1", "BitBtn4", ui::ButtonKind::OK);
        row("Form1", "BitBtn5", ui::ButtonKind::Cancel);
        row("Form1", "BitBtn3", ui::ButtonKind::Retry);
        row("Form1", "BitBtn1", ui::ButtonKind::Close);
        row("Form1", "BitBtn6", ui::ButtonKind::All);
        row("Form1", "BitBtn7", ui::ButtonKind::All);
        row("Form1", "BitBtn8", ui::ButtonKind::OK);
        row("Form2", "BitBtn1", ui::ButtonKind::Close);
        row("Form2", "BitBtn2", ui::ButtonKind::All);
        row("Form2", "BitBtn3", ui::ButtonKind::OK);
        row("Form2", "BitBtn4", ui::ButtonKind::OK);
        row("Form2", "BitBtn5", ui::ButtonKind::OK);
        row("Form2", "BitBtn6", ui::ButtonKind::OK);
    }
    void bitButtonsHaveTheirKindsAndGlyphs() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(int, kind);
        const auto* button = qobject_cast<ui::BitButton*>(control(window, name));
        QVERIFY(button);
        QCOMPARE(static_cast<int>(button->kind()), kind);
        QVERIFY(!button->icon().isNull());
        // The greyed twin differs from the glyph itself.
        const QImage normal = button->icon().pixmap(18, QIcon::Normal).toImage();
        // Both images are requested at the same size, so a difference between them comes from the
        // picture and not from scaling.
        const QImage greyed = button->icon().pixmap(18, QIcon::Disabled).toImage();
        QVERIFY(normal != greyed);
    }

    void theRadioGroupStartsOnTheDirectOrder() {
        // Item 1 carries the caption "Restalphabet Keyword direkt eintragen", and panel 13 of the
        // status bar starts with "direkt". The three belong together: another start choice has to
        // change the status text as well.
        QCOMPARE(Form1->RadioGroup1->itemIndex(), 1);
        QVERIFY(!Form1->CheckBox1->isChecked());
    }

    void controlsHaveTheirFontsAndColours_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("color");
        // Splits the style into two columns by masking its bits: Bold | Italic gives true and
        // true, Bold alone true and false, and 0 a regular font. The colour is stored as a QColor
        // because QCOMPARE wants the same type on both sides and a palette returns QColor.
        const auto row = [](const char* window, const char* name, const char* face, int pixels,
                            unsigned style, QRgb color) {
            QTest::addRow("%s.%s", window, name)
                << window << name << face << pixels << ((style & ui::Bold) != 0)
                << ((style & ui::Italic) != 0) << QColor(color);
        };
        using ui::Bold;
        using ui::Italic;
        using ui::pixelsOfPoints;
        // Sizes in f1 rows are points and are converted here, whereas f2 below takes pixels and
        // passes them on. The 8 in a row of the main window and the 11 in a row of the
        // transposition window are therefore in different units; a row moved between the two must
        // be converted.
        const auto f1 = [&](const char* name, const char* face, int points, unsigned style,
                            QRgb color) {
            row("Form1", name, face, pixelsOfPoints(points), style, color);
        };
        const char* times = "Times New Roman";
        const char* courier = "Courier New";
        const char* sans = "MS Sans Serif";
        f1("StaticText1", times, 16, Bold | Italic, ui::clMaroon);
        f1("StaticText3", sans, 8, 0, ui::clGreen);
        f1("StaticText9", sans, 8, 0, ui::clRed);
        f1("Memo1", courier, 14, Bold, ui::clYellow);
        f1("Edit1", courier, 14, Bold, ui::clWindowText);
        f1("Edit2", courier, 12, Bold, ui::clWindowText);
        f1("Edit3", courier, 12, Bold, ui::clWindowText);
        f1("CheckBox1", times, 8, Bold | Italic, ui::clRed);
        f1("ComboBox2", courier, 10, Bold, ui::clWindowText);
        f1("Label2", times, 10, Bold | Italic, ui::clGreen);
        f1("StaticText4", times, 12, Bold, ui::clRed);
        f1("ComboBox1", courier, 14, Bold, ui::clWindowText);
        f1("Label1", times, 10, Bold, ui::clGreen);
        f1("Edit7", courier, 10, Bold, ui::clWindowText);
        f1("Edit8", courier, 10, Bold, ui::clWindowText);
        f1("Edit9", courier, 10, Bold, ui::clWindowText);
        f1("Label7", courier, 10, Bold, ui::clGreen);
        f1("ComboBox3", sans, 8, 0, ui::clWindowText);
        f1("Edit4", courier, 14, Bold, ui::clWindowText);
        f1("Memo3", courier, 12, Bold, ui::clMaroon);
        f1("StaticText19", sans, 8, 0, ui::clGreen);
        f1("StaticText15", sans, 8, 0, ui::clGreen);
        f1("StaticText20", sans, 8, 0, ui::clRed);
        f1("Edit6", courier, 8, 0, ui::clWindowText);
        f1("StaticText21", sans, 8, 0, ui::clRed);
        f1("Memo2", courier, 14, Bold, ui::clRed);
        f1("StaticText28", courier, 10, Bold, ui::clGreen);
        f1("Memo4", courier, 10, Bold, ui::clWindowText);
        f1("Label3", courier, 14, Bold, ui::clGreen);
        f1("Label4", courier, 14, Bold, ui::clMaroon);
        f1("Label5", courier, 14, Bold, ui::clMaroon);
        f1("StaticText26", sans, 8, 0, ui::clRed);
        f1("Label6", courier, 8, Bold, ui::clRed);
        f1("StaticText27", sans, 8, 0, ui::clRed);
        f1("Label8", courier, 8, Bold, ui::clRed);
        f1("BitBtn2", sans, 8, 0, ui::clWindowText);

        const auto f2 = [&](const char* name, const char* face, int pixels, unsigned style,
                            QRgb color) { row("Form2", name, face, pixels, style, color); };
        f2("Edit1", courier, 13, Bold, ui::clWindowText);
        f2("Edit2", courier, 13, Bold, ui::clWindowText);
        f2("Edit3", courier, 13, Bold, ui::clWindowText);
        f2("Memo1", courier, 13, Bold, ui::clWindowText);
        f2("Memo2", courier, 16, Bold, ui::clYellow);
        f2("Memo3", courier, 16, Bold, ui::clYellow);
        f2("Edit4", courier, 16, Bold, ui::clWindowText);
        f2("StaticText4", sans, 11, Bold, ui::clRed);
        f2("StaticText1", sans, 11, 0, ui::clWindowText);
        f2("Label1", sans, 11, Bold, ui::clGreen);
        f2("Label2", sans, 11, Bold, ui::clGreen);
        f2("Label3", sans, 11, Bold, ui::clRed);
        f2("Label4", sans, 11, Bold, ui::clGreen);
        f2("Label5", sans, 11, Bold, ui::clGreen);
        f2("Label6", sans, 11, Bold, ui::clGreen);

        // This calls row directly, which expects pixels, so the conversion from points is written
        // out.
        row("Form4", "StaticText1", times, pixelsOfPoints(14), Bold | Italic, ui::clMaroon);
    }
    void controlsHaveTheirFontsAndColours() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, face);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, color);
        const QWidget* widget = control(window, name);
        QCOMPARE(widget->font().family(), face);
        QCOMPARE(widget->font().pixelSize(), pixels);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().italic(), italic);
        // Qt draws the content of edits, memos and combo boxes in the palette's Text colour and
        // the captions of labels and check boxes in WindowText. The expected colour has to be
        // looked up under the role that the class uses; BitBtn2 is looked up under WindowText too.
        const bool textBox = qobject_cast<const QLineEdit*>(widget) ||
                             qobject_cast<const QPlainTextEdit*>(widget) ||
                             qobject_cast<const QComboBox*>(widget);
        // The Active group is named because some of these boxes, Edit1 and Edit2 among them, start
        // disabled. Without it the lookup would go by the widget's current state and return the
        // greyed colour instead of the designed one.
        QCOMPARE(widget->palette().color(QPalette::Active,
                                         textBox ? QPalette::Text : QPalette::WindowText),
                 color);
    }

    void memosHaveTheirBackgroundsAndScrollBars_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<Qt::ScrollBarPolicy>("scrollBar");
        const auto on = Qt::ScrollBarAlwaysOn;
        QTest::newRow("Form1.Memo1") << "Form1"
                                     << "Memo1" << QColor(ui::clNavy) << on;
        QTest::newRow("Form1.Memo2") << "Form1"
                                     << "Memo2" << QColor(ui::clSkyBlue) << on;
        // Memo3 is the one memo in this table without a permanent scroll bar; the other five show
        // theirs even when the text fits.
        QTest::newRow("Form1.Memo3") << "Form1"
                                     << "Memo3" << QColor(ui::clYellow) << Qt::ScrollBarAlwaysOff;
        QTest::newRow("Form1.Memo4") << "Form1"
                                     << "Memo4" << QColor(ui::clWhite) << on;
        QTest::newRow("Form2.Memo2") << "Form2"
                                     << "Memo2" << QColor(ui::clBlack) << on;
        QTest::newRow("Form2.Memo3") << "Form2"
                                     << "Memo3" << QColor(ui::clMaroon) << on;
    }
    void memosHaveTheirBackgroundsAndScrollBars() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QColor, background);
        QFETCH(Qt::ScrollBarPolicy, scrollBar);
        const auto* memo = qobject_cast<const QPlainTextEdit*>(control(window, name));
        QVERIFY(memo);
        // Base is the role a text box fills its background with. The text colour on it is checked
        // in the table of fonts: Memo1 of Form1, for instance, is yellow on navy.
        QCOMPARE(memo->palette().color(QPalette::Active, QPalette::Base), background);
        QCOMPARE(memo->verticalScrollBarPolicy(), scrollBar);
    }

    void theGroupBoxesLieWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds"); // in the window's client area
        QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 1425, 865);
        // The three panels stack from the top: Panel1 covers 865 pixels, Panel2 starts 2 pixels
        // below it at 867, and Panel3 starts at 867 + 30 = 897, directly under Panel2. A changed
        // height moves the panels below it.
        QTest::newRow("Panel2") << "Panel2" << QRect(0, 867, 1425, 30);
        QTest::newRow("Panel3") << "Panel3" << QRect(0, 897, 1425, 56);
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(8, 40, 801, 385);
        QTest::newRow("GroupBox4") << "GroupBox4" << QRect(8, 432, 801, 433);
        QTest::newRow("GroupBox3") << "GroupBox3" << QRect(816, 0, 545, 553);
        QTest::newRow("GroupBox2") << "GroupBox2" << QRect(816, 568, 601, 297);
        QTest::newRow("GroupBox5") << "GroupBox5" << QRect(16, 480, 249, 217);
        QTest::newRow("GroupBox9") << "GroupBox9" << QRect(272, 512, 529, 185);
        QTest::newRow("GroupBox7") << "GroupBox7" << QRect(16, 696, 513, 153);
        QTest::newRow("GroupBox8") << "GroupBox8" << QRect(536, 704, 265, 153);
        QTest::newRow("GroupBox10") << "GroupBox10" << QRect(824, 592, 257, 185);
        QTest::newRow("Memo1") << "Memo1" << QRect(16, 56, 785, 281);
    }
    void theGroupBoxesLieWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        // Going through inWindow() keeps the rows valid when a control is moved to another parent
        // but stays at the same place, and also when the height of the menu bar changes.
        QCOMPARE(inWindow(control("Form1", name)), bounds);
    }

    void groupBoxTenHasItsCaptionInRed() {
        QCOMPARE(Form1->GroupBox10->palette().color(QPalette::WindowText), QColor(ui::clRed));
    }

    void controlsHaveTheirDesignedSizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size"); // a height of 0: only the width is designed
        QTest::newRow("ComboBox1") << "ComboBox1" << QSize(297, 0);
        QTest::newRow("Edit9") << "Edit9" << QSize(41, 0);
        QTest::newRow("ComboBox3") << "ComboBox3" << QSize(529, 0);
        QTest::newRow("Edit4") << "Edit4" << QSize(121, 0);
        QTest::newRow("Memo3") << "Memo3" << QSize(121, 73);
        QTest::newRow("Edit6") << "Edit6" << QSize(105, 0);
        QTest::newRow("Memo2") << "Memo2" << QSize(297, 73);
        QTest::newRow("Memo4") << "Memo4" << QSize(233, 121);
    }
    void controlsHaveTheirDesignedSizes() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QWidget* widget = control("Form1", name);
        QCOMPARE(widget->width(), size.width());
        if (size.height() > 0)
            QCOMPARE(widget->height(), size.height());
    }

    // The rows of controls read left to right without overlapping, in window coordinates,
    // whether a control lies on its group box or on the window itself.
    void rowsOfControlsStandInTheirOrder_data() {
        QTest::addColumn<QStringList>("names");
        // The names are listed from left to right as they appear, and each is compared with its
        // right-hand neighbour. A control inserted into a row has to be entered at its position in
        // the list.
        QTest::newRow("title strip") << QStringList{"StaticText1", "StaticText2", "StaticText3",
                                                    "StaticText10", "StaticText9"};
        QTest::newRow("input, upper row")
            << QStringList{"BitBtn2", "BitBtn4", "StaticText5", "Edit2", "UpDown1", "CheckBox1"};
        QTest::newRow("input, lower row") << QStringList{
            "BitBtn5",   "StaticText6",  "Edit1",  "StaticText8", "Edit3",   "UpDown2",
            "ComboBox2", "StaticText12", "Label2", "Edit5",       "UpDown6", "StaticText16"};
        QTest::newRow("control, top row") << QStringList{
            "StaticText4", "ComboBox1", "StaticText7", "Label1",  "Edit7",       "UpDown3",
            "Edit8",       "UpDown4",   "Edit9",       "UpDown5", "StaticText14"};
        QTest::newRow("console, first row") << QStringList{"BitBtn3", "BitBtn1"};
        QTest::newRow("console, third row") << QStringList{"Button1", "Button2"};
        QTest::newRow("output, lengths")
            << QStringList{"StaticText23", "Label4", "StaticText24", "Label5"};
        QTest::newRow("output, first key") << QStringList{"StaticText26", "Label6"};
        QTest::newRow("output, second key") << QStringList{"StaticText27", "Label8"};
        QTest::newRow("practice mode")
            << QStringList{"CheckBox2", "BitBtn10", "BitBtn11", "Label10"};
    }
    void rowsOfControlsStandInTheirOrder() {
        QFETCH(QStringList, names);
        for (qsizetype i = 1; i < names.size(); ++i) {
            const QRect left = inWindow(control("Form1", names[i - 1]));
            const QRect right = inWindow(control("Form1", names[i]));
            // right() is the last pixel inside a rectangle, so controls that merely touch pass:
            // one at x 10 with a width of 20 ends at 29, and its neighbour may start at 30.
            // Checking neighbours is enough, because each control then ends before the next begins
            // and the order carries through the row. Vertical positions play no part.
            QVERIFY2(left.right() < right.left(),
                     qPrintable(names[i - 1] + QStringLiteral(" overlaps ") + names[i]));
        }
    }

    void someControlsLieOnTheWindowItself() {
        // These controls must have the window as their direct parent, although some of them stand
        // next to controls that lie on a group box. A position set for one of them therefore
        // counts from the window and not from a box.
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 Form1->StaticText8, Form1->Edit3, Form1->UpDown2, Form1->StaticText27,
                 Form1->StaticText10, Form1->StaticText9})
            QCOMPARE(widget->parentWidget(), static_cast<QWidget*>(Form1));
        // The second blank position lies directly below the first, the second key's
        // caption one line below the first key's.
        QCOMPARE(inWindow(Form1->Edit3).left(), inWindow(Form1->Edit2).left());
        // bottom() is the last pixel row inside the rectangle, so a top greater than it means that
        // the two boxes share no row.
        QVERIFY(inWindow(Form1->Edit3).top() > inWindow(Form1->Edit2).bottom());
        QCOMPARE(inWindow(Form1->UpDown2).left(), inWindow(Form1->UpDown1).left());
        QVERIFY(inWindow(Form1->StaticText27).top() > inWindow(Form1->StaticText26).bottom());
        QVERIFY(inWindow(Form1->Label8).top() > inWindow(Form1->Label6).bottom());
        // Label7 stands under its caption.
        QVERIFY(inWindow(Form1->Label7).top() > inWindow(Form1->StaticText14).bottom());
    }

    // Every control of the window lies inside the control that carries it.
    void controlsLieInsideTheirParents_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Form1") << "Form1";
        QTest::newRow("Form4") << "Form4";
    }
    void controlsLieInsideTheirParents() {
        QFETCH(QString, window);
        ui::Form* form = formNamed(window);
        form->show(); // lays out the spinners' arrows
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (const QWidget* widget : namedControls(form)) {
            // A widget's geometry() is given in its parent's coordinates and the parent's rect()
            // starts at (0, 0), so the two can be compared directly. A control that reaches
            // exactly to the edge still counts as inside.
            const QRect parent = widget->parentWidget()->rect();
            QVERIFY2(parent.contains(widget->geometry()),
                     qPrintable(widget->objectName() + QStringLiteral(" leaves ") +
                                widget->parentWidget()->objectName()));
        }
    }

    void theStatusBarHasSeventeenPanels_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        // The order of the entries is the order of the panels. A caption at an even index is
        // followed by its value: 12 "Restalphabet:" and 13 "direkt", 14 "Agenten-Nummer:" and 15
        // the number. The last panel, 16, is blank. The widths add up to 1190 pixels, which leaves
        // room within the 1425 of the panels above.
        const std::pair<QString, int> panels[] = {
            {QStringLiteral("Eingabe-Texlänge:"), 105},
            {{}, 50},
            {"Historisches Datum:", 120},
            {{}, 50},
            {"Zufallszahl:", 70},
            {{}, 50},
            {"Keyword:", 60},
            {{}, 100},
            {"1. Fehlstelle:", 80},
            {{}, 50},
            {"2. Fehlstelle:", 80},
            {"???", 50},
            {"Restalphabet:", 80},
            {"direkt", 50},
            {"Agenten-Nummer:", 115},
            {QString::number(presets::DefaultAgentNumber), 30},
            {{}, 50},
        };
        // The running index becomes both the row's tag and the panel number that is looked up, so
        // inserting a panel renumbers those after it without further edits.
        int index = 0;
        for (const auto& [text, width] : panels) {
            QTest::addRow("panel %d", index) << index << text << width;
            ++index;
        }
    }
    void theStatusBarHasSeventeenPanels() {
        QFETCH(int, panel);
        QFETCH(QString, text);
        QFETCH(int, width);
        // The count comes first: with fewer panels the slot ends here, before a panel number
        // beyond the end is used.
        QCOMPARE(Form1->StatusBar1->panelCount(), 17);
        QCOMPARE(Form1->StatusBar1->panelText(panel), text);
        QCOMPARE(Form1->StatusBar1->panelWidth(panel), width);
        // The whole list and the single lookup must agree on the same panel.
        QCOMPARE(Form1->StatusBar1->panelTexts().at(panel), text);
    }

    void theStatusBarFollowsTheBottomEdgeAndNothingElseMoves() {
        // Both rectangles are taken before the window is resized and serve as the reference for
        // the comparison at the end.
        const QRect memo = inWindow(Form1->Memo1);
        const QRect panel = inWindow(Form1->Panel1);
        QCOMPARE(Form1->StatusBar1->height(), 19);
        // The bar is placed in the window's coordinates and the window's rect() starts at 0, so
        // equal bottoms mean that the bar ends on the last pixel row. Up to this point the window
        // has not been shown, so the bar must already be in place by then.
        QCOMPARE(Form1->StatusBar1->geometry().bottom(), Form1->rect().bottom());
        QCOMPARE(Form1->StatusBar1->width(), Form1->width());
        QVERIFY(Form1->StatusBar1->y() >= panel.bottom());

        // A hidden widget gets its resize event only when it is next shown. Showing the window
        // first makes the following resize take effect at once, so the bar's new place can be read
        // on the next line.
        Form1->show();
        // Width and height change by different amounts, so following the bottom edge and
        // stretching to the full width are tested separately.
        Form1->resize(Form1->width() + 100, Form1->height() + 60);
        QCOMPARE(Form1->StatusBar1->geometry().bottom(), Form1->rect().bottom());
        QCOMPARE(Form1->StatusBar1->width(), Form1->width());
        QCOMPARE(inWindow(Form1->Memo1), memo);
        QCOMPARE(inWindow(Form1->Panel1), panel);
    }

    void theInformationWindowHoldsItsTitle() {
        // The rectangle is relative to the parent. Together with the next line, which requires
        // that parent to be the form, it fixes the title's place in the client area.
        QCOMPARE(Form4->StaticText1->geometry(), QRect(24, 16, 471, 26));
        QCOMPARE(Form4->StaticText1->parentWidget(), static_cast<QWidget*>(Form4));
    }

    void theTranspositionWindowsControlsLieWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        // Unlike the table for the main window, these rectangles are relative to the parent named
        // in the row. Memo2 at (8, 16) lies in GroupBox4 at (8, 328), that in GroupBox2 at (880,
        // 16), and that in Panel1 at (8, 8), which puts it at x 904 and y 368 in the window.
        QTest::addColumn<QRect>("bounds"); // an empty size: a label that sizes itself
        const auto row = [](const char* name, const char* parent, QRect bounds) {
            QTest::newRow(name) << name << parent << bounds;
        };
        row("Panel1", "Form2", {8, 8, 1369, 929});
        row("GroupBox1", "Panel1", {16, 16, 857, 905});
        row("GroupBox2", "Panel1", {880, 16, 473, 905});
        row("BitBtn2", "GroupBox2", {8, 24, 209, 25});
        row("Edit1", "GroupBox2", {8, 56, 209, 24});
        row("Edit2", "GroupBox2", {8, 88, 209, 24});
        row("BitBtn3", "GroupBox2", {8, 120, 209, 25});
        row("StaticText3", "GroupBox2", {8, 152, 0, 0});
        row("Memo1", "GroupBox2", {8, 168, 209, 153});
        row("GroupBox4", "GroupBox2", {8, 328, 457, 153});
        row("Memo2", "GroupBox4", {8, 16, 425, 129});
        row("Edit4", "GroupBox2", {8, 496, 121, 26});
        // The box ends at 536 + 186 = 722, which leaves 6 pixels to the buttons at 728 and 8 to
        // the check box at 730. Making it higher would push it into them.
        row("GroupBox3", "GroupBox2", {8, 536, 449, 186});
        row("Memo3", "GroupBox3", {8, 16, 433, 89});
        // Practice mode and the explanation between "Encription-Code" and the bottom buttons
        row("CheckBox1", "GroupBox2", {8, 730, 209, 20});
        row("BitBtn8", "GroupBox2", {232, 728, 105, 25});
        row("BitBtn9", "GroupBox2", {342, 728, 115, 25});
        row("BitBtn10", "GroupBox2", {232, 756, 105, 25});
        row("Label9", "GroupBox2", {8, 786, 449, 30});
        row("Label10", "GroupBox2", {8, 820, 449, 48});
        row("BitBtn1", "GroupBox2", {8, 872, 209, 25});
        row("Edit3", "GroupBox2", {232, 24, 225, 24});
        row("StaticText4", "GroupBox2", {232, 56, 0, 0});
        row("StaticText1", "GroupBox2", {232, 72, 0, 0});
        row("Label1", "GroupBox2", {440, 72, 0, 0});
        row("StaticText2", "GroupBox2", {232, 96, 0, 0});
        row("Label2", "GroupBox2", {440, 96, 0, 0});
        row("StaticText6", "GroupBox2", {232, 120, 0, 0});
        row("Label4", "GroupBox2", {440, 120, 0, 0});
        // The labels are not all on one left edge: this one starts at 224 and StaticText5 at 248,
        // while StaticText1, StaticText2, StaticText6 and StaticText8 start at 232. The numbers
        // are to be taken as they stand, not evened out.
        row("StaticText7", "GroupBox2", {224, 144, 0, 0});
        row("Label5", "GroupBox2", {440, 144, 0, 0});
        row("StaticText5", "GroupBox2", {248, 184, 0, 0});
        row("Label3", "GroupBox2", {440, 184, 0, 0});
        row("BitBtn4", "GroupBox2", {232, 208, 225, 25});
        row("BitBtn6", "GroupBox2", {232, 240, 225, 25});
        row("BitBtn5", "GroupBox2", {232, 272, 225, 25});
        row("StaticText8", "GroupBox2", {232, 304, 0, 0});
        row("Label6", "GroupBox2", {440, 304, 0, 0});
    }
    void theTranspositionWindowsControlsLieWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, bounds);
        const QWidget* widget = control("Form2", name);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        // A rectangle with a width or height of 0 counts as empty. For such rows only the position
        // is compared, because the size of the label depends on its text and on the font that is
        // installed.
        if (bounds.isEmpty())
            QCOMPARE(widget->pos(), bounds.topLeft());
        else
            QCOMPARE(widget->geometry(), bounds);
    }

    void theTranspositionWindowTabsThroughItsControlBoxInOrder() {
        // The order does not follow the positions on the screen: BitBtn1, the lowest button of the
        // box, comes first, and Memo3 is reached before Memo2, which lies above it. It therefore
        // has to be set explicitly in the window.
        const QList<QWidget*> expected{
            Form2->BitBtn1, Form2->BitBtn2, Form2->Edit1,   Form2->Edit2, Form2->BitBtn3,
            Form2->Memo1,   Form2->BitBtn4, Form2->BitBtn5, Form2->Edit3, Form2->BitBtn6,
            Form2->Memo3,   Form2->Memo2,   Form2->Edit4};
        // Tab passes over disabled widgets, and these four steps start disabled. Without enabling
        // them they would be absent from the visited list. BitBtn7 stays disabled and so is not
        // among the expected stops.
        for (auto* step : {Form2->BitBtn3, Form2->BitBtn4, Form2->BitBtn5, Form2->BitBtn6})
            step->setEnabled(true);
        Form2->show();
        // Keyboard focus exists only in the active window. Before that focusWidget() may be null,
        // and both the comparison and the key clicks below depend on it.
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        Form2->BitBtn1->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form2->BitBtn1));
        QList<QWidget*> visited{QApplication::focusWidget()};
        // The starting button is already in the list, so 12 presses of Tab visit the 13 expected
        // controls. What follows after Edit4 is not walked through.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            // The key goes to whichever widget has the focus at that moment, so the walk depends
            // on each control passing Tab on. A memo that took the key as text would keep the
            // focus and appear twice in the list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, expected);
    }
};

// Supplies main(), which creates the QApplication that widgets need, then the test object, and
// runs its slots. The .moc file included after it holds the code that Q_OBJECT declares; because
// the class is defined in a source file and not in a header, that include has to come after the
// class.
QTEST_MAIN(WindowsTest)
#include "test_windows.moc"
