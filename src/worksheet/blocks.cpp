#include "blocks.h"

#include "platform/application/texts.h"
#include "platform/look/colors.h"

#include <QFontMetricsF>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>

namespace worksheet {

namespace {

constexpr int BodySize = 100; // 10 pt
constexpr int LineGap = 30;

struct CellStyle {
    QRgb background;
    QRgb text;
    bool bold;
    Qt::PenStyle frame;
    qreal frameWidth;
    bool doubleFrame;
};

CellStyle styleOf(Look look) {
    switch (look) {
    case Look::Empty:
        return {ui::clWhite, ui::clBlack, false, Qt::SolidLine, 6, false};
    case Look::Plain:
        return {ui::clWhite, ui::clBlack, false, Qt::SolidLine, 6, false};
    case Look::Given:
        return {qRgb(235, 235, 235), ui::clBlack, false, Qt::SolidLine, 6, false};
    case Look::Key:
        return {ui::clSkyBlue, ui::clBlack, true, Qt::SolidLine, 6, false};
    case Look::Rank:
        return {ui::clWhite, ui::clNavy, false, Qt::SolidLine, 6, false};
    case Look::Fill:
        return {ui::clYellow, ui::clMaroon, true, Qt::DashLine, 14, false};
    case Look::Triangle:
        return {ui::clMaroon, ui::clWhite, true, Qt::SolidLine, 10, true};
    }
    return {ui::clWhite, ui::clBlack, false, Qt::SolidLine, 6, false};
}

void drawCell(QPainter& painter, const QRectF& box, const Cell& cell, int textSize) {
    const CellStyle style = styleOf(cell.look);
    painter.fillRect(box, QColor(style.background));
    QPen pen(QColor(cell.look == Look::Empty ? qRgb(90, 90, 90) : ui::clBlack));
    pen.setWidthF(style.frameWidth);
    pen.setStyle(style.frame);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    if (style.doubleFrame) {
        // A second frame inside, in white: the triangle cells stay apart from their
        // neighbours in black and white too.
        QPen inner(QColor(ui::clWhite));
        inner.setWidthF(6);
        painter.setPen(inner);
        painter.drawRect(box.adjusted(22, 22, -22, -22));
    }
    if (cell.text.isEmpty())
        return;
    painter.setFont(sheetFont(textSize, style.bold, true));
    painter.setPen(QColor(style.text));
    painter.drawText(box, Qt::AlignCenter, cell.text);
}

} // namespace

QFont sheetFont(int size, bool bold, bool mono) {
    QFont font(mono ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

Cells cellsOf(const QString& characters, Look look) {
    Cells cells;
    cells.reserve(static_cast<std::size_t>(characters.size()));
    for (const QChar c : characters)
        cells.push_back({QString(c), look});
    return cells;
}

Cells emptyCells(int count) {
    return Cells(static_cast<std::size_t>(std::max(count, 0)), Cell{{}, Look::Empty});
}

std::shared_ptr<Block> cellRowBlock(const CellRow& row) {
    auto block = std::make_shared<Block>();
    block->height = row.cellSize + 10;
    block->draw = [row](QPainter& painter) {
        if (!row.label.isEmpty()) {
            painter.setFont(sheetFont(std::min(BodySize, row.cellSize * 2 / 3)));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, 0, row.labelWidth - 60, row.cellSize),
                             Qt::AlignRight | Qt::AlignVCenter, row.label);
        }
        const int textSize = row.cellSize * 3 / 5;
        qreal x = row.labelWidth;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            drawCell(painter, QRectF(x, 0, row.cellSize, row.cellSize), row.cells[i], textSize);
            x += row.cellSize;
            const int drawn = static_cast<int>(i) + 1;
            if (drawn == row.gapAfter || (row.groupOf > 0 && drawn % row.groupOf == 0))
                x += row.cellSize / 2.0;
        }
    };
    return block;
}

