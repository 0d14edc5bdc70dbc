#include "platform/look/contrast.h"

#include "platform/look/colors.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace ui {

namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QRgb blend(QRgb from, QRgb to, int step, int steps) {
    const auto mixed = [&](int a, int b) { return a + ((b - a) * step + steps / 2) / steps; };
    return qRgb(mixed(qRed(from), qRed(to)), mixed(qGreen(from), qGreen(to)),
                mixed(qBlue(from), qBlue(to)));
}

// The first of the colours from `colour` to `target`, in small even steps, that reads at
// `ratio` against `other`; nothing when not even `target` does.
std::optional<QRgb> towards(QRgb colour, QRgb target, QRgb other, double ratio) {
    if (contrastRatio(target, other) < ratio)
        return std::nullopt;
    constexpr int Steps = 256;
    for (int step = 1; step < Steps; ++step)
        if (const QRgb moved = blend(colour, target, step, Steps);
            contrastRatio(moved, other) >= ratio)
            return moved;
    return target;
}

// ---- The widgets' palettes

// The palette the program set, kept on the control while the setting shows another.
const char* const OwnPalette = "vicOwnPalette";
// The palette the setting showed last, to tell the program's own changes from it.
const char* const ShownPalette = "vicShownPalette";

// The texts of a palette and what they stand on.
constexpr std::array<std::pair<QPalette::ColorRole, QPalette::ColorRole>, 6> TextRoles{{
    {QPalette::WindowText, QPalette::Window},
    {QPalette::Text, QPalette::Base},
    {QPalette::PlaceholderText, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::HighlightedText, QPalette::Highlight},
    {QPalette::ToolTipText, QPalette::ToolTipBase},
}};

bool on = false;

// Each text of the palette readable against its background. Every text colour is set,
// so that none follows a parent's palette that is made readable against another
// background.
QPalette readable(QPalette palette) {
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const double ratio =
            group == QPalette::Disabled ? DisabledContrastRatio : HighContrastRatio;
        for (const auto& [text, background] : TextRoles) {
            const QRgb backColour = palette.color(group, background).rgb();
            const ColourPair pair =
                readablePair(backColour, palette.color(group, text).rgb(), ratio);
            palette.setColor(group, text, QColor(pair.text));
            if (pair.background != backColour)
                palette.setColor(group, background, QColor(pair.background));
        }
    }
    return palette;
}

// The widgets, each after the one it sits on: a widget takes the colours its parent
// shows.
QWidgetList parentsFirst() {
    QWidgetList widgets = QApplication::allWidgets();
    const auto depth = [](const QWidget* widget) {
        int levels = 0;
        for (; widget != nullptr; widget = widget->parentWidget())
            ++levels;
        return levels;
    };
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&depth](const QWidget* a, const QWidget* b) { return depth(a) < depth(b); });
    return widgets;
}

// Follows every widget while the setting is on: a widget with a palette of its own
// shows it readable, and takes the program's later changes to it into its own.
class PaletteFollower : public QObject {
public:
    static PaletteFollower& instance() {
        static PaletteFollower* follower = [] {
            auto* made = new PaletteFollower;
            made->setParent(qApp);
            return made;
        }();
        return *follower;
    }

    void start() {
        applicationOwn_ = QApplication::palette();
        applying_ = true;
        QApplication::setPalette(readable(applicationOwn_));
        applying_ = false;
        for (QWidget* widget : parentsFirst())
            follow(widget);
        qApp->installEventFilter(this);
    }

    void stop() {
        qApp->removeEventFilter(this);
        applying_ = true;
        for (QWidget* widget : QApplication::allWidgets()) {
            const QVariant own = widget->property(OwnPalette);
            if (!own.isValid())
                continue;
            widget->setPalette(own.value<QPalette>());
            widget->setProperty(OwnPalette, QVariant());
            widget->setProperty(ShownPalette, QVariant());
        }
        QApplication::setPalette(applicationOwn_);
        applying_ = false;
        for (QWidget* widget : QApplication::allWidgets())
            widget->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if ((type == QEvent::Polish || type == QEvent::PaletteChange) && !applying_)
            if (auto* widget = qobject_cast<QWidget*>(watched))
                follow(widget);
        return QObject::eventFilter(watched, event);
    }

private:
    // A widget that inherits its palette follows its parent's and the application's.
    void follow(QWidget* widget) {
        if (!widget->testAttribute(Qt::WA_SetPalette)) {
            widget->update(); // a cell board paints its cells readable
            return;
        }
        const QPalette current = widget->palette();
        QPalette own = current;
        if (const QVariant kept = widget->property(OwnPalette); kept.isValid()) {
            own = kept.value<QPalette>();
            const auto shown = widget->property(ShownPalette).value<QPalette>();
            for (int g = 0; g < QPalette::NColorGroups; ++g)
                for (int r = 0; r < QPalette::NColorRoles; ++r) {
                    const auto group = static_cast<QPalette::ColorGroup>(g);
                    const auto role = static_cast<QPalette::ColorRole>(r);
                    if (current.isBrushSet(group, role) &&
                        current.brush(group, role) != shown.brush(group, role))
                        own.setBrush(group, role, current.brush(group, role));
                }
        }
        QPalette base = current;
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto group = static_cast<QPalette::ColorGroup>(g);
                const auto role = static_cast<QPalette::ColorRole>(r);
                if (own.isBrushSet(group, role))
                    base.setBrush(group, role, own.brush(group, role));
            }
        const QPalette shown = readable(base);
        widget->setProperty(OwnPalette, QVariant::fromValue(own));
        widget->setProperty(ShownPalette, QVariant::fromValue(shown));
        applying_ = true;
        widget->setPalette(shown);
        applying_ = false;
    }

    QPalette applicationOwn_;
    bool applying_ = false;
};

} // namespace

double relativeLuminance(QRgb colour) {
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrastRatio(QRgb first, QRgb second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ColourPair readablePair(QRgb background, QRgb text, double ratio) {
    background = qRgb(qRed(background), qGreen(background), qBlue(background));
    text = qRgb(qRed(text), qGreen(text), qBlue(text));
    if (contrastRatio(background, text) >= ratio)
        return {background, text};
    const QRgb extreme = contrastRatio(background, clBlack) >= contrastRatio(background, clWhite)
                             ? clBlack
                             : clWhite;
    if (const auto moved = towards(text, extreme, background, ratio))
        return {background, *moved};
    const QRgb opposite = extreme == clBlack ? clWhite : clBlack;
    return {towards(background, opposite, extreme, ratio).value_or(opposite), extreme};
}

bool highContrast() {
    return on;
}

void setHighContrast(bool wanted) {
    if (wanted == on)
        return;
    on = wanted;
    if (on)
        PaletteFollower::instance().start();
    else
        PaletteFollower::instance().stop();
}

ColourPair shownColours(QRgb background, QRgb text) {
    if (!on)
        return {background, text};
    static QHash<quint64, ColourPair> made; // a board shows a few pairs, painted often
    const quint64 key = (quint64{background} << 32) | text;
    auto found = made.constFind(key);
    if (found == made.constEnd())
        found = made.insert(key, readablePair(background, text, HighContrastRatio));
    return *found;
}

QPalette ownPalette(const QWidget* control) {
    const QVariant own = control->property(OwnPalette);
    return own.isValid() ? own.value<QPalette>() : control->palette();
}

} // namespace ui
