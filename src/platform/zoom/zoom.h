// The zoom of a window's fixed layout. Qt scales whole screens, not single windows,
// so a zoomed window lays its controls out anew: each control's designed geometry,
// font, icon size and layout spacing, kept from the first zoom on, are scaled by the
// factor, and the text is drawn at the new size rather than as a scaled picture.
// At a factor of 1 every control has its designed values again.
#pragma once

#include <QFont>
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QStyle>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

// A coordinate or an edge of the design at the zoom factor. Rectangles scale by their
// edges, so that controls that touch in the design touch when zoomed.
[[nodiscard]] int zoomed(int designed, qreal factor);
[[nodiscard]] QSize zoomed(QSize designed, qreal factor);
[[nodiscard]] QRect zoomed(const QRect& designed, qreal factor);
// A font at the zoom factor.
[[nodiscard]] QFont zoomed(const QFont& designed, qreal factor);

// A control that follows the zoom by itself, its children included (a cell board
// paints its cells at the factor, the status bar places its panels).
class Zoomable {
public:
    virtual void zoomTo(qreal factor) = 0;

protected:
    Zoomable() = default;
    ~Zoomable() = default;
    Zoomable(const Zoomable&) = default;
    Zoomable& operator=(const Zoomable&) = default;
};

// The application's style over `base`: the check and radio indicators and the scroll
// bars of a zoomed layout's controls take the size of the zoom.
[[nodiscard]] QStyle* zoomingStyle(QStyle* base);

// Loads each font at each of the factors while the program waits, one font at a time,
// with the glyphs of its texts: the first zoom step to a factor then finds its fonts
// as a step to a factor shown before does. The fonts stay loaded while `owner` exists.
void prepareZoomedFonts(QObject* owner, const QList<std::pair<QFont, QStringList>>& texts,
                        const std::vector<qreal>& factors);
// Whether fonts are still to be loaded.
[[nodiscard]] bool preparingZoomedFonts();

// Keeps a control and its children out of the zoom: one that the window places
// itself at every zoom (the scroller around the layout) or that keeps a size of
// its own (the display of the zoom).
void keepOutOfZoom(QWidget* control);

// The zoom of one window's controls. Only the controls the window names are placed
// anew (objectName set, not one of Qt's own parts, on a parent without a layout);
// the parts that a control or a layout places follow their owner.
class LayoutZoom : public QObject {
    Q_OBJECT

public:
    explicit LayoutZoom(QObject* owner);

    // Lays out the controls below each root at the factor; the roots themselves get
    // their font scaled, their geometry is their owner's. Controls that the window
    // adds later are laid out at the factor once they are about to show.
    void apply(std::initializer_list<QWidget*> roots, qreal factor);
    // A control made at the zoom in another's place (a stand-in over it) is designed as
    // that one: with its designed font, at its own place taken back to the design.
    void adopt(QWidget* copy, QWidget* original);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Designed {
        std::optional<QRect> geometry;
        std::optional<QFont> font;
        std::optional<QSize> iconSize;
        std::optional<QMargins> margins;
        int spacing = -1;
    };

    Designed& designedOf(QWidget* control);
    // Keeps the control's designed values until it is destroyed.
    Designed& remember(QWidget* control, const Designed& designed);
    void zoomChildren(QWidget* parent);
    void zoomControl(QWidget* control);
    void zoomFont(QWidget* control, const Designed& designed) const;
    void zoomGeometry(QWidget* control, const Designed& designed) const;
    void zoomSpacing(QWidget* control, const Designed& designed) const;
    void scheduleNewControls();

    qreal factor_ = 1.0;
    std::vector<QWidget*> roots_;
    QHash<const QObject*, Designed> designed_;
    bool newControlsScheduled_ = false;
};

} // namespace ui
