#include "page_layout.h"

#include "platform/application/texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextLayout>

namespace worksheet {

namespace {

int contentBottom(QSizeF pageSize) {
    return static_cast<int>(pageSize.height()) - PageMargin - FooterHeight;
}

// The height the block needs at the foot of a page: with the blocks it keeps with.
int heightWithFollowers(const std::vector<std::shared_ptr<const Block>>& blocks, std::size_t i) {
    int height = blocks[i]->height;
    while (blocks[i]->keepWithNext && i + 1 < blocks.size())
        height += blocks[++i]->height;
    return height;
}

} // namespace

QSizeF scaleToUnits(QPainter& painter, const QPaintDevice& device) {
    const qreal x = device.logicalDpiX() / static_cast<qreal>(UnitsPerInch);
    const qreal y = device.logicalDpiY() / static_cast<qreal>(UnitsPerInch);
    painter.scale(x, y);
    return {device.width() / x, device.height() / y};
}

int contentWidth(QSizeF pageSize) {
    return static_cast<int>(pageSize.width()) - 2 * PageMargin;
}

int contentHeight(QSizeF pageSize) {
    return contentBottom(pageSize) - PageMargin;
}

std::vector<Page> layOut(const std::vector<std::shared_ptr<const Block>>& blocks, QSizeF pageSize) {
    std::vector<Page> pages(1);
    const int bottom = contentBottom(pageSize);
    int y = PageMargin;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const bool pageStarted = !pages.back().empty();
        if (pageStarted && (blocks[i]->newPage || y + heightWithFollowers(blocks, i) > bottom)) {
            pages.emplace_back();
            y = PageMargin;
        }
        const auto& block = blocks[i];
        if (pages.back().empty() && block->head) {
            pages.back().push_back({block->head, y});
            y += block->head->height;
        }
        pages.back().push_back({block, y});
        y += block->height;
    }
    return pages;
}

void drawPage(QPainter& painter, const std::vector<Page>& pages, std::size_t number,
              QSizeF pageSize, const QString& footer) {
    for (const PlacedBlock& placed : pages[number]) {
        painter.save();
        painter.translate(PageMargin, placed.top);
        placed.block->draw(painter);
        painter.restore();
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(80);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString pageNumber = ui::tr("Seite %1 von %2").arg(number + 1).arg(pages.size());
    const QFontMetricsF metrics(font);
    const qreal width = contentWidth(pageSize);
    const qreal lineHeight = metrics.height();
    const qreal bottom = pageSize.height() - PageMargin;
    const QStringList lines =
        wrappedLines(footer, font, width - metrics.horizontalAdvance(pageNumber) - 160, 2);
    qreal top = bottom - static_cast<qreal>(lines.size()) * lineHeight;
    for (const QString& line : lines) {
        painter.drawText(QRectF(PageMargin, top, width, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        top += lineHeight;
    }
    painter.drawText(QRectF(PageMargin, bottom - lineHeight, width, lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, pageNumber);
}

int drawPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<Page>& pages,
              QSizeF pageSize, const QString& footer, int pagesBefore) {
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (pagesBefore > 0 || page > 0)
            device.newPage();
        drawPage(painter, pages, page, pageSize, footer);
    }
    return static_cast<int>(pages.size());
}

QImage pagePicture(const std::vector<Page>& pages, int number, QSizeF pageSize,
                   const QString& footer, int dotsPerInch) {
    const qreal scale = dotsPerInch / static_cast<qreal>(UnitsPerInch);
    QImage image(QSize(qRound(pageSize.width() * scale), qRound(pageSize.height() * scale)),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    if (number < 0 || number >= static_cast<int>(pages.size()))
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    drawPage(painter, pages, static_cast<std::size_t>(number), pageSize, footer);
    return image;
}

QStringList wrappedLines(const QString& text, const QFont& font, qreal width, int most) {
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == most && line.textStart() + line.textLength() < text.size()) {
            const QFontMetricsF metrics(font);
            lines << metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace worksheet
