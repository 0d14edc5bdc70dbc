// The pages of a sheet: a column of blocks (lines of text, rows of cells) laid
// onto pages from the top, a page break only between two blocks, so that no line
// and no table row is ever cut. Blocks that keep with the next one stay on its page
// (a heading, a table's head, the rows of a small table). A block that continues a
// table on a new page has the table's head drawn above it again.
//
// Lengths are in layout units, tenths of a point (720 to the inch); a painter is
// scaled to them before a page is drawn.
#pragma once

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSizeF>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace worksheet {

inline constexpr int UnitsPerInch = 720;
inline constexpr QSizeF A4Units{5953.0, 8419.0}; // 210 x 297 mm
inline constexpr int PageMargin = 540;           // 19 mm
inline constexpr int FooterHeight = 240;

struct Block {
    int height = 0;
    // Draws the block with its top left corner at (0, 0) of the content area.
    std::function<void(QPainter&)> draw;
    bool keepWithNext = false;         // never the last block of a page
    bool newPage = false;              // starts a page of its own
    std::shared_ptr<const Block> head; // drawn above this block when it starts a page
};

struct PlacedBlock {
    std::shared_ptr<const Block> block;
    int top = 0;
};
using Page = std::vector<PlacedBlock>;

// The blocks on pages of the given size (layout units).
[[nodiscard]] std::vector<Page> layOut(const std::vector<std::shared_ptr<const Block>>& blocks,
                                       QSizeF pageSize);

// Scales the painter from the device's pixels to layout units; returns the device's
// page size in layout units.
QSizeF scaleToUnits(QPainter& painter, const QPaintDevice& device);

// The width and the height of the content area on a page of that size.
[[nodiscard]] int contentWidth(QSizeF pageSize);
[[nodiscard]] int contentHeight(QSizeF pageSize);

// Draws page `number` (from 0) of `pages` on a painter already scaled to layout
// units, with `footer` and the page number at the bottom; a footer too long for
// its line wraps onto a second, beside the page number, never over it.
void drawPage(QPainter& painter, const std::vector<Page>& pages, std::size_t number,
              QSizeF pageSize, const QString& footer);

// Draws the pages on the device, each after a new page but the first of a device on
// which nothing is painted yet (`pagesBefore` 0). Returns the number of pages.
int drawPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<Page>& pages,
              QSizeF pageSize, const QString& footer, int pagesBefore);

// Page `number` (from 0) of `pages` as a picture at `dotsPerInch`, on white; a blank
// page for a number beyond them.
[[nodiscard]] QImage pagePicture(const std::vector<Page>& pages, int number, QSizeF pageSize,
                                 const QString& footer, int dotsPerInch);

// The lines of a text wrapped at `width` in the font, at most `most` of them, the
// last cut short with "…" when the text goes on.
[[nodiscard]] QStringList wrappedLines(const QString& text, const QFont& font, qreal width,
                                       int most = 1000);

} // namespace worksheet
