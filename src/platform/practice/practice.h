// Practice mode: the learner computes each stage by hand and the program checks it.
// A layer over one window's cell boards and text controls; a stage knows nothing
// of it. While the mode is on, the cells and registered text controls that a stage
// writes become the exercise: they show empty in the exercise colour and take the
// learner's input, while the cells and controls keep the stage's values, which
// later stages read as ever. "Prüfen" compares the entries with those values as
// plain text (a text without its white space); "Lösung zeigen" shows them. The mode
// is one setting for all windows.
#pragma once

#include "platform/boards/cellboard.h"
#include "platform/controls/controls.h"
#include "platform/controls/form.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace ui {

// The keys that press "Prüfen" and "Lösung zeigen" from anywhere in the window.
[[nodiscard]] QList<QKeySequence> checkKeys();
[[nodiscard]] QList<QKeySequence> solutionKeys();

class PracticeLayer : public QObject, private ExerciseHost {
    Q_OBJECT

public:
    struct Controls {
        QCheckBox* mode;        // "Übungsmodus: selbst rechnen"
        QAbstractButton* check; // "Prüfen"
        QAbstractButton* solve; // "Lösung zeigen"
        Label* result;          // what the check found
    };

    // A text control and its name in the check's caption, where it has no accessible
    // name of its own.
    struct Field {
        QWidget* control;
        const char* name = nullptr; // UTF-8, German, marked with i18n::trNoop
    };

    // Over the window's boards as they exist now. Create it once the boards are built
    // and the stage buttons' handlers and the window's stage flow are connected, so
    // that it sees a stage's end after them.
    PracticeLayer(Form& window, const Controls& controls);
    ~PracticeLayer() override;
    PracticeLayer(const PracticeLayer&) = delete;
    PracticeLayer& operator=(const PracticeLayer&) = delete;

    // The buttons of the stages that become exercises.
    void addStages(std::initializer_list<QAbstractButton*> stages);
    // Memos, edits and labels that show a stage's result: the learner types it.
    void addResults(std::initializer_list<Field> fields);
    // Controls that go on showing what they showed before the stage until its
    // exercise ends: the input in whose place the result appears.
    void holdInputs(std::initializer_list<QWidget*> controls);
    // Captions that would tell the result: hidden until the exercise ends.
    void concealCaptions(std::initializer_list<QWidget*> controls);
    // Cells that a stage only prepares (heads, labels, a key row): never exercises.
    void keepCells(CellBoard* board, int first = 0, int count = -1);
    // Boards whose colours belong to the task (the triangles of a table): their
    // exercise cells keep them and show the exercise by a frame.
    void keepColours(CellBoard* board);

    // The one setting of all windows.
    [[nodiscard]] static bool isOn();
    static void setOn(bool on);

    // Whether the window has an exercise to fill in.
    [[nodiscard]] bool isPending() const { return state_ == State::Pending; }
    // The stand-in that takes the learner's text for a result control while its
    // exercise lasts, or nullptr.
    [[nodiscard]] QWidget* standIn(const QWidget* control) const;

    // "Prüfen": marks every filled entry right or wrong and counts them.
    void check();
    // "Lösung zeigen": every entry that is not right shows the value, and the exercise ends.
    void showSolution();

    // ---- "Tipp" and what the explanations of a window ask

    // The button "Tipp": enabled while an exercise is pending.
    void setHintButton(QAbstractButton* hint);
    // The stages are counted over every window: this window's first stage is stage
    // `first` of `total`.
    void numberStages(int first, int total);
    // "Schritt 3 von 12" while an exercise is pending, else the empty text.
    [[nodiscard]] QString progress() const;

