// The windows' style: Fusion, with its group box frame drawn faster.
#pragma once

#include <QImage>
#include <QProxyStyle>
#include <map>
#include <memory>
#include <utility>

namespace ui {

// Fusion draws a group box's frame from a small picture stretched over the whole box:
// the corners as they are, the edges and the middle stretched, each of them of one
// colour along the stretch. Blending the stretched middle over a large box, on threads
// of its own, takes longer than all else the box shows. Here the frame is drawn by
// Fusion once, into a small picture of its own, and copied from it: the corners as
// they are, the stretched parts as plain fills of the colours Fusion gave them, which
// blend into the same pixels. Where Fusion's frame is not of that kind (a scale factor
// that is no whole number, say), it is drawn as Fusion draws it. Fusion's picture is
// read as PNG.
class Style : public QProxyStyle {
    Q_OBJECT
public:
    Style();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    // A scroll bar is drawn by Fusion in small tiles: Qt hands a long line or a fill of
    // many rows to threads of its own and waits for them, and a scroll bar along a
    // window's edge is hundreds of such drawings.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    // A menu bar asks for its extension button's glyph as it is made; Fusion's icon
    // would decode its pictures at once, probing every image plugin for them, where
    // this one reads them as PNG once the button is shown.
    QIcon standardIcon(StandardPixmap standard, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    struct Frame;
    [[nodiscard]] const Frame* frame(QPainter& painter, int topMargin) const;

    // Fusion's frame as drawn with the painter's hints (smooth or not), by device pixel
    // ratio; null where it cannot be copied.
    mutable std::map<std::pair<bool, int>, std::shared_ptr<const Frame>> frames_;
};

} // namespace ui
