// A cell board: a fixed, 0-based list of small display cells on a group box,
// painted by one widget. The cells' texts are the windows' working data: a stage
// writes digits or letters into cells and a later stage reads them back.
#pragma once

#include "platform/look/colors.h"
#include "platform/look/contrast.h"
#include "platform/zoom/zoom.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRect>
#include <QStringList>
#include <QVariantList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QAccessibleEvent;

namespace ui {

class CellBoard;

struct Cell {
    QRect bounds; // relative to the group box that carries the board
    bool enabled = true;
    QRgb background = clBtnFace;
    QRgb fontColor = clBlack;
    QFont font;
    std::string text; // code page 1252
    bool visible = true;
};

// A line of head cells: cell i of `board` heads row (or column) first + i of the
// board it is given to.
struct HeadCells {
    CellBoard* board = nullptr;
    int first = 0;
};

// How assistive technology reads a board as a table beside its cells' texts.
struct TableReading {
    QString name{};            // what the board shows, in the learner's words
    QStringList rowNames{};    // row r is read as rowNames[r], where given, else "Zeile r + 1"
    QStringList columnNames{}; // likewise, "Spalte c + 1"
    std::vector<HeadCells> rowHeads{};    // the boards whose cells head the rows
    std::vector<HeadCells> columnHeads{}; // and the columns
};

// ---- Input mode: cells that a layer above the board (practice mode, practice.h)
// has made an exercise. Such a cell keeps its text, the value the stage computed,
// which the program reads as ever; it shows the learner's entry instead, in the
// look of its mark, and takes the keyboard.

// What a check found in an exercise cell; Shown: the value was shown, not solved.
enum class CellMark { Open, Right, Wrong, Shown };

// An exercise's state as assistive technology reads it: "leer" or "ausgefüllt" while
// open, "richtig", "falsch" or "Lösung gezeigt".
[[nodiscard]] QString markDescription(CellMark mark, bool empty);

// An exercise's colours in the look of its mark: filled, its text, and its frame.
struct MarkColours {
    QRgb background;
    QRgb text;
    QRgb frame;
};
[[nodiscard]] MarkColours markColours(CellMark mark);

// What an exercise cell takes: the cipher alphabet's capitals, "/" and ".", and digits.
[[nodiscard]] bool isCellCharacter(QChar c);

// How exercise cells look: in the exercise colours, or (where the cells' colours
// belong to the task, as the triangles of a table) in their own colours, framed.
enum class ExerciseLook { Filled, Framed };

// The layer that gave a board its exercise, told what happens to its cells.
class ExerciseHost {
public:
    virtual ~ExerciseHost() = default;
    // The program wrote the cell's text (also unchanged) or hid the cell.
    virtual void cellChanged(CellBoard& board, int slot) = 0;
    // The learner moved past the last (forward) or the first exercise cell; true when
    // the focus went to another part of the exercise.
    virtual bool passEnd(CellBoard& board, bool forward) = 0;
    // Enter in the board.
    virtual void submit(CellBoard& board) = 0;
};

class CellBoard : public QWidget, public Zoomable {
    Q_OBJECT
    Q_PROPERTY(QStringList cellTexts READ cellTexts)
    Q_PROPERTY(QVariantList cellVisible READ cellVisible)

signals:
    // A click or a key chose the cell (in input mode also typing that moved on).
    void cellChosen(int slot);
    // Texts were written or cells shown or hidden since the event loop last ran.
    void cellsWritten();

public:
    enum class Kind {
        Panel, // a rectangle with a raised one-pixel bevel and its text centred
        Label, // plain text on the group box's background, sized to its text
    };

    CellBoard(QWidget* groupBox, const QString& name, int size, Kind kind = Kind::Panel);

    // Appends the next cell, in slot order, until the board has its size.
    void add(const Cell& cell);

    [[nodiscard]] int count() const { return static_cast<int>(cells_.size()); }
    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] const Cell& cell(int slot) const { return cells_.at(index(slot)); }

    [[nodiscard]] const std::string& text(int slot) const { return cell(slot).text; }
    void setText(int slot, const std::string& text);
    void setColor(int slot, QRgb background);
    void setFontColor(int slot, QRgb color);
    [[nodiscard]] bool isCellVisible(int slot) const { return cell(slot).visible; }
    void setCellVisible(int slot, bool visible);

    [[nodiscard]] QStringList cellTexts() const;
    [[nodiscard]] QVariantList cellVisible() const;

