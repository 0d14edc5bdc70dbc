// What the windows explain: the tooltips of the stages, the boards and the keys,
// and the help page that F1 opens.
#include "gui_support.h"

#include "platform/help.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

using namespace testing;

namespace {

ui::Form* window(const QString& name) {
    return name == "Form1" ? static_cast<ui::Form*>(Form1) : static_cast<ui::Form*>(Form2);
}

// The stage buttons and every cell board of a window.
QList<QWidget*> explainedControls(const QString& name) {
    QList<QWidget*> controls;
    if (name == "Form1")
        controls = {Form1->BitBtn2, Form1->BitBtn6, Form1->Button1, Form1->Button2,
                    Form1->BitBtn7, Form1->BitBtn4, Form1->BitBtn8};
    else
        controls = {Form2->BitBtn2, Form2->BitBtn3, Form2->BitBtn4,
                    Form2->BitBtn5, Form2->BitBtn6, Form2->BitBtn7};
    for (ui::CellBoard* board : window(name)->findChildren<ui::CellBoard*>())
        controls << board;
    return controls;
}

} // namespace

class HelpTest : public support::WindowTest {
    Q_OBJECT

private slots:
    static void windows_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("main window") << "Form1";
        QTest::newRow("transposition window") << "Form2";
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
        ui::Form* form = window(name);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const auto* cells = form->findChild<ui::CellBoard*>(board);
        const QPoint inWindow = cells->mapTo(form, cells->cellArea(0).center());
        QWidget* under = form->childAt(inWindow);
        QVERIFY(under != nullptr && under != cells); // the mouse goes through the board
        QHelpEvent hover(QEvent::ToolTip, under->mapFrom(form, inWindow),
                         form->mapToGlobal(inWindow));
        QApplication::sendEvent(under, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), cells->toolTip());
        QToolTip::hideText();
    }
};

QTEST_MAIN(HelpTest)
#include "test_help.moc"
