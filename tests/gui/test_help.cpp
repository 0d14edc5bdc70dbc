// What the windows explain: the tooltips of the stages, the boards, the keys and
// the code cells, and the help page that F1 opens with its worked examples.
#include "gui_support.h"

#include "cipher/blank_positions.h"

#include "cipher/decoding.h"
#include "cipher/normalise.h"
#include "cipher/pipeline.h"
#include "cipher/ranking.h"
#include "main_window/presets.h"
#include "platform/controls/ansi.h"
#include "platform/controls/help.h"
#include "runtime/translate.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHelpEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>

using namespace testing;

namespace {

// The stage buttons and every cell board of a window.
QList<QWidget*> explainedControls(const QString& name) {
    QList<QWidget*> controls;
    if (name == "Form1")
        controls = {Form1->BitBtn2, Form1->BitBtn6, Form1->Button1, Form1->Button2,
                    Form1->BitBtn7, Form1->BitBtn4, Form1->BitBtn8, Form1->BitBtn9};
    else if (name == "Form2")
        controls = {Form2->BitBtn2, Form2->BitBtn3, Form2->BitBtn4,
                    Form2->BitBtn5, Form2->BitBtn6, Form2->BitBtn7};
    else if (name == "Form3")
        controls = {Form3->BitBtn2, Form3->BitBtn3, Form3->BitBtn4,
                    Form3->BitBtn5, Form3->BitBtn6, Form3->BitBtn7};
    for (ui::CellBoard* board : formNamed(name)->findChildren<ui::CellBoard*>())
        controls << board;
    return controls;
}

// Where a key press goes: the focused control, or the window itself when none of
// its controls takes the focus (the blank window holds only captions and cells).
QWidget* keyTarget(ui::Form* form) {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused : form;
}

// A window of three stage buttons A, B and C; a click enables the buttons its
// handler names, like a stage that unlocks its successor.
struct StageFixture {
    ui::Form form{"Stages", "Stages", {100, 100, 400, 200}};
    QPushButton* buttons[3]{};
    QPushButton* other = new QPushButton("other", &form);

    StageFixture(const QString& enabledAfterClick) {
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new QPushButton(QString(QChar('A' + i)), &form);
            buttons[i]->setObjectName(QString(QChar('A' + i)));
            buttons[i]->move(10 + 60 * i, 10);
            QObject::connect(buttons[i], &QPushButton::clicked, &form, [this, enabledAfterClick] {
                for (QPushButton* button : buttons)
                    button->setEnabled(enabledAfterClick.contains(button->objectName()));
            });
        }
        form.setStageButtons({buttons[0], buttons[1], buttons[2]});
    }
};

// Hovers the mouse over a cell of the board, as the window gets it (the board lets
// the mouse through to its group box); returns the tooltip shown.
QString hover(ui::Form* form, const ui::CellBoard* cells, int slot) {
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return QStringLiteral("(not shown)");
    const QPoint inWindow = cells->mapTo(form, cells->cellArea(slot).center());
    if (form->childAt(inWindow) == cells)
        return QStringLiteral("(the board takes the mouse)");
    return toolTipAt(form, inWindow);
}

// A help page as the dialog shows it, as plain text.
// What a page's structure and worked values are: its headings and, in the order
// they stand, the numbers of its bold values (a key's name such as F1 is none).
struct PageOutline {
    qsizetype headings = 0;
    QStringList boldNumbers;
};

PageOutline outlineOf(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    PageOutline outline;
    outline.headings = html.count(QStringLiteral("<h3>"));
    static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression digits(QStringLiteral("\\b[0-9]+\\b"));
    for (const auto& value : bold.globalMatch(html))
        for (const auto& number : digits.globalMatch(value.captured(1)))
            outline.boldNumbers << number.captured();
    return outline;
}

QString pageText(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument page;
    page.setHtml(QString::fromUtf8(file.readAll()));
    return page.toPlainText().simplified();
}

QString q(const std::string& text) {
    return ui::fromAnsi(text);
}

QString joined(const std::vector<int>& numbers) {
    QStringList texts;
    for (const int n : numbers)
        texts << QString::number(n);
    return texts.join(' ');
}

// The key material the main window starts with, and the example text of the pages.
cipher::KeyMaterial startMaterial() {
    cipher::KeyMaterial key;
    key.keyword = std::string(presets::DefaultKeyword);
    key.phrase = std::string(presets::DefaultKeyPhrase);
    key.date = cipher::dateDigits(presets::DefaultDay, presets::DefaultMonth, presets::DefaultYear);
    key.random = std::string(presets::DefaultRandomNumber);
    key.agent = std::to_string(presets::DefaultAgentNumber);
    return key;
}
const std::string ExampleText = "Treffen um 9 Uhr.";

} // namespace

