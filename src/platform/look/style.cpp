#include "platform/look/style.h"

#include "platform/look/icon_files.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <qdrawutil.h>
#include <vector>

namespace ui {

namespace {

// Fusion's frame picture, and the width of its corners and edges, in layout pixels.
const QString FramePicture =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr int FrameMargin = 6;
// Fusion's room above the frame of a box without a title.
constexpr int GroupBoxTopMargin = 3;

// The size of Fusion's frame picture, or an empty size where it is not found.
QSize framePictureSize() {
    static const QSize size = pngPictureSize(FramePicture);
    return size;
}

// Fusion's frame of a group box as Fusion draws it: its picture stretched over the
// area below the top margin, the corners and edges 6 pixels wide. The picture is read
// as PNG, once.
void drawFusionFrame(QPainter& painter, const QRect& box, int topMargin) {
    QPixmap picture;
    if (!QPixmapCache::find(FramePicture, &picture)) {
        picture = QPixmap::fromImage(pngPicture(FramePicture));
        QPixmapCache::insert(FramePicture, picture);
    }
    qDrawBorderPixmap(&painter, box.adjusted(0, topMargin, 0, 0),
                      QMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin), picture);
}

// The pictures of a menu bar's or tool bar's extension button, as Qt has them.
QIcon extensionGlyph(QStyle::StandardPixmap standard, Qt::LayoutDirection direction) {
    const bool across = standard == QStyle::SP_ToolBarHorizontalExtensionButton;
    const QString name =
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
            .arg(across ? direction == Qt::RightToLeft ? QStringLiteral("toolbar-ext-h-rtl")
                                                       : QStringLiteral("toolbar-ext-h")
                        : QStringLiteral("toolbar-ext-v"));
    std::vector<std::pair<QSize, QString>> pictures;
    for (const int side : across ? std::array{8, 16, 32} : std::array{5, 10, 20}) {
        const QString file = name.arg(side);
        const QSize size = pngPictureSize(file);
        if (size.isEmpty())
            return {};
        pictures.emplace_back(size, file);
    }
    return iconFromFiles(std::move(pictures));
}

} // namespace

// Fusion's frame as drawn once, in device pixels: the corners, the colour of each row
// of the top and bottom edges and of each column of the left and right edges, and of
// the middle, all premultiplied.
struct Style::Frame {
    QImage probe;
    int margin = 0; // in device pixels
    std::vector<QRgb> top, bottom, left, right;
    QRgb middle = 0;
};

Style::Style()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

namespace {

// The one colour of the pixels in the area, premultiplied, if it is one, and if a fill
// of that colour gives it back exactly.
std::optional<QRgb> uniform(const QImage& image, const QRect& area) {
    const QRgb first = image.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != first)
                return std::nullopt;
    if (qPremultiply(qUnpremultiply(first)) != first)
        return std::nullopt;
    return first;
}

// Fills the area with a translucent colour in bands of `rows` rows: Qt blends a fill of
// many spans of pixels on threads of its own, and waking them costs more than the
// blending.
void fill(QPainter& painter, const QRectF& area, QRgb premultiplied, int rows) {
    const qreal band = rows;
    const QColor color = QColor::fromRgba(qUnpremultiply(premultiplied));
    for (qreal y = area.top(); y < area.bottom(); y += band)
        painter.fillRect(QRectF(area.left(), y, area.width(), std::min(band, area.bottom() - y)),
                         color);
}

// The rows of a band that a fill keeps below 96 spans in: the painter's clip, where
// the controls on a box are cut out of it, cuts a row into as many spans as it has
// pieces along that row.
int rowsPerFill(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    const QRegion clip = engine ? engine->systemClip() : QRegion();
    int most = 1;
    int along = 0;
    int top = 0;
    for (const QRect& piece : clip) {
        along = along > 0 && piece.top() == top ? along + 1 : 1;
        top = piece.top();
        most = std::max(most, along);
    }
    return std::max(1, 95 / most);
}

// Qt's raster engine hands a drawing of 96 or more spans of pixels to the threads of
// the global pool and waits for them; waking them costs more than the drawing. A fill
// or a line down a column is a span for each row, a line along a row one for each of
// its pixels, and an outline has two such lines: a tile whose width counted twice and
// height add up to less than 96 keeps every drawing on it below 96 spans.
constexpr int TileSpans = 95;