    // A cell's text as shown (an exercise cell's entry), and its area in the board's
    // own coordinates as painted, at the zoom.
    [[nodiscard]] QString shownText(int slot) const;
    [[nodiscard]] QRect cellArea(int slot) const;
    // The visible cell under a point in the board's own coordinates, or -1.
    [[nodiscard]] int slotAt(const QPoint& inBoard) const;

    // Places the board and paints its cells at the zoom factor.
    void zoomTo(qreal factor) override;
    // The presentation view's larger cells: at every zoom each cell grows around its
    // centre by the factor, into the gaps beside it, its text and frames with it; the
    // board grows by what its outer cells take. 1 is the design.
    void setCellGrowth(qreal growth);
    // The font a cell's text is painted in at the zoom and the growth.
    [[nodiscard]] QFont paintedFont(int slot) const;
    // The caption of the group box that carries the board, or an empty text.
    [[nodiscard]] QString carrierCaption() const;

    // A cell's description says what its look means ("Dreiecksfeld"); its tooltip
    // shows over it in place of the board's. Both explain the cell's text, so
    // writing another text clears them.
    void setCellDescription(int slot, const QString& description);
    [[nodiscard]] QString cellDescription(int slot) const;
    void setCellToolTip(int slot, const QString& toolTip);
    [[nodiscard]] QString cellToolTip(int slot) const;
    // What an exercise cell's tooltip and description say in place of those while
    // its value is not shown ("Code für „T“"): they would tell the value. Writing
    // another text clears it too.
    void setCellExerciseNote(int slot, const QString& note);
    // The tooltip over a cell as it shows now: its exercise note while it is an
    // exercise whose value is not shown, else its own tooltip.
    [[nodiscard]] QString shownToolTip(int slot) const;

    // ---- Choosing a cell (cellboard_input.cpp): every board is a read-only table that
    // Tab reaches as one stop and a click focuses. A click on a visible cell chooses
    // it; while the board has the focus the arrow keys, Home and End move the choice
    // (in input mode: the current cell), and the chosen cell is framed as the focus.
    // Entering the board by the keyboard chooses the cell chosen last, else the first.
    // A board that is not choosable takes neither the mouse nor the keyboard.
    void setChoosable(bool choosable);
    [[nodiscard]] bool isChoosable() const { return choosable_; }
    // The cell chosen last by a click, a key or an explanation, or -1.
    [[nodiscard]] int chosenCell() const { return chosen_; }
    // The cell the keyboard stands on: the current exercise cell while the board takes
    // input, else the chosen cell; -1 for none.
    [[nodiscard]] int cursorCell() const { return takesInput_ ? current_ : chosen_; }
    // The marks of an explanation: the explained cell framed in black and white, the
    // cells of its operands in the operand colour; -1 and none for no marks. Outside
    // input mode the explained cell becomes the chosen cell, so that the keyboard goes
    // on from the value explained.
    void setMarkedCells(int explained, const std::vector<int>& operands);
    [[nodiscard]] int explainedCell() const { return explained_; }
    [[nodiscard]] const std::vector<int>& operandCells() const { return operands_; }
    // The explained cell's explanation, for assistive technology after its description.
    void setCellExplanation(int slot, const QString& explanation);
    [[nodiscard]] QString cellExplanation(int slot) const;
    // Says the text to assistive technology as the first part of the description of
    // the cell the keyboard stands on, until that cell changes or the focus leaves
    // the board; said again, the same text is reported again.
    void announce(const QString& text);
    [[nodiscard]] QString announcement(int slot) const;

    // A cell's colours as they are painted: an exercise cell's in the look of its
    // mark, and every pair as the high-contrast setting shows it.
    [[nodiscard]] ColourPair shownColours(int slot) const;
    // The width of the frames of the chosen and the current cell, and of an
    // explanation's marks, at the zoom: at least two pixels.
    [[nodiscard]] int frameWidth() const;

    // The board as a table for assistive technology; the name becomes its accessible name.
    void setTableReading(TableReading reading);
    [[nodiscard]] const TableReading& tableReading() const { return reading_; }
    // What this board's texts are where it heads another board's rows or columns,
    // said before each text ("Rang" 7); without a label its texts are not said.
    void setHeadLabel(const QString& label) { headLabel_ = label; }
    [[nodiscard]] const QString& headLabel() const { return headLabel_; }

