/*
 * Explains one chosen place at a time: the source supplies the derivation, which goes into the
 * line, and the operands it names are marked. Clicks on boards and labels and caret moves in a
 * focused text end in choose, which stores the place and calls refresh; changed contents reach
 * refresh through a queued call that folds many changes into one. Each refresh removes the old
 * marks before it sets new ones, with marked_ and described_ recording what has to be undone.
 * Boards and memos show marks themselves, while edits and labels get a transparent child widget
 * that draws frames.
 */
#include "platform/explain/explain.h"

#include "platform/explain/text_places.h"
#include "platform/look/colors.h"
#include "platform/zoom/zoom.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>
#include <map>

namespace ui {

namespace {

// The property that tells the layer's marks in a memo from the marks of others.
constexpr int MarkProperty = QTextFormat::UserProperty + 27;

// Gives -1 for a control that is neither a memo nor an edit.
int caretOf(const QWidget* control) {
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->textCursor().position();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->cursorPosition();
    return -1;
}

// The character of a label under a point, counted in its text.
int labelCharacterAt(const QLabel* label, const QPoint& point) {
    const QString text = label->text();
    // Each character's area is stretched by 100 pixels up and down, so a click slightly above or
    // below the letters still finds one; the first match wins.
    for (int i = 0; i < text.size(); ++i)
        if (characterRect(label, i).adjusted(0, -100, 0, 100).contains(point))
            return i;
    return -1;
}

// Frames over an edit or a label: a widget of its own above the control, which
// follows the control's size rather than being zoomed itself.
class TextMarks : public QWidget {
public:
    // As a child of the control it is deleted with it and needs no other owner.
    explicit TextMarks(QWidget* control)
        : QWidget(control) {
        keepOutOfZoom(this);
        // Clicks pass through to the control, which would otherwise be covered by this widget.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(control->objectName() + QStringLiteral("Marks"));
        control->installEventFilter(this);
        follow();
    }

    void setPositions(std::vector<std::pair<int, int>> positions) {
        positions_ = std::move(positions);
        // An empty list hides the widget but keeps it for the next marks.
        setVisible(!positions_.empty());
        follow();
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            follow();
        // The resize is only observed; the control still receives it.
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen{QColor(clOperandFrame)};
        pen.setWidth(2);
        painter.setPen(pen);
        for (const auto& [position, length] : positions_) {
            QRect area = characterRect(parentWidget(), position);
            // A range is framed as one rectangle from its first to its last character: position 3
            // with length 2 joins the areas of characters 3 and 4. A negative position uses the
            // single area that characterRect gives for it.
            if (position >= 0)
                area = area.united(characterRect(parentWidget(), position + length - 1));
            painter.drawRect(area.adjusted(-1, -1, 0, 0));
        }
    }

private:
    void follow() {
        setGeometry(parentWidget()->rect());
        // Raised each time so that the frames lie above the control's other children.
        raise();
    }

    std::vector<std::pair<int, int>> positions_; // first character and count
};

// The control's marks; a class without a meta-object of its own is told by its type.
TextMarks* existingMarks(const QWidget* control) {
    for (QObject* child : control->children())
        if (auto* marks = dynamic_cast<TextMarks*>(child))
            return marks;
    return nullptr;
}

// The widget is created with the first mark and reused afterwards, so a control has at most one.
TextMarks* marksOf(QWidget* control) {
    if (TextMarks* marks = existingMarks(control))
        return marks;
    return new TextMarks(control);
}

} // namespace

// Looks from the caret onwards first and then back. In "AB CD" a caret at 2 skips the space and
// gives 3; in "AB " a caret at 3 finds nothing ahead and gives 1. An empty or blank text gives -1.
int ExplanationSource::characterAt(const QString& text, int caret) {
    for (int i = std::max(caret, 0); i < text.size(); ++i)
        if (!text[i].isSpace())
            return i;
    for (int i = std::min(caret, static_cast<int>(text.size())) - 1; i >= 0; --i)
        if (!text[i].isSpace())
            return i;
    return -1;
}

ExplainLayer::ExplainLayer(Form& window, Label* line, ExplanationSource& source)
    : QObject(&window)
    , window_(window)
    , line_(line)
    , source_(source) {
    // Boards must exist by now, since the list is not extended later.
    for (CellBoard* board : window.findChildren<CellBoard*>()) {
        board->setChoosable(true);
        boards_.emplace_back(board);
        connect(board, &CellBoard::cellChosen, this, [this, board](int slot) {
            choose(Place{board, slot});
        });
        connect(board, &CellBoard::cellsWritten, this, [this, board] { boardWritten(board); });
    }
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { followFocus(now); });
    // The zoom keeps to the board under the mouse, or else to the one last chosen or written by a
    // stage.
    window.setZoomAnchor([this]() -> QWidget* {
        CellBoard* under = boardUnderMouse();
        return under != nullptr ? under : current_.data();
    });
    line_->setCaption(source_.idleText());
}