// The picture the painter paints on, where it is one whose pixels can be read.
QImage* paintedImage(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || device == nullptr ||
        device->devType() != QInternal::Image)
        return nullptr;
    return static_cast<QImage*>(device);
}

// Draws `area` in tiles, each through a painter of its own onto the same pixels, its
// system clip the tile within the painter's: the same drawing at the same place, as
// Qt's gradients and lines depend on where on the picture they are. Draws nothing and
// returns false where the painter paints through a transformation other than a move,
// with a clip of its own, or on nothing whose pixels can be written in place, or where
// the area is small enough to be drawn at once.
bool drawInTiles(QPainter& painter, const QRect& area, const std::function<void(QPainter*)>& draw) {
    const QTransform device = painter.deviceTransform();
    QImage* target = paintedImage(painter);
    if (target == nullptr || !target->isDetached() || device.type() > QTransform::TxTranslate ||
        device.dx() != std::round(device.dx()) || device.dy() != std::round(device.dy()) ||
        painter.hasClipping() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QPoint offset(static_cast<int>(device.dx()), static_cast<int>(device.dy()));
    const QRect onTarget = area.translated(offset) & target->rect();
    if (2 * onTarget.width() + onTarget.height() <= TileSpans)
        return false;
    // Across the short side whole where it leaves room along the long one.
    QSize tile;
    if (onTarget.width() > onTarget.height()) {
        tile.setHeight(std::min(onTarget.height(), TileSpans / 3));
        tile.setWidth((TileSpans - tile.height()) / 2);
    } else {
        tile.setWidth(std::min(onTarget.width(), TileSpans / 3));
        tile.setHeight(TileSpans - 2 * tile.width());
    }
    const QRegion system = painter.paintEngine()->systemClip();
    // The same pixels, written in place: the target is not shared.
    QImage samePixels(const_cast<uchar*>(target->constBits()), target->width(), target->height(),
                      target->bytesPerLine(), target->format());
    for (int top = onTarget.top(); top <= onTarget.bottom(); top += tile.height())
        for (int left = onTarget.left(); left <= onTarget.right(); left += tile.width()) {
            QRegion piece(QRect(QPoint(left, top), tile) & onTarget);
            if (!system.isEmpty())
                piece &= system;
            if (piece.isEmpty())
                continue;
            samePixels.paintEngine()->setSystemClip(piece);
            QPainter tilePainter(&samePixels);
            tilePainter.setRenderHints(painter.renderHints());
            tilePainter.setFont(painter.font());
            tilePainter.setPen(painter.pen());
            tilePainter.setBrush(painter.brush());
            tilePainter.setBrushOrigin(painter.brushOrigin());
            tilePainter.setLayoutDirection(painter.layoutDirection());
            tilePainter.setTransform(device);
            draw(&tilePainter);
        }
    return true;
}

} // namespace