    // ---- Input mode (cellboard_input.cpp)
    void setExerciseHost(ExerciseHost* host) { host_ = host; }
    void setExerciseLook(ExerciseLook look) { look_ = look; }
    [[nodiscard]] ExerciseLook exerciseLook() const { return look_; }
    // The slots become exercise cells with empty entries, in place of any before;
    // the board takes the keyboard and the mouse.
    void startExercise(const std::vector<int>& chosen);
    // The exercise ended: the marks stay, input stops.
    void endInput();
    // Every cell shows its own text again.
    void clearExercise();
    // One cell leaves the exercise and shows its own text again.
    void dropExerciseCell(int slot);
    [[nodiscard]] bool isExercise(int slot) const;
    [[nodiscard]] bool takesInput() const { return takesInput_; }
    // The exercise cells in reading order: by rows from the top, each from the left.
    [[nodiscard]] const std::vector<int>& exerciseCells() const { return exerciseOrder_; }
    [[nodiscard]] const std::string& entry(int slot) const;
    // The learner's entry; it makes the mark Open again.
    void setEntry(int slot, const std::string& entry);
    [[nodiscard]] CellMark mark(int slot) const;
    void setMark(int slot, CellMark mark);
    // The cell that typing fills, or -1.
    [[nodiscard]] int currentCell() const { return current_; }
    void setCurrentCell(int slot);
    // Focus on the first (or last) exercise cell.
    void focusExercise(bool last = false);
    // How many characters an entry takes before typing moves on: as many as the
    // longest value among the exercise cells of its row.
    [[nodiscard]] int entryWidth(int slot) const;
    // How many characters an entry takes, from what is typed so far; 0 leaves it to
    // entryWidth. Where a cell's length follows from its first character (a code
    // whose first digit is a row label takes two), the window says so here.
    using EntryLength = std::function<int(int slot, const std::string& typed)>;
    void setEntryLength(EntryLength length) { entryLength_ = std::move(length); }
    // "Tipp": the cell shows its value, marked as shown, and takes no more typing.
    void showValue(int slot);
    [[nodiscard]] bool isHinted(int slot) const;
    // Whether the cell's value is in view: it is not concealed, and no exercise or one
    // marked right or shown.
    [[nodiscard]] bool isRevealed(int slot) const;
    // A concealed cell (one a demonstration has not shown yet) keeps its text and
    // colours, which the program reads as ever, but shows as an empty panel and tells
    // its text neither in its tooltip nor to assistive technology, until it is shown
    // again.
    void setConcealed(int slot, bool concealed);
    [[nodiscard]] bool isConcealed(int slot) const;
    // For assistive technology: "leer", "ausgefüllt", "richtig", "falsch", "Lösung
    // gezeigt" for an exercise cell, else nothing.
    [[nodiscard]] QString exerciseDescription(int slot) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    // The current cell's area as the cursor rectangle, outside input mode the explained
    // or else the chosen one's, so that a zoomed window scrolls it into view.
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The board lets the mouse through to its group box, which is asked for tooltips
    // in its place; over the board's cells the board's own tooltip shows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] std::size_t index(int slot) const { return static_cast<std::size_t>(slot); }
    Cell& at(int slot) { return cells_.at(index(slot)); }
    // Where a cell lies in the board's own coordinates, at the zoom.
    [[nodiscard]] QRect areaOf(const Cell& cell) const;
    // The board's place in its parent at the zoom, its grown outer cells included.
    [[nodiscard]] QRect placedExtent() const;
    void repaintCell(const Cell& cell);
    void noteDescribed(int slot);
    void scheduleFlush();
    void flushPending();
    void paintPanel(QPainter& painter, QRgb background, const QRect& area) const;
    void paintPanels(QPainter& painter, const std::vector<std::size_t>& shown) const;
    struct PaintedText {
        QString text;
        QRgb color;
    };
    // The texts of the cells, each as `textOf` gives it.
    void paintTexts(QPainter& painter, const std::vector<std::size_t>& shown,
                    const std::function<PaintedText(std::size_t)>& textOf);
    // A text as laid out once for painting: its glyphs, placed from its top left.
    struct LaidOutText {
        QSizeF size;
        QList<QGlyphRun> runs;
    };
    static const LaidOutText& laidOut(QHash<QString, LaidOutText>& texts, const QString& text,
                                      const QFont& font);
    // Input mode
    struct ExerciseCell {
        bool active = false;
        CellMark mark = CellMark::Open;
        std::string entry;
        int width = 1;
        bool hinted = false; // shown by "Tipp"
    };
    void changed(int slot);
    [[nodiscard]] int takesCharacters(int slot, const std::string& entry) const;
    void choose(int slot);
    // A click at a point of the group box that carries the board; true when it chose a cell.
    bool chooseAt(const QPoint& inCarrier);
    void moveChoice(int key);
    [[nodiscard]] const std::vector<int>& readingOrder() const;
    [[nodiscard]] int nearestInRow(int from, int direction,
                                   const std::vector<int>& candidates) const;
    void paintMarks(QPainter& painter);
    void paintCheckMarks(QPainter& painter, const std::vector<std::size_t>& cells);
    void chooseOnEntry(Qt::FocusReason reason);
    [[nodiscard]] ColourPair ownColours(std::size_t i) const;
    void followInputState();
    // Takes the exercise cells out of the cells to paint, and returns them.
    [[nodiscard]] std::vector<std::size_t> takeExerciseCells(std::vector<std::size_t>& shown) const;
    void paintExercise(QPainter& painter, const std::vector<std::size_t>& cells);
    void typeCharacter(char c);
    void eraseBackwards();
    bool moveInOrder(int step, bool crossing);
    void moveVertically(int direction);
    void repaintExerciseCell(int slot);
    void reportExerciseCell(int slot);
    void takeInput(bool takes);
    [[nodiscard]] int orderIndex(int slot) const;

