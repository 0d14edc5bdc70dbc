// The demonstration: a stage shown value by value, for the front of the classroom.
// With "Vorführen" ticked (one setting for all windows, not kept; practice mode and
// it exclude each other) a stage button runs its stage as ever; then the values the
// stage wrote are concealed and appear one at a time in the order the engine
// computed them, each chosen in the explanation layer, so that its operands are
// framed and its derivation stands in the explanation line.
//
// The keys work as in a slide show: Space or → shows the next value, ← takes the last
// one back, Enter shows the rest, Esc ends with every value shown. While values
// remain to be shown, these keys go to the demonstration wherever the focus is in the
// window, and the stage buttons the stage enabled stay disabled; once every value is
// shown the demonstration ends, and the window is as the stage left it, the focus on
// the next stage. "Abspielen" plays on by itself at the speed chosen; any key pauses
// it, and so does the start of the next line of values, which the line then names.
// Any other command of the window (a button, a key typed into a text) first ends the
// demonstration with every value shown.
//
// The player knows no cipher and no stage: the window's source tells which values a
// stage wrote and where they show, and the cells and texts are concealed through the
// board's own cover (CellBoard::setConcealed) and the layer's text covers.
#pragma once

#include "platform/controls/controls.h"
#include "platform/controls/form.h"
#include "platform/explain/explain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

namespace ui {

// A value a stage wrote: where it shows. Its first cell, else its first place, is
// chosen when it appears.
struct ShownValue {
    std::vector<Place> places;
};

// A line of values that one rule computes, with its rule as the line names it
// ("Zeile C: …").
struct ShownLine {
    QString rule;
    std::vector<ShownValue> values;
};

class DemonstrationSource {
public:
    virtual ~DemonstrationSource() = default;
    // Whether the window demonstrates the stage of the button.
    [[nodiscard]] virtual bool demonstrates(const QAbstractButton* stage) const = 0;
    // The lines of values that the stage of a stage button wrote, as the window shows
    // them now, in the order the stage computed them; none for a button whose stage
    // the window does not demonstrate.
    virtual std::vector<ShownLine> linesOf(const QAbstractButton* stage) = 0;
};

class Demonstration : public QObject {
    Q_OBJECT

public:
    struct Controls {
        QCheckBox* mode;         // "Vorführen"
        QAbstractButton* play;   // "Abspielen", checkable
        QComboBox* speed;        // values per second
        QCheckBox* practiceMode; // "Übungsmodus: selbst rechnen"
        // Further controls of the demonstration that do not end it (the presentation
        // view's button).
        std::vector<QAbstractButton*> own;
    };

    // The playback speeds, slowest first: the time from one value to the next.
    static constexpr std::array<int, 6> StepMilliseconds{2000, 1000, 500, 333, 200, 100};
    static constexpr int DefaultSpeed = 1; // one value a second

    // Over the window's stage buttons and its explanation layer; create it once the
    // stages, practice mode and the explanations are attached.
    Demonstration(Form& window, ExplainLayer& layer, DemonstrationSource& source,
                  Controls controls);
    ~Demonstration() override;
    Demonstration(const Demonstration&) = delete;
    Demonstration& operator=(const Demonstration&) = delete;

    // The one setting of all windows.
    [[nodiscard]] static bool isOn();
    static void setOn(bool on);
    // The playback speed of all windows, an index of StepMilliseconds.
    [[nodiscard]] static int speed();
    static void setSpeed(int speed);

    // Whether values of a stage remain to be shown.
    [[nodiscard]] bool isRunning() const { return running_; }
    // Of the stage demonstrated last: how many values it has and how many are shown.
    [[nodiscard]] int total() const { return static_cast<int>(steps_.size()); }
    [[nodiscard]] int shown() const { return static_cast<int>(shown_); }
    // Its button's caption, without its access key.
    [[nodiscard]] QString stageName() const;
    [[nodiscard]] bool isPlaying() const { return timer_.isActive(); }

    // The keys' commands.
    void next();
    void back();
    void showRest();
    void end();
    void setPlaying(bool playing);

    // Another window (the presentation view) whose keys go to the demonstration as
    // the window's do; Esc there is that window's own.
    void takeKeysOf(QWidget* other) { other_ = other; }
    // What Space and Enter do in that window when no demonstration runs, as they do on
    // the window's focused stage button: that button (or else the first enabled stage
    // of the window that is demonstrated) is pressed. False when there is none.
    bool pressNextStage();

signals:
    // A value was shown or taken back, or a demonstration began or ended.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Step {
        std::size_t line;
        std::vector<Place> places;
    };
    // A text that shows values: its values' first characters, in the order shown.
    struct ConcealedText {
        QPointer<QWidget> control;
        std::vector<int> positions;
        std::size_t shown = 0;
        QString text; // as the stage left it
    };

    void followSetting();
    void stageBegins();
    void stageEnded(QAbstractButton* stage);
    [[nodiscard]] bool boardsChangedSinceStage() const;
    void begin(QAbstractButton* stage, std::vector<ShownLine> lines);
    void conceal(const Step& step, bool concealed);
    void applyText(ConcealedText& text);
    void present(std::size_t step);
    void endForCommand();
    void showAll();
    void finish(bool moveFocus = true);
    void abandon();
    void stopListening();
    void restoreButtons();
    void focusNextStage();
    void verify();
    void scheduleVerify();
    void tick();
    [[nodiscard]] bool takesKeysOf(const QWidget* widget) const;
    [[nodiscard]] bool keyPressed(QWidget* receiver, const QKeyEvent& key);
    [[nodiscard]] QString startNote() const;
    void showSpeed();

    Form& window_;
    ExplainLayer& layer_;
    DemonstrationSource& source_;
    Controls controls_;
    QPointer<QWidget> other_;

    // A stage about to run: what it may change.
    int boxesBefore_ = 0;
    std::vector<std::vector<std::string>> boardsBefore_;

    bool running_ = false;
    QPointer<QAbstractButton> stage_;
    std::vector<QString> rules_; // of the lines
    std::vector<Step> steps_;
    std::vector<ConcealedText> texts_;
    std::vector<std::pair<Place, std::string>> cellsShown_; // a cell and the text it must keep
    std::size_t shown_ = 0;
    std::size_t announced_ = 0; // the step whose line the playback named last
    std::vector<QPointer<QAbstractButton>> held_;
    std::vector<QMetaObject::Connection> watching_;
    bool verifyScheduled_ = false;
    QTimer timer_;
};

} // namespace ui
