#include "platform/zoom/zoom.h"

#include "platform/controls/controls.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QProxyStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace ui {

namespace {

const char* const KeptOut = "vicKeptOutOfZoom";
bool anyLayoutZoomed = false; // until then the style asks for no zoom at all

// The zoom of each zoomed layout's root. The style asks for it in every measure and
// paint of a control, so it is a table rather than a property found by name.
QHash<const QWidget*, qreal>& zoomOfRoots() {
    static QHash<const QWidget*, qreal> roots;
    return roots;
}

// The zoom of the layout that holds the control, 1 outside one.
qreal zoomOf(const QWidget* control) {
    const QHash<const QWidget*, qreal>& roots = zoomOfRoots();
    for (const QWidget* w = control; w != nullptr && !w->isWindow(); w = w->parentWidget())
        if (const auto found = roots.constFind(w); found != roots.constEnd())
            return *found;
    return 1.0;
}

void setZoomOfRoot(QWidget* root, qreal factor) {
    auto& roots = zoomOfRoots();
    if (!roots.contains(root))
        QObject::connect(root, &QObject::destroyed, [root] { zoomOfRoots().remove(root); });
    roots.insert(root, factor);
}

class ZoomStyle : public QProxyStyle {
public:
    explicit ZoomStyle(QStyle* base)
        : QProxyStyle(base) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int designed = QProxyStyle::pixelMetric(metric, option, widget);
        if (!anyLayoutZoomed || !followsZoom(metric))
            return designed;
        return std::max(1, zoomed(designed, zoomOf(widget)));
    }

private:
    static bool followsZoom(PixelMetric metric) {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            return true;
        default:
            return false;
        }
    }
};

// The controls a window names; Qt's own parts of a control are unnamed or "qt_...".
bool isNamedControl(const QWidget* control) {
    const QString& name = control->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

bool takesPart(const QWidget* control) {
    return !control->isWindow() && isNamedControl(control) && !control->property(KeptOut).toBool();
}

// Fonts to be loaded at zoom factors, one at a time while the program waits, and the
// loaded ones, kept so that Qt's font cache does not drop them unused.
class ZoomedFonts : public QObject {
public:
    explicit ZoomedFonts(QObject* owner)
        : QObject(owner) {
        ++preparing();
    }
    ~ZoomedFonts() override {
        if (!waiting_.empty())
            --preparing();
    }
    ZoomedFonts(const ZoomedFonts&) = delete;
    ZoomedFonts& operator=(const ZoomedFonts&) = delete;

    void add(const QFont& font, const QStringList& texts) { waiting_.emplace_back(font, texts); }
    // The first font after a while, so that what a user does first after start-up
    // waits for none of them; the next ones each as soon as the program waits again.
    void start(int afterMs = 0) { QTimer::singleShot(afterMs, this, &ZoomedFonts::loadNext); }

    // The objects that still have fonts to load.
    static int& preparing() {
        static int count = 0;
        return count;
    }

private:
    // Draws the texts once in the font, each from a whole pixel as a control's text
    // starts: Qt loads a font and the glyphs of a size, at the fractions of a pixel
    // they stand at, when it first draws them.
    void loadNext() {
        const auto [font, texts] = std::move(waiting_.front());
        waiting_.pop_front();
        const QFontMetrics metrics(font);
        int width = 1;
        for (const QString& text : texts)
            width = std::max(width, metrics.horizontalAdvance(text) + metrics.height());
        QImage picture(QSize(width, metrics.height() + 1), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setFont(font);
        for (const QString& text : texts)
            painter.drawText(0, metrics.ascent(), text);
        painter.end();
        loaded_.push_back(font);
        if (waiting_.empty())
            --preparing();
        else
            start();
    }

    std::deque<std::pair<QFont, QStringList>> waiting_;
    std::vector<QFont> loaded_;
};

} // namespace

void prepareZoomedFonts(QObject* owner, const QList<std::pair<QFont, QStringList>>& texts,
                        const std::vector<qreal>& factors) {
    if (texts.isEmpty() || factors.empty())
        return;
    auto* zoomedFonts = new ZoomedFonts(owner);
    for (const qreal factor : factors)
        for (const auto& [font, ofFont] : texts)
            zoomedFonts->add(zoomed(font, factor), ofFont);
    constexpr int AfterStartupMs = 500;
    zoomedFonts->start(AfterStartupMs);
}

bool preparingZoomedFonts() {
    return ZoomedFonts::preparing() > 0;
}

int zoomed(int designed, qreal factor) {
    return static_cast<int>(std::lround(designed * factor));
}

QSize zoomed(QSize designed, qreal factor) {
    return {zoomed(designed.width(), factor), zoomed(designed.height(), factor)};
}

QRect zoomed(const QRect& designed, qreal factor) {
    const int left = zoomed(designed.left(), factor);
    const int top = zoomed(designed.top(), factor);
    return {left, top, zoomed(designed.left() + designed.width(), factor) - left,
            zoomed(designed.top() + designed.height(), factor) - top};
}

QFont zoomed(const QFont& designed, qreal factor) {
    QFont font = designed;
    if (factor == 1.0)
        return font;
    // Fonts come in whole pixels. Rounded down a text never grows wider than its zoomed
    // control, but 5.9 pixels would become a hardly legible 5; so a size goes up only
    // from a quarter pixel below the next one.
    constexpr qreal roundsUpFrom = 0.75;
    if (designed.pixelSize() > 0)
        font.setPixelSize(
            std::max(1, static_cast<int>(designed.pixelSize() * factor + (1.0 - roundsUpFrom))));
    else
        font.setPointSizeF(designed.pointSizeF() * factor);
    return font;
}

QStyle* zoomingStyle(QStyle* base) {
    return new ZoomStyle(base);
}

void keepOutOfZoom(QWidget* control) {
    control->setProperty(KeptOut, true);
}

LayoutZoom::LayoutZoom(QObject* owner)
    : QObject(owner) {}

void LayoutZoom::apply(std::initializer_list<QWidget*> roots, qreal factor) {
    factor_ = factor;
    anyLayoutZoomed = anyLayoutZoomed || factor != 1.0;
    roots_.assign(roots.begin(), roots.end());
    // The style's sizes follow first: a font's change makes controls measure anew.
    for (QWidget* root : roots_)
        if (!root->isWindow())
            setZoomOfRoot(root, factor);
    for (QWidget* root : roots_) {
        Designed& designed = designedOf(root);
        zoomFont(root, designed);
        zoomChildren(root);
    }
}

// What a control looks like as designed is taken the first time it is zoomed: until
// then the window has placed it at its designed values and nothing has scaled it.
LayoutZoom::Designed& LayoutZoom::designedOf(QWidget* control) {
    if (const auto found = designed_.find(control); found != designed_.end())
        return *found;
    Designed designed;
    const QWidget* parent = control->parentWidget();
    if (parent != nullptr && parent->layout() == nullptr)
        designed.geometry = control->geometry();
    if (control->testAttribute(Qt::WA_SetFont) &&
        (control->font().resolveMask() & QFont::SizeResolved) != 0)
        designed.font = control->font();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control);
        button && !button->icon().isNull())
        designed.iconSize = button->iconSize();
    if (const QLayout* layout = control->layout()) {
        designed.margins = layout->contentsMargins();
        designed.spacing = layout->spacing();
    }
    return remember(control, designed);
}

