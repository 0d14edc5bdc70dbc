// The program's icon on its windows, the faces the design's fonts show in, the group
// box frame and the scroll bars of the program's style, and the cell boards drawn on
// screens with more than one device pixel per layout pixel.
#include "gui_support.h"

#include "support/stage_walk.h"

#include "platform/application/settings.h"
#include "platform/boards/cellboard.h"
#include "platform/controls/controls.h"
#include "platform/controls/focus_frame.h"
#include "platform/controls/tab_order.h"
#include "platform/look/colors.h"
#include "platform/look/contrast.h"
#include "platform/look/icon_files.h"
#include "platform/look/style.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTest>
#include <memory>

using namespace testing;

namespace {

constexpr QRgb untouched = qRgb(255, 0, 255);

// Renders a board into an image with the given device pixel ratio, over a
// colour that no cell uses, so that every pixel the board leaves alone shows.
QImage renderAt(ui::CellBoard& board, qreal ratio) {
    QImage image(board.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(untouched);
    board.render(&image, {}, {}, QWidget::RenderFlags());
    return image;
}

// The widget drawn over the window's face colour with `styled` in the style.
QImage drawnIn(QStyle* style, QWidget& styled, QWidget& widget, qreal ratio) {
    styled.setStyle(style);
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(ui::clBtnFace);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

ui::Cell panel(int left, int width) {
    ui::Cell cell;
    cell.bounds = QRect(left, 0, width, 8);
    cell.background = ui::clYellow;
    return cell;
}

// The texts a control shows and what they stand on, as its palette gives them.
std::vector<std::pair<QPalette::ColorRole, QPalette::ColorRole>>
textRolesOf(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget))
        return {{QPalette::Text, QPalette::Base}};
    if (qobject_cast<const QPushButton*>(widget))
        return {{QPalette::ButtonText, QPalette::Button}};
    if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
        qobject_cast<const QAbstractButton*>(widget))
        return {{QPalette::WindowText, QPalette::Window}};
    return {};
}

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    // The tests' own settings, off again for the next test whatever one left.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() {
        ui::Settings().setHighContrast(false);
        ui::setHighContrast(false);
    }

    void mainAndTranspositionWindowCarryTheProgramIcon() {
        Windows windows;
        for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2)}) {
            const QIcon icon = window->windowIcon();
            QCOMPARE(
                icon.availableSizes(),
                (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
            QVERIFY(!icon.pixmap(QSize(32, 32)).toImage().isNull());
        }
    }

    void theIconDrawsEverySizeFromTheNextLargerPicture() {
        const QIcon icon = ProgramIcon();
        QCOMPARE(icon.pixmap(QSize(24, 24)).size(), QSize(24, 24));
        QCOMPARE(icon.pixmap(QSize(512, 512)).size(), QSize(256, 256));
        QCOMPARE(icon.actualSize(QSize(40, 40)), QSize(40, 40));
    }

    // The strip's glyphs are the style's own standard icons, pixel for pixel, at the
    // sizes a button asks for at every zoom and pixel density, enabled and disabled.
    void theStripGlyphsAreTheStylesStandardIcons_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("standard");
        QTest::newRow("Öffnen") << "standardbutton-open" << int(QStyle::SP_DialogOpenButton);
        QTest::newRow("Speichern") << "standardbutton-save" << int(QStyle::SP_DialogSaveButton);
        QTest::newRow("Drucken") << "filecontents" << int(QStyle::SP_FileDialogContentsView);
        QTest::newRow("PDF") << "file" << int(QStyle::SP_FileIcon);
    }
    void theStripGlyphsAreTheStylesStandardIcons() {
        QFETCH(QString, picture);
        QFETCH(int, standard);
        const auto pixmap = static_cast<QStyle::StandardPixmap>(standard);
        const QIcon glyph = ui::styleGlyph(picture, pixmap);
        const QIcon expected = QApplication::style()->standardIcon(pixmap);
        for (const int side : {9, 16, 18, 24, 36, 72})
            for (const auto mode : {QIcon::Normal, QIcon::Disabled})
                QCOMPARE(glyph.pixmap(QSize(side, side), mode).toImage(),
                         expected.pixmap(QSize(side, side), mode).toImage());
    }

    // A design face that is not installed shows in its metric-compatible face, in
    // every style, while the font still names the design face.
    void theDesignFacesShowInMetricCompatibleFaces_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QStringList>("shown");
        const QString sans = QStringLiteral("Liberation Sans");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << QStringList{"Arial", sans};
        QTest::newRow("Arial") << "Arial" << QStringList{sans};
        QTest::newRow("Courier New") << "Courier New" << QStringList{"Liberation Mono"};
        QTest::newRow("CourierNew")
            << "CourierNew" << QStringList{"Courier New", "Liberation Mono"};
        QTest::newRow("Times New Roman") << "Times New Roman" << QStringList{"Liberation Serif"};
    }
    void theDesignFacesShowInMetricCompatibleFaces() {
        QFETCH(QString, face);
        QFETCH(QStringList, shown);
        for (const unsigned style : std::initializer_list<unsigned>{
                 ui::Regular, ui::Bold, ui::Italic, ui::Bold | ui::Italic}) {
            const QFont font = ui::FontLook{face, 10, ui::clBlack, style}.font();
            QCOMPARE(font.family(), face);
            const QFontInfo info(font);
            QVERIFY2(info.family() == face || shown.contains(info.family()),
                     qPrintable(info.family()));
            QCOMPARE(info.bold(), (style & ui::Bold) != 0);
            QCOMPARE(info.italic(), (style & ui::Italic) != 0);
            QCOMPARE(info.pixelSize(), ui::pixelsOfPoints(10));
        }
    }

    // A label sizes itself from one layout of its text, to the size Qt's own hint gives.
    void aLabelTakesTheSizeOfItsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("style");
        QTest::newRow("window font") << "... fünstellige Zufallszahl:"
                                     << "MS Sans Serif" << 8 << 0;
        QTest::newRow("blanks around") << " Füllziffern nach dem Codesatz "
                                       << "MS Sans Serif" << 8 << int(ui::Bold);
        QTest::newRow("title") << "VIC-Code/Chiffre"
                               << "Times New Roman" << 16 << int(ui::Bold | ui::Italic);
        QTest::newRow("typewriter") << "??"
                                    << "Courier New" << 14 << int(ui::Bold);
        QTest::newRow("empty") << ""
                               << "Courier New" << 10 << int(ui::Bold);
    }
    void aLabelTakesTheSizeOfItsText() {
        QFETCH(QString, text);
        QFETCH(QString, face);
        QFETCH(int, points);
        QFETCH(int, style);
        ui::Label label(nullptr, QStringLiteral("Label"), QPoint(), text,
                        {face, points, ui::clBlack, static_cast<unsigned>(style)});
        QCOMPARE(label.size(), static_cast<QLabel&>(label).sizeHint());
    }

    // The program's style draws a group box's frame its own way, to the same pixels as
    // Fusion: with and without a title, at the sizes where it copies Fusion's frame and
    // at a size where Fusion draws it, on screens of one and two device pixels.
    void theGroupBoxFrameIsFusionsFrame_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 2.0}) {
            QTest::addRow("titled, large, %g", ratio) << "Eingabeseite" << QSize(801, 385) << ratio;
            QTest::addRow("untitled, %g", ratio) << QString() << QSize(529, 185) << ratio;
            QTest::addRow("narrow, %g", ratio) << "Arbeitsrichtung" << QSize(120, 78) << ratio;
            QTest::addRow("small, %g", ratio) << "klein" << QSize(60, 40) << ratio;
        }
    }
    void theGroupBoxFrameIsFusionsFrame() {
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        ui::Style style;
        QGroupBox box(title);
        box.resize(size);
        const QImage expected = drawnIn(fusion.get(), box, box, ratio);
        QCOMPARE(drawnIn(&style, box, box, ratio), expected);
    }

    // The program's style draws a long scroll bar in tiles, to the same pixels as Fusion
    // draws it whole: down and across, away from the picture's corner (Fusion's
    // gradients depend on where they are drawn), with the slider pressed, on screens of
    // one and two device pixels.
    void aLongScrollBarIsFusionsScrollBar_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 2.0}) {
            QTest::addRow("down, %g", ratio)
                << int(Qt::Vertical) << QSize(14, 1062) << false << ratio;
            QTest::addRow("across, %g", ratio)
                << int(Qt::Horizontal) << QSize(1902, 14) << false << ratio;
            QTest::addRow("down, zoomed, pressed, %g", ratio)
                << int(Qt::Vertical) << QSize(25, 266) << true << ratio;
        }
    }
    void aLongScrollBarIsFusionsScrollBar() {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        QFETCH(bool, pressed);
        QFETCH(qreal, ratio);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        ui::Style style;
        QWidget parent;
        parent.resize(size + QSize(37, 23));
        QScrollBar bar(static_cast<Qt::Orientation>(orientation), &parent);
        bar.setGeometry(QRect(QPoint(29, 17), size));
        bar.setRange(0, 500);
        bar.setPageStep(120);
        bar.setValue(310);
        bar.setSliderDown(pressed);
        const QImage expected = drawnIn(fusion.get(), bar, parent, ratio);
        QCOMPARE(drawnIn(&style, bar, parent, ratio), expected);
    }

    void panelBevelFillsItsEdgesAtEveryRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }

    void panelBevelFillsItsEdgesAtEveryRatio() {
        QFETCH(qreal, ratio);
        QWidget groupBox;
        ui::CellBoard board(&groupBox, QStringLiteral("Board"), 2);
        board.add(panel(0, 10));
        board.add(panel(12, 10)); // two layout pixels apart
        const QImage image = renderAt(board, ratio);
        const auto pixel = [&](qreal x, qreal y) {
            return image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
        };
        const qreal last = 1.0 - 1.0 / ratio; // the last device pixel of a layout pixel

        QCOMPARE(pixel(1, 0), ui::clBtnHighlight);
        QCOMPARE(pixel(0, 4), ui::clBtnHighlight);
        QCOMPARE(pixel(1, 0 + last), ui::clBtnHighlight);
        QCOMPARE(pixel(1, 1), ui::clYellow);
        QCOMPARE(pixel(8 + last, 4), ui::clYellow);
        QCOMPARE(pixel(9, 4), ui::clBtnShadow);
        QCOMPARE(pixel(9 + last, 4), ui::clBtnShadow);
        QCOMPARE(pixel(4, 7), ui::clBtnShadow);
        QCOMPARE(pixel(4, 7 + last), ui::clBtnShadow);
        // Nothing is drawn between the two cells.
        QCOMPARE(pixel(10, 4), untouched);
        QCOMPARE(pixel(11 + last, 4), untouched);
        QCOMPARE(pixel(12, 4), ui::clBtnHighlight);
    }

    // ---- Contrast

    // A pair is made readable at the ratio asked, as little changed as that needs, and
    // a pair that reads already stays as it is.
    void aPairIsMadeReadableAtTheRatioAsked_data() {
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("text");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("kept");
        QTest::newRow("red on navy") << ui::clNavy << ui::clRed << 7.0 << false;
        QTest::newRow("green on navy") << ui::clNavy << ui::clGreen << 7.0 << false;
        QTest::newRow("red on the window face") << ui::clBtnFace << ui::clRed << 7.0 << false;
        QTest::newRow("yellow on navy") << ui::clNavy << ui::clYellow << 7.0 << true;
        QTest::newRow("yellow on green") << ui::clGreen << ui::clYellow << 7.0 << false;
        QTest::newRow("black on red") << ui::clRed << ui::clBlack << 7.0 << false;
        QTest::newRow("grey on grey, disabled")
            << ui::clBtnFace << qRgb(190, 190, 190) << 4.5 << false;
        QTest::newRow("white on white") << ui::clWhite << ui::clWhite << 7.0 << false;
        QTest::newRow("black on white") << ui::clWhite << ui::clBlack << 21.0 << true;
    }
    void aPairIsMadeReadableAtTheRatioAsked() {
        QFETCH(QRgb, background);
        QFETCH(QRgb, text);
        QFETCH(double, ratio);
        QFETCH(bool, kept);
        const ui::ColourPair made = ui::readablePair(background, text, ratio);
        QVERIFY2(ui::contrastRatio(made.background, made.text) >= ratio,
                 qPrintable(QString::number(ui::contrastRatio(made.background, made.text))));
        QCOMPARE(made == (ui::ColourPair{background, text}), kept);
        // A red text stays red, darker or lighter.
        if (text == ui::clRed && !kept)
            QVERIFY(qRed(made.text) > qGreen(made.text) && qGreen(made.text) == qBlue(made.text));
    }

    // Where no colour is given, what the program chose reads at 4.5:1 or more: the
    // exercise marks, the explanation line; the focus frame stands out at 3:1.
    void theColoursLeftOpenReadAtLeast4_5To1_data() {
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("foreground");
        QTest::addColumn<double>("ratio");
        for (const auto& [name, mark] : {std::pair{"open exercise", ui::CellMark::Open},
                                         {"right", ui::CellMark::Right},
                                         {"wrong", ui::CellMark::Wrong},
                                         {"shown", ui::CellMark::Shown}}) {
            const ui::MarkColours look = ui::markColours(mark);
            QTest::newRow(name) << look.background << look.text << 4.5;
        }
        QTest::newRow("explanation line") << ui::clBtnFace << ui::clNavy << 4.5;
        QTest::newRow("focus frame on the window face")
            << ui::clBtnFace << ui::FocusFrameColour << 3.0;
        QTest::newRow("focus frame on a navy cell") << ui::clNavy << ui::clWhite << 3.0;
    }
    void theColoursLeftOpenReadAtLeast4_5To1() {
        QFETCH(QRgb, background);
        QFETCH(QRgb, foreground);
        QFETCH(double, ratio);
        QVERIFY2(ui::contrastRatio(background, foreground) >= ratio,
                 qPrintable(QString::number(ui::contrastRatio(background, foreground))));
    }

    // "Hoher Kontrast" shows every cell of every board and every text of every window at
    // 7:1 or more (a disabled one at 4.5:1), computed from the colours the windows show
    // after a whole run and in a checked exercise; switched off, every colour is the
    // window's own again.
    void highContrastShowsEveryTextAt7To1OrMore() {
        Windows windows;
        support::runEncryption();
        support::runCounterCheck();
        Form1->CheckBox2->click();
        Form1->BitBtn3->click();
        Form1->BitBtn2->click();
        Form1->BitBtn10->click();
        const QRgb ownRed = Form1->StaticText20->palette().color(QPalette::WindowText).rgb();
        Form1->CheckBox4->trigger();
        QVERIFY(ui::highContrast());
        for (ui::Form* form : std::initializer_list<ui::Form*>{Form1, Form2, Form3, Form4}) {
            for (const ui::CellBoard* board : form->findChildren<ui::CellBoard*>())
                for (int slot = 0; slot < board->count(); ++slot) {
                    if (board->shownText(slot).isEmpty() || !board->isCellVisible(slot))
                        continue;
                    const ui::ColourPair shown = board->shownColours(slot);
                    QVERIFY2(
                        ui::contrastRatio(shown.background, shown.text) >= 7.0,
                        qPrintable(QStringLiteral("%1 %2").arg(board->objectName()).arg(slot)));
                }
            for (const QWidget* widget : form->findChildren<QWidget*>())
                for (const auto& [text, background] : textRolesOf(widget))
                    for (const auto group : {QPalette::Active, QPalette::Disabled}) {
                        const QPalette& colours = widget->palette();
                        const double ratio =
                            ui::contrastRatio(colours.color(group, text).rgb(),
                                              colours.color(group, background).rgb());
                        QVERIFY2(ratio >= (group == QPalette::Active ? 7.0 : 4.5),
                                 qPrintable(form->objectName() + '.' + widget->objectName() +
                                            QStringLiteral(" %1 %2 %3 %4")
                                                .arg(ratio)
                                                .arg(group)
                                                .arg(colours.color(group, text).name(),
                                                     colours.color(group, background).name())));
                    }
        }
        Form1->CheckBox4->trigger();
        QVERIFY(!ui::highContrast());
        QCOMPARE(Form1->StaticText20->palette().color(QPalette::WindowText).rgb(), ownRed);
        QCOMPARE(Form1->StaticText20->palette().color(QPalette::WindowText).rgb(), ui::clRed);
    }

    // The setting is kept in the settings beside the language, for the next start.
    void highContrastIsKeptForTheNextStart() {
        auto windows = std::make_unique<Windows>();
        QVERIFY(!Form1->CheckBox4->isChecked());
        Form1->CheckBox4->trigger();
        QVERIFY(ui::Settings().highContrast());
        windows.reset();
        windows = std::make_unique<Windows>();
        QVERIFY(ui::highContrast());
        QVERIFY(Form1->CheckBox4->isChecked());
        Form1->CheckBox4->trigger();
        QVERIFY(!ui::Settings().highContrast());
        QVERIFY(!ui::highContrast());
    }

    // ---- The focus

    // The focused control of every window is framed outside: two pixels black, then a
    // white line, above its neighbours; a focused board's cell is framed as well, two
    // pixels wide at the smallest zoom too.
    void theFocusFrameSurroundsTheFocusedControlAndCell() {
        Windows windows;
        for (ui::Form* form : std::initializer_list<ui::Form*>{Form1, Form2, Form3}) {
            showActive(form);
            for (QWidget* control : form->tabOrderList()) {
                if (!ui::takesTab(control) || !control->isVisible() || !control->isEnabled())
                    continue;
                control->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                const QImage picture = form->grab().toImage();
                const QRect area(control->mapTo(form, QPoint()), control->size());
                const QString name = form->objectName() + '.' + control->objectName();
                for (const auto& [outside, colour] : {std::pair{3, ui::FocusFrameColour},
                                                      {2, ui::FocusFrameColour},
                                                      {1, ui::clWhite}}) {
                    const QPoint left(area.left() - outside, area.center().y());
                    const QPoint top(area.center().x(), area.top() - outside);
                    for (const QPoint at : {left, top})
                        if (picture.rect().contains(at))
                            QVERIFY2(picture.pixel(at) ==
                                         qRgb(qRed(colour), qGreen(colour), qBlue(colour)),
                                     qPrintable(name));
                }
            }
        }
        showActive(Form1);
        Form1->setZoom(50);
        ui::CellBoard* board = Form1->KeyWorkCells;
        QCOMPARE(board->frameWidth(), 2);
        board->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage cells = board->grab().toImage();
        const QRect cell = board->cellArea(board->chosenCell());
        const int middle = cell.center().y();
        QCOMPARE(cells.pixel(cell.left(), middle), qRgb(0, 0, 0));
        QCOMPARE(cells.pixel(cell.left() + 1, middle), qRgb(0, 0, 0));
        QCOMPARE(cells.pixel(cell.left() + 2, middle), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(AppearanceTest)
#include "test_appearance.moc"
