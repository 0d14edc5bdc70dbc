// The windows on screens smaller than their design, as a classroom beamer shows them:
// 1366 x 768, and with --screen 1024x768 that size. Each window opens zoomed out so
// that all of it lies inside the screen, its keyboard flow works and its stages
// compute what the engine computes; at the design zoom its fixed layout scrolls, the
// focused control scrolls into view and no further, while the status bar, the
// keyboard roles of the buttons and closing keep working.
#include "gui_support.h"

#include "platform/controls/focus_frame.h"
#include "platform/controls/help.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace testing;

namespace {

QSize screenSize = {1366, 768};

// Every named control of a window with its parent and its place in that parent;
// not the parts that a control's own layout places when it is first shown.
struct Placed {
    QWidget* control;
    QWidget* parent;
    QRect geometry;
};

std::vector<Placed> placesIn(ui::Form* form) {
    std::vector<Placed> places;
    for (QWidget* control : namedControls(form)) {
        if (!control->parentWidget()->layout())
            places.push_back({control, control->parentWidget(), control->geometry()});
    }
    return places;
}

QRect onScreen(const QWidget* control) {
    return {control->mapToGlobal(QPoint(0, 0)), control->size()};
}

// Whether the control lies wholly in the part of the layout that the window shows.
bool inView(const ui::Form* form, const QWidget* control) {
    const QWidget* viewport = form->scroller()->viewport();
    return viewport->rect().contains(
        QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()));
}

QPoint scrolled(const ui::Form* form) {
    return {form->scroller()->horizontalScrollBar()->value(),
            form->scroller()->verticalScrollBar()->value()};
}

bool scrollBarsShown(const ui::Form* form) {
    return form->scroller()->horizontalScrollBar()->isVisible() ||
           form->scroller()->verticalScrollBar()->isVisible();
}

// The zoom at which each window fits the screens the tests use.
int fittingZoom(const QString& window) {
    const bool beamer = screenSize.width() < 1366;
    if (window == "Form1")
        return beamer ? 70 : 73;
    if (window == "Form2")
        return beamer ? 72 : 77;
    if (window == "Form3")
        return beamer ? 54 : 73;
    return 100;
}

// The transposition window's stage buttons enabled, as the stages before them leave
// them, so that Tab reaches each.
void enableTheStages() {
    for (auto* step :
         {Form2->BitBtn3, Form2->BitBtn4, Form2->BitBtn5, Form2->BitBtn6, Form2->BitBtn7})
        step->setEnabled(true);
}

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Windows> windows;