LayoutZoom::Designed& LayoutZoom::remember(QWidget* control, const Designed& designed) {
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this](QObject* gone) { designed_.remove(gone); });
    return *designed_.insert(control, designed);
}

void LayoutZoom::adopt(QWidget* copy, QWidget* original) {
    const Designed& model = designedOf(original);
    Designed designed;
    designed.font = model.font;
    // The copy stands where the original stands; only a size of its own (a stand-in
    // as wide as its value) is taken back from the zoom.
    if (model.geometry) {
        const auto back = [this](int zoomedValue) {
            return static_cast<int>(std::lround(zoomedValue / factor_));
        };
        const QSize size = copy->size() == original->size()
                               ? model.geometry->size()
                               : QSize(back(copy->width()), back(copy->height()));
        designed.geometry = QRect(model.geometry->topLeft(), size);
    }
    remember(copy, designed);
    zoomControl(copy);
}

void LayoutZoom::zoomChildren(QWidget* parent) {
    const QObjectList children = parent->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control != nullptr && takesPart(control))
            zoomControl(control);
    }
}

// The parent before its children, and a control's font before its geometry: the
// children inherit the font, and a label's size follows its text in that font.
void LayoutZoom::zoomControl(QWidget* control) {
    const Designed& designed = designedOf(control);
    zoomFont(control, designed);
    if (auto* zoomable = dynamic_cast<Zoomable*>(control)) {
        zoomable->zoomTo(factor_);
        return;
    }
    if (designed.iconSize)
        static_cast<QAbstractButton*>(control)->setIconSize(zoomed(*designed.iconSize, factor_));
    zoomSpacing(control, designed);
    zoomGeometry(control, designed);
    zoomChildren(control);
}

void LayoutZoom::zoomFont(QWidget* control, const Designed& designed) const {
    if (!designed.font)
        return;
    control->setFont(zoomed(*designed.font, factor_));
}

void LayoutZoom::zoomGeometry(QWidget* control, const Designed& designed) const {
    if (!designed.geometry)
        return;
    const QRect area = zoomed(*designed.geometry, factor_);
    if (auto* label = qobject_cast<Label*>(control); label && label->sizesItself()) {
        label->move(area.topLeft());
        label->resize(label->sizeHint());
        return;
    }
    control->setGeometry(area);
}

void LayoutZoom::zoomSpacing(QWidget* control, const Designed& designed) const {
    QLayout* layout = control->layout();
    if (layout == nullptr || !designed.margins)
        return;
    const QMargins& m = *designed.margins;
    layout->setContentsMargins(zoomed(m.left(), factor_), zoomed(m.top(), factor_),
                               zoomed(m.right(), factor_), zoomed(m.bottom(), factor_));
    if (designed.spacing >= 0)
        layout->setSpacing(zoomed(designed.spacing, factor_));
}

// A control that a window adds later is polished just before it first shows; by
// then its window has placed it, and it is zoomed before it is painted.
bool LayoutZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildPolished) {
        auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
        if (child != nullptr && takesPart(child) && !designed_.contains(child))
            scheduleNewControls();
    }
    return QObject::eventFilter(watched, event);
}

void LayoutZoom::scheduleNewControls() {
    if (newControlsScheduled_)
        return;
    newControlsScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            newControlsScheduled_ = false;
            for (QWidget* root : roots_)
                zoomChildren(root);
        },
        Qt::QueuedConnection);
}

} // namespace ui
