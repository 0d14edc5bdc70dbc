#include "platform/explain/conceal.h"

#include "platform/controls/controls.h"
#include "platform/explain/text_places.h"
#include "platform/zoom/zoom.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <algorithm>

namespace ui {

namespace {

// The property that tells the concealment in a memo from the marks of others.
constexpr int ConcealProperty = QTextFormat::UserProperty + 28;

void concealInMemo(QPlainTextEdit* memo, int from) {
    QList<QTextEdit::ExtraSelection> kept;
    for (const auto& selection : memo->extraSelections())
        if (!selection.format.hasProperty(ConcealProperty))
            kept << selection;
    const int end = memo->document()->characterCount() - 1;
    if (from < end) {
        QTextEdit::ExtraSelection hidden;
        hidden.cursor = QTextCursor(memo->document());
        hidden.cursor.setPosition(std::max(from, 0));
        hidden.cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        const QColor background = memo->palette().color(QPalette::Base);
        hidden.format.setForeground(background);
        hidden.format.setBackground(background);
        hidden.format.setProperty(ConcealProperty, true);
        // Before the others, so that their marks lie above it.
        kept.prepend(hidden);
    }
    memo->setExtraSelections(kept);
}

// The cover over an edit or a label: the control's background from a character on to
// the end of its text area. It follows the control's size rather than the zoom.
class TextCover : public QWidget {
public:
    explicit TextCover(QWidget* control)
        : QWidget(control) {
        keepOutOfZoom(this);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        control->installEventFilter(this);
    }

    void setFrom(int from) {
        from_ = from;
        setGeometry(parentWidget()->rect());
        raise();
        setVisible(from_ < static_cast<int>(shownTextOf(parentWidget()).size()));
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        const QWidget* control = parentWidget();
        QRect area = textArea(control);
        if (from_ >= 0)
            area.setLeft(characterRect(control, from_).left());
        const bool edit = qobject_cast<const QLineEdit*>(control) != nullptr;
        const QPalette::ColorGroup group =
            control->isEnabled() ? QPalette::Active : QPalette::Disabled;
        QPainter(this).fillRect(
            area, control->palette().color(group, edit ? QPalette::Base : QPalette::Window));
    }

private:
    int from_ = -1;
};

// A class without a meta-object of its own is told by its type.
TextCover* coverOf(const QWidget* control) {
    for (QObject* child : control->children())
        if (auto* cover = dynamic_cast<TextCover*>(child))
            return cover;
    return nullptr;
}

} // namespace

void concealText(QWidget* control, int from) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        concealInMemo(memo, from);
        return;
    }
    TextCover* cover = coverOf(control);
    if (cover == nullptr)
        cover = new TextCover(control);
    cover->setFrom(from);
}

void revealText(QWidget* control) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        concealInMemo(memo, memo->document()->characterCount());
        return;
    }
    if (TextCover* cover = coverOf(control))
        cover->hide();
}

} // namespace ui
