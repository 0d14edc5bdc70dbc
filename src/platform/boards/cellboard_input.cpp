// The cell board's input mode: exercise cells that show the learner's entry in
// the look of its mark, a current cell with a focus frame, and the keys and mouse
// clicks that fill the cells. The cells' own texts, the true values, stay as they are.
#include "platform/boards/cellboard.h"

#include "platform/application/texts.h"
#include "platform/boards/cellboard_accessible.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegion>
#include <QToolTip>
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

bool isMovingKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
           key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End;
}

} // namespace

QString CellBoard::shownText(int slot) const {
    if (isConcealed(slot))
        return {};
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

void CellBoard::showValue(int slot) {
    if (!isExercise(slot))
        return;
    ExerciseCell& target = exercise_[index(slot)];
    target.entry = text(slot);
    target.mark = CellMark::Shown;
    target.hinted = true;
    repaintExerciseCell(slot);
    reportExerciseCell(slot);
}

bool CellBoard::isHinted(int slot) const {
    return isExercise(slot) && exercise_[index(slot)].hinted;
}

bool CellBoard::isRevealed(int slot) const {
    if (isConcealed(slot))
        return false;
    if (!isExercise(slot))
        return true;
    const CellMark shown = mark(slot);
    return shown == CellMark::Right || shown == CellMark::Shown;
}

void CellBoard::setConcealed(int slot, bool concealed) {
    if (isConcealed(slot) == concealed)
        return;
    concealed_.resize(cells_.size());
    concealed_[index(slot)] = concealed;
    repaintCell(cell(slot));
    reportExerciseCell(slot);
}

bool CellBoard::isConcealed(int slot) const {
    return slot >= 0 && index(slot) < concealed_.size() && concealed_[index(slot)];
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
        return ui::trc("Übungsfeld", "richtig");
    case CellMark::Wrong:
        return ui::trc("Übungsfeld", "falsch");
    case CellMark::Shown:
        return ui::trc("Übungsfeld", "Lösung gezeigt");
    }
    return empty ? ui::trc("Übungsfeld", "leer") : ui::trc("Übungsfeld", "ausgefüllt");
}

QString CellBoard::exerciseDescription(int slot) const {
    return isExercise(slot) ? markDescription(mark(slot), entry(slot).empty()) : QString();
}

// ---- The current cell

void CellBoard::setCurrentCell(int slot) {
    if (!isExercise(slot))
        return;
    chosen_ = slot;
    typing_ = false;
    if (slot == current_)
        return;
    announce({});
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
    const int best = nearestInRow(current_, direction, exerciseOrder_);
    if (best >= 0)
        setCurrentCell(best);
}

// ---- Typing

int CellBoard::takesCharacters(int slot, const std::string& entry) const {
    if (entryLength_)
        if (const int length = entryLength_(slot, entry); length > 0)
            return length;
    return exercise_[index(slot)].width;
}

// A character fills the current cell, or adds to the entry being typed, and once
// the entry is as long as the cell takes the next exercise cell is current. A cell
// "Tipp" has shown takes nothing: typing goes on in the next one.
void CellBoard::typeCharacter(char c) {
    while (isHinted(current_))
        if (!moveInOrder(1, false))
            return;
    ExerciseCell& target = exercise_[index(current_)];
    const int slot = current_;
    const bool adding =
        typing_ && static_cast<int>(target.entry.size()) < takesCharacters(slot, target.entry);
    setEntry(slot, adding ? target.entry + c : std::string(1, c));
    typing_ = true;
    const std::string& typed = exercise_[index(slot)].entry;
    if (static_cast<int>(typed.size()) >= takesCharacters(slot, typed) && !moveInOrder(1, true))
        typing_ = false;
}

// Backspace: takes back the last character of the current entry, or, in an empty
// cell, goes back to the cell before and clears it.
void CellBoard::eraseBackwards() {
    if (isHinted(current_)) {
        moveInOrder(-1, false);
        return;
    }
    const std::string& current = exercise_[index(current_)].entry;
    if (!current.empty()) {
        const int slot = current_;
        setEntry(slot, current.substr(0, current.size() - 1));
        typing_ = true;
        return;
    }
    if (moveInOrder(-1, false) && !isHinted(current_))
        setEntry(current_, {});
}

