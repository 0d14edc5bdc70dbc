#include "platform/boards/cellboard_accessible.h"

#include "platform/application/texts.h"
#include "platform/boards/cellboard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace ui {

namespace {

CellChangeObserver& observer() {
    static CellChangeObserver value;
    return value;
}

void deliver(QAccessibleEvent& event) {
    if (observer())
        observer()(&event);
    else
        QAccessible::updateAccessibility(&event);
}

// Where the cells stand: the distinct tops of the cells are the rows, the
// distinct lefts the columns, each in ascending order. Boards are built once
// and their cells never move, so every board becomes a table without code of its own.
struct TableShape {
    int cells = 0; // the number of cells the shape was taken from
    int rows = 0;
    int columns = 0;
    std::vector<int> rowOf;    // by slot
    std::vector<int> columnOf; // by slot
    std::vector<int> slotAt;   // by row * columns + column; -1 where no cell stands

    [[nodiscard]] int slot(int row, int column) const {
        if (row < 0 || row >= rows || column < 0 || column >= columns)
            return -1;
        return slotAt[static_cast<std::size_t>(row * columns + column)];
    }
};

// The rows and columns the table uses: as far as its visible cells reach, so that a
// table laid out in part of a grid reports its own size.
QSize usedSize(const CellBoard& board, const TableShape& shape) {
    int rows = 0;
    int columns = 0;
    for (int slot = 0; slot < board.count(); ++slot) {
        if (!board.isCellVisible(slot))
            continue;
        rows = std::max(rows, shape.rowOf[static_cast<std::size_t>(slot)] + 1);
        columns = std::max(columns, shape.columnOf[static_cast<std::size_t>(slot)] + 1);
    }
    return {columns, rows};
}

enum class Line { Row, Column };

// How a row or column is read: its name ("Zeile 3", or the reading's own), then
// the labelled texts of its head cells: "Spalte 12 (Rang 7)".
QString headerText(const CellBoard& board, Line line, int index) {
    const TableReading& reading = board.tableReading();
    const QStringList& names = line == Line::Row ? reading.rowNames : reading.columnNames;
    QString text = index < names.size() ? names[index]
                   : line == Line::Row  ? ui::tr("Zeile %1").arg(index + 1)
                                        : ui::tr("Spalte %1").arg(index + 1);
    QStringList heads;
    for (const HeadCells& head : line == Line::Row ? reading.rowHeads : reading.columnHeads) {
        const int slot = index - head.first;
        if (head.board == nullptr || head.board->headLabel().isEmpty() || slot < 0 ||
            slot >= head.board->count() || !head.board->isCellVisible(slot))
            continue;
        heads << head.board->headLabel() + QLatin1Char(' ') + head.board->shownText(slot);
    }
    if (!heads.isEmpty())
        text += QStringLiteral(" (") + heads.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text;
}

QString joined(const QStringList& parts) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty())
            kept << part;
    return kept.join(QStringLiteral(", "));
}

// What a cell's look means, then the explanation of a chosen cell; an exercise
// cell's state first. While the learner types, a cell in the exercise colours keeps
// what its own look would tell (a one- or two-digit code), as the picture does;
// framed cells show their look anyway. An exercise whose value is not shown says
// its exercise note in place of what would tell the value.
QString describedCell(const CellBoard& board, int slot) {
    const QString announced = board.announcement(slot);
    const QString explanation = board.cellExplanation(slot);
    if (!board.isExercise(slot))
        return joined({announced, board.cellDescription(slot), explanation});
    const QString state = board.exerciseDescription(slot);
    const bool lookInView = !board.takesInput() || board.exerciseLook() == ExerciseLook::Framed;
    const QString meaning = lookInView ? board.cellDescription(slot) : QString();
    const QString note = board.isRevealed(slot) ? QString() : board.shownToolTip(slot);
    return joined({announced, state, meaning, note, explanation});
}

std::vector<int> distinct(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

int rank(const std::vector<int>& sorted, int value) {
    return static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin());
}

TableShape shapeOf(const CellBoard& board) {
    TableShape shape;
    shape.cells = board.count();
    std::vector<int> tops;
    std::vector<int> lefts;
    for (int slot = 0; slot < board.count(); ++slot) {
        tops.push_back(board.cell(slot).bounds.top());
        lefts.push_back(board.cell(slot).bounds.left());
    }
    tops = distinct(std::move(tops));
    lefts = distinct(std::move(lefts));
    shape.rows = static_cast<int>(tops.size());
    shape.columns = static_cast<int>(lefts.size());
    shape.slotAt.assign(tops.size() * lefts.size(), -1);
    for (int slot = 0; slot < board.count(); ++slot) {
        const int row = rank(tops, board.cell(slot).bounds.top());
        const int column = rank(lefts, board.cell(slot).bounds.left());
        shape.rowOf.push_back(row);
        shape.columnOf.push_back(column);
        int& at = shape.slotAt[static_cast<std::size_t>(row * shape.columns + column)];
        if (at < 0)
            at = slot;
    }
    return shape;
}