class HelpTest : public support::WindowTest {
    Q_OBJECT

private slots:
    static void windows_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("main window") << "Form1";
        QTest::newRow("transposition window") << "Form2";
        QTest::newRow("decoding window") << "Form3";
        QTest::newRow("blank window") << "Form4";
    }

    // F1 opens the window's own page in the interface's language, rich text in a
    // scrolling view, with the key table in that language at its end; a second F1
    // brings back the same dialog.
    void f1OpensTheWindowsHelp_data() {
        QTest::addColumn<i18n::Language>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("firstStep");
        const auto row = [](i18n::Language language, const char* name, const char* heading,
                            const char* firstStep) {
            QTest::addRow("%s, %s", name,
                          language == i18n::Language::German ? "Deutsch" : "English")
                << language << QString::fromLatin1(name) << QString::fromUtf8(heading)
                << QString::fromUtf8(firstStep);
        };
        using enum i18n::Language;
        row(German, "Form1", "Hilfe: DER VIC-Code – Encoding", "Eingabetext bereinigen");
        row(German, "Form2", "Hilfe: Transpositions-Tabellen", "Transpositions-Keys abholen");
        row(German, "Form3", "Hilfe: DER VIC-Code – Decoding", "Kenngruppe herauslösen");
        row(German, "Form4", "Hilfe: Berechnung der Fehlstellen",
            "Fehlstellen automatisch berechnen");
        row(English, "Form1", "Help: The VIC Cipher – Encoding", "Clean the input text");
        row(English, "Form2", "Help: Transposition tables", "Fetch transposition keys");
        row(English, "Form3", "Help: The VIC Cipher – Decoding", "Take out the indicator group");
        row(English, "Form4", "Help: Calculation of the blank positions",
            "Compute blanks automatically");
    }
    void f1OpensTheWindowsHelp() {
        QFETCH(i18n::Language, language);
        QFETCH(QString, name);
        QFETCH(QString, heading);
        QFETCH(QString, firstStep);
        windows.reset();
        const i18n::LanguageScope shown(language); // the windows built in it, as at start-up
        windows = std::make_unique<support::WindowHarness>();
        ui::Form* form = formNamed(name);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QVERIFY(ui::helpDialog(*form) == nullptr);

        QTest::keyClick(keyTarget(form), Qt::Key_F1);
        QWidget* dialog = ui::helpDialog(*form);
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->objectName(), QStringLiteral("HelpDialog"));
        const auto* page = dialog->findChild<QTextBrowser*>();
        QVERIFY(page != nullptr);
        const QString text = page->toPlainText();
        QVERIFY2(text.startsWith(heading), qPrintable(text.left(80)));
        QVERIFY(text.contains(firstStep));
        const QString germanKeys = QStringLiteral("Alle Tasten des Programms");
        const QString englishKeys = QStringLiteral("All keys of the program");
        const bool inGerman = language == i18n::Language::German;
        QVERIFY(text.contains(inGerman ? germanKeys : englishKeys));
        QVERIFY(!text.contains(inGerman ? englishKeys : germanKeys));
        QVERIFY(page->toHtml().contains("font-weight")); // rich text, not the markup as text
        dialog->resize(400, 200);                        // a small dialog scrolls its page
        QTRY_VERIFY(page->verticalScrollBar()->maximum() > 0);

        dialog->hide();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(keyTarget(form), Qt::Key_F1);
        QCOMPARE(ui::helpDialog(*form), dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(form->findChildren<QDialog*>().size(), qsizetype{1});
        windows.reset(); // before the language goes back
    }

    // Each window's page tells how a value is chosen and explained, and what "Tipp" does.
    void everyPageExplainsChoosingAValueAndTheHint() {
        for (const char* page :
             {":/help/Unit1Help.html", ":/help/Unit2Help.html", ":/help/Unit3Help.html"}) {
            const QString text = pageText(QString::fromLatin1(page));
            for (const char* told : {"Wie ein Wert entsteht", "Erklärungszeile", "Pfeiltasten",
                                     "Tipp", "als gezeigt, nicht als gelöst"})
                QVERIFY2(text.contains(QString::fromUtf8(told)), page);
        }
    }

    // Every worked example of the help pages is what the engine computes from it, so
    // that a learner who recomputes a step by hand finds the program's rule.
    void theExamplesAreWhatTheProgramComputes_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("example");
        const cipher::KeyMaterial key = startMaterial();
        const auto encryption = cipher::encrypt(ExampleText, key);
        QVERIFY(encryption);
        const cipher::KeySchedule& s = encryption->schedule;
        const cipher::Checkerboard& board = encryption->board;
        const auto code = [&board](const char* character) {
            return q(cipher::encodeCharacter(character, board)->digits);
        };
        const QString stop = code(".");
        const char firstBlank = static_cast<char>('0' + board.firstBlank);

        const QString main = QStringLiteral(":/help/Unit1Help.html");
        const auto mainRow = [&main](const char* name, const QString& example) {
            QTest::newRow(name) << main << example;
        };
        mainRow("ranks", QStringLiteral("Beispiel: ") + q(s.firstHalf));
        mainRow("ranks in place", QStringLiteral("An ihren Plätzen gelesen: ") + q(s.firstOrder));
        mainRow("cleaning", QStringLiteral("„Treffen um 9 Uhr, Brücke 2.“ wird ") +
                                q(cipher::NormaliseText(ansi("Treffen um 9 Uhr, Brücke 2."),
                                                        cipher::NormaliseVariant::Input)));
        mainRow("two digits", QStringLiteral("19 wird ") +
                                  q(cipher::NormaliseText("19", cipher::NormaliseVariant::Input)));
        mainRow("date", QStringLiteral("4, 8, 1957, also ") + q(key.date));
        mainRow("published date",
                QStringLiteral("Tag 7, Monat 4, Jahr 1776 eingestellt, das ergibt "
                               "ebenfalls ") +
                    q(cipher::dateDigits(7, 4, 1776)));
        mainRow("difference",
                q(key.random) + " − " + q(key.date.substr(0, 5)) + " = " + q(s.difference));
        mainRow("chain addition",
                QStringLiteral("Die erweiterte Differenz lautet ") + q(s.extension));
        mainRow("halves",
                QStringLiteral("Im Beispiel: ") + q(s.firstHalf) + " und " + q(s.secondHalf));
        mainRow("second half's ranks", q(s.secondHalf) + " ergibt " + q(s.secondOrder));
        mainRow("sum", q(s.firstOrder) + " + " + q(s.extension) + " = " + q(s.sum));
        mainRow("substitution", "Aus " + q(s.sum) + " wird " + q(s.substituted));
        mainRow("ranks of the substitution", q(s.substituted) + " ergibt " + q(s.order));
        mainRow("block", QStringLiteral("die erste Blockzeile lautet ") + q(s.block.substr(0, 10)));
        mainRow("first length", QStringLiteral("%1 + %2 = %3")
                                    .arg(q(s.agent), q(s.block.substr(48, 1)))
                                    .arg(s.firstLength));
        mainRow("second length", QStringLiteral("%1 + %2 = %3")
                                     .arg(q(s.agent), q(s.block.substr(49, 1)))
                                     .arg(s.secondLength));
        mainRow("read-out", q(s.readOut.substr(0, 5)) + " " + q(s.readOut.substr(5, 5)));
        mainRow("keys", q(s.firstKey) + " und " + q(s.secondKey));
        const cipher::BlankRanking blanks = cipher::automaticBlanks(s);
        mainRow("automatic blanks", QStringLiteral("Die letzte Blockzeile %1 hat die Rangzahlen "
                                                   "%2. ")
                                        .arg(q(blanks.lastRow), joined(blanks.ranks)));
        mainRow("automatic blanks' result",
                QStringLiteral("Fehlstellen %1 und %2").arg(blanks.first).arg(blanks.second));
        mainRow("codes", "T → " + code("T") + ", E → " + code("E") + ". ");
        mainRow("two-digit codes", "A → " + code("A") + ", M → " + code("M") + ", „.“ → " + stop +
                                       ", „/“ → " + code("/"));
        mainRow("encoding", QStringLiteral("zusammen %1 (%2 Ziffern)")
                                .arg(q(encryption->codeText))
                                .arg(encryption->codeText.size()));

        const QString transposition = QStringLiteral(":/help/Unit2Help.html");
        const auto transpositionRow = [&transposition](const char* name, const QString& example) {
            QTest::newRow(name) << transposition << example;
        };
        transpositionRow("example's lengths",
                         QStringLiteral("%1 Codeziffern, ein erster Schlüssel mit %2 und ein "
                                        "zweiter mit %3 Ziffern")
                             .arg(encryption->codeText.size())
                             .arg(s.firstKey.size())
                             .arg(s.secondKey.size()));
        transpositionRow("key ranks",
                         "Der Schlüssel 4140 hat die Ränge " + joined(cipher::rankKey("4140")));
        for (const int length : {26, 27, 28, 29, 30}) {
            const QString fill = q(cipher::fillDigits(static_cast<std::size_t>(length),
                                                      stop.toStdString(), firstBlank));
            QTest::addRow("fill of %d digits", length)
                << transposition
                << QStringLiteral("%1 Ziffern: %2")
                       .arg(length)
                       .arg(fill.isEmpty() ? "nichts" : fill);
        }
        transpositionRow("columnar", q(cipher::columnarTranspose("ABCDEFGHIJ", "4140")));
        transpositionRow("second key's ranks",
                         "Schlüssel 52813 (Ränge " + joined(cipher::rankKey("52813")) + ")");
        transpositionRow("disrupted",
                         q(cipher::disruptedTranspose("ABCDEFGHIJKLMNOPQRST", "52813")));
        transpositionRow("message", q(encryption->message.text()));
        const QStringList places{"erste", "zweite", "dritte", "vierte", "fünfte", "sechste"};
        const auto other = cipher::insertIndicator(encryption->transposed, key.random,
                                                   cipher::indicatorDistance('6'));
        transpositionRow("indicator of another date",
                         "d = 6 und die Kenngruppe die " +
                             places.at(static_cast<qsizetype>(other.indicator)) + " Gruppe");

        const QString decoding = QStringLiteral(":/help/Unit3Help.html");
        const auto decodingRow = [&decoding](const char* name, const QString& example) {
            QTest::newRow(name) << decoding << example;
        };
        const auto received = cipher::extractIndicator(encryption->message.text(),
                                                       cipher::indicatorDistance(key.date[5]));
        decodingRow("indicator", QStringLiteral("Die Kenngruppe ist %1, die übrigen %2 Ziffern")
                                     .arg(q(received->indicatorGroup))
                                     .arg(received->digits.size()));
        decodingRow("second table undone",
                    "ergibt wieder " +
                        q(cipher::disruptedUntranspose("NGKSBEIQOPLTADHMCFJR", "52813")));
        decodingRow("first table undone",
                    "zeilenweise gelesen: " + q(cipher::columnarUntranspose("BFJAEICGDH", "4140")));
        const auto decoded = cipher::decode("1628383248", board);
        QVERIFY(decoded && decoded->droppedRowDigit);
        decodingRow("fill digit dropped",
                    QStringLiteral("die letzte 8 steht allein und fällt weg: ") + q(decoded->text));
    }
    void theExamplesAreWhatTheProgramComputes() {
        QFETCH(QString, page);
        QFETCH(QString, example);
        const QString text = pageText(page);
        QVERIFY(!text.isEmpty());
        QVERIFY2(text.contains(example), qPrintable(example));
    }

    // The English pages of the transposition, decoding and blank windows work the same
    // examples as the German ones: the cipher is the same in every language.
    void theEnglishPagesWorkTheSameExamples_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("example");
        const cipher::KeyMaterial key = startMaterial();
        const auto encryption = cipher::encrypt(ExampleText, key);
        QVERIFY(encryption);
        const QString transposition = QStringLiteral(":/help/en/Unit2Help.html");
        const QString decoding = QStringLiteral(":/help/en/Unit3Help.html");
        const QString blanks = QStringLiteral(":/help/en/Unit4Help.html");
        QTest::newRow("key ranks")
            << transposition << "The key 4140 has the ranks " + joined(cipher::rankKey("4140"));
        QTest::newRow("columnar") << transposition
                                  << q(cipher::columnarTranspose("ABCDEFGHIJ", "4140"));
        QTest::newRow("disrupted")
            << transposition << q(cipher::disruptedTranspose("ABCDEFGHIJKLMNOPQRST", "52813"));
        QTest::newRow("message") << transposition << q(encryption->message.text());
        QTest::newRow("second table undone")
            << decoding
            << "gives back " + q(cipher::disruptedUntranspose("NGKSBEIQOPLTADHMCFJR", "52813"));
        QTest::newRow("first table undone")
            << decoding
            << "read row by row: " + q(cipher::columnarUntranspose("BFJAEICGDH", "4140"));
        QTest::newRow("automatic blanks")
            << blanks
            << "the row 1204339669 has the ranks " + joined(cipher::rankKey("1204339669"));
    }
    void theEnglishPagesWorkTheSameExamples() {
        QFETCH(QString, page);
        QFETCH(QString, example);
        QVERIFY2(pageText(page).contains(example), qPrintable(example));
    }

    // After a stage's handler: the next enabled stage button after the pressed one,
    // else the first enabled one; with none enabled the focus stays where it was.
    // A window's English page, where it has one, is the German page translated: the
    // same sections and the same worked values, so that both teach the same rules.
    void theEnglishPagesAreTheGermanOnes_data() {
        QTest::addColumn<QString>("page");
        for (const char* page :
             {"Unit1Help.html", "Unit2Help.html", "Unit3Help.html", "Unit4Help.html"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }
    void theEnglishPagesAreTheGermanOnes() {
        QFETCH(QString, page);
        const QString english = QStringLiteral(":/help/en/") + page;
        if (!QFile::exists(english))
            QSKIP("no English page yet");
        const PageOutline german = outlineOf(QStringLiteral(":/help/") + page);
        const PageOutline translated = outlineOf(english);
        QVERIFY(german.headings > 0);
        QCOMPARE(translated.headings, german.headings);
        QCOMPARE(translated.boldNumbers, german.boldNumbers);
    }

    void theFocusGoesToTheNextEnabledStage_data() {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("enabledAfterClick");
        QTest::addColumn<QString>("focus");
        QTest::newRow("the next one") << "A"
                                      << "BC"
                                      << "B";
        QTest::newRow("a disabled one is skipped") << "A"
                                                   << "C"
                                                   << "C";
        QTest::newRow("round to the first") << "C"
                                            << "A"
                                            << "A";
        QTest::newRow("the pressed one, still enabled") << "B"
                                                        << "B"
                                                        << "B";
        QTest::newRow("none enabled") << "B"
                                      << ""
                                      << "other";
    }
    void theFocusGoesToTheNextEnabledStage() {
        QFETCH(QString, pressed);
        QFETCH(QString, enabledAfterClick);
        QFETCH(QString, focus);
        StageFixture stages(enabledAfterClick);
        stages.form.show();
        stages.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&stages.form));
        QCOMPARE(QApplication::focusWidget(), stages.buttons[0]); // shown: the first stage
        stages.other->setObjectName("other");
        stages.other->setFocus();
        stages.form.findChild<QPushButton*>(pressed)->click();
        QVERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    void everyStageAndBoardHasATooltip_data() { windows_data(); }
    void everyStageAndBoardHasATooltip() {
        QFETCH(QString, name);
        const QList<QWidget*> controls = explainedControls(name);
        for (const QWidget* control : controls) {
            // One or two sentences: more than a caption, less than a page.
            const QString tip = control->toolTip();
            QVERIFY2(tip.size() > 20 && tip.size() < 400, qPrintable(control->objectName()));
            QVERIFY2(tip.endsWith('.'), qPrintable(control->objectName()));
        }
    }

    // A board lets the mouse through to its group box; the tooltip over its cells is
    // still the board's own, and its group box's neighbours keep theirs.
    void hoveringABoardShowsItsTooltip_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("board");
        QTest::newRow("text board") << "Form1"
                                    << "TextBoard";
        QTest::newRow("key grid beside another board") << "Form1"
                                                       << "KeyWorkCells";
        QTest::newRow("checkerboard beside a memo") << "Form1"
                                                    << "CheckerboardCells";
        QTest::newRow("transposition grid") << "Form2"
                                            << "TranspositionGrid";
    }
    void hoveringABoardShowsItsTooltip() {
        QFETCH(QString, name);
        QFETCH(QString, board);
        ui::Form* form = formNamed(name);
        const auto* cells = form->findChild<ui::CellBoard*>(board);
        QCOMPARE(hover(form, cells, 0), cells->toolTip());
    }

    // After "ENCODING" a code cell names the character it encodes; a cell without
    // a tooltip of its own shows the board's.
    void hoveringACodeCellShowsItsCharacter() {
        Form1->Memo1->setPlainText(QStringLiteral("Tag"));
        runMainStages(); // T stands in the default keyword's top row, A and G below it
        QCOMPARE(hover(Form1, Form1->TextBoard, 0), QStringLiteral("T → 1"));
        QCOMPARE(hover(Form1, Form1->TextBoard, 1), QStringLiteral("A → 80"));
        QCOMPARE(hover(Form1, Form1->TextBoard, 3), Form1->TextBoard->toolTip()); // "?"
    }
};

QTEST_MAIN(HelpTest)
#include "test_help.moc"
