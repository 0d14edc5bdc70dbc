// The zoom of a window on a screen where every window fits: Ctrl + Plus, Minus and 0,
// Ctrl + wheel and Shift + wheel, the zoom shown briefly, the layout with its fonts
// and cells scaled as a whole, and at the design again exactly the designed window.
#include "gui_support.h"

#include "platform/boards/cellboard.h"

#include <QAccessible>
#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

using namespace testing;

namespace {

// A named control as it stands: where, in which parent, in which font.
struct Look {
    QWidget* control;
    QWidget* parent;
    QRect geometry;
    QFont font;
    QSize iconSize;
};

// Every control the window names, not the parts a control's own layout places nor
// the menu bar; the window's own controls at their places in its layout, below the bar.
std::vector<Look> looksOf(ui::Form* form) {
    std::vector<Look> looks;
    QMenuBar* menu = form->menuBar();
    const QPoint belowMenu(0, menu && !form->scroller() ? menu->height() : 0);
    for (QWidget* control : namedControls(form)) {
        if (control->parentWidget()->layout() ||
            control->objectName().startsWith(form->objectName()) || control == menu ||
            (menu && menu->isAncestorOf(control)))
            continue;
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const bool glyph = button && !button->icon().isNull();
        const bool inLayout =
            control->parentWidget() == form && !qobject_cast<ui::StatusBar*>(control);
        const QPoint moved = inLayout ? belowMenu : QPoint();
        looks.push_back({control, control->parentWidget(), control->geometry().translated(-moved),
                         control->font(), glyph ? button->iconSize() : QSize()});
    }
    return looks;
}

void pressZoomKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// A wheel turned by `notches` over the control, as the window system delivers it: to
// the native window, which hands it to the control under the mouse.
void turnWheel(QWidget* over, int notches, Qt::KeyboardModifiers modifiers) {
    QWidget* window = over->window();
    const QPointF at = over->mapTo(window, over->rect().center());
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(),
                      QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->windowHandle(), &wheel);
}

// What a zoomed window shows: its whole layout, also where it scrolls out of view,
// and its status bar.
struct Rendering {
    QImage layout;
    QImage statusBar;
};

Rendering renderingOf(ui::Form* form) {
    QCoreApplication::processEvents();
    auto* bar = form->findChild<ui::StatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    return {form->scroller()->widget()->grab().toImage(), bar ? bar->grab().toImage() : QImage()};
}

// The text board's letters, drawn at random as the main window starts, the same in
// every window set.
void sameStartLetters() {
    for (int slot = 0; slot < Form1->TextBoard->count(); ++slot)
        Form1->TextBoard->setText(slot, std::string(1, static_cast<char>('A' + slot % 26)));
}

QLabel* zoomDisplay(ui::Form* form) {
    return form->findChild<QLabel*>("ZoomDisplay");
}

} // namespace