// The boards a stage writes report it once the event loop runs, one after the other;
// once all have, the largest of them is the stage's board.
void ExplainLayer::boardWritten(CellBoard* board) {
    scheduleRefresh();
    // An empty list means that no call is waiting: the first board queues it and those that follow
    // only join the list.
    if (justWritten_.empty())
        QMetaObject::invokeMethod(
            this,
            [this] {
                CellBoard* largest = nullptr;
                // With equal sizes the later one wins: of boards with 10, 25 and 25 cells the
                // third is taken. One destroyed in the meantime is skipped.
                for (const auto& written : justWritten_)
                    if (written && (largest == nullptr || written->count() >= largest->count()))
                        largest = written;
                if (largest != nullptr)
                    current_ = largest;
                justWritten_.clear();
            },
            Qt::QueuedConnection);
    justWritten_.emplace_back(board);
}

CellBoard* ExplainLayer::boardUnderMouse() const {
    const QPoint mouse = QCursor::pos();
    const QWidget* under = QApplication::widgetAt(mouse);
    if (under == nullptr || under->window() != &window_)
        return nullptr;
    for (const auto& board : boards_)
        if (board && board->isVisible() && (under == board || under->isAncestorOf(board)) &&
            QRect(board->mapToGlobal(QPoint()), board->size()).contains(mouse))
            return board;
    return nullptr;
}

void ExplainLayer::setNote(const QString& note) {
    if (note == note_)
        return;
    // Kept even while a place is chosen; refresh then shows it as soon as the choice is gone.
    note_ = note;
    if (!chosen_)
        refresh();
}

void ExplainLayer::addLabels(std::initializer_list<QWidget*> labels) {
    for (QWidget* label : labels) {
        // The filter catches the clicks on each label. Only a Label also reports a new text, which
        // has to be explained anew.
        label->installEventFilter(this);
        if (auto* caption = qobject_cast<Label*>(label))
            connect(caption, &Label::written, this, &ExplainLayer::scheduleRefresh);
    }
}

void ExplainLayer::clearOn(std::initializer_list<QAbstractButton*> buttons) {
    for (QAbstractButton* button : buttons)
        connect(button, &QAbstractButton::clicked, this, &ExplainLayer::clear);
}

bool ExplainLayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            const auto* click = static_cast<QMouseEvent*>(event);
            const int position = labelCharacterAt(label, click->position().toPoint());
            // A click beside the characters leaves the present choice standing.
            if (position >= 0)
                choose(Place{nullptr, -1, label, position});
        }
    // The click is not used up, so the label handles it as usual.
    return QObject::eventFilter(watched, event);
}

// A memo or an edit of the window that takes the focus explains the character at
// its caret, from then on whenever the caret moves; its text changing renders anew.
void ExplainLayer::followFocus(QWidget* now) {
    // Focus passing to another window, or to none, keeps the explanation as it is.
    if (now == nullptr || now->window() != &window_)
        return;
    auto* memo = qobject_cast<QPlainTextEdit*>(now);
    auto* edit = qobject_cast<QLineEdit*>(now);
    if (memo == nullptr && edit == nullptr)
        return;
    // A text is connected only the first time it takes the focus. Without this test every return
    // would add connections, and one caret move would be explained several times over.
    if (std::find(followed_.begin(), followed_.end(), now) == followed_.end()) {
        followed_.emplace_back(now);
        if (memo != nullptr) {
            connect(memo, &QPlainTextEdit::cursorPositionChanged, this,
                    [this, memo] { caretMoved(memo); });
            connect(memo, &QPlainTextEdit::textChanged, this, &ExplainLayer::scheduleRefresh);
        } else {
            connect(edit, &QLineEdit::cursorPositionChanged, this,
                    [this, edit] { caretMoved(edit); });
            connect(edit, &QLineEdit::textChanged, this, &ExplainLayer::scheduleRefresh);
        }
    }
    caretMoved(now);
}

// The caret itself is chosen (a place of no characters); the source tells which
// character it stands for.
void ExplainLayer::caretMoved(QWidget* text) {
    // Only the user's caret counts: when a program moves the caret of a text without the focus, as
    // the demonstration does to scroll a memo, the choice stays.
    if (text->hasFocus())
        choose(Place{nullptr, -1, text, caretOf(text), 0});
}

