#include "platform/controls/focus_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOption>

namespace ui {

namespace {

constexpr int Margin = FocusFrameWidth + FocusFrameLine;

// How the frame stands: its margins outside the control, above the control's
// neighbours, and only the ring of the margins its own.
class FrameStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return Margin;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        if (hint == SH_FocusFrame_Mask && option != nullptr) {
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returned))
                mask->region = QRegion(option->rect)
                                   .subtracted(QRegion(
                                       option->rect.adjusted(Margin, Margin, -Margin, -Margin)));
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

class FocusFrame : public QFocusFrame {
public:
    FocusFrame() {
        auto* style = new FrameStyle;
        style->setParent(this);
        setStyle(style);
        setObjectName(QStringLiteral("qt_focus_frame")); // one of Qt's parts: never zoomed
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (widget() == nullptr)
            return;
        QPainter painter(this);
        const QRect outer = rect();
        painter.fillRect(outer, QColor(FocusFrameColour));
        const QRect line =
            outer.adjusted(FocusFrameWidth, FocusFrameWidth, -FocusFrameWidth, -FocusFrameWidth);
        const QRegion inner = QRegion(line).subtracted(QRegion(
            line.adjusted(FocusFrameLine, FocusFrameLine, -FocusFrameLine, -FocusFrameLine)));
        for (const QRect& part : inner)
            painter.fillRect(part, Qt::white);
    }
};

// The control that shows the focus: an editable combo box rather than its line edit.
QWidget* framedControl(QWidget* focused) {
    if (focused == nullptr || focused->isWindow())
        return nullptr;
    if (auto* box = qobject_cast<QComboBox*>(focused->parentWidget()))
        if (box->lineEdit() == focused)
            return box;
    return focused;
}

} // namespace

// The frame lives on the window of the control it frames and goes with that window;
// the next focused control gets a new one.
void showFocusFrames() {
    static bool following = false;
    if (following)
        return;
    following = true;
    static QPointer<FocusFrame> frame;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        QWidget* framed = framedControl(now);
        if (frame == nullptr && framed == nullptr)
            return;
        if (frame == nullptr)
            frame = new FocusFrame;
        frame->setWidget(framed);
    });
}

} // namespace ui