class ZoomTest : public support::WindowTest {
    Q_OBJECT

private slots:
    // A steady caret: renderings of a window whose text box has the focus do not
    // depend on the phase of the caret's blinking.
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    // Nothing is zoomed or moved where the windows fit.
    void aWindowThatFitsOpensAsDesigned() {
        for (ui::Form* form : std::initializer_list<ui::Form*>{Form1, Form2, Form3, Form4}) {
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form));
            QCOMPARE(form->zoom(), 100);
            QCOMPARE(form->fittingZoom(), 100);
            QVERIFY(form->scroller() == nullptr);
        }
    }

    // Whatever control has the focus, a memo, an editable combo box or a button.
    void theKeysStepThroughTheZooms_data() {
        QTest::addColumn<QString>("focused");
        QTest::newRow("memo") << "Memo1";
        QTest::newRow("combo box") << "ComboBox1";
        QTest::newRow("spinner") << "UpDown6";
    }
    void theKeysStepThroughTheZooms() {
        QFETCH(QString, focused);
        showActive(Form1);
        Form1->findChild<QWidget*>(focused)->setFocus();
        const std::string keyword = Form1->ComboBox1->str();
        QList<int> zooms;
        pressZoomKey(Qt::Key_Plus);
        zooms << Form1->zoom();
        pressZoomKey(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        zooms << Form1->zoom();
        pressZoomKey(Qt::Key_Equal); // plus without Shift on some layouts
        zooms << Form1->zoom();
        pressZoomKey(Qt::Key_Minus);
        zooms << Form1->zoom();
        pressZoomKey(Qt::Key_0);
        zooms << Form1->zoom();
        for (int i = 0; i < 7; ++i)
            pressZoomKey(Qt::Key_Minus);
        zooms << Form1->zoom();
        for (int i = 0; i < 12; ++i)
            pressZoomKey(Qt::Key_Plus);
        zooms << Form1->zoom();
        QCOMPARE(zooms, QList<int>({110, 125, 150, 125, 100, 50, 200}));
        QCOMPARE(Form1->ComboBox1->str(), keyword); // no key typed into the box
        QVERIFY(Form1->findChild<QWidget*>(focused)->hasFocus());
    }

    void ctrlWheelZoomsOverAnyControl() {
        showActive(Form1);
        const QFont memoFont = Form1->Memo1->font();
        turnWheel(Form1->Memo1, 1, Qt::ControlModifier);
        QCOMPARE(Form1->zoom(), 110);
        turnWheel(Form1->ComboBox2, -2, Qt::ControlModifier);
        QCOMPARE(Form1->zoom(), 90);
        QCOMPARE(Form1->ComboBox2->str(), std::string("31121")); // no preset chosen
        Form1->setZoom(100);
        QCOMPARE(Form1->Memo1->font(), memoFont); // the memo did not zoom on its own
    }

    // Above the size that fits the screen the layout scrolls, and Shift + wheel
    // scrolls it sideways over any control.
    void shiftWheelScrollsSideways() {
        showActive(Form1);
        Form1->setZoom(150);
        QCoreApplication::processEvents();
        const QSize available = QGuiApplication::primaryScreen()->availableSize();
        QCOMPARE(Form1->frameGeometry().size(), available);
        QScrollBar* across = Form1->scroller()->horizontalScrollBar();
        QScrollBar* down = Form1->scroller()->verticalScrollBar();
        QVERIFY(across->isVisible() && down->isVisible());
        Form1->Memo1->setFocus();
        across->setValue(0);
        down->setValue(0);
        turnWheel(Form1->Memo1, -1, Qt::ShiftModifier);
        QVERIFY(across->value() > 0);
        QCOMPARE(down->value(), 0);
        const int scrolled = across->value();
        turnWheel(Form1->BitBtn2, 1, Qt::ShiftModifier);
        QCOMPARE(across->value(), 0);
        QVERIFY(scrolled > 0);
    }

    void theZoomShowsBriefly() {
        showActive(Form1);
        pressZoomKey(Qt::Key_Minus);
        QLabel* shown = zoomDisplay(Form1);
        QVERIFY(shown != nullptr && shown->isVisible());
        QCOMPARE(shown->text(), QStringLiteral("Zoom 90\u00a0%"));
        QVERIFY(Form1->rect().contains(shown->geometry()));
        QCOMPARE(shown->font().pixelSize(), ui::pixelsOfPoints(12)); // not zoomed itself
        QTRY_VERIFY_WITH_TIMEOUT(!shown->isVisible(), 5000);
    }

    // The zoom belongs to its window and stays while the window is hidden.
    void eachWindowKeepsItsZoom() {
        showActive(Form1);
        Form2->show();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        pressZoomKey(Qt::Key_Minus);
        pressZoomKey(Qt::Key_Minus);
        QCOMPARE(Form2->zoom(), 80);
        QCOMPARE(Form1->zoom(), 100);
        Form2->hide();
        Form2->showInFront();
        QCOMPARE(Form2->zoom(), 80);
        QCOMPARE(Form2->size(), QSize(1384, 937) * 0.8);
    }

    // Every control keeps its place and proportions: edges scaled, labels at their
    // scaled places and as large as their texts, fonts, glyphs and the status bar scaled.
    void theLayoutScalesAsAWhole_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("50 %") << 50;
        QTest::newRow("150 %") << 150;
    }
    void theLayoutScalesAsAWhole() {
        QFETCH(int, zoom);
        const qreal factor = zoom / 100.0;
        const std::vector<Look> designed = looksOf(Form1);
        showActive(Form1);
        Form1->setZoom(zoom);
        const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        for (const Look& look : designed) {
            if (look.control == Form1->StatusBar1)
                continue; // along the window's bottom edge, below
            const QString name = look.control->objectName();
            const QRect now = look.control->geometry();
            const QRect wanted(look.geometry.topLeft() * factor, look.geometry.size() * factor);
            QVERIFY2(near(now.left(), wanted.left()) && near(now.top(), wanted.top()),
                     qPrintable(name));
            if (!qobject_cast<ui::Label*>(look.control))
                QVERIFY2(near(now.right(), wanted.right()) && near(now.bottom(), wanted.bottom()),
                         qPrintable(name));
            QVERIFY2(look.control->parentWidget()->rect().contains(now) ||
                         !look.parent->rect().contains(look.geometry),
                     qPrintable(name));
            const qreal font = look.font.pixelSize() * factor;
            QVERIFY2(look.control->fontInfo().pixelSize() <= font + 0.25, qPrintable(name));
            QVERIFY2(look.control->fontInfo().pixelSize() > font - 0.75, qPrintable(name));
            if (look.iconSize.isValid())
                QCOMPARE(qobject_cast<QAbstractButton*>(look.control)->iconSize(),
                         look.iconSize * factor);
        }
        QCOMPARE(Form1->StatusBar1->height(), qRound(19 * factor));
        QCOMPARE(Form1->StatusBar1->geometry().bottom(), Form1->rect().bottom());
        QVERIFY(near(Form1->StatusBar1->panelWidth(2), qRound(120 * factor)));
    }

    // Zoomed out and in and back to the design, the window is the designed window to
    // the pixel, after a whole run and with captions that changed while it was zoomed.
    void atTheDesignAgainTheWindowIsAsDesigned() {
        const auto picture = [] {
            Form1->activateWindow();
            Form1->BitBtn1->setFocus();
            if (QLabel* shown = zoomDisplay(Form1))
                shown->hide();
            QTest::qWait(50); // the cells' repaint after the stages
            return Form1->grab().toImage();
        };
        showActive(Form1);
        const std::string input = Form1->Memo1->str();
        support::runEncryption();
        const std::vector<Look> designed = looksOf(Form1);
        const QImage before = picture();
        Form1->setZoom(50);
        // The reset and the stages write captions and cells while zoomed.
        Form1->BitBtn3->click();
        Form1->Memo1->setStr(input);
        support::runEncryption();
        Form1->setZoom(200);
        Form1->setZoom(100);
        const QImage after = picture();
        for (const Look& look : designed) {
            const QString name = look.control->objectName();
            QVERIFY2(look.control->geometry() == look.geometry, qPrintable(name));
            QVERIFY2(look.control->font() == look.font, qPrintable(name));
        }
        QCOMPARE(Form1->size(), QSize(1432, 974 + Form1->MainMenu->height()));
        QCOMPARE(after, before);
    }

    // The cells are painted where the board says they are, which is where tooltips,
    // the mouse and assistive technology find them.
    void theCellsAreWhereTheyArePainted_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("67 %") << 67;
        QTest::newRow("175 %") << 175;
    }
    void theCellsAreWhereTheyArePainted() {
        QFETCH(int, zoom);
        showActive(Form1);
        Form1->setZoom(zoom);
        ui::CellBoard* board = Form1->TextBoard;
        const std::initializer_list<int> checked{0, 1, 24, 25, 300, 624};
        for (const int slot : checked)
            board->setText(slot, slot == 0 ? "" : "I"); // narrow: the bevel's inside stays clear
        QTest::qWait(50);
        const QImage picture = board->grab().toImage();
        for (const int slot : checked) {
            const QRect area = board->cellArea(slot);
            const QRect designed = board->cell(slot).bounds;
            QVERIFY(std::abs(area.width() - designed.width() * zoom / 100.0) <= 1);
            QVERIFY(std::abs(area.height() - designed.height() * zoom / 100.0) <= 1);
            QVERIFY(board->rect().contains(area));
            // One pixel inside the bevel the cell's own colour shows.
            const int edge = zoom > 100 ? 2 : 1;
            QCOMPARE(picture.pixel(area.topLeft() + QPoint(edge, edge + 1)),
                     board->cell(slot).background);
            QCOMPARE(picture.pixel(area.topLeft()), ui::clBtnHighlight);
            QCOMPARE(picture.pixel(area.bottomRight()), ui::clBtnShadow);

            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
            QAccessibleInterface* cell = table->childAt(board->mapToGlobal(area.center()).x(),
                                                        board->mapToGlobal(area.center()).y());
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->text(QAccessible::Name), board->shownText(slot));
            QCOMPARE(cell->rect(), QRect(board->mapToGlobal(area.topLeft()), area.size()));
        }

        const QPoint inWindow = board->mapTo(Form1, board->cellArea(0).center());
        QVERIFY(Form1->childAt(inWindow) != board); // the mouse goes through the board
        QCOMPARE(toolTipAt(Form1, inWindow), board->toolTip());
    }

    // A control that a window adds or changes once the zoom is set takes the zoom.
    void laterControlsAndCaptionsFollowTheZoom() {
        showActive(Form1);
        Form1->setZoom(150);
        auto* added = new ui::Label(Form1->GroupBox1, "StaticText99", QPoint(100, 20),
                                    QStringLiteral("später hinzugefügt"));
        const QSize designedSize = added->size();
        added->show();
        QTRY_COMPARE(added->pos(), QPoint(150, 30));
        QVERIFY(added->width() > designedSize.width() * 1.3);

        Form1->StaticText11->setCaption(QStringLiteral("eine viel längere Beschriftung"));
        const int zoomedWidth = Form1->StaticText11->width();
        Form1->setZoom(100);
        QCOMPARE(Form1->StaticText11->size(), Form1->StaticText11->sizeHint());
        QVERIFY(Form1->StaticText11->width() < zoomedWidth);
        QCOMPARE(added->pos(), QPoint(100, 20));
        QCOMPARE(added->size(), designedSize);
    }

    // A board painted at a zoom keeps its bevels whole and its cells apart.
    // A window zoomed step by step, down to the smallest step and up to the largest,
    // shows at every step what a window opened at that zoom shows: its whole layout and
    // its status bar's panels the same pixel for pixel, at each factor's first visit
    // and at a later one.
    void aZoomedWindowEqualsOneOpenedAtItsZoom_data() {
        QTest::addColumn<QString>("window");
        for (const char* name : {"Form1", "Form2", "Form3", "Form4"})
            QTest::newRow(name) << name;
    }
    void aZoomedWindowEqualsOneOpenedAtItsZoom() {
        QFETCH(QString, window);
        std::vector<std::pair<int, Rendering>> stepped;
        ui::Form* form = formNamed(window);
        sameStartLetters();
        showActive(form);
        const auto step = [&](void (ui::Form::*zoom)()) {
            (form->*zoom)();
            if (form->zoom() != 100) // the design: atTheDesignAgainTheWindowIsAsDesigned
                stepped.emplace_back(form->zoom(), renderingOf(form));
        };
        for (std::size_t i = 0; i < 5; ++i) // 90 .. 50
            step(&ui::Form::zoomOut);
        for (std::size_t i = 0; i < 10; ++i) // 67 .. 200
            step(&ui::Form::zoomIn);
        for (std::size_t i = 0; i < 3; ++i) // 175 .. 125 once more
            step(&ui::Form::zoomOut);
        QCOMPARE(stepped.size(), std::size_t{17});
        for (const auto& [zoom, rendering] : stepped) {
            windows.reset();
            windows = std::make_unique<support::WindowHarness>();
            ui::Form* opened = formNamed(window);
            sameStartLetters();
            opened->setZoom(zoom);
            showActive(opened);
            const Rendering expected = renderingOf(opened);
            QVERIFY2(rendering.layout == expected.layout, qPrintable(QString::number(zoom)));
            // The status bar is as wide as its window, and a window sized before it
            // first shows takes its frame at the designed extent.
            const int width = std::min(rendering.statusBar.width(), expected.statusBar.width());
            QVERIFY2(rendering.statusBar.copy(0, 0, width, rendering.statusBar.height()) ==
                         expected.statusBar.copy(0, 0, width, expected.statusBar.height()),
                     qPrintable(QString::number(zoom)));
        }
    }

    // What the screen shows of a window that grows and shrinks from step to step is the
    // window drawn at that step, also where its painting reuses the memory of a larger
    // size.
    void theScreenShowsTheWindowAtEveryStep() {
        ui::Form* form = Form3;
        showActive(form);
        const auto compare = [form] {
            QCoreApplication::processEvents();
            const QImage shown = form->screen()->grabWindow(form->winId()).toImage();
            const QImage drawn = form->grab().toImage();
            return shown.convertToFormat(QImage::Format_RGB32) ==
                   drawn.convertToFormat(QImage::Format_RGB32);
        };
        for (const int zoom : {200, 50, 110, 80, 150, 67, 175, 100}) {
            form->setZoom(zoom);
            QVERIFY2(compare(), qPrintable(QString::number(zoom)));
        }
    }

    void aZoomedBoardKeepsItsBevelsAndGaps_data() {
        QTest::addColumn<qreal>("factor");
        QTest::newRow("0.5") << 0.5;
        QTest::newRow("0.67") << 0.67;
        QTest::newRow("2") << 2.0;
    }
    void aZoomedBoardKeepsItsBevelsAndGaps() {
        QFETCH(qreal, factor);
        QWidget groupBox;
        ui::CellBoard board(&groupBox, QStringLiteral("Board"), 2);
        for (const int left : {0, 18}) { // two layout pixels apart
            ui::Cell cell;
            cell.bounds = QRect(left, 0, 16, 16);
            cell.background = ui::clYellow;
            board.add(cell);
        }
        board.zoomTo(factor);
        QImage image(board.size(), QImage::Format_RGB32);
        constexpr QRgb untouched = qRgb(255, 0, 255);
        image.fill(untouched);
        board.render(&image, {}, {}, QWidget::RenderFlags());
        for (int slot = 0; slot < 2; ++slot) {
            const QRect area = board.cellArea(slot);
            QCOMPARE(area,
                     QRect(QPoint(qRound(slot * 18 * factor), 0),
                           QPoint(qRound((slot * 18 + 16) * factor) - 1, qRound(16 * factor) - 1)));
            QCOMPARE(image.pixel(area.topLeft()), ui::clBtnHighlight);
            QCOMPARE(image.pixel(area.center()), ui::clYellow);
            QCOMPARE(image.pixel(area.bottomRight()), ui::clBtnShadow);
        }
        QCOMPARE(image.pixel(board.cellArea(0).right() + 1, 4), untouched);
    }
};

QTEST_MAIN(ZoomTest)
#include "test_zoom.moc"
