// Practice mode: the cells and results a stage writes become the exercise, the
// learner types them, "Prüfen" counts and marks, "Lösung zeigen" shows the values,
// and the stages go on with the true values whatever the learner typed.
#include "gui_support.h"

#include "platform/boards/cellboard.h"
#include "platform/practice/practice.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <tuple>

using namespace testing;
using ui::CellMark;

namespace {

// ---- The stages of the three windows, in the order a user presses them

using Button = QAbstractButton* (*)();
struct Step {
    const char* window;
    Button button;
};
const Step Steps[] = {
    {"Form1", []() -> QAbstractButton* { return Form1->BitBtn2; }}, // 0 cleaning
    {"Form1", []() -> QAbstractButton* { return Form1->BitBtn6; }}, // 1 key derivation
    {"Form1", []() -> QAbstractButton* { return Form1->Button1; }}, // 2 checkerboard
    {"Form1", []() -> QAbstractButton* { return Form1->Button2; }}, // 3 encoding
    {"Form1", []() -> QAbstractButton* { return Form1->BitBtn7; }}, // 4 transposition window
    {"Form2", []() -> QAbstractButton* { return Form2->BitBtn2; }}, // 5 keys fetched
    {"Form2", []() -> QAbstractButton* { return Form2->BitBtn3; }}, // 6 code text laid out
    {"Form2", []() -> QAbstractButton* { return Form2->BitBtn4; }}, // 7 first transposition
    {"Form2", []() -> QAbstractButton* { return Form2->BitBtn5; }}, // 8 second transposition
    {"Form2", []() -> QAbstractButton* { return Form2->BitBtn7; }}, // 9 "Gegenprobe"
    {"Form3", []() -> QAbstractButton* { return Form3->BitBtn2; }}, // 10 indicator
    {"Form3", []() -> QAbstractButton* { return Form3->BitBtn3; }}, // 11 keys
    {"Form3", []() -> QAbstractButton* { return Form3->BitBtn4; }}, // 12 second table
    {"Form3", []() -> QAbstractButton* { return Form3->BitBtn5; }}, // 13 first table
    {"Form3", []() -> QAbstractButton* { return Form3->BitBtn6; }}, // 14 checkerboard backwards
    {"Form3", []() -> QAbstractButton* { return Form3->BitBtn7; }}, // 15 readable text
};
constexpr int Encryption = 9; // steps 0 to 8
constexpr int AllSteps = static_cast<int>(std::size(Steps));

void runSteps(int from, int to) {
    for (int step = from; step < to; ++step)
        Steps[step].button()->click();
}

// A window's practice layer and its controls.
struct PracticeControls {
    ui::PracticeLayer* layer;
    QAbstractButton* check;
    QAbstractButton* solve;
    QLabel* result;
};

PracticeControls practiceControls(const QString& window) {
    if (window == QLatin1String("Form1"))
        return {Form1->Practice, Form1->BitBtn10, Form1->BitBtn11, Form1->Label10};
    if (window == QLatin1String("Form2"))
        return {Form2->Practice, Form2->BitBtn8, Form2->BitBtn9, Form2->Label9};
    return {Form3->Practice, Form3->BitBtn8, Form3->BitBtn9, Form3->Label18};
}

QString textOf(const QWidget* control) {
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    return qobject_cast<const QLabel*>(control)->text();
}

// The stand-ins a window shows in place of its controls, by name.
QList<QWidget*> standIns(const ui::Form* window) {
    QList<QWidget*> found;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if ((widget->objectName().endsWith(QLatin1String("Exercise")) ||
             widget->objectName().endsWith(QLatin1String("Before"))) &&
            !widget->isHidden())
            found << widget;
    return found;
}

QWidget* standInOf(const QWidget* control) {
    return practiceControls(control->window()->objectName()).layer->standIn(control);
}

// "Board count, ...; stand-ins": what a window has made an exercise.
QString exerciseOf(const QString& window) {
    const ui::Form* form = formNamed(window);
    QStringList boards;
    for (const ui::CellBoard* board : form->findChildren<ui::CellBoard*>())
        if (!board->exerciseCells().empty())
            boards << QStringLiteral("%1 %2")
                          .arg(board->objectName())
                          .arg(board->exerciseCells().size());
    QStringList covers;
    for (const QWidget* standIn : standIns(form))
        covers << standIn->objectName();
    boards.sort();
    covers.sort();
    return boards.join(QStringLiteral(", ")) + QStringLiteral("; ") + covers.join(' ');
}

// Types each value as a learner would: a cell's value into its cell, a result's
// text into its stand-in.
void typeTheValues(const QString& window) {
    const ui::Form* form = formNamed(window);
    for (ui::CellBoard* board : form->findChildren<ui::CellBoard*>()) {
        for (const int slot : board->exerciseCells()) {
            board->setCurrentCell(slot);
            QTest::keyClicks(board, QString::fromStdString(board->text(slot)));
        }
    }
    for (QWidget* standIn : standIns(form)) {
        if (!standIn->objectName().endsWith(QLatin1String("Exercise")))
            continue;
        const auto* control =
            form->findChild<QWidget*>(standIn->objectName().chopped(8)); // "Exercise"
        QTest::keyClicks(standIn, textOf(control));
    }
}

// The texts every cell of the window shows, board by board.
QStringList shownTexts(const ui::Form* form) {
    QStringList texts;
    for (const ui::CellBoard* board : form->findChildren<ui::CellBoard*>())
        for (int slot = 0; slot < board->count(); ++slot)
            texts << board->objectName() + QLatin1Char(' ') + board->shownText(slot);
    return texts;
}

// The board's exercise cells with their marks, as "RWO" ...
QString marksOf(const ui::CellBoard* board, int count) {
    QString marks;
    for (const int slot : board->exerciseCells()) {
        if (marks.size() == count)
            break;
        const CellMark mark = board->mark(slot);
        marks += mark == CellMark::Right   ? 'R'
                 : mark == CellMark::Wrong ? 'W'
                 : mark == CellMark::Shown ? 'S'
                                           : 'O';
    }
    return marks;
}

void practise() {
    Form1->CheckBox2->click();
    QVERIFY(ui::PracticeLayer::isOn());
}

// The key derivation as the exercise, in the main window as a user sees it.
void practiseTheKeyDerivation() {
    showActive(Form1);
    runSteps(0, 1);
    practise();
    runSteps(1, 2);
}

// What the boards and announcements reported while it lives.
struct CellReports {
    struct Report {
        QAccessible::Event type;
        QObject* object; // the control, or the board of a cell
        int slot;        // a cell's, else -1
        QString description;
    };
    std::vector<Report> reports;
    CellReports() {
        ui::setCellChangeObserver([this](QAccessibleEvent* event) {
            QAccessibleInterface* target = event->accessibleInterface();
            Report report{event->type(), event->object(), -1,
                          target ? target->text(QAccessible::Description) : QString()};
            if (QAccessibleTableCellInterface* cell =
                    target ? target->tableCellInterface() : nullptr) {
                report.object = cell->table()->object();
                report.slot = cell->table()->indexOfChild(target);
            }
            reports.push_back(report);
        });
    }
    ~CellReports() { ui::setCellChangeObserver({}); }
    CellReports(const CellReports&) = delete;
    CellReports& operator=(const CellReports&) = delete;

