// The cell board's input mode: exercise cells that show the learner's entry in
// the look of its mark, a current cell with a focus frame, and the keys and mouse
// clicks that fill the cells. The cells' own texts, the true values, stay as they are.
#include "platform/boards/cellboard.h"

#include "platform/boards/cellboard_accessible.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>

namespace ui {

namespace {

// What a learner types into a cell; small letters count as capitals.
char typedCharacter(const QString& text) {
    if (text.size() != 1)
        return 0;
    const QChar typed = text.front().toUpper();
    return isCellCharacter(typed) ? typed.toLatin1() : 0;
}

const std::string NoEntry;

} // namespace

QString CellBoard::shownText(int slot) const {
    if (isExercise(slot))
        return QString::fromLatin1(exercise_[index(slot)].entry);
    return shown_.at(index(slot));
}

void CellBoard::changed(int slot) {
    if (host_ != nullptr)
        host_->cellChanged(*this, slot);
}

// ---- The exercise

void CellBoard::startExercise(const std::vector<int>& chosen) {
    exercise_.assign(cells_.size(), ExerciseCell{});
    exerciseOrder_ = chosen;
    std::map<int, int> rowWidth; // by the cells' top edge
    for (const int slot : chosen) {
        exercise_.at(index(slot)).active = true;
        int& width = rowWidth[cell(slot).bounds.top()];
        width = std::max({width, 1, static_cast<int>(text(slot).size())});
    }
    for (const int slot : chosen)
        exercise_[index(slot)].width = rowWidth[cell(slot).bounds.top()];
    std::sort(exerciseOrder_.begin(), exerciseOrder_.end(), [this](int a, int b) {
        const QPoint pa = cell(a).bounds.topLeft();
        const QPoint pb = cell(b).bounds.topLeft();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    current_ = exerciseOrder_.empty() ? -1 : exerciseOrder_.front();
    typing_ = false;
    takeInput(!exerciseOrder_.empty());
    update();
    if (accessibility::reportsCellChanges()) {
        pendingShownChange_ = true;
        scheduleFlush();
    }
}

void CellBoard::endInput() {
    if (!takesInput_)
        return;
    if (current_ >= 0)
        repaintExerciseCell(current_);
    current_ = -1;
    takeInput(false);
}

void CellBoard::clearExercise() {
    if (exercise_.empty())
        return;
    exercise_.clear();
    exerciseOrder_.clear();
    current_ = -1;
    takeInput(false);
    update();
    if (accessibility::reportsCellChanges()) {
        pendingShownChange_ = true;
        scheduleFlush();
    }
}

void CellBoard::dropExerciseCell(int slot) {
    if (!isExercise(slot))
        return;
    const int at = orderIndex(slot);
    exercise_[index(slot)] = ExerciseCell{};
    exerciseOrder_.erase(exerciseOrder_.begin() + at);
    if (current_ == slot) {
        const bool after = at < static_cast<int>(exerciseOrder_.size());
        current_ = after ? exerciseOrder_[static_cast<std::size_t>(at)]
                         : (exerciseOrder_.empty() ? -1 : exerciseOrder_.back());
        if (current_ >= 0)
            repaintExerciseCell(current_);
    }
    if (exerciseOrder_.empty())
        takeInput(false);
    repaintExerciseCell(slot);
    reportExerciseCell(slot);
}

bool CellBoard::isExercise(int slot) const {
    return slot >= 0 && index(slot) < exercise_.size() && exercise_[index(slot)].active;
}

const std::string& CellBoard::entry(int slot) const {
    return isExercise(slot) ? exercise_[index(slot)].entry : NoEntry;
}

void CellBoard::setEntry(int slot, const std::string& entry) {
    if (!isExercise(slot))
        return;
    ExerciseCell& target = exercise_[index(slot)];
    if (target.entry == entry && target.mark == CellMark::Open)
        return;
    target.entry = entry;
    target.mark = CellMark::Open;
    repaintExerciseCell(slot);
    reportExerciseCell(slot);
}

CellMark CellBoard::mark(int slot) const {
    return isExercise(slot) ? exercise_[index(slot)].mark : CellMark::Open;
}

void CellBoard::setMark(int slot, CellMark mark) {
    if (!isExercise(slot) || exercise_[index(slot)].mark == mark)
        return;
    exercise_[index(slot)].mark = mark;
    repaintExerciseCell(slot);
    reportExerciseCell(slot);
}

int CellBoard::entryWidth(int slot) const {
    return isExercise(slot) ? exercise_[index(slot)].width : 0;
}

bool isCellCharacter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'/' || c == u'.';
}

MarkColours markColours(CellMark mark) {
    switch (mark) {
    case CellMark::Open:
        break;
    case CellMark::Right:
        return {clExerciseRight, clExerciseRightText, clExerciseRightFrame};
    case CellMark::Wrong:
        return {clExerciseWrong, clExerciseWrongText, clRed};
    case CellMark::Shown:
        return {clExerciseShown, clExerciseShownText, clExerciseShownFrame};
    }
    return {clExercise, clBlack, clExerciseFrame};
}

QString markDescription(CellMark mark, bool empty) {
    switch (mark) {
    case CellMark::Open:
        break;
    case CellMark::Right:
        return QStringLiteral("richtig");
    case CellMark::Wrong:
        return QStringLiteral("falsch");
    case CellMark::Shown:
        return QStringLiteral("Lösung gezeigt");
    }
    return empty ? QStringLiteral("leer") : QStringLiteral("ausgefüllt");
}

QString CellBoard::exerciseDescription(int slot) const {
    return isExercise(slot) ? markDescription(mark(slot), entry(slot).empty()) : QString();
}

// ---- The current cell

void CellBoard::setCurrentCell(int slot) {
    if (!isExercise(slot))
        return;
    typing_ = false;
    if (slot == current_)
        return;
    if (current_ >= 0)
        repaintExerciseCell(current_);
    current_ = slot;
    repaintExerciseCell(slot);
    if (hasFocus())
        accessibility::reportFocusedCell(this, slot);
}

void CellBoard::focusExercise(bool last) {
    if (exerciseOrder_.empty() || !takesInput_)
        return;
    setCurrentCell(last ? exerciseOrder_.back() : exerciseOrder_.front());
    setFocus(Qt::OtherFocusReason);
}

int CellBoard::orderIndex(int slot) const {
    const auto found = std::find(exerciseOrder_.begin(), exerciseOrder_.end(), slot);
    return found == exerciseOrder_.end() ? -1 : static_cast<int>(found - exerciseOrder_.begin());
}

// To the exercise cell `step` places on in reading order. Beyond the first or the
// last, and when `crossing`, the host may take the focus to another part.
bool CellBoard::moveInOrder(int step, bool crossing) {
    const int next = orderIndex(current_) + step;
    if (next >= 0 && next < static_cast<int>(exerciseOrder_.size())) {
        setCurrentCell(exerciseOrder_[static_cast<std::size_t>(next)]);
        return true;
    }
    return crossing && host_ != nullptr && host_->passEnd(*this, step > 0);
}

// To the exercise cell in the nearest row above (direction -1) or below (+1), the
// one nearest to the current cell's column.
void CellBoard::moveVertically(int direction) {
    const QRect from = cell(current_).bounds;
    int best = -1;
    QPoint bestDistance(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    for (const int slot : exerciseOrder_) {
        const QRect to = cell(slot).bounds;
        const int rows = (to.top() - from.top()) * direction;
        if (rows <= 0)
            continue;
        const QPoint distance(rows, std::abs(to.left() - from.left()));
        if (distance.x() < bestDistance.x() ||
            (distance.x() == bestDistance.x() && distance.y() < bestDistance.y())) {
            bestDistance = distance;
            best = slot;
        }
    }
    if (best >= 0)
        setCurrentCell(best);
}

// ---- Typing

// A character fills the current cell, or adds to the entry being typed, and once
// the entry is as long as its row's values the next exercise cell is current.
void CellBoard::typeCharacter(char c) {
    ExerciseCell& target = exercise_[index(current_)];
    const int slot = current_;
    const bool adding = typing_ && static_cast<int>(target.entry.size()) < target.width;
    setEntry(slot, adding ? target.entry + c : std::string(1, c));
    typing_ = true;
    if (static_cast<int>(exercise_[index(slot)].entry.size()) >= target.width &&
        !moveInOrder(1, true))
        typing_ = false;
}

// Backspace: takes back the last character of the current entry, or, in an empty
// cell, goes back to the cell before and clears it.
void CellBoard::eraseBackwards() {
    const std::string& current = exercise_[index(current_)].entry;
    if (!current.empty()) {
        const int slot = current_;
        setEntry(slot, current.substr(0, current.size() - 1));
        typing_ = true;
        return;
    }
    if (moveInOrder(-1, false))
        setEntry(current_, {});
}

bool CellBoard::event(QEvent* event) {
    if (takesInput_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
        if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            const bool forward =
                key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            if (moveInOrder(forward ? 1 : -1, true)) {
                event->accept();
                return true;
            }
        }
    }
    return QWidget::event(event);
}

void CellBoard::keyPressEvent(QKeyEvent* event) {
    if (!takesInput_ || current_ < 0 ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        eraseBackwards();
        break;
    case Qt::Key_Delete:
        setEntry(current_, {});
        typing_ = false;
        break;
    case Qt::Key_Left:
        moveInOrder(-1, false);
        break;
    case Qt::Key_Right:
        moveInOrder(1, false);
        break;
    case Qt::Key_Space:
        moveInOrder(1, true);
        break;
    case Qt::Key_Up:
        moveVertically(-1);
        break;
    case Qt::Key_Down:
        moveVertically(1);
        break;
    case Qt::Key_Home:
        setCurrentCell(exerciseOrder_.front());
        break;
    case Qt::Key_End:
        setCurrentCell(exerciseOrder_.back());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (host_ != nullptr)
            host_->submit(*this);
        break;
    case Qt::Key_Escape: // taken here, as a text box takes it, so that no cancel button is pressed
        break;
    default:
        if (const char c = typedCharacter(event->text()))
            typeCharacter(c);
        else if (event->text().isEmpty() || !event->text().front().isPrint()) {
            QWidget::keyPressEvent(event);
            return;
        }
        break;
    }
    event->accept();
}

void CellBoard::mousePressEvent(QMouseEvent* event) {
    const int slot = takesInput_ ? slotAt(event->position().toPoint()) : -1;
    if (isExercise(slot)) {
        setCurrentCell(slot);
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CellBoard::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (current_ < 0 && !exerciseOrder_.empty())
        current_ = exerciseOrder_.front();
    if (current_ >= 0) {
        repaintExerciseCell(current_);
        accessibility::reportFocusedCell(this, current_);
    }
}

void CellBoard::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    typing_ = false;
    if (current_ >= 0)
        repaintExerciseCell(current_);
}

void CellBoard::takeInput(bool takes) {
    takesInput_ = takes;
    setAttribute(Qt::WA_TransparentForMouseEvents, !takes);
    setFocusPolicy(takes ? Qt::StrongFocus : Qt::NoFocus);
}

// ---- Painting and reports

void CellBoard::repaintExerciseCell(int slot) {
    repaintCell(cell(slot));
}

void CellBoard::reportExerciseCell(int slot) {
    if (!accessibility::reportsCellChanges())
        return;
    pendingRenamed_.push_back(slot);
    scheduleFlush();
}

std::vector<std::size_t> CellBoard::takeExerciseCells(std::vector<std::size_t>& shown) const {
    std::vector<std::size_t> taken;
    if (exercise_.empty())
        return taken;
    const auto kept = std::stable_partition(shown.begin(), shown.end(),
                                            [this](std::size_t i) { return !exercise_[i].active; });
    taken.assign(kept, shown.end());
    shown.erase(kept, shown.end());
    return taken;
}

// Exercise cells in the look of their marks, or framed in it; the current cell of
// the focused board framed in black; then the entries, in the cells' fonts.
void CellBoard::paintExercise(QPainter& painter, const std::vector<std::size_t>& cells) {
    const bool framed = look_ == ExerciseLook::Framed;
    const int focused = hasFocus() && takesInput_ ? current_ : -1;
    for (const std::size_t i : cells) {
        const Cell& c = cells_[i];
        const MarkColours look = markColours(exercise_[i].mark);
        const bool current = static_cast<int>(i) == focused;
        const QRect area = areaOf(c);
        if (framed || current) {
            const int frame = std::max(1, zoomed(2, zoom_));
            painter.fillRect(area, QColor(current ? clBlack : look.frame));
            painter.fillRect(area.adjusted(frame, frame, -frame, -frame),
                             QColor(framed ? c.background : look.background));
        } else {
            paintPanel(painter, look.background, area);
        }
    }
    paintTexts(painter, cells, [this, framed](std::size_t i) {
        return PaintedText{shownText(static_cast<int>(i)),
                           framed ? cells_[i].fontColor : markColours(exercise_[i].mark).text};
    });
}

} // namespace ui
