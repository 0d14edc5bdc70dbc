#include "blocks.h"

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
            if (static_cast<int>(i) + 1 == row.gapAfter)
                x += row.cellSize / 2.0;
        }
    };
    return block;
}

void BlockWriter::title(const QString& text, const QString& subtitle) {
    auto block = std::make_shared<Block>();
    block->height = 520;
    block->draw = [text, subtitle, width = width_](QPainter& painter) {
        painter.setPen(QColor(ui::clMaroon));
        QFont big = sheetFont(200, true);
        big.setItalic(true);
        painter.setFont(big);
        painter.drawText(QRectF(0, 0, width, 260), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter.setPen(Qt::black);
        painter.setFont(sheetFont(130, true));
        painter.drawText(QRectF(0, 260, width, 180), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
        QPen rule(QColor(ui::clMaroon));
        rule.setWidthF(12);
        painter.setPen(rule);
        painter.drawLine(QPointF(0, 470), QPointF(width, 470));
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
    lines(text, font, 0, {});
}

void BlockWriter::field(const QString& label, const QString& value, bool monoValue) {
    lines(value, sheetFont(BodySize, false, monoValue), LabelWidth, label);
}

void BlockWriter::space(int height) {
    auto block = std::make_shared<Block>();
    block->height = height;
    block->draw = [](QPainter&) {};
    add(block);
}

void BlockWriter::writingLines(int count) {
    for (int i = 0; i < count; ++i) {
        auto block = std::make_shared<Block>();
        block->height = 300;
        block->draw = [width = width_](QPainter& painter) {
            QPen pen(QColor(120, 120, 120));
            pen.setWidthF(5);
            painter.setPen(pen);
            painter.drawLine(QPointF(0, 280), QPointF(width, 280));
        };
        add(block);
    }
}

// The text broken into lines `width_ - indent` wide, one block each; the label
// stands before the first line.
void BlockWriter::lines(const QString& text, const QFont& font, int indent, const QString& label) {
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.height() + LineGap;
    const qreal lineWidth = width_ - indent;
    QString labelText = label;
    const QStringList paragraphs = text.isEmpty() ? QStringList{QString()} : text.split('\n');
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        std::vector<QString> pieces;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            pieces.push_back(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        if (pieces.empty())
            pieces.emplace_back();
        for (const QString& piece : pieces) {
            auto block = std::make_shared<Block>();
            block->height = static_cast<int>(lineHeight);
            block->draw = [piece, font, indent, labelText, lineWidth,
                           lineHeight](QPainter& painter) {
                if (!labelText.isEmpty()) {
                    painter.setFont(sheetFont(BodySize, true));
                    painter.setPen(Qt::black);
                    painter.drawText(QRectF(0, 0, indent - 60, lineHeight),
                                     Qt::AlignLeft | Qt::AlignTop, labelText);
                }
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(QRectF(indent, 0, lineWidth, lineHeight),
                                 Qt::AlignLeft | Qt::AlignTop, piece);
            };
            add(block);
            labelText.clear();
        }
    }
}

} // namespace worksheet
