// The cell boards of both windows as their creation handlers build them: every
// cell's bounds, colours, font, text and enabled flag, how the boards paint, the
// random letters of the text board and the properties tools read.
#include "gui_support.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

using namespace testing;

namespace {

struct ExpectedCell {
    QRect bounds; // for a label cell only the top-left corner is designed
    QRgb background = ui::clBtnFace;
    QString face;
    int points = 0; // 0: the window font, 8 pt, not bold
    bool bold = true;
    QRgb fontColor = ui::clBlack;
    QString text; // a null text: one random capital
    bool enabled = true;
};

ExpectedCell panel(int left, int top, int width, int height, QRgb background, const char* face,
                   int points, QRgb fontColor, const QString& text, bool enabled = true) {
    return {
        QRect(left, top, width, height), background, face, points, true, fontColor, text, enabled};
}

QString number(int value) {
    return QString::number(value);
}

// The designed look of each cell, by board and slot.
ExpectedCell expectedCell(const QString& board, int slot) {
    const char* courier = "CourierNew";
    if (board == "TextBoard") {
        const int row = slot / 25, column = slot % 25;
        return panel(35 + 20 * column, 40 + 20 * row, 15, 15, ui::clSkyBlue, "Arial", 8,
                     ui::clBlack, QString(), false);
    }
    if (board == "TextBoardRowLabels")
        return {QRect(10, 42 + 20 * slot, 0, 0),
                ui::clBtnFace,
                courier,
                7,
                true,
                ui::clBlack,
                number(slot + 1),
                true};
    if (board == "TextBoardColumnHeads")
        return panel(35 + 20 * slot, 20, 15, 15, ui::clBlack, "Times New Roman", 8, ui::clWhite,
                     number(slot + 1));
    if (board == "BoardDigitHeads")
        return panel(200 + 30 * slot, 20, 25, 25, ui::clYellow, courier, 10, ui::clRed,
                     number(slot));
    if (board == "CheckerboardCells") {
        if (slot < 10) // BoardTopRow
            return panel(200 + 30 * slot, 55, 22, 25, ui::clNavy, courier, 10, ui::clWhite,
                         number(slot));
        if (slot < 12) // BoardRowLabels
            return panel(165, 85 + 30 * (slot - 10), 22, 25, ui::clNavy, courier, 10, ui::clWhite,
                         number(slot));
        const int lowerRow = (slot - 12) / 10, column = (slot - 12) % 10; // BoardLowerRows
        return panel(200 + 30 * column, 85 + 30 * lowerRow, 22, 25, ui::clSkyBlue, courier, 10,
                     ui::clBlack, "?");
    }
    if (board == "DateDigitCells")
        return panel(15 + 26 * slot, 60, 25, 25, ui::clNavy, courier, 12, ui::clYellow, "?");
    if (board == "RandomDigitCells")
        return panel(15 + 26 * slot, 30, 25, 25, ui::clGreen, courier, 12, ui::clYellow, "?");
    if (board == "DifferenceDigitCells")
        return panel(15 + 26 * slot, 90, 25, 25, ui::clMaroon, courier, 12, ui::clYellow, "?");
    if (board == "KeyHeadCells") {
        if (slot == 10) // the separator keeps the group box's font
            return {QRect(25 + 23 * slot, 25, 20, 20),
                    ui::clGreen,
                    "MS Sans Serif",
                    0,
                    false,
                    ui::clWindowText,
                    "",
                    true};
        const int half = slot < 10 ? slot : slot - 11;
        return panel(25 + 23 * slot, 25, 20, 20, ui::clYellow, courier, 10, ui::clRed,
                     number((half + 1) % 10));
    }
    if (board == "KeyWorkCells") {
        const int row = slot / 21, column = slot % 21;
        return panel(24 + 23 * column, 50 + 20 * row, 20, 20,
                     column == 10 ? ui::clGreen : ui::clNavy, courier, 10,
                     row == 0 ? ui::clWhite : ui::clYellow, "", false);
    }
    if (board == "KeyBlockCells") {
        const int row = slot / 10, column = slot % 10;
        return panel(5 + 25 * column, 33 + 25 * row, 22, 22, ui::clWhite, courier, 10, ui::clBlack,
                     "?");
    }
    // The transposition window: 15 by 15, disabled, "Arial" 7 pt; the grid bold.
    auto cell = [](int left, int top, QRgb background, bool bold, QRgb fontColor,
                   const QString& text) {
        return ExpectedCell{
            QRect(left, top, 15, 15), background, "Arial", 7, bold, fontColor, text, false};
    };
    if (board == "TranspositionGrid")
        return cell(35 + 16 * (slot % 50), 60 + 15 * (slot / 50), ui::clSkyBlue, true, ui::clBlack,
                    "?");
    if (board == "TranspositionColumnHeads")
        return cell(35 + 16 * slot, 20, ui::clNavy, false, ui::clWhite, number(slot + 1));
    if (board == "TranspositionKeyRow")
        return cell(35 + 16 * slot, 40, ui::clYellow, false, ui::clRed, number(slot + 1));
    if (board == "TranspositionRowHeads")
        return cell(16, 60 + 15 * slot, ui::clNavy, false, ui::clWhite, number(slot + 1));
    qFatal("no such board: %s", qPrintable(board));
}

ui::CellBoard* board(const QString& window, const QString& name) {
    QWidget* form = window == "Form1" ? static_cast<QWidget*>(Form1) : Form2;
    return form->findChild<ui::CellBoard*>(name);
}

bool isCapital(const QString& text) {
    return text.size() == 1 && text[0] >= QLatin1Char('A') && text[0] <= QLatin1Char('Z');
}

// The first difference between a cell and its design, or an empty text.
QString differenceFromDesign(const ui::CellBoard* cells, const QString& name, int slot,
                             bool labels) {
    const ExpectedCell want = expectedCell(name, slot);
    const ui::Cell& have = cells->cell(slot);
    const QString shown = cellTexts(cells).at(slot);
    const int pixels = ui::pixelsOfPoints(want.points == 0 ? 8 : want.points);
    const auto fail = [&](const char* what) {
        return QStringLiteral("%1 slot %2: %3").arg(name).arg(slot).arg(what);
    };
    if (labels) {
        if (have.bounds.topLeft() != want.bounds.topLeft())
            return fail("position");
        if (have.bounds.size() != QFontMetrics(have.font).size(Qt::TextSingleLine, shown))
            return fail("size is not the size of its text");
    } else if (have.bounds != want.bounds) {
        return fail("bounds");
    } else if (have.background != want.background) {
        return fail("background");
    }
    if (have.font.family() != want.face || have.font.pixelSize() != pixels ||
        have.font.bold() != want.bold)
        return fail("font");
    if (have.fontColor != want.fontColor)
        return fail("font colour");
    if (want.text.isNull() ? !isCapital(shown) : shown != want.text)
        return fail("text");
    if (have.enabled != want.enabled)
        return fail("enabled flag");
    if (!have.visible || !cells->isCellVisible(slot))
        return fail("hidden");
    return {};
}

// The bounds of the dark pixels within an area.
QRect inkOf(const QImage& image, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QRgb pixelAt(const QImage& image, QPoint point) {
    return image.pixel(point) | 0xff000000u;
}

} // namespace

class BoardsTest : public support::WindowTest {
    Q_OBJECT