    // Where the learner works: a board's current cell, or a stand-in and the place
    // in its text (counted without white space) of the first character not yet right.
    struct Part {
        CellBoard* board = nullptr;
        int slot = -1;
        QWidget* text = nullptr; // the stand-in
        int position = -1;
    };
    // The part that had the focus last, or else the first; nothing without an exercise.
    [[nodiscard]] std::optional<Part> currentPart() const;
    // "Tipp" on an exercise cell: it shows its value, counted as shown, not as solved,
    // and the next cell that is not shown yet becomes current. False when it is shown.
    bool hint(CellBoard& board, int slot);
    // "Tipp" in a stand-in: its first character that is not right yet shows the
    // value; the field counts as shown when it is right. The character's index in
    // the stand-in's text, or -1 when every character is right.
    int hint(QWidget* standIn);
    // The result control a stand-in stands for, or nullptr.
    [[nodiscard]] QWidget* originalOf(const QWidget* standIn) const;
    // Whether a result control's character (counted without white space) is in view:
    // the control is no exercise, or its field is marked right or shown, or "Tipp"
    // has shown the character.
    [[nodiscard]] bool isRevealed(const QWidget* control, int position) const;
    // The learner's entry in a result control's stand-in, and its mark.
    [[nodiscard]] QString entryOf(const QWidget* control) const;
    [[nodiscard]] CellMark markOf(const QWidget* control) const;

signals:
    // An exercise began or ended, or a check, the solution or a hint marked its fields.
    void changed();

private:
    enum class State { None, Pending, Finished };
    enum class Role { Result, Input, Caption };

    struct Watched {
        QPointer<QWidget> control;
        Role role = Role::Result;
        QString name;
        bool written = false;      // during a stage
        QString before;            // the text before the stage
        QString truth;             // the text the stage left
        QPointer<QWidget> cover;   // the stand-in shown in the control's place
        QPointer<QWidget> standIn; // made for the first exercise, kept hidden between them
        bool covered = false;
        bool wasHidden = false;
        CellMark mark = CellMark::Open;
        int hintedUpTo = 0; // characters "Tipp" has shown, counted without white space
    };

    struct WatchedBoard {
        QPointer<CellBoard> board;
        std::vector<bool> kept;
        std::vector<bool> written; // during a stage
        int firstWrite = -1;       // when the stage first wrote a cell of it
    };

    struct Count {
        int right = 0;
        int wrong = 0;
        int open = 0;  // shown values count here too
        int shown = 0; // of them, those "Tipp" showed
        [[nodiscard]] int total() const { return right + wrong + open; }
        void add(CellMark mark) {
            ++(mark == CellMark::Right ? right : mark == CellMark::Wrong ? wrong : open);
            shown += mark == CellMark::Shown ? 1 : 0;
        }
    };

    // ExerciseHost
    void cellChanged(CellBoard& board, int slot) override;
    bool passEnd(CellBoard& board, bool forward) override;
    void submit(CellBoard& board) override;

    void watch(QWidget* control, Role role, const QString& name);
    void followWrites(std::size_t field);
    void fieldWritten(std::size_t field);
    WatchedBoard* watched(const CellBoard& board);

    void beginStage();
    void endStage();
    void startExercise();
    void coverResult(Watched& field);
    void holdInput(Watched& field);
    void cover(Watched& field, QWidget* standIn);
    void uncover(Watched& field);
    void markField(Watched& field, CellMark mark, int wrongAt = -1);
    void forEachCell(const std::function<void(CellBoard&, int)>& visit);
    void forEachResult(const std::function<void(Watched&)>& visit);
    void finish();
    void clear();
    void dropEmptyExercise();
    [[nodiscard]] bool hasParts() const;
    [[nodiscard]] int exerciseSize() const;
    void focusPart(std::size_t part, bool last);
    [[nodiscard]] bool moveToPart(const QObject* from, bool forward);
    void followMode();
    void showResult(const QString& text);
    void announceResult(const QString& text);
    void enableButtons();
    [[nodiscard]] const Watched* coveredField(const QWidget* control) const;
    void focusMoved(QWidget* now);

    bool eventFilter(QObject* watched, QEvent* event) override;

    Form& window_;
    Controls controls_;
    QAction* checkAction_ = nullptr; // checkKeys(): "Prüfen"
    QAction* solveAction_ = nullptr; // solutionKeys(): "Lösung zeigen"
    std::vector<WatchedBoard> boards_;
    std::vector<Watched> fields_;
    std::vector<QPointer<QWidget>> parts_; // boards and stand-ins in the order typing goes
    State state_ = State::None;
    bool recording_ = false;
    int writes_ = 0;
    std::vector<QPointer<QAbstractButton>> stages_;
    int firstStage_ = 1;
    int allStages_ = 0;
    int pendingStage_ = -1; // the stage whose exercise is pending, from 0
    QPointer<QAbstractButton> hint_;
    QPointer<QWidget> lastPart_; // the part that had the focus last
};

} // namespace ui