    Kind kind_;
    int size_;
    std::vector<Cell> cells_;
    std::vector<QString> shown_; // the texts as painted, kept beside the 8-bit texts
    struct Notes {
        QString description;
        QString toolTip;
        QString exerciseNote;
    };
    std::vector<Notes> notes_; // by slot, once a cell has notes; empty before
    TableReading reading_;
    QString headLabel_;
    std::vector<QFont> painted_; // the fonts they are painted in (paintingFont)
    QRect extent_;               // the union of the cells' bounds
    int largestSide_ = 0;        // of a cell's bounds
    qreal zoom_ = 1.0;
    qreal growth_ = 1.0;   // see setCellGrowth()
    QRect pendingRepaint_; // the cells written since the event loop last ran
    bool flushScheduled_ = false;
    // For assistive technology, while one listens: the slots whose texts changed
    // and whether cells were shown or hidden since the event loop last ran.
    std::vector<int> pendingRenamed_;
    std::vector<int> pendingDescribed_;
    bool pendingShownChange_ = false;
    // The texts as laid out for painting, by font key and text: the cells repeat a
    // few short texts, so each is shaped once rather than on every paint.
    QHash<QString, QHash<QString, LaidOutText>> layouts_;
    // Input mode: by slot while an exercise lasts, else empty
    ExerciseHost* host_ = nullptr;
    ExerciseLook look_ = ExerciseLook::Filled;
    std::vector<ExerciseCell> exercise_;
    std::vector<int> exerciseOrder_;
    int current_ = -1;
    bool takesInput_ = false;
    bool typing_ = false; // the current cell's entry is being typed, so a key adds to it
    EntryLength entryLength_;
    // Choosing and the marks of an explanation
    bool choosable_ = true;
    int chosen_ = -1;
    int explained_ = -1;
    std::vector<int> operands_;
    std::vector<bool> concealed_; // by slot once a cell was concealed; empty before
    int describedExplanation_ = -1;
    QString explanation_;
    int announced_ = -1; // the cell whose description begins with the announcement
    QString announcement_;
    mutable std::vector<int> readingOrder_; // the slots by rows from the top, each from the left
    bool written_ = false;                  // texts or visibility changed since the last flush
};

// Where the boards' reports of changed cells go instead of assistive technology
// while an observer is set: it gets each event (a cell's NameChanged, a board's
// TableModelChanged), and reports are made whether or not assistive technology
// listens. Tests set one; the program never does.
using CellChangeObserver = std::function<void(QAccessibleEvent* event)>;
void setCellChangeObserver(CellChangeObserver observer);

// A named range of a board's slots: slot i of the range is slot first + i of the board.
class CellRange {
public:
    CellRange(CellBoard* board, int first, int size)
        : board_(board)
        , first_(first)
        , size_(size) {}

    [[nodiscard]] int count() const { return size_; }
    [[nodiscard]] const std::string& text(int slot) const { return board_->text(at(slot)); }
    void setText(int slot, const std::string& text) { board_->setText(at(slot), text); }
    void setColor(int slot, QRgb background) { board_->setColor(at(slot), background); }
    void setFontColor(int slot, QRgb color) { board_->setFontColor(at(slot), color); }

private:
    [[nodiscard]] int at(int slot) const;
    CellBoard* board_;
    int first_;
    int size_;
};

} // namespace ui