private slots:
    void init() { windows = std::make_unique<Windows>(); }
    void cleanup() { windows.reset(); }

    void theScreenIsSmall() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(),
                 QRect(QPoint(0, 0), screenSize));
    }

    // Form1, Form2 and Form3 open zoomed out to fit, without scroll bars; Form4 fits
    // as designed and is only moved inside.
    void everyWindowOpensWhollyInsideTheScreen_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"Form1", "Form2", "Form3", "Form4"})
            QTest::newRow(window) << window;
    }
    void everyWindowOpensWhollyInsideTheScreen() {
        QFETCH(QString, window);
        ui::Form* form = formNamed(window);
        showActive(form);
        QCOMPARE(form->zoom(), fittingZoom(window));
        QCOMPARE(form->fittingZoom(), fittingZoom(window));
        const QRect screen(QPoint(0, 0), screenSize);
        QVERIFY(screen.contains(form->frameGeometry()));
        if (window == "Form4")
            QCOMPARE(form->frameGeometry().topLeft(),
                     QPoint(screenSize.width() - 535, screenSize.height() - 372));
        else
            QVERIFY(!scrollBarsShown(form));
        const QRect client = onScreen(form);
        for (const Placed& place : placesIn(form)) {
            if (!place.control->isVisible())
                continue;
            const QString name = window + '.' + place.control->objectName();
            QVERIFY2(client.contains(onScreen(place.control)), qPrintable(name));
            QVERIFY2(onScreen(place.control->parentWidget()).contains(onScreen(place.control)),
                     qPrintable(name));
        }
    }

    // Ctrl + 0 zooms to the design: every control has its designed place again, on
    // a layout that scrolls in the window as large as the screen allows.
    void atTheDesignZoomTheLayoutScrolls() {
        for (ui::Form* form : std::initializer_list<ui::Form*>{Form1, Form2, Form3}) {
            const QSize designed = form->size();
            const std::vector<Placed> before = placesIn(form);
            showActive(form);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
            QCOMPARE(form->zoom(), 100);
            QCoreApplication::processEvents();
            QVERIFY(scrollBarsShown(form));
            QCOMPARE(
                form->frameGeometry().size(),
                (designed + form->frameGeometry().size() - form->size()).boundedTo(screenSize));
            QWidget* layout = form->scroller()->widget();
            const int bar = form == Form1 ? Form1->StatusBar1->height() : 0;
            const int menu = form->menuBar() ? form->menuBar()->height() : 0;
            QCOMPARE(layout->size(), designed - QSize(0, bar + menu));
            for (const Placed& place : before) {
                if (place.control == Form1->StatusBar1 || place.control == form->menuBar())
                    continue; // they follow the window's edges, tested below
                const QString name = form->objectName() + '.' + place.control->objectName();
                // The window's own controls move from below the menu bar onto the layout.
                const QPoint moved(0, place.parent == form ? menu : 0);
                QVERIFY2(place.control->geometry() == place.geometry.translated(-moved),
                         qPrintable(name));
                QWidget* parent = place.parent == form ? layout : place.parent;
                QVERIFY2(place.control->parentWidget() == parent, qPrintable(name));
                QVERIFY2(ui::formOf(place.control) == form, qPrintable(name));
            }
            form->hide();
        }
    }

    void theStatusBarStaysAtTheBottomOfTheWindow() {
        showActive(Form1);
        const int zoomed = qRound(19 * fittingZoom("Form1") / 100.0);
        for (const QSize size : {Form1->size(), QSize(900, 500)}) {
            Form1->resize(size);
            QCOMPARE(Form1->StatusBar1->parentWidget(), static_cast<QWidget*>(Form1));
            QCOMPARE(Form1->StatusBar1->geometry(),
                     QRect(0, size.height() - zoomed, size.width(), zoomed));
            const int menu = Form1->MainMenu->height();
            QCOMPARE(Form1->MainMenu->geometry(), QRect(0, 0, size.width(), menu));
            QCOMPARE(Form1->scroller()->geometry(),
                     QRect(0, menu, size.width(), size.height() - zoomed - menu));
        }
    }

    // At the zoom that fits, Tab reaches every control of the transposition window
    // in its order, and nothing scrolls.
    void tabReachesEveryControlWithoutScrolling() {
        enableTheStages();
        const QList<QWidget*> expected{Form2->BitBtn1,
                                       Form2->BitBtn2,
                                       Form2->Edit1,
                                       Form2->Edit2,
                                       Form2->BitBtn3,
                                       Form2->Memo1,
                                       Form2->BitBtn4,
                                       Form2->BitBtn5,
                                       Form2->Edit3,
                                       Form2->BitBtn6,
                                       Form2->Memo3,
                                       Form2->Memo2,
                                       Form2->Edit4,
                                       Form2->BitBtn12,
                                       Form2->CheckBox1,
                                       Form2->CheckBox2,
                                       Form2->ComboBox1,
                                       Form2->BitBtn7,
                                       Form2->TranspositionColumnHeads,
                                       Form2->TranspositionKeyRow,
                                       Form2->TranspositionRowHeads,
                                       Form2->TranspositionGrid};
        showActive(Form2);
        Form2->BitBtn1->setFocus();
        QList<QWidget*> visited{QApplication::focusWidget()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
            QVERIFY2(inView(Form2, visited.last()), qPrintable(visited.last()->objectName()));
            QCOMPARE(scrolled(Form2), QPoint(0, 0));
        }
        QCOMPARE(visited, expected);
    }

    // At the design zoom Tab brings every control into view, and the layout moves only
    // as far as that needs: a control that came into view stands at the edge it came in
    // by, its focus frame just inside.
    void atTheDesignZoomTheFocusScrollsOnlyAsFarAsNeeded() {
        enableTheStages();
        showActive(Form2);
        Form2->setZoom(100);
        QCoreApplication::processEvents();
        Form2->BitBtn1->clearFocus();
        Form2->scroller()->horizontalScrollBar()->setValue(0);
        Form2->scroller()->verticalScrollBar()->setValue(0);
        QVERIFY(!inView(Form2, Form2->BitBtn1));
        Form2->BitBtn1->setFocus();
        const QSize view = Form2->scroller()->viewport()->size();
        QPoint before = scrolled(Form2);
        int moves = 0;
        for (int presses = 0; presses < 14; ++presses) {
            QWidget* focused = QApplication::focusWidget();
            const QString name = focused->objectName();
            QVERIFY2(inView(Form2, focused), qPrintable(name));
            constexpr int frame = ui::FocusFrameWidth + ui::FocusFrameLine;
            const QRect area =
                QRect(focused->mapTo(Form2->scroller()->widget(), QPoint()), focused->size())
                    .adjusted(-frame, -frame, frame, frame)
                    .intersected(Form2->scroller()->widget()->rect());
            const QPoint now = scrolled(Form2);
            if (now.x() != before.x())
                QVERIFY2(area.left() == now.x() || area.right() == now.x() + view.width() - 1,
                         qPrintable(name));
            if (now.y() != before.y())
                QVERIFY2(area.top() == now.y() || area.bottom() == now.y() + view.height() - 1,
                         qPrintable(name));
            moves += now != before ? 1 : 0;
            before = now;
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QVERIFY(moves > 0);
    }

    // At twice the size, Tab brings the whole control into view with its focus frame:
    // a spinner with the edit that shows its position.
    void atTwiceTheSizeTabShowsTheWholeControl() {
        showActive(Form1);
        Form1->setZoom(200);
        QCoreApplication::processEvents();
        QScrollBar* across = Form1->scroller()->horizontalScrollBar();
        // From the far right, the spinner comes in at the left edge, its edit with it.
        Form1->ComboBox1->setFocus(Qt::OtherFocusReason);
        across->setValue(across->maximum());
        QVERIFY(!inView(Form1, Form1->UpDown3) && !inView(Form1, Form1->Edit7));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->UpDown3));
        QVERIFY(inView(Form1, Form1->UpDown3));
        QVERIFY(inView(Form1, Form1->Edit7));
    }

    // Enter and Space alone run the encryption at the zoom that fits, each stage button
    // in view when it takes the focus; the transposition tables stay in view, and the
    // message is the one the engine computes.
    void theKeyboardRunsTheEncryptionAtTheZoomThatFits() {
        showActive(Form1);
        const std::string input = Form1->Memo1->str();
        const cipher::KeyMaterial key = keyMaterialAsEntered();
        QStringList pressed{pressFocused(Qt::Key_Return)};
        for (int stage = 0; stage < 4; ++stage) {
            QVERIFY(inView(Form1, QApplication::focusWidget()));
            pressed << pressFocused(stage % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
        }
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        for (int step = 0; step < 4; ++step) {
            QVERIFY(inView(Form2, QApplication::focusWidget()));
            pressed << pressFocused(step % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
            for (const QWidget* table : {static_cast<QWidget*>(Form2->TranspositionGrid),
                                         static_cast<QWidget*>(Form2->TranspositionKeyRow)})
                QVERIFY(inView(Form2, table));
        }
        QCOMPARE(pressed, QStringList({"Form1.BitBtn2", "Form1.BitBtn6", "Form1.Button1",
                                       "Form1.Button2", "Form1.BitBtn7", "Form2.BitBtn2",
                                       "Form2.BitBtn3", "Form2.BitBtn4", "Form2.BitBtn5"}));
        QVERIFY(windows->noMessages());
        const auto encryption = cipher::encrypt(input, key);
        QVERIFY(encryption.ok());
        QCOMPARE(Form2->FinishedMessage, encryption->message.text());
        QCOMPARE(Form2->zoom(), fittingZoom("Form2"));
    }

    void theButtonsKeepTheirKeyboardRolesAndCloseTheirWindow() {
        showActive(Form1);
        Form1->Edit5->setFocus();
        QTest::keyClick(Form1->Edit5, Qt::Key_Escape); // "Eingabetext löschen"
        QVERIFY(Form1->Memo1->toPlainText().isEmpty());
        QTest::keyClick(Form1->Edit5, Qt::Key_Return); // "Eingabetext bereinigen"
        const std::vector<ShownMessage> shown = windows->takeMessages();
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(shown.front().text, QStringLiteral("Die Eingabeseite darf nicht leer sein!"));

        QSignalSpy closed(Form1, &ui::Form::closed);
        Form1->BitBtn1->click(); // "Schließen"
        QCOMPARE(closed.count(), 1);
        QVERIFY(!Form1->isVisible());
    }

    // Deleting a scrolled window deletes its open help dialog, which moves the focus
    // while the window is half gone; it must no longer follow the focus then (the
    // sanitizer build reports the call into the destroyed window).
    void aScrolledWindowGoesWithItsHelpOpen() {
        showActive(Form1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QWidget* help = ui::helpDialog(*Form1);
        QVERIFY(help != nullptr);
        QApplication::setActiveWindow(help); // as a window manager does for a new window
        QVERIFY(help->isAncestorOf(QApplication::focusWidget()));
        windows.reset();
    }
};

// 1366 x 768, or the size after --screen.
int main(int argc, char* argv[]) {
    return testing::execOnScreen<SmallScreenTest>(argc, argv, screenSize);
}

#include "test_small_screen.moc"