const Style::Frame* Style::frame(QPainter& painter, int topMargin) const {
    // Device pixels per layout pixel, a whole number, with the frame on whole pixels.
    const QTransform device = painter.combinedTransform();
    const int scale = static_cast<int>(std::lround(device.m11()));
    if (device.type() > QTransform::TxScale || scale < 1 || device.m11() != scale ||
        device.m22() != scale || device.dx() != std::round(device.dx()) ||
        device.dy() != std::round(device.dy()))
        return nullptr;
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    const auto key = std::make_pair(smooth, scale);
    if (const auto found = frames_.find(key); found != frames_.end())
        return found->second.get();
    std::shared_ptr<const Frame>& made = frames_[key];

    // Fusion's frame over nothing, stretched as over a box: its pixels are what it
    // blends over every box at least as large as its picture.
    const QSize probeSize = framePictureSize() + QSize(2 * FrameMargin, 2 * FrameMargin);
    QImage probe(probeSize * scale, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(scale);
    probe.fill(Qt::transparent);
    {
        QPainter probePainter(&probe);
        probePainter.setRenderHints(painter.renderHints());
        drawFusionFrame(probePainter,
                        QRect(0, -topMargin, probeSize.width(), probeSize.height() + topMargin),
                        topMargin);
    }
    auto frame = std::make_shared<Frame>();
    const int m = FrameMargin * scale;
    const int width = probe.width();
    const int height = probe.height();
    const int innerWidth = width - 2 * m;
    const int innerHeight = height - 2 * m;
    frame->margin = m;
    for (int i = 0; i < m; ++i) {
        const auto top = uniform(probe, {m, i, innerWidth, 1});
        const auto bottom = uniform(probe, {m, height - m + i, innerWidth, 1});
        const auto left = uniform(probe, {i, m, 1, innerHeight});
        const auto right = uniform(probe, {width - m + i, m, 1, innerHeight});
        if (!top || !bottom || !left || !right)
            return nullptr;
        frame->top.push_back(*top);
        frame->bottom.push_back(*bottom);
        frame->left.push_back(*left);
        frame->right.push_back(*right);
    }
    const auto middle = uniform(probe, {m, m, innerWidth, innerHeight});
    if (!middle)
        return nullptr;
    frame->middle = *middle;
    frame->probe = std::move(probe);
    made = std::move(frame);
    return made.get();
}

QIcon Style::standardIcon(StandardPixmap standard, const QStyleOption* option,
                          const QWidget* widget) const {
    if (standard == SP_ToolBarHorizontalExtensionButton ||
        standard == SP_ToolBarVerticalExtensionButton) {
        const Qt::LayoutDirection direction =
            option ? option->direction
                   : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
        if (QIcon glyph = extensionGlyph(standard, direction); !glyph.isNull())
            return glyph;
    }
    return QProxyStyle::standardIcon(standard, option, widget);
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto draw = [&](QPainter* on) {
        QProxyStyle::drawComplexControl(control, option, on, widget);
    };
    if (control != CC_ScrollBar || option == nullptr || painter == nullptr ||
        !drawInTiles(*painter, option->rect, draw))
        draw(painter);
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
    if (element != PE_FrameGroupBox || option == nullptr || painter == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The frame's area as Fusion places it: below the title, or a little below the
    // top where the box has neither title nor check box.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int topMargin =
        box && !box->isCheckable() && box->title().isEmpty()
            ? GroupBoxTopMargin
            : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                  GroupBoxTopMargin;
    const QRect area = option->rect.adjusted(0, topMargin, 0, 0);
    const QSize picture = framePictureSize();
    const Frame* frame =
        !picture.isEmpty() && area.width() >= picture.width() && area.height() >= picture.height()
            ? this->frame(*painter, topMargin)
            : nullptr;
    if (frame == nullptr) {
        drawFusionFrame(*painter, option->rect, topMargin);
        return;
    }

    // In device pixels from here on, as the probe holds them.
    const qreal scale = frame->probe.devicePixelRatio();
    const int m = frame->margin;
    const int probeRight = frame->probe.width() - m;
    const int probeBottom = frame->probe.height() - m;
    const QRectF device(area.left() * scale, area.top() * scale, area.width() * scale,
                        area.height() * scale);
    const qreal left = device.left();
    const qreal top = device.top();
    const qreal right = device.right() - m;
    const qreal bottom = device.bottom() - m;
    const qreal innerWidth = device.width() - 2 * m;
    const qreal innerHeight = device.height() - 2 * m;
    const int rows = rowsPerFill(*painter);
    painter->save();
    painter->scale(1 / scale, 1 / scale);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const auto corner = [&](qreal x, qreal y, int probeX, int probeY) {
        painter->drawImage(QRectF(x, y, m, m), frame->probe, QRectF(probeX, probeY, m, m));
    };
    corner(left, top, 0, 0);
    corner(right, top, probeRight, 0);
    corner(left, bottom, 0, probeBottom);
    corner(right, bottom, probeRight, probeBottom);
    for (int i = 0; i < m; ++i) {
        fill(*painter, QRectF(left + m, top + i, innerWidth, 1), frame->top[i], rows);
        fill(*painter, QRectF(left + m, bottom + i, innerWidth, 1), frame->bottom[i], rows);
        fill(*painter, QRectF(left + i, top + m, 1, innerHeight), frame->left[i], rows);
        fill(*painter, QRectF(right + i, top + m, 1, innerHeight), frame->right[i], rows);
    }
    fill(*painter, QRectF(left + m, top + m, innerWidth, innerHeight), frame->middle, rows);
    painter->restore();
}

} // namespace ui
