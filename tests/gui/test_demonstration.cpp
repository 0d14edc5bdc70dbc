// The demonstration and the presentation view, on a classroom beamer's screen of
// 1024 x 768 (or the size after --screen): a stage shown value by value reveals exactly
// its values, one per step, in the engine's order, each with its derivation, and ends
// as the stage without it; stepping back and forward is exact; the five keys go to it
// wherever the focus is; the next stage waits until every value is shown; playback
// pauses on a key and between two lines; practice mode and the demonstration exclude
// each other; the presentation view shows the current board large with its operands'
// boards beside it and gives them back as they were; a zoom keeps the table in view.
#include "gui_support.h"

#include "cipher/derivation.h"
#include "platform/explain/demonstration.h"
#include "platform/explain/presentation.h"

#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <optional>
#include <set>
#include <tuple>

using namespace testing;
using cipher::Stage;

namespace {

QSize screenSize = {1024, 768};

// ---- The stages of the three windows, in the order a user presses them

using Button = QAbstractButton* (*)();
struct Step {
    const char* window;
    const char* name;
    Button button;
    std::optional<Stage> stage; // the engine's stage it shows, where it shows one
};
const Step Steps[] = {
    {"Form1", "BitBtn2", []() -> QAbstractButton* { return Form1->BitBtn2; }, Stage::Cleaning},
    {"Form1", "BitBtn6", []() -> QAbstractButton* { return Form1->BitBtn6; }, Stage::KeyDerivation},
    {"Form1", "Button1", []() -> QAbstractButton* { return Form1->Button1; }, Stage::Checkerboard},
    {"Form1", "Button2", []() -> QAbstractButton* { return Form1->Button2; }, Stage::Encoding},
    {"Form1", "BitBtn7", []() -> QAbstractButton* { return Form1->BitBtn7; }, std::nullopt},
    {"Form2", "BitBtn2", []() -> QAbstractButton* { return Form2->BitBtn2; }, Stage::KeysFetched},
    {"Form2", "BitBtn3", []() -> QAbstractButton* { return Form2->BitBtn3; },
     Stage::CodeTextFetched},
    {"Form2", "BitBtn4", []() -> QAbstractButton* { return Form2->BitBtn4; },
     Stage::ColumnarTransposition},
    {"Form2", "BitBtn5", []() -> QAbstractButton* { return Form2->BitBtn5; },
     Stage::DisruptedTransposition},
    {"Form2", "BitBtn7", []() -> QAbstractButton* { return Form2->BitBtn7; }, std::nullopt},
    {"Form3", "BitBtn2", []() -> QAbstractButton* { return Form3->BitBtn2; },
     Stage::IndicatorGroup},
    {"Form3", "BitBtn3", []() -> QAbstractButton* { return Form3->BitBtn3; }, Stage::DecodingKeys},
    {"Form3", "BitBtn4", []() -> QAbstractButton* { return Form3->BitBtn4; },
     Stage::SecondTableUndone},
    {"Form3", "BitBtn5", []() -> QAbstractButton* { return Form3->BitBtn5; },
     Stage::FirstTableUndone},
    {"Form3", "BitBtn6", []() -> QAbstractButton* { return Form3->BitBtn6; }, Stage::BoardReversed},
    {"Form3", "BitBtn7", []() -> QAbstractButton* { return Form3->BitBtn7; }, Stage::PlainText},
};

void runSteps(int from, int to) {
    for (int step = from; step < to; ++step)
        Steps[step].button()->click();
}

ui::Demonstration* demonstrationOf(const ui::Form* window) {
    if (window == Form1)
        return Form1->Demonstration;
    if (window == Form2)
        return Form2->Demonstration;
    return Form3->Demonstration;
}

ui::Label* lineOf(const ui::Form* window) {
    if (window == Form1)
        return Form1->Label11;
    if (window == Form2)
        return Form2->Label10;
    return Form3->Label19;
}

// ---- What a window shows

struct Concealed {
    QString board;
    int slot;
    friend bool operator<(const Concealed& a, const Concealed& b) {
        return std::pair(a.board, a.slot) < std::pair(b.board, b.slot);
    }
    friend bool operator==(const Concealed&, const Concealed&) = default;
};

std::set<Concealed> concealedCells(ui::Form* window) {
    std::set<Concealed> concealed;
    for (const ui::CellBoard* board : window->findChildren<ui::CellBoard*>())
        for (int slot = 0; slot < board->count(); ++slot)
            if (board->isConcealed(slot))
                concealed.insert({board->objectName(), slot});
    return concealed;
}

ui::CellBoard* boardNamed(ui::Form* window, const QString& name) {
    return window->findChild<ui::CellBoard*>(name);
}

// The window's data as the stages leave it: every cell's text, colours and
// visibility, every text, which controls are enabled, and where the focus is.
QStringList stateOf(ui::Form* window) {
    QStringList state;
    for (const ui::CellBoard* board : window->findChildren<ui::CellBoard*>())
        for (int slot = 0; slot < board->count(); ++slot) {
            const ui::Cell& cell = board->cell(slot);
            state << QStringLiteral("%1[%2] %3 %4 %5 %6")
                         .arg(board->objectName())
                         .arg(slot)
                         .arg(board->shownText(slot))
                         .arg(cell.background)
                         .arg(cell.fontColor)
                         .arg(cell.visible);
        }
    for (QWidget* control : namedControls(window)) {
        // Not the explanation of the last value shown, with its marks over a text.
        if (control == lineOf(window) || qobject_cast<QLabel*>(control->parentWidget()) ||
            qobject_cast<QLineEdit*>(control->parentWidget()))
            continue;
        state << control->objectName() + QLatin1Char(' ') + ui::shownTextOf(control) +
                     (control->isEnabled() ? " enabled" : " disabled") +
                     (control->isVisibleTo(window) ? " shown" : " hidden");
    }
    state << QStringLiteral("focus ") +
                 (window->focusWidget() ? window->focusWidget()->objectName() : QString());
    return state;
}

// The stage's values in the order the engine computes them, line by line.
std::vector<cipher::Derivation> valuesOf(const cipher::Explainer& run, Stage stage) {
    std::vector<cipher::Derivation> values;
    for (const cipher::Line& line : run.linesAsComputed(stage))
        values.insert(values.end(), line.values.begin(), line.values.end());
    return values;
}

class DemonstrationTest : public support::WindowTest {
    Q_OBJECT

