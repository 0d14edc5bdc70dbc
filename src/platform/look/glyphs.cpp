#include "platform/look/glyphs.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace ui {

namespace {

// Every glyph is drawn on an 18 x 18 grid that is scaled to the target.
constexpr qreal grid = 18.0;
constexpr int nominalSide = 18;

// Width of the dark edge drawn round every part, in grid units.
constexpr qreal edgeWidth = 1.0;

// The disabled twin: the shape in shade, over a highlight shifted down right.
constexpr QRgb etchShade = 0xff808080;
constexpr QRgb etchLight = 0xffffffff;
constexpr qreal etchOffset = 1.0;

struct Colours {
    QRgb face;
    QRgb edge;
};

constexpr Colours green{0xff3cb43c, 0xff1a641a};
constexpr Colours red{0xffe03232, 0xff8c1414};
constexpr Colours frameGrey{0xffb4b4b4, 0xff5a5a5a};
constexpr Colours wood{0xffb8763a, 0xff6e3c14};
constexpr Colours brass{0xfff2cc50, 0xff8a6a10};
constexpr QRgb doorway = 0xff303030;

QPen edgePen(QColor colour) {
    QPen pen(colour, edgeWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The outline of a line of the given width along centre, as one closed shape.
QPainterPath strokeOutline(const QPainterPath& centre, qreal width,
                           Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centre).simplified();
}

QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    return path;
}

// Paints the parts of a glyph either in their own colours or, for the layers
// of the disabled twin, all in one flat colour. A flat ink fills solid parts
// but only outlines surfaces, so that overlapping surfaces stay apart.
class Ink {
public:
    static Ink natural() { return Ink{}; }
    static Ink flat(QRgb colour) { return Ink{colour}; }

    void solid(QPainter& p, const QPainterPath& path, Colours colours) const {
        p.setPen(edgePen(flat_.value_or(colours.edge)));
        p.setBrush(QColor(flat_.value_or(colours.face)));
        p.drawPath(path);
    }

    void surface(QPainter& p, const QPainterPath& path, Colours colours) const {
        p.setPen(edgePen(flat_.value_or(colours.edge)));
        p.setBrush(flat_ ? QBrush(Qt::NoBrush) : QBrush(QColor(colours.face)));
        p.drawPath(path);
    }

    // An unedged background part, left out by a flat ink.
    void backdrop(QPainter& p, const QPainterPath& path, QRgb face) const {
        if (flat_)
            return;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(face));
        p.drawPath(path);
    }

private:
    Ink() = default;
    explicit Ink(QRgb colour)
        : flat_(colour) {}

    std::optional<QRgb> flat_;
};

constexpr qreal checkWidth = 2.8;

QPainterPath checkMark(QPointF start, QPointF bend, QPointF end) {
    return strokeOutline(polyline({start, bend, end}), checkWidth);
}

// Each glyph's shapes are made once: the outlines of strokes and the cut-outs take
// longer to make than to paint, and a glyph is painted in several looks and sizes.

void drawOk(QPainter& p, const Ink& ink) {
    static const QPainterPath mark = checkMark({3.5, 9.5}, {7.0, 13.0}, {14.5, 4.5});
    ink.solid(p, mark, green);
}

void drawCancel(QPainter& p, const Ink& ink) {
    static const QPainterPath outline = [] {
        QPainterPath cross = polyline({{4.5, 4.5}, {13.5, 13.5}});
        cross.addPath(polyline({{13.5, 4.5}, {4.5, 13.5}}));
        return strokeOutline(cross, checkWidth);
    }();
    ink.solid(p, outline, red);
}

void drawClose(QPainter& p, const Ink& ink) {
    // A door frame open at the floor, the leaf swung inwards on its left hinge.
    struct Door {
        QPainterPath opening, frame, leaf, knob;
    };
    static const Door door = [] {
        const QRectF outer(2.5, 1.5, 12.0, 15.0);
        const QRectF opening(4.5, 3.5, 8.0, 13.0);
        Door made;
        made.frame.addRect(outer);
        QPainterPath hole;
        hole.addRect(opening.adjusted(0, 0, 0, 1));
        made.frame = made.frame.subtracted(hole);
        made.opening.addRect(opening);
        made.leaf = polyline({{4.5, 3.5}, {10.0, 5.0}, {10.0, 15.5}, {4.5, 16.5}});
        made.leaf.closeSubpath();
        made.knob.addEllipse(QPointF(8.6, 10.5), 0.9, 0.9);
        return made;
    }();

    ink.backdrop(p, door.opening, doorway);
    ink.solid(p, door.frame, frameGrey);
    ink.surface(p, door.leaf, wood);
    ink.solid(p, door.knob, brass);
}

