#include "platform/explain/text_places.h"

#include "platform/controls/controls.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyleOptionFrame>

namespace ui {

QRect textArea(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth =
            edit->hasFrame()
                ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                : 0;
        QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        area = area.marginsRemoved(edit->textMargins());
        constexpr int horizontalMargin = 2; // Qt's own inside a line edit
        return area.adjusted(horizontalMargin, 0, -horizontalMargin, 0);
    }
    return control->contentsRect();
}

QRect characterRect(const QWidget* control, int position) {
    const QString text = shownTextOf(control);
    const QFontMetrics metrics(control->font());
    const QRect area = textArea(control);
    const int top = area.top() + (area.height() - metrics.height()) / 2;
    if (position < 0)
        return {area.left(), top, metrics.horizontalAdvance(text), metrics.height()};
    const int left = area.left() + metrics.horizontalAdvance(text.left(position));
    return {left, top, metrics.horizontalAdvance(text.mid(position, 1)), metrics.height()};
}

} // namespace ui
