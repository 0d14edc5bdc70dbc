// The program's icon on its windows, and the cell boards drawn on screens with
// more than one device pixel per layout pixel.
#include "gui_support.h"

#include "platform/cellboard.h"
#include "platform/colors.h"

#include <QImage>
#include <QTest>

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

ui::Cell panel(int left, int width) {
    ui::Cell cell;
    cell.bounds = QRect(left, 0, width, 8);
    cell.background = ui::clYellow;
    return cell;
}

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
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
};

QTEST_MAIN(AppearanceTest)
#include "test_appearance.moc"