// A clockwise arc round the centre with an arrowhead at its end; angles in
// degrees, counter-clockwise from three o'clock as QPainterPath counts them.
QPainterPath circularArrow(qreal startAngle, qreal sweep) {
    constexpr QPointF centre(9.0, 9.0);
    constexpr qreal radius = 5.2;
    constexpr qreal width = 2.2;
    constexpr qreal headHalfWidth = 2.6;
    constexpr qreal headLength = 3.2;

    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    arc.arcMoveTo(circle, startAngle);
    arc.arcTo(circle, startAngle, -sweep);

    const qreal end = (startAngle - sweep) * std::numbers::pi / 180.0;
    const QPointF outward(std::cos(end), -std::sin(end));
    const QPointF ahead(std::sin(end), std::cos(end));
    const QPointF base = centre + radius * outward;
    QPainterPath head = polyline({base + headHalfWidth * outward, base + headLength * ahead,
                                  base - headHalfWidth * outward});
    head.closeSubpath();
    return strokeOutline(arc, width, Qt::FlatCap).united(head).simplified();
}

void drawRetry(QPainter& p, const Ink& ink) {
    static const QPainterPath upper = circularArrow(150.0, 110.0);
    static const QPainterPath lower = circularArrow(330.0, 110.0);
    ink.solid(p, upper, green);
    ink.solid(p, lower, green);
}

void drawAll(QPainter& p, const Ink& ink) {
    // The rear check is cut back round the front one so that the two stay
    // apart even in a single flat colour.
    static const QPainterPath frontCentre = polyline({{6.5, 10.0}, {9.5, 13.5}, {16.0, 5.0}});
    static const QPainterPath front = strokeOutline(frontCentre, checkWidth);
    static const QPainterPath rear = checkMark({1.5, 9.0}, {4.5, 12.5}, {11.0, 4.0})
                                         .subtracted(strokeOutline(frontCentre, checkWidth + 2.0));
    ink.solid(p, rear, green);
    ink.solid(p, front, green);
}

void drawKind(QPainter& p, ButtonKind kind, const Ink& ink) {
    switch (kind) {
    case ButtonKind::OK:
        drawOk(p, ink);
        break;
    case ButtonKind::Cancel:
        drawCancel(p, ink);
        break;
    case ButtonKind::Close:
        drawClose(p, ink);
        break;
    case ButtonKind::Retry:
        drawRetry(p, ink);
        break;
    case ButtonKind::All:
        drawAll(p, ink);
        break;
    case ButtonKind::Custom:
        break;
    }
}

// Draws the glyph into the largest square centred in area.
void paintGlyph(QPainter& p, const QRectF& area, ButtonKind kind, QIcon::Mode mode) {
    const qreal side = std::min(area.width(), area.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(area.center() - QPointF(side / 2, side / 2));
    p.scale(side / grid, side / grid);
    if (mode == QIcon::Disabled) {
        p.save();
        p.translate(etchOffset, etchOffset);
        drawKind(p, kind, Ink::flat(etchLight));
        p.restore();
        drawKind(p, kind, Ink::flat(etchShade));
    } else {
        drawKind(p, kind, Ink::natural());
    }
    p.restore();
}

class GlyphEngine final : public QIconEngine {
public:
    explicit GlyphEngine(ButtonKind kind)
        : kind_(kind) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        paintGlyph(*painter, rect, kind_, mode);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::max(0, std::min(size.width(), size.height()));
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(nominalSide, nominalSide)};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // Qt 6.4 passes the size in device pixels here, already multiplied by scale.
    // Buttons ask for their glyph on every paint, so each picture is drawn once.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        const QSize side = actualSize(size, mode, state);
        if (side.isEmpty())
            return {};
        const QString key = QStringLiteral("ui::glyph/%1/%2/%3/%4")
                                .arg(static_cast<int>(kind_))
                                .arg(static_cast<int>(mode))
                                .arg(side.width())
                                .arg(scale);
        QPixmap cached;
        if (QPixmapCache::find(key, &cached))
            return cached;
        cached = draw(side, mode, scale);
        QPixmapCache::insert(key, cached);
        return cached;
    }

    QIconEngine* clone() const override { return new GlyphEngine(kind_); }

    QString key() const override { return QStringLiteral("ui::GlyphEngine"); }

private:
    QPixmap draw(const QSize& side, QIcon::Mode mode, qreal scale) const {
        QImage image(side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            paintGlyph(p, QRectF(QPointF(0, 0), side), kind_, mode);
        }
        image.setDevicePixelRatio(scale);
        return QPixmap::fromImage(std::move(image));
    }

    ButtonKind kind_;
};

} // namespace

QIcon kindGlyph(ButtonKind kind) {
    if (kind == ButtonKind::Custom)
        return {};
    return QIcon(new GlyphEngine(kind));
}

} // namespace ui