    // The windows up to the stage of step `step`, the demonstration on, that stage
    // pressed; returns its window.
    ui::Form* demonstrate(int step) {
        showActive(Form1);
        runSteps(0, step);
        ui::Form* window = formNamed(Steps[step].window);
        showActive(window);
        Form1->CheckBox3->setChecked(true);
        Steps[step].button()->click();
        return window;
    }

private slots:
    void init() { support::WindowTest::init(); }
    void cleanup() { support::WindowTest::cleanup(); }

    // ---- A stage shown value by value

    void aStageRevealsItsValuesOneByOneInTheEnginesOrder_data() {
        QTest::addColumn<int>("step");
        for (int step = 0; step < static_cast<int>(std::size(Steps)); ++step)
            if (Steps[step].stage)
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 %2").arg(Steps[step].window).arg(Steps[step].name)))
                    << step;
    }
    void aStageRevealsItsValuesOneByOneInTheEnginesOrder() {
        QFETCH(int, step);
        // Without the demonstration first, for the state the stage leaves.
        showActive(Form1);
        runSteps(0, step + 1);
        ui::Form* plain = formNamed(Steps[step].window);
        const QStringList withoutDemonstration = stateOf(plain);
        const EngineRun run = engineRun();
        const bool decoding = plain == Form3;
        const std::vector<cipher::Derivation> values =
            valuesOf(decoding ? run.decryption : run.encryption, *Steps[step].stage);
        windows.reset();
        windows = std::make_unique<support::WindowHarness>();

        ui::Form* window = demonstrate(step);
        ui::Demonstration* demonstration = demonstrationOf(window);
        QVERIFY(demonstration->isRunning());
        QCOMPARE(demonstration->total(), static_cast<int>(values.size()));
        QCOMPARE(demonstration->shown(), 0);
        std::set<Concealed> concealed = concealedCells(window);
        const std::size_t atFirst = concealed.size();
        std::size_t revealed = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            demonstration->next();
            QCOMPARE(lineOf(window)->text(), QString::fromStdString(values[i].sentence));
            // The cells it revealed show exactly this value.
            const std::set<Concealed> now = concealedCells(window);
            for (const Concealed& cell : concealed)
                if (!now.contains(cell)) {
                    QCOMPARE(boardNamed(window, cell.board)->text(cell.slot), values[i].result);
                    ++revealed;
                }
            QVERIFY(std::includes(concealed.begin(), concealed.end(), now.begin(), now.end()));
            concealed = now;
        }
        QVERIFY(!demonstration->isRunning());
        QVERIFY(concealed.empty());
        QCOMPARE(revealed, atFirst);
        QCOMPARE(stateOf(window), withoutDemonstration);
    }