    [[nodiscard]] bool has(QAccessible::Event type, QObject* object, int slot = -1) const {
        return std::any_of(reports.begin(), reports.end(), [&](const Report& report) {
            return report.type == type && report.object == object && report.slot == slot;
        });
    }
    // The descriptions reported changed, in order.
    [[nodiscard]] QStringList described(QObject* object, int slot = -1) const {
        QStringList found;
        for (const Report& report : reports)
            if (report.type == QAccessible::DescriptionChanged && report.object == object &&
                report.slot == slot)
                found << report.description;
        return found;
    }
};

QAccessibleInterface* accessibleCell(ui::CellBoard* board, int slot) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* cell = table->child(i);
        if (cell->rect().topLeft() == board->mapToGlobal(board->cellArea(slot).topLeft()))
            return cell;
    }
    return nullptr;
}

} // namespace

class PracticeTest : public support::WindowTest {
    Q_OBJECT

private:
    // The windows of a run without the mode: fresh ones for the run with it.
    void startAgain() {
        windows.reset();
        windows = std::make_unique<Windows>();
    }

private slots:

    // ---- What becomes the exercise

    void aStageMakesExactlyWhatItWroteTheExercise_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("concealed");
        QTest::newRow("Eingabetext bereinigen") << 0 << "TextBoard 344; Memo1Before"
                                                << "";
        QTest::newRow("Datum, Kennsatz Zufallszahl gültig?")
            << 1
            << "DifferenceDigitCells 5, KeyBlockCells 60, KeyWorkCells 60; Edit6Exercise "
               "Label3Exercise Label4Exercise Label5Exercise Label6Exercise Label8Exercise "
               "Memo2Exercise"
            << "";
        QTest::newRow("Keyword anwenden")
            << 2 << "CheckerboardCells 28; Edit4Exercise Memo3Exercise"
            << "";
        QTest::newRow("ENCODING") << 3 << "TextBoard 344; Memo4Exercise"
                                  << "";
        QTest::newRow("Codesatz abholen, a copy") << 6 << "; "
                                                  << "";
        QTest::newRow("Spalten-Transposition")
            << 7 << "TranspositionColumnHeads 20; Edit3Exercise Memo2Exercise"
            << "";
        QTest::newRow("Dreiecks-Spaltentausch")
            << 8
            << "TranspositionColumnHeads 22, TranspositionGrid 525; Edit3Exercise Memo3Exercise"
            << "Label8";
        QTest::newRow("Kenngruppe herauslösen") << 10 << "IndicatorCells 5; Label1Exercise"
                                                << "Label12";
        QTest::newRow("Schlüssel ableiten")
            << 11
            << "CheckerboardCells 28, FirstKeyCells 40, SecondKeyCells 44; Label2Exercise "
               "Label3Exercise"
            << "Label13";
        QTest::newRow("Tausch 2 rückgängig") << 12 << "DecodeGrid 525; Memo2Exercise"
                                             << "";
        QTest::newRow("Spalten-Transposition rückgängig") << 13 << "DecodeGrid 525; Memo3Exercise"
                                                          << "";
        QTest::newRow("Tabelle rückwärts anwenden") << 14 << "; Memo4Exercise"
                                                    << "";
        QTest::newRow("Klartext") << 15 << "; Memo5Exercise"
                                  << "";
    }
    void aStageMakesExactlyWhatItWroteTheExercise() {
        QFETCH(int, step);
        QFETCH(QString, exercise);
        QFETCH(QString, concealed);
        runSteps(0, step);
        practise();
        const QString window = QString::fromLatin1(Steps[step].window);
        runSteps(step, step + 1);
        QCOMPARE(exerciseOf(window), exercise);
        for (const QString& name : concealed.split(' ', Qt::SkipEmptyParts)) {
            QWidget* caption = formNamed(window)->findChild<QWidget*>(name);
            QVERIFY(caption->isHidden());
            practiceControls(window).solve->click();
            QVERIFY(!caption->isHidden());
        }
        QVERIFY(windows->noMessages());
    }

    // The key grid: the order numbers, the extension, the sum, the substitution and
    // its ranks; not the phrase's letters, the index digits or the separator.
    void theKeyGridsExerciseLeavesOutWhatTheStageOnlyLaysOut() {
        practiseTheKeyDerivation();
        std::vector<int> expected;
        for (int row = 1; row <= 5; ++row)
            for (int column = 0; column < 21; ++column)
                if (column < 10 || (row == 1 && column > 10))
                    expected.push_back(21 * row + column);
        QCOMPARE(Form1->KeyWorkCells->exerciseCells(), expected);
        // The keyboard is on the first value the stage computed.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->DifferenceDigitCells));
        QCOMPARE(Form1->DifferenceDigitCells->currentCell(), 0);
    }

    // ---- The whole way through, typed right

    void theWholeWayTypedRightGivesTheMessageOfARunWithoutTheMode() {
        runSteps(0, AllSteps);
        const std::string sent = Form2->FinishedMessage;
        const QString verdict = Form3->Label4->text();
        QVERIFY(verdict.startsWith(QStringLiteral("Gegenprobe bestanden")));
        startAgain();
        showActive(Form1);
        practise();
        for (int step = 0; step < AllSteps; ++step) {
            runSteps(step, step + 1);
            const QString window = QString::fromLatin1(Steps[step].window);
            const PracticeControls practice = practiceControls(window);
            if (!practice.layer->isPending())
                continue;
            typeTheValues(window);
            practice.check->click();
            QVERIFY2(
                practice.result->text().startsWith(QStringLiteral("Alle Felder richtig")),
                qPrintable(QStringLiteral("step %1: %2").arg(step).arg(practice.result->text())));
            QVERIFY(!practice.layer->isPending());
        }
        QCOMPARE(Form2->FinishedMessage, sent);
        QCOMPARE(Form3->Label4->text(), verdict);
        QVERIFY(windows->noMessages());
    }

    // ---- Checking

    void theCheckCountsAndMarksRightWrongAndOpenEntries() {
        practiseTheKeyDerivation();
        ui::CellBoard* difference = Form1->DifferenceDigitCells;
        ui::CellBoard* grid = Form1->KeyWorkCells;
        difference->focusExercise();
        QTest::keyClicks(difference, QString::fromStdString(Form1->Edit6->str().substr(0, 5)));
        // On to the grid: its first value typed wrong.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        const std::string first = grid->text(grid->exerciseCells().front());
        QTest::keyClicks(grid, first == "1" ? "2" : "1");
        // The extension typed with a blank, the read-out wrong from its 37th digit, the
        // first length only begun.
        const QString extension = Form1->Edit6->text();
        QTest::keyClicks(standInOf(Form1->Edit6), extension.left(5) + ' ' + extension.mid(5));
        QString readOut = Form1->Memo2->toPlainText();
        readOut[36] = readOut[36] == '0' ? '1' : '0';
        QTest::keyClicks(standInOf(Form1->Memo2), readOut);
        QTest::keyClicks(standInOf(Form1->Label4), Form1->Label4->text().left(1));

        Form1->BitBtn10->click();
        QCOMPARE(practiceControls("Form1").result->text(),
                 QStringLiteral("6 von 132 Feldern richtig, 2 falsch, 124 offen; spaltenweise "
                                "sortiert ausgelesene Ziffernfolge: ab Zeichen 37 falsch"));
        QCOMPARE(marksOf(difference, 5), QStringLiteral("RRRRR"));
        QCOMPARE(marksOf(grid, 3), QStringLiteral("WOO"));
        QCOMPARE(grid->entry(grid->exerciseCells()[1]), std::string());
        QCOMPARE(standInOf(Form1->Memo2)->accessibleDescription(),
                 QStringLiteral("falsch, ab Zeichen 37"));
        QCOMPARE(standInOf(Form1->Edit6)->accessibleDescription(), QStringLiteral("richtig"));
        QCOMPARE(standInOf(Form1->Label4)->accessibleDescription(), QStringLiteral("ausgefüllt"));
        QVERIFY(Form1->Practice->isPending());

        // Typing again takes the mark back; the truth is untouched by all of it.
        grid->setCurrentCell(grid->exerciseCells().front());
        QTest::keyClicks(grid, QString::fromStdString(first));
        QCOMPARE(grid->mark(grid->exerciseCells().front()), CellMark::Open);
        QCOMPARE(grid->text(grid->exerciseCells().front()), first);
        QCOMPARE(Form1->Memo2->toPlainText().size(), 50);
    }

    // "Lösung zeigen" shows what a run without the mode shows, the learner's right
    // entries marked right and every other one marked as shown.
    void theSolutionShowsTheValuesOfARunWithoutTheMode() {
        runSteps(0, 2);
        const QStringList plain = shownTexts(Form1);
        const QString readOut = Form1->Memo2->toPlainText();
        startAgain();
        runSteps(0, 1);
        practise();
        runSteps(1, 2);
        ui::CellBoard* difference = Form1->DifferenceDigitCells;
        difference->focusExercise();
        QTest::keyClicks(difference, QString::fromStdString(Form1->Edit6->str().substr(0, 2)) +
                                         (Form1->Edit6->str()[2] == '0' ? "1" : "0"));
        QTest::keyClicks(standInOf(Form1->Memo2), QStringLiteral("1"));

        Form1->BitBtn11->click();
        QCOMPARE(shownTexts(Form1), plain);
        QCOMPARE(textOf(standInOf(Form1->Memo2)), readOut);
        QCOMPARE(marksOf(difference, 5), QStringLiteral("RRSSS"));
        QCOMPARE(standInOf(Form1->Memo2)->accessibleDescription(),
                 QStringLiteral("Lösung gezeigt"));
        QCOMPARE(practiceControls("Form1").result->text(),
                 QStringLiteral("Lösung gezeigt: 2 von 132 Feldern waren richtig."));
        QVERIFY(!Form1->Practice->isPending());
        QVERIFY(!Form1->BitBtn10->isEnabled() && !Form1->BitBtn11->isEnabled());
        QVERIFY(!difference->takesInput());
    }

    void allRightEndsTheExercise() {
        showActive(Form1);
        practise();
        Form1->Memo1->setPlainText(QStringLiteral("Ja."));
        runSteps(0, 1);
        QCOMPARE(practiceControls("Form1").result->text(),
                 QStringLiteral("Übung: 3 Felder ausfüllen, dann „Prüfen“."));
        QTest::keyClicks(Form1->TextBoard, QStringLiteral("ja."));
        QTest::keyClick(Form1->TextBoard, Qt::Key_Return); // Enter checks
        QCOMPARE(practiceControls("Form1").result->text(),
                 QStringLiteral("Alle Felder richtig (3 von 3), die Übung ist gelöst."));
        QVERIFY(!Form1->Practice->isPending());
        // Enter goes on with the next stage.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->BitBtn6));
        // The input shows the cleaned text again.
        QVERIFY(standIns(Form1).isEmpty());
        QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("JA."));
        QVERIFY(!Form1->Memo1->isHidden());
    }

    // ---- The true values go on

    void theNextStagesWorkOnTheTrueValuesAfterWrongUnsolvedExercises() {
        runSteps(0, 4);
        const std::string code = Form1->CodeText;
        const QString firstKey = Form1->Label6->text();
        startAgain();
        practise();
        for (int step = 0; step < 4; ++step) {
            runSteps(step, step + 1);
            for (ui::CellBoard* board : Form1->findChildren<ui::CellBoard*>())
                for (const int slot : board->exerciseCells())
                    board->setEntry(slot, "7");
            for (QWidget* standIn : standIns(Form1))
                QTest::keyClicks(standIn, QStringLiteral("77"));
            Form1->BitBtn10->click();
            QVERIFY(practiceControls("Form1").result->text().contains(QStringLiteral("falsch")));
        }
        QCOMPARE(Form1->CodeText, code);
        QCOMPARE(Form1->firstKey(), firstKey.toStdString());
        // The transposition window takes the true keys, which the learner's entries hid.
        runSteps(4, 6);
        QCOMPARE(Form2->Edit1->text(), firstKey);
    }

    // ---- The one setting

    void switchingOffShowsEveryExerciseAtOnceAndOnChangesNothing() {
        practise();
        runSteps(0, 8); // the encoding and the first transposition wait to be solved
        QVERIFY(Form1->Practice->isPending());
        QVERIFY(Form2->Practice->isPending());
        for (const QCheckBox* mode : {Form1->CheckBox2, Form2->CheckBox1, Form3->CheckBox1})
            QVERIFY(mode->isChecked());

        Form3->CheckBox1->click(); // off, in a window without an exercise
        QVERIFY(!ui::PracticeLayer::isOn());
        for (const QCheckBox* mode : {Form1->CheckBox2, Form2->CheckBox1, Form3->CheckBox1})
            QVERIFY(!mode->isChecked());
        for (const QString window : {"Form1", "Form2"}) {
            QCOMPARE(exerciseOf(window), QStringLiteral("; "));
            const PracticeControls practice = practiceControls(window);
            QVERIFY(!practice.layer->isPending());
            QCOMPARE(practice.result->text(), QString());
            QVERIFY(!practice.check->isEnabled());
        }
        QVERIFY(!Form1->Memo4->isHidden() && !Form2->Memo2->isHidden());
        const QStringList shown = shownTexts(Form1) + shownTexts(Form2);

        Form2->CheckBox1->click(); // on again
        QVERIFY(Form1->CheckBox2->isChecked());
        QCOMPARE(shownTexts(Form1) + shownTexts(Form2), shown);
        QCOMPARE(exerciseOf("Form2"), QStringLiteral("; "));
    }

    // ---- Writes outside a stage

    void aResetEndsTheExerciseItOverwrites() {
        practise();
        runSteps(0, 1);
        QVERIFY(Form1->Practice->isPending());
        Form1->BitBtn3->click(); // "Wiederholen": new letters on the board, the input cleared
        QCOMPARE(exerciseOf("Form1"), QStringLiteral("; "));
        QVERIFY(!Form1->Practice->isPending());
        QVERIFY(!Form1->Memo1->isHidden());
        QCOMPARE(practiceControls("Form1").result->text(), QString());
    }

    // Exercise after exercise, a control's stand-in is the same widget, and its scroll
    // bar keeps its palette whatever the marks: Qt's styles keep what they paint under
    // the palette's key, and a new key with every exercise filled Qt's pixmap cache.
    void exerciseAfterExerciseAddsNothingToKeep() {
        practise();
        const auto round = [] {
            Form1->OpenExample(QStringLiteral(":/examples/kurze-nachricht.vic"));
            for (QAbstractButton* stage : {Form1->BitBtn2, Form1->BitBtn6}) {
                stage->click();
                Form1->BitBtn10->click();
                Form1->BitBtn11->click();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QWidget* standIn = standInOf(Form1->Memo2);
            const auto* memo = qobject_cast<const QPlainTextEdit*>(standIn);
            return std::tuple{QApplication::allWidgets().size(), standIn,
                              memo ? memo->verticalScrollBar()->palette().cacheKey() : 0};
        };
        const auto first = round();
        QVERIFY(std::get<1>(first) != nullptr);
        QCOMPARE(round(), first);
        QCOMPARE(round(), first);
    }

    void theFiveGroupViewKeepsTheLearnersText() {
        runSteps(0, 3);
        practise();
        runSteps(3, 4);
        QWidget* standIn = standInOf(Form1->Memo4);
        QTest::keyClicks(standIn, QStringLiteral("12"));
        Form1->BitBtn8->click(); // "Fünfer-Gruppen"
        QCOMPARE(standInOf(Form1->Memo4), standIn);
        QCOMPARE(textOf(standIn), QStringLiteral("12"));
        QVERIFY(Form1->Memo4->toPlainText().contains(' '));
        Form1->BitBtn11->click();
        QCOMPARE(textOf(standIn), Form1->Memo4->toPlainText());
    }

    // ---- The keyboard and the mouse

    void keysFillTheCellsInReadingOrder_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("entries"); // of the five difference cells
        QTest::addColumn<int>("current");
        QTest::newRow("digits move on") << QStringList{"1", "2"} << "1,2,,," << 2;
        QTest::newRow("small letters as capitals") << QStringList{"a", "/", "."} << "A,/,.,," << 3;
        QTest::newRow("other characters are not taken")
            << QStringList{"?", ",", "ä", "1"} << "1,,,," << 1;
        QTest::newRow("Backspace clears the cell before")
            << QStringList{"1", "2", "Backspace"} << "1,,,," << 1;
        QTest::newRow("Backspace clears a filled cell first")
            << QStringList{"1", "2", "Left", "Backspace"} << "1,,,," << 1;
        QTest::newRow("arrows choose a cell")
            << QStringList{"1", "2", "3", "Left", "Left", "9"} << "1,9,3,," << 2;
        QTest::newRow("Space moves on")
            << QStringList{"Space", "Space", "5", "Left"} << ",,5,," << 2;
        QTest::newRow("Delete and Home, End")
            << QStringList{"1", "2", "Home", "Delete", "End", "4"} << ",2,,,4" << 4;
    }
    void keysFillTheCellsInReadingOrder() {
        QFETCH(QStringList, keys);
        QFETCH(QString, entries);
        QFETCH(int, current);
        runSteps(0, 1);
        practise();
        runSteps(1, 2);
        ui::CellBoard* cells = Form1->DifferenceDigitCells;
        const std::map<QString, Qt::Key> named{
            {"Backspace", Qt::Key_Backspace}, {"Left", Qt::Key_Left}, {"Space", Qt::Key_Space},
            {"Delete", Qt::Key_Delete},       {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
        for (const QString& key : keys) {
            if (named.contains(key))
                QTest::keyClick(cells, named.at(key));
            else if (key == QStringLiteral("ä"))
                QTest::sendKeyEvent(QTest::Click, cells, Qt::Key_Adiaeresis, key, Qt::NoModifier);
            else
                QTest::keyClicks(cells, key);
        }
        QStringList typed;
        for (const int slot : cells->exerciseCells())
            typed << QString::fromStdString(cells->entry(slot));
        QCOMPARE(typed.join(','), entries);
        QCOMPARE(cells->currentCell(), current);
    }

    // A code cell takes a second digit only after a row label (the blank positions 8
    // and 9), as the cipher reads the digits: any other digit completes it. Up and down
    // keep the column; a click chooses the cell.
    void twoDigitCellsArrowsAndTheMouse() {
        runSteps(0, 3);
        practise();
        runSteps(3, 4);
        ui::CellBoard* board = Form1->TextBoard;
        QCOMPARE(board->entryWidth(0), 2);
        QTest::keyClicks(board, QStringLiteral("3"));
        QCOMPARE(board->currentCell(), 1);
        QTest::keyClicks(board, QStringLiteral("8"));
        QCOMPARE(board->currentCell(), 1); // a row label waits for its column
        QTest::keyClicks(board, QStringLiteral("3913"));
        QCOMPARE(board->entry(0), std::string("3"));
        QCOMPARE(board->entry(1), std::string("83"));
        QCOMPARE(board->entry(2), std::string("91"));
        QCOMPARE(board->entry(3), std::string("3"));
        QCOMPARE(board->currentCell(), 4);
        QTest::keyClick(board, Qt::Key_Down);
        QCOMPARE(board->currentCell(), 29);
        QTest::keyClick(board, Qt::Key_Up);
        QCOMPARE(board->currentCell(), 4);

        showActive(Form1);
        QTest::mouseClick(board, Qt::LeftButton, {}, board->cellArea(30).center());
        QCOMPARE(board->currentCell(), 30);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(board));
    }

    // Tab leaves a board for the next control of the window and Shift+Tab comes back to
    // it, onto the cell the learner left, which is reported and explained.
    void tabLeavesTheBoardAndComesBackToTheCurrentCell() {
        practiseTheKeyDerivation();
        ui::CellBoard* cells = Form1->DifferenceDigitCells;
        cells->focusExercise();
        QTest::keyClick(cells, Qt::Key_Right);
        QCOMPARE(cells->currentCell(), 1);
        QTest::keyClick(cells, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), standInOf(Form1->Edit6));
        CellReports reports;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCoreApplication::processEvents(); // the cell is reported after the board
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cells));
        QCOMPARE(cells->currentCell(), 1);
        QVERIFY(reports.has(QAccessible::Focus, cells, 1));
        QVERIFY2(Form1->Label11->text().startsWith(QStringLiteral("C, 2. Ziffer")),
                 qPrintable(Form1->Label11->text()));
    }

    // "Prüfen" and "Lösung zeigen" have keys that work from any control of the window, a
    // cell or a text field, and their tooltips name them; their access keys press them.
    void theKeysCheckAndSolveFromAnyControl_data() {
        QTest::addColumn<bool>("fromCell");
        QTest::newRow("from a cell") << true;
        QTest::newRow("from a text field") << false;
    }
    void theKeysCheckAndSolveFromAnyControl() {
        QFETCH(bool, fromCell);
        practiseTheKeyDerivation();
        QWidget* focused =
            fromCell ? static_cast<QWidget*>(Form1->KeyWorkCells) : standInOf(Form1->Memo2);
        focused->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(focused, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY2(Form1->Label10->text().startsWith(QStringLiteral("0 von 132 Feldern richtig")),
                 qPrintable(Form1->Label10->text()));
        QVERIFY(Form1->Practice->isPending());
        QCOMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(focused, Qt::Key_Enter, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Form1->Label10->text().startsWith(QStringLiteral("Lösung gezeigt")));
        QVERIFY(!Form1->Practice->isPending());

        QVERIFY(Form1->BitBtn10->toolTip().contains(QStringLiteral("Strg+Eingabe")));
        QVERIFY(Form1->BitBtn11->toolTip().contains(QStringLiteral("Strg+Umschalt+Eingabe")));
        runSteps(2, 3); // the next exercise, by the access keys
        QTest::keyClick(Form1->KeyWorkCells, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(Form1->Label10->text().contains(QStringLiteral(" von ")));
        QTest::keyClick(Form1->KeyWorkCells, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(!Form1->Practice->isPending());
    }

    // What a check or the solution found reaches a screen reader through the control
    // that has the focus, which keeps it: a cell's description begins with it, a text
    // field's is it, and the same result again is reported again. A wrong text says
    // where it goes wrong.
    void theResultIsSaidThroughTheFocusedControl() {
        practiseTheKeyDerivation();
        ui::CellBoard* cells = Form1->DifferenceDigitCells;
        cells->focusExercise();
        CellReports reports;
        for (int check = 0; check < 2; ++check) {
            Form1->BitBtn10->click();
            QCoreApplication::processEvents(); // the reports of a turn go out together
        }
        const QString result = Form1->Label10->text();
        QCOMPARE(reports.described(cells, 0), (QStringList{result + ", leer", result + ", leer"}));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cells));

        QWidget* readOut = standInOf(Form1->Memo2);
        readOut->setFocus(Qt::OtherFocusReason);
        QString typed = Form1->Memo2->toPlainText().left(13);
        typed[12] = typed[12] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        QTest::keyClicks(readOut, typed);
        for (int check = 0; check < 2; ++check)
            QTest::keyClick(readOut, Qt::Key_Return, Qt::ControlModifier);
        const QString wrongText = Form1->Label10->text();
        QVERIFY(wrongText.endsWith(QStringLiteral("ab Zeichen 13 falsch")));
        QCOMPARE(readOut->accessibleDescription(), wrongText);
        QCOMPARE(reports.described(readOut), (QStringList{wrongText, wrongText}));
        // Once the focus moves on, the field says its own state again.
        cells->setFocus(Qt::OtherFocusReason);
        QCOMPARE(readOut->accessibleDescription(), QStringLiteral("falsch, ab Zeichen 13"));
    }

    // While its stand-in takes the learner's text, the hidden control tells assistive
    // technology nothing, not the true value; afterwards it is read as ever.
    void theHiddenControlTellsNothingBesideItsStandIn() {
        runSteps(0, 1);
        practise();
        runSteps(1, 2);
        const auto texts = [](QWidget* control) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
            return QStringList{read->text(QAccessible::Name), read->text(QAccessible::Value),
                               read->text(QAccessible::Description)};
        };
        for (QWidget* control :
             {static_cast<QWidget*>(Form1->Memo2), static_cast<QWidget*>(Form1->Label4)}) {
            QAccessibleInterface* hidden = QAccessible::queryAccessibleInterface(control);
            QCOMPARE(texts(control), (QStringList{{}, {}, {}}));
            QVERIFY(hidden->state().invisible);
            QVERIFY(!hidden->textInterface());
        }
        Form1->BitBtn11->click(); // the stand-ins stay, showing the values
        QVERIFY(!texts(Form1->Memo2).join(QString()).contains(Form1->Memo2->toPlainText()));
        runSteps(2, 3);
        QCOMPARE(texts(Form1->Memo2).front(),
                 QStringLiteral("spaltenweise sortiert ausgelesene Ziffernfolge"));
        QCOMPARE(texts(Form1->Label4).front(), Form1->Label4->text());
    }

    // A zoomed window zooms its exercise as it zooms the stage's controls: the
    // stand-ins lie over their controls in their font, the cells take clicks where
    // they are painted, and back at the design size everything is where designed.
    void anExerciseInAZoomedWindowIsZoomedWithIt() {
        showActive(Form1);
        Form1->setZoom(75);
        runSteps(0, 1);
        practise();
        runSteps(1, 2); // the key derivation: cells, edits, memos and labels
        for (QWidget* control :
             {static_cast<QWidget*>(Form1->Edit6), static_cast<QWidget*>(Form1->Memo2)}) {
            const QWidget* standIn = standInOf(control);
            QVERIFY(standIn);
            QCOMPARE(standIn->geometry(), control->geometry());
            QCOMPARE(standIn->font(), control->font());
        }
        ui::CellBoard* board = Form1->KeyBlockCells;
        const int slot = board->exerciseCells().back();
        QTest::mouseClick(board, Qt::LeftButton, {}, board->cellArea(slot).center());
        QCOMPARE(board->currentCell(), slot);

        Form1->setZoom(ui::DesignZoom);
        QCOMPARE(standInOf(Form1->Memo2)->geometry(), Form1->Memo2->geometry());
        QCOMPARE(Form1->Memo2->geometry(), QRect(276, 34, 297, 73));
        QCOMPARE(standInOf(Form1->Memo2)->font(), Form1->Memo2->font());
    }

    // ---- What assistive technology sees

    void exerciseCellsAreEditableCellsNamedByTheEntryWithTheirState() {
        practiseTheKeyDerivation();
        ui::CellBoard* cells = Form1->DifferenceDigitCells;
        QAccessibleInterface* first = accessibleCell(cells, 0);
        QVERIFY(first);
        QCOMPARE(first->text(QAccessible::Name), QString());
        QCOMPARE(first->text(QAccessible::Description), QStringLiteral("leer"));
        QVERIFY(first->state().editable && !first->state().readOnly && first->state().focused);
        QCOMPARE(QAccessible::queryAccessibleInterface(cells)->focusChild(), first);

        // Typing renames the cell and moves the focus on, as reports tell.
        struct Reports {
            std::vector<std::pair<QAccessible::Event, QString>> events;
            Reports() {
                ui::setCellChangeObserver([this](QAccessibleEvent* event) {
                    if (QAccessibleInterface* cell = event->accessibleInterface())
                        events.emplace_back(event->type(), cell->text(QAccessible::Name));
                });
            }
            ~Reports() { ui::setCellChangeObserver({}); }
        } reports;
        const QString value = QString::fromStdString(cells->text(0));
        QTest::keyClicks(cells, value);
        QCoreApplication::processEvents();
        QVERIFY(std::count(reports.events.begin(), reports.events.end(),
                           std::pair{QAccessible::Focus, QString()}) == 1);
        QVERIFY(std::count(reports.events.begin(), reports.events.end(),
                           std::pair{QAccessible::NameChanged, value}) == 1);
        QCOMPARE(first->text(QAccessible::Name), value);
        QCOMPARE(first->text(QAccessible::Description), QStringLiteral("ausgefüllt"));
        Form1->BitBtn10->click();
        QCOMPARE(first->text(QAccessible::Description), QStringLiteral("richtig"));
        // The cell typing moved on to is chosen: its explanation follows its state, after
        // what the check found.
        QVERIFY(accessibleCell(cells, 1)
                    ->text(QAccessible::Description)
                    .startsWith(Form1->Label10->text() + QStringLiteral(", leer, C, 2. ")));
        // A cell the stage only laid out is read as ever.
        QAccessibleInterface* date = accessibleCell(Form1->DateDigitCells, 0);
        QCOMPARE(date->text(QAccessible::Name),
                 QString::fromStdString(Form1->DateDigitCells->text(0)));
        QVERIFY(date->state().readOnly);
        QCOMPARE(date->text(QAccessible::Description), QString());

        Form1->BitBtn11->click();
        QAccessibleInterface* second = accessibleCell(cells, 1);
        QCOMPARE(second->text(QAccessible::Name), QString::fromStdString(cells->text(1)));
        QVERIFY(
            second->text(QAccessible::Description).startsWith(QStringLiteral("Lösung gezeigt")));
        QVERIFY(second->state().readOnly);
    }

    // An encoded cell names its character and says how long its code is; while the
    // learner types its code, only the character is told, as the cell's colour is not
    // shown.
    void anExerciseCellTellsNothingItsLookHides() {
        showActive(Form1);
        runSteps(0, 3);
        practise();
        runSteps(3, 4); // "ENCODING"
        ui::CellBoard* board = Form1->TextBoard;
        QAccessibleInterface* cell = accessibleCell(board, 0);
        QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("leer, Code für „T“"));
        const QPoint inWindow = board->mapTo(Form1, board->cellArea(0).center());
        QCOMPARE(toolTipAt(Form1, inWindow), QStringLiteral("Code für „T“"));

        Form1->BitBtn11->click(); // "Lösung zeigen" ends the exercise
        QVERIFY(
            cell->text(QAccessible::Description).startsWith(QStringLiteral("Lösung gezeigt, ")));
        QVERIFY(toolTipAt(Form1, inWindow).contains(QStringLiteral(" → ")));
    }
};

QTEST_MAIN(PracticeTest)
#include "test_practice.moc"