void ExplainLayer::choose(const Place& place) {
    chosen_ = place;
    // A chosen text leaves current_ alone, so the zoom still has the last board to hold on to.
    if (place.isCell())
        current_ = place.board;
    refresh();
}

void ExplainLayer::clear() {
    // Only the choice is dropped; current_ stays for the zoom.
    chosen_.reset();
    refresh();
}

void ExplainLayer::scheduleRefresh() {
    if (refreshScheduled_)
        return;
    refreshScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Lowered before refresh runs, so that a change made during it can queue another one.
            refreshScheduled_ = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void ExplainLayer::refresh() {
    std::optional<Explained> explained;
    if (chosen_)
        explained = source_.explain(*chosen_);
    // A place the source no longer explains is given up for good, so later refreshes do not ask
    // for it again.
    if (!explained)
        chosen_.reset();
    // The cell explained again keeps its explanation until it is set anew, so that an
    // unchanged one is not reported to assistive technology once more.
    if (explained && chosen_->isCell() && chosen_->board == described_)
        described_ = nullptr;
    clearMarks();
    if (!explained) {
        // clearMarks undoes only the marks in texts and the cell's explanation. This call, with no
        // choice left, sends every board an empty set of marks.
        markOperands({});
        line_->setCaption(note_.isEmpty() ? source_.idleText() : note_);
        emit rendered();
        return;
    }
    line_->setCaption(explained->text);
    markOperands(explained->operands);
    if (chosen_->isCell()) {
        described_ = chosen_->board;
        chosen_->board->setCellExplanation(chosen_->slot, explained->text);
    }
    emit rendered();
}

void ExplainLayer::clearMarks() {
    if (described_)
        described_->setCellExplanation(-1, {});
    described_ = nullptr;
    // Runs over a copy, so nothing that markText sets off can upset the loop by changing marked_.
    for (QWidget* text : std::vector<QPointer<QWidget>>(marked_.begin(), marked_.end()))
        if (text)
            markText(text, {});
    marked_.clear();
}

void ExplainLayer::markOperands(const std::vector<Place>& operands) {
    // Grouped by control first, because boards and texts take all their marks in one call and a
    // second would replace the first.
    std::map<CellBoard*, std::vector<int>> cells;
    std::map<QWidget*, std::vector<std::pair<int, int>>> characters;
    for (const Place& place : operands) {
        if (place.isCell())
            cells[place.board].push_back(place.slot);
        else if (place.text != nullptr)
            characters[place.text].emplace_back(place.position, place.length);
    }
    // Boards without an operand are called too, as that is what removes their marks from the time
    // before.
    for (const auto& board : boards_) {
        if (!board)
            continue;
        // For a chosen text the board is null and matches none here, so every board gets -1 for
        // its explained cell.
        const bool explained = chosen_ && chosen_->board == board;
        const auto found = cells.find(board);
        board->setMarkedCells(explained ? chosen_->slot : -1,
                              found != cells.end() ? found->second : std::vector<int>{});
    }
    for (const auto& [text, positions] : characters) {
        markText(text, positions);
        marked_.emplace_back(text);
    }
}

// A memo marks the characters by their background, keeping the marks others made;
// an edit or a label by frames drawn over it.
void ExplainLayer::markText(QWidget* text, const std::vector<std::pair<int, int>>& positions) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(text)) {
        QList<QTextEdit::ExtraSelection> kept;
        // Selections without the layer's property belong to others and go back in unchanged; with
        // no positions given, the call thus removes exactly the layer's own marks.
        for (const auto& selection : memo->extraSelections())
            if (!selection.format.hasProperty(MarkProperty))
                kept << selection;
        for (const auto& [position, length] : positions) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(memo->document());
            // A negative position marks the whole memo, from 0 to its end. Otherwise the cursor
            // spans length characters: position 4 with length 2 covers characters 4 and 5.
            mark.cursor.setPosition(std::max(position, 0));
            if (position < 0)
                mark.cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            else
                mark.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor,
                                         length);
            mark.format.setBackground(QColor(clOperandFrame));
            mark.format.setForeground(QColor(clWhite));
            mark.format.setProperty(MarkProperty, true);
            kept << mark;
        }
        memo->setExtraSelections(kept);
        return;
    }
    // Clearing must not create a widget merely to hide it, so only one that exists is emptied.
    if (positions.empty()) {
        if (TextMarks* marks = existingMarks(text))
            marks->setPositions({});
        return;
    }
    marksOf(text)->setPositions(positions);
}

} // namespace ui
