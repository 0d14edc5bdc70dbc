// The explanation layer: the learner chooses a value, a cell of a board (a click, or
// the arrow keys while the board has the focus) or the character at the caret of a
// text, and the window's explanation line says how it came about, while its
// operands are framed on every board and text of the window in the operand colour.
// The line is also the chosen cell's description for assistive technology. The
// layer knows no cipher: the window's source tells what a place shows and how it
// is explained; the layer only finds the chosen place and shows the answer.
#pragma once

#include "platform/boards/cellboard.h"
#include "platform/controls/controls.h"
#include "platform/controls/form.h"

#include <QPointer>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

// A place that shows a value: a cell of a board, or `length` characters of a text
// control (a memo, a one-line edit or a label) from index `position` of its text;
// a position of -1 stands for the control's whole text, a length of 0 for the
// caret before index `position`.
struct Place {
    CellBoard* board = nullptr;
    int slot = -1;
    QWidget* text = nullptr;
    int position = -1;
    int length = 1;

    [[nodiscard]] bool isCell() const { return board != nullptr; }
    friend bool operator==(const Place&, const Place&) = default;
};

// What the window says of a chosen place.
struct Explained {
    QString text;                // the explanation line
    std::vector<Place> operands; // framed
};

// What a window knows of its values.
class ExplanationSource {
public:
    // The character at a caret: the one after it, else the one before; white space
    // is passed over, forwards first. -1 in a text of white space alone.
    [[nodiscard]] static int characterAt(const QString& text, int caret);

    virtual ~ExplanationSource() = default;
    // The explanation of the value a place shows, or nothing when it shows none.
    virtual std::optional<Explained> explain(const Place& place) = 0;
    // What the line says while nothing is chosen.
    virtual QString idleText() = 0;
};

class ExplainLayer : public QObject {
    Q_OBJECT

public:
    // Over the window's boards as they exist now, the line showing what it explains.
    ExplainLayer(Form& window, Label* line, ExplanationSource& source);

    // Labels whose characters explain themselves on a click; memos and edits do at
    // their caret without being named.
    void addLabels(std::initializer_list<QWidget*> labels);
    // Nothing chosen once one of these buttons has run its stage: the values changed.
    void clearOn(std::initializer_list<QAbstractButton*> buttons);

    [[nodiscard]] const std::optional<Place>& chosen() const { return chosen_; }
    // Chooses a place, as a click would.
    void choose(const Place& place);
    void clear();
    // Renders the line and the marks of the chosen place anew.
    void refresh();
    // The same once the event loop runs, once for any number of calls.
    void scheduleRefresh();

    // What the line says while nothing is chosen, in place of the source's idle text
    // (a demonstration's step); the empty text gives the idle text back.
    void setNote(const QString& note);
    // The board of the current stage: the one a choice or, of those a stage wrote, the
    // largest touched last; nullptr before either. A zoom keeps it in view, unless the
    // mouse rests on another board of the window.
    [[nodiscard]] CellBoard* currentBoard() const { return current_; }
    [[nodiscard]] const std::vector<QPointer<CellBoard>>& boards() const { return boards_; }

signals:
    // The line and the marks were rendered anew.
    void rendered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void boardWritten(CellBoard* board);
    [[nodiscard]] CellBoard* boardUnderMouse() const;
    void followFocus(QWidget* now);
    void caretMoved(QWidget* text);
    void markOperands(const std::vector<Place>& operands);
    void markText(QWidget* text, const std::vector<std::pair<int, int>>& positions);
    void clearMarks();

    Form& window_;
    Label* line_;
    ExplanationSource& source_;
    std::optional<Place> chosen_;
    std::vector<QPointer<CellBoard>> boards_;
    std::vector<QPointer<QWidget>> followed_; // texts whose caret is followed
    std::vector<QPointer<QWidget>> marked_;   // texts that show marks
    QPointer<CellBoard> described_;           // the board whose cell has the explanation
    bool refreshScheduled_ = false;
    QString note_;
    QPointer<CellBoard> current_;                  // see currentBoard()
    std::vector<QPointer<CellBoard>> justWritten_; // written since the event loop last ran
};

} // namespace ui