    static void addBoards(bool withLabels) {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("labels");
        const auto row = [](const char* window, const char* name, const char* parent, int count,
                            bool labels = false) {
            QTest::newRow(name) << window << name << parent << count << labels;
        };
        row("Form1", "TextBoard", "GroupBox3", 625);
        if (withLabels)
            row("Form1", "TextBoardRowLabels", "GroupBox3", 25, true);
        row("Form1", "TextBoardColumnHeads", "GroupBox3", 25);
        row("Form1", "BoardDigitHeads", "GroupBox7", 10);
        row("Form1", "CheckerboardCells", "GroupBox7", 32);
        row("Form1", "DateDigitCells", "GroupBox8", 6);
        row("Form1", "RandomDigitCells", "GroupBox8", 5);
        row("Form1", "DifferenceDigitCells", "GroupBox8", 5);
        row("Form1", "KeyHeadCells", "GroupBox9", 21);
        row("Form1", "KeyWorkCells", "GroupBox9", 126);
        row("Form1", "KeyBlockCells", "GroupBox10", 60);
        row("Form2", "TranspositionGrid", "GroupBox1", 2500);
        row("Form2", "TranspositionColumnHeads", "GroupBox1", 50);
        row("Form2", "TranspositionKeyRow", "GroupBox1", 50);
        row("Form2", "TranspositionRowHeads", "GroupBox1", 50);
    }

private slots:
    void everyCellHasItsDesignedLook_data() { addBoards(true); }
    void everyCellHasItsDesignedLook() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(int, count);
        QFETCH(bool, labels);
        const ui::CellBoard* cells = board(window, name);
        QVERIFY(cells);
        QCOMPARE(cells->parentWidget()->objectName(), parent);
        QCOMPARE(cells->count(), count);
        QCOMPARE(cellTexts(cells).size(), count);
        QCOMPARE(cells->property("cellVisible").toList().size(), count);
        QRect extent;
        for (int slot = 0; slot < count; ++slot) {
            const QString difference = differenceFromDesign(cells, name, slot, labels);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            extent = extent.united(cells->cell(slot).bounds);
        }
        // The board's widget covers exactly its cells.
        QCOMPARE(cells->geometry(), extent);
        // The last cell lies wholly inside the group box; there is no slot past the end.
        const QRect last = cells->cell(count - 1).bounds;
        QVERIFY(cells->parentWidget()->rect().contains(last));
        QVERIFY(cells->parentWidget()->rect().contains(cells->geometry()));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, static_cast<void>(cells->text(count)));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, static_cast<void>(cells->text(-1)));
    }

    void theCornersOfTheBoards_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("last");
        QTest::addColumn<QString>("lastText");
        const auto row = [](const char* window, const char* name, QRect first, QRect last,
                            const char* lastText) {
            QTest::newRow(name) << window << name << first << last << lastText;
        };
        row("Form1", "TextBoard", {35, 40, 15, 15}, {515, 520, 15, 15}, "");
        row("Form1", "TextBoardColumnHeads", {35, 20, 15, 15}, {515, 20, 15, 15}, "25");
        row("Form1", "BoardDigitHeads", {200, 20, 25, 25}, {470, 20, 25, 25}, "9");
        row("Form1", "CheckerboardCells", {200, 55, 22, 25}, {470, 115, 22, 25}, "?");
        row("Form1", "DateDigitCells", {15, 60, 25, 25}, {145, 60, 25, 25}, "?");
        row("Form1", "RandomDigitCells", {15, 30, 25, 25}, {119, 30, 25, 25}, "?");
        row("Form1", "DifferenceDigitCells", {15, 90, 25, 25}, {119, 90, 25, 25}, "?");
        row("Form1", "KeyHeadCells", {25, 25, 20, 20}, {485, 25, 20, 20}, "0");
        row("Form1", "KeyWorkCells", {24, 50, 20, 20}, {484, 150, 20, 20}, "");
        row("Form1", "KeyBlockCells", {5, 33, 22, 22}, {230, 158, 22, 22}, "?");
        row("Form2", "TranspositionGrid", {35, 60, 15, 15}, {819, 795, 15, 15}, "?");
        row("Form2", "TranspositionColumnHeads", {35, 20, 15, 15}, {819, 20, 15, 15}, "50");
        row("Form2", "TranspositionKeyRow", {35, 40, 15, 15}, {819, 40, 15, 15}, "50");
        row("Form2", "TranspositionRowHeads", {16, 60, 15, 15}, {16, 795, 15, 15}, "50");
    }
    void theCornersOfTheBoards() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QRect, first);
        QFETCH(QRect, last);
        QFETCH(QString, lastText);
        const ui::CellBoard* cells = board(window, name);
        QCOMPARE(cells->cell(0).bounds, first);
        QCOMPARE(cells->cell(cells->count() - 1).bounds, last);
        if (name != "TextBoard")
            QCOMPARE(cellTexts(cells).last(), lastText);
    }

    void theTranspositionGridSpansItsDesignedArea() {
        const ui::CellBoard* grid = Form2->TranspositionGrid;
        QCOMPARE(grid->cell(0).bounds.topLeft(), QPoint(35, 60));
        QCOMPARE(grid->cell(2499).bounds.bottomRight() + QPoint(1, 1), QPoint(834, 810));
    }

    void theCheckerboardRangesAddressItsSlots() {
        QCOMPARE(Form1->BoardTopRow.count(), 10);
        QCOMPARE(Form1->BoardRowLabels.count(), 2);
        QCOMPARE(Form1->BoardLowerRows.count(), 20);
        QCOMPARE(Form1->BoardRowLabels.text(0), std::string("10"));
        QCOMPARE(Form1->BoardRowLabels.text(1), std::string("11"));
        Form1->BoardTopRow.setText(9, "A");
        Form1->BoardLowerRows.setText(0, "B");
        Form1->BoardLowerRows.setText(19, "C");
        QCOMPARE(Form1->CheckerboardCells->text(9), std::string("A"));
        QCOMPARE(Form1->CheckerboardCells->text(12), std::string("B"));
        QCOMPARE(Form1->CheckerboardCells->text(31), std::string("C"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, static_cast<void>(Form1->BoardTopRow.text(10)));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Form1->BoardLowerRows.setText(20, "D"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 static_cast<void>(Form1->BoardRowLabels.text(-1)));
    }

    void theTextBoardStartsWithRandomCapitalsAndNoEndMark() {
        const QStringList letters = cellTexts(Form1->TextBoard);
        QVERIFY(std::all_of(letters.begin(), letters.end(), isCapital));
        QVERIFY(!letters.contains(QStringLiteral("?")));
        // 625 uniform draws leave hardly any of the 26 letters out.
        QVERIFY(QSet<QString>(letters.begin(), letters.end()).size() >= 20);

        // The generator is seeded from the clock: a second start shows other letters.
        windows.reset();
        windows = std::make_unique<Windows>();
        QVERIFY(cellTexts(Form1->TextBoard) != letters);
    }

    void cellsPaintTheirBackgroundsAndBevels_data() { addBoards(false); } // labels have no panel
    void cellsPaintTheirBackgroundsAndBevels() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(int, count);
        ui::CellBoard* cells = board(window, name);
        const QImage image = cells->parentWidget()->grab().toImage();
        for (const int slot : {0, count / 2, count - 1}) {
            const ui::Cell& cell = cells->cell(slot);
            const QRect r = cell.bounds;
            QCOMPARE(pixelAt(image, r.topLeft() + QPoint(2, 2)), cell.background);
            QCOMPARE(pixelAt(image, r.topLeft()), ui::clBtnHighlight);
            QCOMPARE(pixelAt(image, r.bottomRight()), ui::clBtnShadow);
        }
    }

    void aHiddenCellIsNotPaintedAndShowsInTheProperty() {
        ui::CellBoard* grid = Form2->TranspositionGrid;
        const QRect r = grid->cell(51).bounds;
        grid->setCellVisible(51, false);
        QVERIFY(!grid->isCellVisible(51));
        const QVariantList visible = grid->property("cellVisible").toList();
        QCOMPARE(visible.count(false), 1);
        QCOMPARE(visible.at(51).toBool(), false);
        const QImage image = Form2->GroupBox1->grab().toImage();
        // The group box shows through, as in the gap left of the cell.
        QCOMPARE(pixelAt(image, r.topLeft() + QPoint(2, 2)),
                 pixelAt(image, r.topLeft() + QPoint(-1, 2)));
        QCOMPARE(pixelAt(image, grid->cell(50).bounds.topLeft() + QPoint(2, 2)), ui::clSkyBlue);
        // Its text stays readable.
        QCOMPARE(grid->text(51), std::string("?"));
    }

    void cellTextsAreTheProgramsEightBitTexts() {
        Form1->KeyBlockCells->setText(0, ansi("ß"));
        Form1->KeyBlockCells->setText(59, "12");
        QCOMPARE(cellTexts(Form1->KeyBlockCells).first(), QStringLiteral("ß"));
        QCOMPARE(cellTexts(Form1->KeyBlockCells).last(), QStringLiteral("12"));
        QCOMPARE(Form1->KeyBlockCells->text(0), ansi("ß"));
    }

    // A panel's text stands where text centred in the cell's bounds stands.
    void panelTextsAreCentredInTheirCells_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("one character") << "W";
        QTest::newRow("two digits") << "88";
        QTest::newRow("question mark") << "?";
    }
    void panelTextsAreCentredInTheirCells() {
        QFETCH(QString, text);
        ui::CellBoard* block = Form1->KeyBlockCells; // black on white
        block->setText(11, text.toStdString());
        const ui::Cell& cell = block->cell(11);
        const QImage painted = Form1->GroupBox10->grab().toImage().copy(cell.bounds);

        QImage centred(cell.bounds.size(), QImage::Format_RGB32);
        centred.fill(Qt::white);
        QPainter painter(&centred);
        painter.setFont(cell.font);
        painter.setPen(Qt::black);
        painter.drawText(centred.rect(), Qt::AlignCenter, text);
        painter.end();

        const QRect inside = centred.rect().adjusted(1, 1, -1, -1); // within the bevel
        QCOMPARE(inkOf(painted, inside), inkOf(centred, inside));
    }

    void colourChangesReachThePaintedCell() {
        Form1->DateDigitCells->setColor(3, ui::clRed);
        Form1->DateDigitCells->setFontColor(3, ui::clWhite);
        QCOMPARE(Form1->DateDigitCells->cell(3).background, ui::clRed);
        QCOMPARE(Form1->DateDigitCells->cell(3).fontColor, ui::clWhite);
        const QImage image = Form1->GroupBox8->grab().toImage();
        QCOMPARE(pixelAt(image, Form1->DateDigitCells->cell(3).bounds.topLeft() + QPoint(2, 2)),
                 ui::clRed);
    }
};

QTEST_MAIN(BoardsTest)
#include "test_boards.moc"