void BlockWriter::title(const QString& text, const QString& subtitle) {
    QFont big = sheetFont(200, true);
    big.setItalic(true);
    const QStringList lines = wrappedLines(text, big, width_);
    const qreal lineHeight = QFontMetricsF(big).height();
    const auto lineCount = static_cast<qreal>(lines.size());
    const qreal titleHeight = std::max<qreal>(260, lineCount * lineHeight);
    auto block = std::make_shared<Block>();
    block->height = static_cast<int>(titleHeight) + 260;
    block->draw = [lines, subtitle, big, lineHeight, titleHeight,
                   width = width_](QPainter& painter) {
        painter.setPen(QColor(ui::clMaroon));
        painter.setFont(big);
        qreal top = (titleHeight - static_cast<qreal>(lines.size()) * lineHeight) / 2;
        for (const QString& line : lines) {
            painter.drawText(QRectF(0, top, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             line);
            top += lineHeight;
        }
        painter.setPen(Qt::black);
        painter.setFont(sheetFont(130, true));
        painter.drawText(QRectF(0, titleHeight, width, 180), Qt::AlignLeft | Qt::AlignVCenter,
                         subtitle);
        QPen rule(QColor(ui::clMaroon));
        rule.setWidthF(12);
        painter.setPen(rule);
        painter.drawLine(QPointF(0, titleHeight + 210), QPointF(width, titleHeight + 210));
    };
    add(block);
}

void BlockWriter::nameLine(const QString& name) {
    auto block = std::make_shared<Block>();
    block->height = 400;
    block->draw = [name, width = width_](QPainter& painter) {
        // Name on half the width, class and date on a quarter each.
        const struct {
            QString label;
            qreal left;
            qreal right;
            QString value;
        } parts[] = {{ui::tr("Name:"), 0, width * 0.5 - 120, name},
                     {ui::tr("Klasse:"), width * 0.5, width * 0.72 - 120, {}},
                     {ui::tr("Datum:"), width * 0.72, qreal(width), {}}};
        const QFont label = sheetFont(BodySize, true);
        QPen line(QColor(120, 120, 120));
        line.setWidthF(5);
        for (const auto& part : parts) {
            painter.setFont(label);
            painter.setPen(Qt::black);
            const QRectF labelBox(part.left, 100, part.right - part.left, 200);
            painter.drawText(labelBox, Qt::AlignLeft | Qt::AlignBottom, part.label);
            const qreal start = part.left + QFontMetricsF(label).horizontalAdvance(part.label) + 40;
            if (!part.value.isEmpty()) {
                painter.setFont(sheetFont(BodySize));
                painter.drawText(QRectF(start, 100, part.right - start, 200),
                                 Qt::AlignLeft | Qt::AlignBottom, part.value);
            }
            painter.setPen(line);
            painter.drawLine(QPointF(start, 310), QPointF(part.right, 310));
        }
    };
    add(block);
}

void BlockWriter::heading(const QString& text) {
    auto block = std::make_shared<Block>();
    block->height = 300;
    block->keepWithNext = true;
    block->draw = [text, width = width_](QPainter& painter) {
        painter.setFont(sheetFont(120, true));
        painter.setPen(QColor(ui::clMaroon));
        painter.drawText(QRectF(0, 80, width, 200), Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    add(block);
}

void BlockWriter::paragraph(const QString& text, const QFont& font) {
    addKeepingShort(lines(text, font, 0, {}));
}

// The blocks of a text; one of a few lines stays on one page.
void BlockWriter::addKeepingShort(std::vector<std::shared_ptr<Block>> blocks) {
    constexpr std::size_t KeptLines = 4;
    if (blocks.size() <= KeptLines)
        for (std::size_t i = 0; i + 1 < blocks.size(); ++i)
            blocks[i]->keepWithNext = true;
    for (auto& block : blocks)
        add(std::move(block));
}

void BlockWriter::field(const QString& label, const QString& value, bool monoValue) {
    // A field of a few lines is read as one: its label stays with its value.
    addKeepingShort(lines(value, sheetFont(BodySize, false, monoValue), LabelWidth, label));
}

void BlockWriter::add(std::shared_ptr<Block> block) {
    block->newPage = block->newPage || newPage_;
    newPage_ = false;
    blocks_.push_back(std::move(block));
}

void BlockWriter::space(int height) {
    auto block = std::make_shared<Block>();
    block->height = height;
    block->draw = [](QPainter&) {};
    add(block);
}

void BlockWriter::fieldLines(const QString& label, int count) {
    std::vector<std::shared_ptr<Block>> blocks =
        lines(QString(), sheetFont(BodySize), LabelWidth, label);
    for (auto& block : blocks) {
        block->keepWithNext = count > 0; // never alone at the foot of a page
        add(std::move(block));
    }
    constexpr int KeptLines = 4;
    for (int i = 0; i < count; ++i) {
        auto line = writingLine();
        line->keepWithNext = i + 1 < std::min(count, KeptLines);
        add(std::move(line));
    }
}

void BlockWriter::writingLines(int count) {
    for (int i = 0; i < count; ++i)
        add(writingLine());
}

std::shared_ptr<Block> BlockWriter::writingLine() const {
    auto block = std::make_shared<Block>();
    block->height = 300;
    block->draw = [width = width_](QPainter& painter) {
        QPen pen(QColor(120, 120, 120));
        pen.setWidthF(5);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, 280), QPointF(width, 280));
    };
    return block;
}

// The text broken into lines `width_ - indent` wide, one block each; the label
// stands before the first lines, wrapped in its column, and the field has as many
// lines as the longer of the two needs.
std::vector<std::shared_ptr<Block>> BlockWriter::lines(const QString& text, const QFont& font,
                                                       int indent, const QString& label) const {
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.height() + LineGap;
    const qreal lineWidth = width_ - indent;
    std::vector<QString> pieces;
    const QStringList paragraphs = text.isEmpty() ? QStringList{QString()} : text.split('\n');
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        const std::size_t before = pieces.size();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            pieces.push_back(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        if (pieces.size() == before)
            pieces.emplace_back();
    }
    const QFont labelFont = sheetFont(BodySize, true);
    QStringList labelLines;
    if (!label.isEmpty())
        labelLines = wrappedLines(label, labelFont, indent - 60);
    while (pieces.size() < static_cast<std::size_t>(labelLines.size()))
        pieces.emplace_back();
    std::vector<std::shared_ptr<Block>> blocks;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces[i];
        const QString labelText = labelLines.value(static_cast<qsizetype>(i));
        auto block = std::make_shared<Block>();
        block->height = static_cast<int>(lineHeight);
        block->draw = [piece, font, labelFont, indent, labelText, lineWidth,
                       lineHeight](QPainter& painter) {
            if (!labelText.isEmpty()) {
                painter.setFont(labelFont);
                painter.setPen(Qt::black);
                painter.drawText(QRectF(0, 0, indent - 60, lineHeight),
                                 Qt::AlignLeft | Qt::AlignTop, labelText);
            }
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(indent, 0, lineWidth, lineHeight), Qt::AlignLeft | Qt::AlignTop,
                             piece);
        };
        blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace worksheet