bool CellBoard::event(QEvent* event) {
    // Over a board that takes the mouse the tooltips come here rather than to the
    // group box.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int slot = slotAt(help->pos());
        const QString tip =
            slot >= 0 && !shownToolTip(slot).isEmpty() ? shownToolTip(slot) : toolTip();
        if (!tip.isEmpty())
            QToolTip::showText(help->globalPos(), tip, this, slot >= 0 ? cellArea(slot) : rect());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void CellBoard::keyPressEvent(QKeyEvent* event) {
    const bool plain =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (!takesInput_ && plain && isMovingKey(event->key())) {
        moveChoice(event->key());
        event->accept();
        return;
    }
    if (!takesInput_ || current_ < 0 || !plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int before = current_;
    switch (event->key()) {
    case Qt::Key_Backspace:
        eraseBackwards();
        break;
    case Qt::Key_Delete:
        if (!isHinted(current_))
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
    if (current_ != before)
        emit cellChosen(current_);
    event->accept();
}

// In input mode a click on an exercise cell makes it current; any visible cell a
// click chooses, for its explanation.
void CellBoard::mousePressEvent(QMouseEvent* event) {
    const int slot = takesInput_ || choosable_ ? slotAt(event->position().toPoint()) : -1;
    if (slot < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (isExercise(slot) && takesInput_)
        setCurrentCell(slot);
    choose(slot); // first, so that a zoomed window scrolls to it as the focus comes
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

QVariant CellBoard::inputMethodQuery(Qt::InputMethodQuery query) const {
    const int cursor = takesInput_ ? current_ : explained_ >= 0 ? explained_ : chosen_;
    if (query == Qt::ImCursorRectangle && cursor >= 0 && cursor < count())
        return cellArea(cursor);
    return QWidget::inputMethodQuery(query);
}

// ---- Choosing a cell outside input mode

void CellBoard::setChoosable(bool choosable) {
    choosable_ = choosable;
    followInputState();
}

void CellBoard::choose(int slot) {
    const int before = chosen_;
    if (slot != before)
        announce({});
    chosen_ = slot;
    if (before >= 0 && before < count())
        repaintCell(cell(before));
    if (slot >= 0)
        repaintCell(cell(slot));
    if (hasFocus() && slot >= 0)
        accessibility::reportFocusedCell(this, slot);
    emit cellChosen(slot);
}

const std::vector<int>& CellBoard::readingOrder() const {
    if (static_cast<int>(readingOrder_.size()) != count()) {
        readingOrder_.resize(cells_.size());
        for (int slot = 0; slot < count(); ++slot)
            readingOrder_[index(slot)] = slot;
        std::stable_sort(readingOrder_.begin(), readingOrder_.end(), [this](int a, int b) {
            const QPoint pa = cell(a).bounds.topLeft();
            const QPoint pb = cell(b).bounds.topLeft();
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
    }
    return readingOrder_;
}

// The cell among the candidates in the nearest row above (direction -1) or below
// (+1) the cell `from`, the one nearest to its column; -1 when there is none.
int CellBoard::nearestInRow(int from, int direction, const std::vector<int>& candidates) const {
    const QRect origin = cell(from).bounds;
    int best = -1;
    QPoint bestDistance(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    for (const int slot : candidates) {
        const QRect to = cell(slot).bounds;
        const int rows = (to.top() - origin.top()) * direction;
        if (rows <= 0)
            continue;
        const QPoint distance(rows, std::abs(to.left() - origin.left()));
        if (distance.x() < bestDistance.x() ||
            (distance.x() == bestDistance.x() && distance.y() < bestDistance.y())) {
            bestDistance = distance;
            best = slot;
        }
    }
    return best;
}

// The arrow keys move the choice among the visible cells: left and right in reading
// order, up and down to the nearest cell of the row above or below; Home and End to
// the first and the last.
void CellBoard::moveChoice(int key) {
    std::vector<int> visible;
    for (const int slot : readingOrder())
        if (isCellVisible(slot))
            visible.push_back(slot);
    if (visible.empty())
        return;
    const auto at = std::find(visible.begin(), visible.end(), chosen_);
    int next = -1;
    if (at == visible.end() || key == Qt::Key_Home)
        next = visible.front();
    else if (key == Qt::Key_End)
        next = visible.back();
    else if (key == Qt::Key_Left)
        next = at == visible.begin() ? *at : *(at - 1);
    else if (key == Qt::Key_Right)
        next = at + 1 == visible.end() ? *at : *(at + 1);
    else
        next = nearestInRow(chosen_, key == Qt::Key_Up ? -1 : 1, visible);
    if (next >= 0 && next != chosen_)
        choose(next);
}

// ---- The marks of an explanation

void CellBoard::setMarkedCells(int explained, const std::vector<int>& operands) {
    // In input mode the keys and clicks move the current cell and choose it as well;
    // "Tipp" explains the cell it filled while typing goes on in the next one.
    if (explained >= 0 && explained < count() && !takesInput_ && explained != chosen_) {
        if (chosen_ >= 0 && chosen_ < count())
            repaintCell(cell(chosen_));
        announce({});
        chosen_ = explained;
    }
    if (explained == explained_ && operands == operands_)
        return;
    for (const int slot : operands_)
        repaintCell(cell(slot));
    if (explained_ >= 0)
        repaintCell(cell(explained_));
    explained_ = explained;
    operands_ = operands;
    for (const int slot : operands_)
        repaintCell(cell(slot));
    if (explained_ >= 0)
        repaintCell(cell(explained_));
}

void CellBoard::setCellExplanation(int slot, const QString& explanation) {
    const int before = describedExplanation_;
    if (slot == before && explanation == explanation_)
        return;
    describedExplanation_ = slot;
    explanation_ = explanation;
    if (before >= 0 && before != slot)
        noteDescribed(before);
    if (slot >= 0)
        noteDescribed(slot);
}

QString CellBoard::cellExplanation(int slot) const {
    return slot == describedExplanation_ && slot >= 0 ? explanation_ : QString();
}

int CellBoard::frameWidth() const {
    return std::max(2, zoomed(2, zoom_ * growth_));
}

// Frames inside the cells' areas: the operands' in the operand colour, the explained
// cell's, and the chosen cell's while the board has the focus, in black with a white
// line inside, so that it shows on dark cells too.
void CellBoard::paintMarks(QPainter& painter) {
    const int frame = frameWidth();
    const auto framed = [&](int slot, QRgb outer, QRgb inner) {
        if (slot < 0 || slot >= count() || !isCellVisible(slot))
            return;
        const QRect area = cellArea(slot);
        const QRegion ring =
            QRegion(area).subtracted(QRegion(area.adjusted(frame, frame, -frame, -frame)));
        for (const QRect& part : ring)
            painter.fillRect(part, QColor(outer));
        const QRect inside = area.adjusted(frame, frame, -frame, -frame);
        const QRegion line = QRegion(inside).subtracted(QRegion(inside.adjusted(1, 1, -1, -1)));
        for (const QRect& part : line)
            painter.fillRect(part, QColor(inner));
    };
    for (const int slot : operands_)
        framed(slot, clOperandFrame, clWhite);
    framed(explained_, clBlack, clWhite);
    if (hasFocus() && !takesInput_ && chosen_ != explained_)
        framed(chosen_, clBlack, clWhite);
}

void CellBoard::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    chooseOnEntry(event->reason());
}

// The keyboard stands on a cell as soon as it enters the board: the current exercise
// cell, else the cell chosen last, else the first visible one. Entered by the
// keyboard, the board chooses it anew, so that the window explains it; a click has
// chosen its cell already.
void CellBoard::chooseOnEntry(Qt::FocusReason reason) {
    if (takesInput_ && current_ < 0 && !exerciseOrder_.empty())
        current_ = exerciseOrder_.front();
    if (!takesInput_ && (chosen_ < 0 || chosen_ >= count() || !isCellVisible(chosen_))) {
        chosen_ = -1;
        for (const int slot : readingOrder())
            if (isCellVisible(slot)) {
                chosen_ = slot;
                break;
            }
    }
    const int cursor = cursorCell();
    if (cursor < 0)
        return;
    repaintCell(cell(cursor));
    // After the report of the board's focus, which Qt sends once the focus has come;
    // a cell the keyboard moved to meanwhile has been reported already.
    QMetaObject::invokeMethod(
        this,
        [this, cursor] {
            if (hasFocus() && cursorCell() == cursor)
                accessibility::reportFocusedCell(this, cursor);
        },
        Qt::QueuedConnection);
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
    if (byKeyboard)
        emit cellChosen(cursor);
}

void CellBoard::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    typing_ = false;
    announce({});
    if (current_ >= 0)
        repaintExerciseCell(current_);
    if (chosen_ >= 0 && chosen_ < count())
        repaintCell(cell(chosen_));
}

void CellBoard::takeInput(bool takes) {
    takesInput_ = takes;
    followInputState();
}

// A board takes the mouse while it takes input; otherwise the mouse goes through it
// to its group box, where a click on a cell still chooses it (eventFilter). Tab and a
// click give it the keyboard, as one stop of the window's tab order.
void CellBoard::followInputState() {
    setAttribute(Qt::WA_TransparentForMouseEvents, !takesInput_);
    setFocusPolicy(takesInput_ || choosable_ ? Qt::StrongFocus : Qt::NoFocus);
}

bool CellBoard::chooseAt(const QPoint& inCarrier) {
    if (!choosable_ || takesInput_ || !geometry().contains(inCarrier))
        return false;
    const int slot = slotAt(inCarrier - geometry().topLeft());
    if (slot < 0)
        return false;
    choose(slot); // first, so that a zoomed window scrolls to it as the focus comes
    setFocus(Qt::MouseFocusReason);
    return true;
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
// the focused board framed in black; then the entries, in the cells' fonts, and the
// marks of a check beside the colours: a tick on a right entry, a cross on a wrong one.
void CellBoard::paintExercise(QPainter& painter, const std::vector<std::size_t>& cells) {
    const bool framed = look_ == ExerciseLook::Framed;
    const int focused = hasFocus() && takesInput_ ? current_ : -1;
    const int frame = frameWidth();
    for (const std::size_t i : cells) {
        const Cell& c = cells_[i];
        const MarkColours look = markColours(exercise_[i].mark);
        const ColourPair shown = shownColours(static_cast<int>(i));
        const bool current = static_cast<int>(i) == focused;
        const QRect area = areaOf(c);
        if (framed || current) {
            painter.fillRect(area, QColor(current ? clBlack : look.frame));
            painter.fillRect(area.adjusted(frame, frame, -frame, -frame), QColor(shown.background));
        } else {
            paintPanel(painter, shown.background, area);
        }
    }
    paintTexts(painter, cells, [this](std::size_t i) {
        return PaintedText{shownText(static_cast<int>(i)), shownColours(static_cast<int>(i)).text};
    });
    paintCheckMarks(painter, cells);
}

namespace {

// A tick or a cross of the side and colour, drawn once into a picture at the device's
// pixel ratio and kept in Qt's pixmap cache: a check marks hundreds of cells with a few
// of them.
QPixmap checkMark(bool right, int side, QRgb colour, qreal ratio) {
    const QString key =
        QStringLiteral("vic-check-%1-%2-%3-%4").arg(right).arg(side).arg(colour).arg(ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap(QSize(side, side) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen{QColor(colour)};
    pen.setWidthF(std::max(1.2, side / 4.0));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const auto at = [side](qreal x, qreal y) { return QPointF(x * side, y * side); };
    if (right) {
        const QPointF tick[] = {at(0.05, 0.55), at(0.4, 0.9), at(0.95, 0.1)};
        painter.drawPolyline(tick, 3);
    } else {
        painter.drawLine(at(0.1, 0.1), at(0.9, 0.9));
        painter.drawLine(at(0.9, 0.1), at(0.1, 0.9));
    }
    painter.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

// A tick or a cross in the bottom right corner of a checked cell, in its text's colour,
// so that right and wrong differ in more than their colours.
void CellBoard::paintCheckMarks(QPainter& painter, const std::vector<std::size_t>& cells) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    for (const std::size_t i : cells) {
        const CellMark shown = exercise_[i].mark;
        if (shown != CellMark::Right && shown != CellMark::Wrong)
            continue;
        const QRect area = areaOf(cells_[i]);
        const int side = std::max(4, area.height() * 3 / 10);
        const int inset = std::max(1, area.height() / 12);
        const QPoint corner(area.right() + 1 - inset - side, area.bottom() + 1 - inset - side);
        painter.drawPixmap(corner, checkMark(shown == CellMark::Right, side,
                                             shownColours(static_cast<int>(i)).text, ratio));
    }
}

// ---- Colours and announcements

ColourPair CellBoard::ownColours(std::size_t i) const {
    const Cell& c = cells_[i];
    if (i < exercise_.size() && exercise_[i].active && look_ == ExerciseLook::Filled) {
        const MarkColours look = markColours(exercise_[i].mark);
        return {look.background, look.text};
    }
    // A label stands on its group box.
    if (kind_ == Kind::Label && parentWidget() != nullptr)
        return {parentWidget()->palette().color(QPalette::Window).rgb(), c.fontColor};
    return {c.background, c.fontColor};
}

ColourPair CellBoard::shownColours(int slot) const {
    (void)cell(slot); // a slot beyond the board throws as for its other properties
    const ColourPair own = ownColours(index(slot));
    return ui::shownColours(own.background, own.text);
}

void CellBoard::announce(const QString& text) {
    const int cursor = cursorCell();
    if (text.isEmpty() && announcement_.isEmpty())
        return;
    const int before = announced_;
    announcement_ = text;
    announced_ = text.isEmpty() ? -1 : cursor;
    if (before >= 0 && before != announced_)
        noteDescribed(before);
    if (announced_ >= 0)
        noteDescribed(announced_);
}

QString CellBoard::announcement(int slot) const {
    return slot == announced_ && slot >= 0 ? announcement_ : QString();
}

} // namespace ui