    void steppingBackAndForthIsExact() {
        ui::Form* window = demonstrate(1); // the key derivation
        ui::Demonstration* demonstration = Form1->Demonstration;
        QApplication::processEvents();
        const std::set<Concealed> atFirst = concealedCells(window);
        const QString firstNote = Form1->Label11->text();
        const QImage first = window->grab().toImage();
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QApplication::processEvents();
        const std::set<Concealed> at30 = concealedCells(window);
        const QString line30 = Form1->Label11->text();
        const QImage picture30 = window->grab().toImage();
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(demonstration->shown(), 18);
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QApplication::processEvents();
        QCOMPARE(demonstration->shown(), 30);
        QCOMPARE(concealedCells(window), at30);
        QCOMPARE(Form1->Label11->text(), line30);
        QCOMPARE(window->grab().toImage(), picture30);
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QApplication::processEvents();
        QCOMPARE(demonstration->shown(), 0);
        QCOMPARE(concealedCells(window), atFirst);
        QCOMPARE(Form1->Label11->text(), firstNote);
        QCOMPARE(window->grab().toImage(), first);
    }

    // ---- The keys

    // Space, →, ←, Enter and Esc go to the demonstration from every kind of control and
    // none of them reaches the control; once it ends, Enter and Esc press the window's
    // default and cancel buttons again.
    void theFiveKeysGoToTheDemonstrationWherever_data() {
        QTest::addColumn<QString>("focused");
        QTest::newRow("button") << "BitBtn3";
        QTest::newRow("memo") << "Memo1";
        QTest::newRow("board") << "TextBoard";
        QTest::newRow("combo box") << "ComboBox1";
        QTest::newRow("check box") << "CheckBox1";
    }
    void theFiveKeysGoToTheDemonstrationWherever() {
        QFETCH(QString, focused);
        demonstrate(3); // ENCODING
        ui::Demonstration* demonstration = Form1->Demonstration;
        auto* control = Form1->findChild<QWidget*>(focused);
        control->setFocus();
        QWidget* receiver = QApplication::focusWidget();
        QVERIFY(receiver != nullptr);
        const QString memo = Form1->Memo1->toPlainText();
        const QString keyword = Form1->ComboBox1->currentText();
        const bool ticked = Form1->CheckBox1->isChecked();
        QSignalSpy pressedButtons(Form1->BitBtn3, &QAbstractButton::clicked);
        QSignalSpy cancelled(Form1->BitBtn5, &QAbstractButton::clicked);
        QSignalSpy grouped(Form1->BitBtn4, &QAbstractButton::clicked); // a default button

        QTest::keyClick(receiver, Qt::Key_Space);
        QTest::keyClick(receiver, Qt::Key_Right);
        QTest::keyClick(receiver, Qt::Key_Right);
        QCOMPARE(demonstration->shown(), 3);
        QTest::keyClick(receiver, Qt::Key_Left);
        QCOMPARE(demonstration->shown(), 2);
        QTest::keyClick(receiver, Qt::Key_Return);
        QVERIFY(!demonstration->isRunning());
        QCOMPARE(demonstration->shown(), demonstration->total());
        QVERIFY(concealedCells(Form1).empty());
        QCOMPARE(pressedButtons.count(), 0);
        QCOMPARE(Form1->Memo1->toPlainText(), memo);
        QCOMPARE(Form1->ComboBox1->currentText(), keyword);
        QCOMPARE(Form1->CheckBox1->isChecked(), ticked);
        QCOMPARE(grouped.count(), 0);
        QCOMPARE(cancelled.count(), 0);
        // The next stage has the focus, as after the stage without the demonstration.
        QCOMPARE(QApplication::focusWidget(), Form1->BitBtn7);

        // A new demonstration, ended by Esc: the cancel button stays; afterwards it acts.
        Form1->CheckBox3->setChecked(false);
        Form1->BitBtn3->click(); // a new run
        runSteps(0, 3);
        Form1->CheckBox3->setChecked(true);
        Form1->Button2->click();
        QVERIFY(demonstration->isRunning());
        Form1->BitBtn4->setFocus(); // "Fünfer-Gruppen schalten", a default button
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!demonstration->isRunning());
        QVERIFY(concealedCells(Form1).empty());
        QCOMPARE(cancelled.count(), 0);
        Form1->Edit5->setFocus(); // a text box that does not take Esc itself
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 1);
    }

    // A key typed into a text, or another command, first ends the demonstration with
    // every value shown; the command then acts as without it.
    void anotherCommandEndsTheDemonstrationFirst() {
        demonstrate(1);
        ui::Demonstration* demonstration = Form1->Demonstration;
        demonstration->next();
        QTest::keyClick(Form1->Edit9, Qt::Key_1);
        QVERIFY(!demonstration->isRunning());
        QVERIFY(concealedCells(Form1).empty());
        QVERIFY(Form1->Button1->isEnabled()); // the stage's successor, no longer held
        QCOMPARE(Form1->Edit9->text(), QStringLiteral("19571")); // the key went on to the year

        Form1->CheckBox3->setChecked(false);
        Form1->BitBtn3->click(); // a new run
        Form1->BitBtn2->click();
        Form1->CheckBox3->setChecked(true);
        Form1->BitBtn6->click();
        QVERIFY(demonstration->isRunning());
        QVERIFY(!Form1->Button1->isEnabled());
        Form1->BitBtn3->click(); // "Wiederholen"
        QVERIFY(!demonstration->isRunning());
        QVERIFY(concealedCells(Form1).empty());
        // As "Wiederholen" leaves the stages: only the cleaning enabled.
        QCOMPARE(enabledFlags({Form1->BitBtn2, Form1->BitBtn6, Form1->Button1, Form1->Button2,
                               Form1->BitBtn7}),
                 QList<bool>({true, false, false, false, false}));
    }

    // A refused stage changes no cell: there is nothing to show.
    void aRefusedStageIsNotDemonstrated() {
        showActive(Form1);
        Form1->BitBtn2->click();
        Form1->CheckBox3->setChecked(true);
        Form1->ComboBox3->setEditText(QStringLiteral("zu kurz"));
        Form1->BitBtn6->click();
        QCOMPARE(windows->takeMessages().size(), std::size_t{1});
        QVERIFY(!Form1->Demonstration->isRunning());
        QVERIFY(concealedCells(Form1).empty());
    }

    // ---- The flow of the stages

    void theNextStageWaitsUntilEveryValueIsShown() {
        ui::Form* window = demonstrate(7); // "Spalten-Transposition"
        ui::Demonstration* demonstration = Form2->Demonstration;
        QVERIFY(!Form2->BitBtn5->isEnabled());
        while (demonstration->shown() + 1 < demonstration->total()) {
            demonstration->next();
            QVERIFY(!Form2->BitBtn5->isEnabled());
        }
        demonstration->next();
        QVERIFY(!demonstration->isRunning());
        QVERIFY(Form2->BitBtn5->isEnabled());
        QCOMPARE(window->focusWidget(), Form2->BitBtn5);
        // Space on the next stage runs it, shown value by value as well.
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        QVERIFY(demonstration->isRunning());
        QCOMPARE(demonstration->stageName(), QStringLiteral("Dreiecks-Spaltentausch"));
    }

    // ---- Playback

    void playbackPausesBetweenLinesAndOnAKey() {
        demonstrate(1); // the key derivation: its first line has the six date digits
        ui::Demonstration* demonstration = Form1->Demonstration;
        Form1->ComboBox6->setCurrentIndex(5); // ten values a second
        QCOMPARE(ui::Demonstration::speed(), 5);
        QCOMPARE(Form2->ComboBox1->currentIndex(), 5); // one speed for every window
        QVERIFY(Form1->BitBtn17->isEnabled());
        Form1->BitBtn17->click();
        QVERIFY(demonstration->isPlaying());
        QVERIFY(QTest::qWaitFor([&] { return !demonstration->isPlaying(); }, 3000));
        QCOMPARE(demonstration->shown(), 6);
        const QString next =
            QString::fromStdString(engineRun().encryption.lineRule(cipher::Quantity::Random));
        QVERIFY2(Form1->Label11->text().contains(next), qPrintable(Form1->Label11->text()));
        QVERIFY(!Form1->BitBtn17->isChecked());

        Form1->BitBtn17->click(); // on past the line named
        QVERIFY(QTest::qWaitFor([&] { return demonstration->shown() >= 8; }, 3000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
        QVERIFY(!demonstration->isPlaying());
        const int paused = demonstration->shown();
        QTest::qWait(400);
        QCOMPARE(demonstration->shown(), paused);
        QVERIFY(demonstration->isRunning());
    }

    // ---- The setting

    void practiceModeAndTheDemonstrationExcludeEachOther() {
        showActive(Form1);
        Form1->CheckBox2->click(); // practice mode
        QVERIFY(ui::PracticeLayer::isOn());
        Form1->CheckBox3->click();
        QVERIFY(ui::Demonstration::isOn());
        QVERIFY(!ui::PracticeLayer::isOn());
        QVERIFY(!Form1->CheckBox2->isChecked());
        QVERIFY(Form2->CheckBox2->isChecked());
        QVERIFY(Form3->CheckBox2->isChecked());
        Form3->CheckBox1->click(); // practice mode in the decoding window
        QVERIFY(ui::PracticeLayer::isOn());
        QVERIFY(!ui::Demonstration::isOn());
        QVERIFY(!Form1->CheckBox3->isChecked());
        // A stage in practice mode is an exercise, not a demonstration.
        Form1->BitBtn2->click();
        QVERIFY(!Form1->Demonstration->isRunning());
        QVERIFY(Form1->Practice->isPending());
    }

    void theMenuCarriesTheDemonstration() {
        showActive(Form1);
        auto* demo = Form1->findChild<QAction*>(QStringLiteral("PracticeDemoAction"));
        auto* play = Form1->findChild<QAction*>(QStringLiteral("PracticePlayAction"));
        auto* view = Form1->findChild<QAction*>(QStringLiteral("ViewPresentationAction"));
        QVERIFY(demo && play && view);
        demo->trigger();
        QVERIFY(Form1->CheckBox3->isChecked());
        QVERIFY(view->text().contains(QStringLiteral("F11")));
        view->trigger();
        QVERIFY(Form1->Form5 != nullptr && Form1->Form5->isVisible());
        Form1->Form5->leave();
    }

    // ---- The presentation view

    // At 1024 x 768 the text board's cells are at least 24 pixels high with a font of at
    // least 18 pixels, a smaller board's larger, the line's font at least 20 pixels; the
    // boards that frame the shown value's operands stand beside it, their frames on the
    // screen; leaving gives every board back as it was.
    void thePresentationViewShowsTheBoardLargeWithItsOperands() {
        demonstrate(3); // ENCODING
        for (int i = 0; i < 20; ++i)
            Form1->Demonstration->next();
        QApplication::processEvents();
        const auto placeOf = [](const ui::CellBoard* board) {
            return std::tuple(board->parentWidget(), board->geometry(), board->nextInFocusChain(),
                              board->isVisible());
        };
        std::map<QString, decltype(placeOf(Form1->TextBoard))> before;
        for (ui::CellBoard* board : Form1->findChildren<ui::CellBoard*>())
            before.emplace(board->objectName(), placeOf(board));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
        QTRY_VERIFY(Form1->Form5 != nullptr && Form1->Form5->isVisible());
        ui::PresentationView* view = Form1->Form5;
        QCOMPARE(view->objectName(), QStringLiteral("Form5"));
        QCOMPARE(view->geometry(), QRect(QPoint(), screenSize));
        QCOMPARE(view->mainBoard(), Form1->TextBoard);
        const ui::CellBoard* text = Form1->TextBoard;
        QVERIFY(text->window() == view);
        const QRect cell = text->cellArea(0);
        QVERIFY2(cell.height() >= 24, qPrintable(QString::number(cell.height())));
        QVERIFY(QFontInfo(text->paintedFont(0)).pixelSize() >= 18);
        QVERIFY(QFontInfo(view->line()->font()).pixelSize() >= 20);
        QCOMPARE(view->line()->text(), Form1->Label11->text());
        // Every cell of the board lies on the screen.
        for (int slot = 0; slot < text->count(); ++slot)
            QVERIFY(view->rect().contains(
                QRect(text->mapTo(view, text->cellArea(slot).topLeft()), cell.size())));
        // The operands of a code: the letter's cell of the checkerboard and its column's digit.
        const std::vector<ui::CellBoard*> beside = view->besideBoards();
        for (ui::CellBoard* board : {Form1->CheckerboardCells, Form1->BoardDigitHeads}) {
            QVERIFY(std::find(beside.begin(), beside.end(), board) != beside.end());
            QVERIFY(!board->operandCells().empty());
            for (const int slot : board->operandCells())
                QVERIFY(
                    view->rect().contains(QRect(board->mapTo(view, board->cellArea(slot).topLeft()),
                                                board->cellArea(slot).size())));
        }
        // Space goes on there as in the window.
        const int shown = Form1->Demonstration->shown();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(Form1->Demonstration->shown(), shown + 1);
        QCOMPARE(view->line()->text(), Form1->Label11->text());

        // Esc leaves the view only; the demonstration goes on in the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!view->isVisible());
        QVERIFY(Form1->Demonstration->isRunning());
        for (ui::CellBoard* board : Form1->findChildren<ui::CellBoard*>())
            QVERIFY2(placeOf(board) == before.at(board->objectName()),
                     qPrintable(board->objectName()));
    }

    void aSmallerBoardShowsLargerInTheView() {
        demonstrate(1);              // the key derivation
        for (int i = 0; i < 16; ++i) // into C: the difference of random number and date
            Form1->Demonstration->next();
        Form1->BitBtn18->click();
        ui::PresentationView* view = Form1->Form5;
        QTRY_COMPARE(QApplication::activeWindow(), view);
        QCOMPARE(view->mainBoard(), Form1->DifferenceDigitCells);
        QVERIFY(Form1->DifferenceDigitCells->cellArea(0).height() > 24);
        QVERIFY(QFontInfo(Form1->DifferenceDigitCells->paintedFont(0)).pixelSize() > 18);
        // The random number and the date, the operands, lie in the same group box: with it.
        const std::vector<ui::CellBoard*> beside = view->besideBoards();
        QVERIFY(std::find(beside.begin(), beside.end(), Form1->RandomDigitCells) != beside.end());
        QVERIFY(std::find(beside.begin(), beside.end(), Form1->DateDigitCells) != beside.end());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(Form1->DifferenceDigitCells->parentWidget(), Form1->GroupBox8);
    }

    // Closing the window while its view is shown gives its boards back.
    void closingTheWindowLeavesItsView() {
        demonstrate(6); // "Codesatz abholen"
        Form2->BitBtn12->click();
        QVERIFY(Form2->Form5->isVisible());
        QCOMPARE(Form2->TranspositionGrid->window(), Form2->Form5);
        Form2->close();
        QVERIFY(!Form2->Form5->isVisible());
        QCOMPARE(Form2->TranspositionGrid->parentWidget(), Form2->GroupBox1);
        QVERIFY(!Form2->Demonstration->isRunning());
        QVERIFY(concealedCells(Form2).empty());
    }

    // ---- Zoom

    // Ctrl + Plus keeps the current stage's board in view, or the one under the mouse,
    // rather than the focused button.
    void aZoomKeepsTheTableInView() {
        showActive(Form1);
        runSteps(0, 4);
        QTest::mouseClick(Form1->TextBoard->parentWidget(), Qt::LeftButton, {},
                          Form1->TextBoard->geometry().topLeft() +
                              Form1->TextBoard->cellArea(600).center());
        QCOMPARE(Form1->Explanation->currentBoard(), Form1->TextBoard);
        Form1->BitBtn13->setFocus(); // "Öffnen…", far from the text board
        QCursor::setPos(Form1->mapToGlobal(QPoint(2, 2)));
        const auto inView = [](const QWidget* widget) {
            const QWidget* viewport = Form1->scroller()->viewport();
            return viewport->rect().intersects(
                QRect(widget->mapTo(viewport, QPoint()), widget->size()));
        };
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(Form1, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(Form1->zoom() > Form1->fittingZoom());
        QVERIFY(inView(Form1->TextBoard));
        QVERIFY(!inView(Form1->BitBtn13));
        // With the mouse over the key grid, the grid.
        Form1->setZoom(ui::DesignZoom);
        Form1->scroller()->verticalScrollBar()->setValue(0);
        Form1->scroller()->horizontalScrollBar()->setValue(0);
        QApplication::processEvents();
        QCursor::setPos(Form1->KeyWorkCells->mapToGlobal(Form1->KeyWorkCells->rect().center()));
        QTest::keyClick(Form1, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(inView(Form1->KeyWorkCells));
    }
};

} // namespace

// 1024 x 768, or the size after --screen.
int main(int argc, char* argv[]) {
    return testing::execOnScreen<DemonstrationTest>(argc, argv, screenSize);
}

#include "test_demonstration.moc"