class BoardTable;

// One cell of a board. It has no object of its own; the table creates it when
// asked and deletes it with itself.
class CellEntry : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellEntry(BoardTable* table, CellBoard* board, int slot)
        : table_(table)
        , board_(board)
        , slot_(slot) {}

    [[nodiscard]] int slot() const { return slot_; }

    bool isValid() const override { return board_ && slot_ < board_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name:
            return board_->shownText(slot_);
        case QAccessible::Description:
            return describedCell(*board_, slot_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect area = board_->cellArea(slot_);
        return {board_->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !isValid() || !board_->isVisible() || !board_->isCellVisible(slot_);
        if (isValid() && board_->takesInput() && board_->isExercise(slot_)) {
            state.readOnly = false;
            state.editable = true;
            state.focusable = true;
            state.focused = board_->hasFocus() && board_->currentCell() == slot_;
        } else if (isValid() && board_->focusPolicy() != Qt::NoFocus) {
            state.focusable = true;
            state.focused = board_->hasFocus() && board_->chosenCell() == slot_;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    BoardTable* table_;
    QPointer<CellBoard> board_;
    int slot_;
};

// A board as a table of its visible cells; its children are those cells in slot order.
class BoardTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTable(CellBoard* board)
        : QAccessibleWidget(board, QAccessible::Table) {}

    ~BoardTable() override {
        for (const auto& [slot, id] : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }
    BoardTable(const BoardTable&) = delete;
    BoardTable& operator=(const BoardTable&) = delete;

    [[nodiscard]] CellBoard* board() const { return static_cast<CellBoard*>(widget()); }

    [[nodiscard]] const TableShape& shape() const {
        if (shape_.cells != board()->count())
            shape_ = shapeOf(*board());
        return shape_;
    }

    // The cell's entry, created on first use; nullptr for a hidden cell.
    [[nodiscard]] CellEntry* shownEntry(int slot) const {
        if (slot < 0 || slot >= board()->count() || !board()->isCellVisible(slot))
            return nullptr;
        return entry(slot);
    }

    [[nodiscard]] CellEntry* entry(int slot) const {
        if (const auto found = ids_.find(slot); found != ids_.end())
            return static_cast<CellEntry*>(QAccessible::accessibleInterface(found->second));
        auto* created = new CellEntry(const_cast<BoardTable*>(this), board(), slot);
        ids_.emplace(slot, QAccessible::registerAccessibleInterface(created));
        return created;
    }

    // The name of the board's reading, else the caption of its group box.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !board()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        return board()->carrierCaption();
    }

    int childCount() const override {
        int shown = 0;
        for (int slot = 0; slot < board()->count(); ++slot)
            shown += board()->isCellVisible(slot) ? 1 : 0;
        return shown;
    }

    QAccessibleInterface* child(int index) const override {
        if (index < 0)
            return nullptr;
        for (int slot = 0; slot < board()->count(); ++slot)
            if (board()->isCellVisible(slot) && index-- == 0)
                return entry(slot);
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const CellEntry*>(child);
        if (!cell || cell->table() != this || !board()->isCellVisible(cell->slot()))
            return -1;
        int index = 0;
        for (int slot = 0; slot < cell->slot(); ++slot)
            index += board()->isCellVisible(slot) ? 1 : 0;
        return index;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const int slot = board()->slotAt(board()->mapFromGlobal(QPoint(x, y)));
        return slot >= 0 ? entry(slot) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The current exercise cell, or the chosen cell, while the board has the focus.
    QAccessibleInterface* focusChild() const override {
        if (!board()->hasFocus())
            return nullptr;
        return shownEntry(board()->takesInput() ? board()->currentCell() : board()->chosenCell());
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return shownEntry(shape().slot(row, column));
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return headerText(*board(), Line::Column, column);
    }
    QString rowDescription(int row) const override { return headerText(*board(), Line::Row, row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return usedSize(*board(), shape()).width(); }
    int rowCount() const override { return usedSize(*board(), shape()).height(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The shape follows the cells themselves, and entries are looked up by slot.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable TableShape shape_;
    mutable std::unordered_map<int, QAccessible::Id> ids_; // the entries created, by slot
};

QAccessibleInterface* CellEntry::parent() const {
    return table_;
}

QAccessibleInterface* CellEntry::table() const {
    return table_;
}

BoardTable* tableOf(CellBoard* board);

// The shown head cells of a row or column, in the order of the reading.
QList<QAccessibleInterface*> headCells(const std::vector<HeadCells>& heads, int index) {
    QList<QAccessibleInterface*> cells;
    for (const HeadCells& head : heads)
        if (BoardTable* table = head.board ? tableOf(head.board) : nullptr)
            if (CellEntry* cell = table->shownEntry(index - head.first))
                cells << cell;
    return cells;
}

QList<QAccessibleInterface*> CellEntry::columnHeaderCells() const {
    if (!isValid())
        return {};
    return headCells(board_->tableReading().columnHeads, columnIndex());
}

QList<QAccessibleInterface*> CellEntry::rowHeaderCells() const {
    if (!isValid())
        return {};
    return headCells(board_->tableReading().rowHeads, rowIndex());
}

int CellEntry::rowIndex() const {
    return isValid() ? table_->shape().rowOf[static_cast<std::size_t>(slot_)] : -1;
}

int CellEntry::columnIndex() const {
    return isValid() ? table_->shape().columnOf[static_cast<std::size_t>(slot_)] : -1;
}

QAccessibleInterface* boardTableFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CellBoard::staticMetaObject.className()))
        if (auto* board = qobject_cast<CellBoard*>(object))
            return new BoardTable(board);
    return nullptr;
}

BoardTable* tableOf(CellBoard* board) {
    return dynamic_cast<BoardTable*>(QAccessible::queryAccessibleInterface(board));
}

// One report for each shown cell among the changed slots (a slot may be listed more than once).
void reportCells(CellBoard* board, std::vector<int>& changed, QAccessible::Event type) {
    BoardTable* table = tableOf(board);
    if (!table)
        return;
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (const int slot : changed) {
        if (CellEntry* cell = table->shownEntry(slot)) {
            QAccessibleEvent event(cell, type);
            deliver(event);
        }
    }
}

} // namespace

void setCellChangeObserver(CellChangeObserver newObserver) {
    observer() = std::move(newObserver);
}

namespace accessibility {

void installCellBoardTables() {
    static const bool installed = [] {
        QAccessible::installFactory(boardTableFactory);
        return true;
    }();
    (void)installed;
}

bool reportsCellChanges() {
    return observer() || QAccessible::isActive();
}

void reportRenamedCells(CellBoard* board, std::vector<int>& renamed) {
    reportCells(board, renamed, QAccessible::NameChanged);
    // An exercise cell's state follows its entry.
    std::vector<int> exercises;
    std::copy_if(renamed.begin(), renamed.end(), std::back_inserter(exercises),
                 [board](int slot) { return board->isExercise(slot); });
    reportCells(board, exercises, QAccessible::DescriptionChanged);
}

void reportDescribedCells(CellBoard* board, std::vector<int>& described) {
    reportCells(board, described, QAccessible::DescriptionChanged);
}

void reportFocusedCell(CellBoard* board, int slot) {
    if (!reportsCellChanges())
        return;
    if (BoardTable* table = tableOf(board))
        if (CellEntry* cell = table->shownEntry(slot)) {
            QAccessibleEvent event(cell, QAccessible::Focus);
            deliver(event);
        }
}

void reportShownCellsChanged(CellBoard* board) {
    QAccessibleTableModelChangeEvent changed(board, QAccessibleTableModelChangeEvent::ModelReset);
    deliver(changed);
}

namespace {

// The control whose description an announcement took, and what it said before, given
// back once the focus moves on.
class Announcer : public QObject {
public:
    static Announcer& instance() {
        static auto* announcer = [] {
            auto* made = new Announcer;
            made->setParent(qApp);
            QObject::connect(qApp, &QApplication::focusChanged, made,
                             [made](QWidget*, QWidget* now) { made->focusMoved(now); });
            return made;
        }();
        return *announcer;
    }

    void announce(QWidget* control, const QString& text) {
        if (control != control_) {
            giveBack();
            control_ = control;
            own_ = control->accessibleDescription();
        } else if (control->accessibleDescription() != said_) {
            own_ = control->accessibleDescription(); // the program described it anew
        }
        said_ = text;
        // Qt reports every description set, the same one again too; an observer is
        // told as well.
        control->setAccessibleDescription(text);
        if (observer()) {
            QAccessibleEvent event(control, QAccessible::DescriptionChanged);
            deliver(event);
        }
    }

private:
    void focusMoved(QWidget* now) {
        if (control_ && now != control_)
            giveBack();
    }

    void giveBack() {
        if (control_ && control_->accessibleDescription() == said_)
            control_->setAccessibleDescription(own_);
        control_ = nullptr;
    }

    QPointer<QWidget> control_;
    QString own_;
    QString said_;
};

} // namespace

void announce(QWidget* focused, const QString& text) {
    if (focused == nullptr)
        return;
    if (auto* board = qobject_cast<CellBoard*>(focused); board && board->cursorCell() >= 0)
        board->announce(text);
    else
        Announcer::instance().announce(focused, text);
}

} // namespace accessibility
} // namespace ui
