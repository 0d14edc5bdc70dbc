/*
 * Uncovers, step by step, the values a stage has already written. A press of a stage button passes
 * through stageBegins and stageEnded to begin, which turns the source's lines into steps_ and
 * conceals their places; next, back and the timer's tick then move shown_, the number of steps
 * visible, until finish or abandon takes the listeners down. The mode and the speed are shared by
 * the instances listed in players(), so a change in one window reaches the others. While a
 * demonstration runs, an event filter on the application takes the keys, and queued checks compare
 * the places with the texts recorded at its start.
 */
#include "platform/explain/demonstration.h"

#include "platform/application/application.h"
#include "platform/application/texts.h"
#include "platform/explain/conceal.h"
#include "platform/practice/practice.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <limits>
#include <set>

namespace ui {

namespace {

// ---- The settings of all windows and the windows that follow them

std::vector<Demonstration*>& players() {
    // The pointers are plain ones: each instance enters itself in its constructor and leaves in
    // its destructor, so none outlives its object.
    static std::vector<Demonstration*> value;
    return value;
}

bool& modeOn() {
    static bool value = false;
    return value;
}

int& speedStep() {
    static int value = Demonstration::DefaultSpeed;
    return value;
}

// Whether a key types into the control: an editable text takes a character, an
// erasing key or an edit from the clipboard.
bool typesInto(const QWidget* control, const QKeyEvent& key) {
    const auto* edit = qobject_cast<const QLineEdit*>(control);
    const auto* memo = qobject_cast<const QPlainTextEdit*>(control);
    const bool editable = (edit != nullptr && !edit->isReadOnly()) ||
                          (memo != nullptr && !memo->isReadOnly()) ||
                          qobject_cast<const QAbstractSpinBox*>(control) != nullptr;
    if (!editable)
        return false;
    const QString typed = key.text();
    // The clipboard and undo keys are matched as key sequences because with Ctrl held the text is
    // empty or a control character, which isPrint refuses.
    return (!typed.isEmpty() && typed.front().isPrint()) || key.key() == Qt::Key_Backspace ||
           key.key() == Qt::Key_Delete || key.matches(QKeySequence::Paste) ||
           key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Undo) ||
           key.matches(QKeySequence::Redo);
}

// Slot i lands at index i, so two of these lists compare cell by cell.
std::vector<std::string> textsOf(const CellBoard& board) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(board.count()));
    for (int slot = 0; slot < board.count(); ++slot)
        texts.push_back(board.text(slot));
    return texts;
}

// Lies beyond any index in a text. -1 would not do as the mark for "nothing left to conceal",
// since concealText takes it for the whole text.
constexpr int NoPosition = std::numeric_limits<int>::max();

} // namespace

// ---------------------------------------------------------------- setting up

Demonstration::Demonstration(Form& window, ExplainLayer& layer, DemonstrationSource& source,
                             Controls controls)
    : QObject(&window)
    , window_(window)
    , layer_(layer)
    , source_(source)
    , controls_(std::move(controls)) {
    players().push_back(this);
    // Set before the connection below, so that taking over the current setting is not reported as
    // a toggle.
    controls_.mode->setChecked(isOn());
    connect(controls_.mode, &QCheckBox::toggled, this, [](bool on) { setOn(on); });
    // Only ticking practice mode acts here; unticking it leaves the demonstration's setting alone.
    connect(controls_.practiceMode, &QCheckBox::toggled, this, [](bool on) {
        if (on)
            setOn(false);
    });
    controls_.play->setCheckable(true);
    controls_.play->setEnabled(false);
    connect(controls_.play, &QAbstractButton::toggled, this, &Demonstration::setPlaying);
    connect(controls_.speed, &QComboBox::currentIndexChanged, this,
            [](int index) { setSpeed(index); });
    connect(&timer_, &QTimer::timeout, this, &Demonstration::tick);
    // Also gives the timer its interval, which it needs before playback first starts.
    showSpeed();

    for (const auto& stage : window.stageButtons()) {
        if (!stage)
            continue;
        // released comes right before clicked, so before the stage's handler.
        connect(stage, &QAbstractButton::released, this, &Demonstration::stageBegins);
        // Qt calls slots in the order they were connected. stageEnded therefore finds the values
        // written only if the stage's own handler was connected before this one.
        connect(stage, &QAbstractButton::clicked, this,
                [this, button = stage.data()] { stageEnded(button); });
    }
    // Any other command of the window ends a demonstration before it runs.
    std::vector<QAbstractButton*> own = controls_.own;
    own.push_back(controls_.mode);
    own.push_back(controls_.play);
    // Only buttons that exist by now are found. A stage button among them ends a running
    // demonstration on pressed, before its released takes the new snapshot and its clicked begins
    // the next one.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (std::find(own.begin(), own.end(), button) == own.end())
            connect(button, &QAbstractButton::pressed, this, &Demonstration::endForCommand);
    // This filter stays for good and serves the Hide event; the one on the application is there
    // only while a demonstration runs.
    window.installEventFilter(this);
}

Demonstration::~Demonstration() {
    auto& all = players();
    // Leaving the list comes first, so that setOn and setSpeed no longer reach this object and the
    // test below sees only the other windows.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (all.empty()) {
        modeOn() = false; // the next window set starts with it off
        speedStep() = DefaultSpeed;
    }
    if (running_)
        qApp->removeEventFilter(this);
}

// ---------------------------------------------------------------- the settings

bool Demonstration::isOn() {
    return modeOn();
}

void Demonstration::setOn(bool on) {
    if (modeOn() == on)
        return;
    // Stored before anyone is told, so a nested call with the same value meets the early return
    // above and the calls cannot go round in a circle.
    modeOn() = on;
    if (on)
        PracticeLayer::setOn(false);
    for (Demonstration* player : players())
        player->followSetting();
}

void Demonstration::followSetting() {
    {
        // Without the blocker the box would report the change as a toggle and call setOn again for
        // each window.
        const QSignalBlocker quiet(controls_.mode);
        controls_.mode->setChecked(isOn());
    }
    if (!isOn())
        endForCommand();
}

int Demonstration::speed() {
    return speedStep();
}

void Demonstration::setSpeed(int speed) {
    // An index outside the table is drawn to its nearest end: -1, which a combo box reports when
    // nothing is selected, becomes 0, and 9 becomes 5, the last of the six speeds.
    speedStep() = std::clamp(speed, 0, static_cast<int>(StepMilliseconds.size()) - 1);
    for (Demonstration* player : players())
        player->showSpeed();
}

void Demonstration::showSpeed() {
    const QSignalBlocker quiet(controls_.speed);
    controls_.speed->setCurrentIndex(speed());
    // Changing the interval of an active timer restarts its wait, so a new speed takes effect in
    // the middle of playback.
    timer_.setInterval(StepMilliseconds[static_cast<std::size_t>(speed())]);
}

QString Demonstration::stageName() const {
    // Empty before the first demonstration and once the button has been destroyed.
    return stage_ ? stage_->text().remove(QLatin1Char('&')) : QString();
}

// ---------------------------------------------------------------- a stage

// What the stage may change: a refused stage shows a message and changes no cell.
void Demonstration::stageBegins() {
    if (!isOn())
        return;
    boxesBefore_ = MessageBoxCount();
    boardsBefore_.clear();
    // A board that is gone gets an empty entry, which keeps the indexes in step with the layer's
    // list for the comparison later.
    for (const auto& board : layer_.boards())
        boardsBefore_.push_back(board ? textsOf(*board) : std::vector<std::string>{});
}

// A different number of boards counts as a change; a board that has been destroyed since is passed
// over.
bool Demonstration::boardsChangedSinceStage() const {
    const auto& boards = layer_.boards();
    if (boards.size() != boardsBefore_.size())
        return true;
    for (std::size_t i = 0; i < boards.size(); ++i)
        if (boards[i] && textsOf(*boards[i]) != boardsBefore_[i])
            return true;
    return false;
}

void Demonstration::stageEnded(QAbstractButton* stage) {
    if (!isOn() || running_)
        return;
    if (PracticeLayer::isOn()) { // switched on from elsewhere: practice mode goes first
        setOn(false);
        return;
    }
    // It takes both signs to call a stage refused. A message with a changed cell is still
    // demonstrated, and so is a run without a message that wrote the same values again.
    const bool refused = MessageBoxCount() != boxesBefore_ && !boardsChangedSinceStage();
    boardsBefore_.clear();
    if (!refused && source_.demonstrates(stage))
        begin(stage, source_.linesOf(stage));
}

// Every value the stage wrote is concealed, each cell once, and the stages after it
// wait until it is shown.
void Demonstration::begin(QAbstractButton* stage, std::vector<ShownLine> lines) {
    // The last demonstration's data stay until here, because total, shown and stageName still
    // report on it after its end.
    steps_.clear();
    rules_.clear();
    texts_.clear();
    cellsShown_.clear();
    shown_ = 0;
    announced_ = 0;
    for (ShownLine& line : lines) {
        rules_.push_back(std::move(line.rule));
        for (const ShownValue& value : line.values) {
            // The rule was pushed just above, so size minus one is its index. tick compares these
            // indexes to find where a line starts.
            Step step{rules_.size() - 1, {}};
            for (const Place& place : value.places) {
                if (place.isCell()) {
                    if (place.board->isConcealed(place.slot))
                        continue; // a value shown in two places of one board
                    place.board->setConcealed(place.slot, true);
                    // The text is recorded with its place so that verify can tell later whether
                    // someone else has written the cell.
                    cellsShown_.emplace_back(place, place.board->text(place.slot));
                } else if (place.text != nullptr) {
                    // Each control has one entry however many values it shows, and its positions
                    // stand in the order of the steps.
                    auto text = std::find_if(texts_.begin(), texts_.end(), [&](const auto& t) {
                        return t.control == place.text;
                    });
                    if (text == texts_.end())
                        text = texts_.insert(texts_.end(),
                                             {place.text, {}, 0, shownTextOf(place.text)});
                    text->positions.push_back(place.position);
                } else {
                    continue;
                }
                step.places.push_back(place);
            }
            // A value whose places were all skipped makes no step, so a key press never uncovers
            // nothing and total does not count it.
            if (!step.places.empty())
                steps_.push_back(std::move(step));
        }
    }
    // No place has been concealed and no focus, button or listener touched by now, so the window
    // stays as the stage left it.
    if (steps_.empty())
        return;
    for (ConcealedText& text : texts_)
        applyText(text);
    // Set before the signals are connected, as scheduleVerify ignores a change while this is
    // false.
    running_ = true;
    stage_ = stage;

    // The focus leaves the stage buttons before they are held back, for the board of
    // the first value (a zoomed window keeps it in view).
    const auto firstCell = std::find_if(steps_.front().places.begin(), steps_.front().places.end(),
                                        [](const Place& place) { return place.isCell(); });
    if (firstCell != steps_.front().places.end())
        firstCell->board->setFocus(Qt::OtherFocusReason);
    else
        window_.setFocus(Qt::OtherFocusReason);
    // Only buttons that are enabled now are held. One the stage left disabled is not in held_, so
    // restoreButtons cannot enable it by mistake.
    for (const auto& button : window_.stageButtons())
        if (button && button != stage && button->isEnabled()) {
            held_.emplace_back(button);
            button->setEnabled(false);
        }
    controls_.play->setEnabled(true);

    // On the application the filter sees a key before whichever control has the focus, and also
    // the keys of the other window given to takeKeysOf.
    qApp->installEventFilter(this);
    // The set gives one connection for each board, where cellsShown_ may name the same board many
    // times.
    std::set<CellBoard*> boards;
    for (const auto& [place, text] : cellsShown_)
        boards.insert(place.board);
    for (CellBoard* board : boards)
        watching_.push_back(
            connect(board, &CellBoard::cellsWritten, this, &Demonstration::scheduleVerify));
    for (const ConcealedText& text : texts_) {
        QWidget* control = text.control;
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            watching_.push_back(
                connect(memo, &QPlainTextEdit::textChanged, this, &Demonstration::scheduleVerify));
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            watching_.push_back(
                connect(edit, &QLineEdit::textChanged, this, &Demonstration::scheduleVerify));
        else if (auto* label = qobject_cast<Label*>(control))
            watching_.push_back(
                connect(label, &Label::written, this, &Demonstration::scheduleVerify));
    }
    // The choice goes first, because the layer shows a note only while no place is chosen.
    layer_.clear();
    layer_.setNote(startNote());
    emit changed();
}

QString Demonstration::startNote() const {
    return ui::trn("Vorführung: %1 Wert, zuerst %2. Leertaste oder → zeigt den nächsten Wert, ← "
                   "nimmt ihn zurück, Eingabe zeigt alle, Esc beendet.",
                   "Vorführung: %1 Werte, zuerst %2. Leertaste oder → zeigt den nächsten Wert, "
                   "← nimmt ihn zurück, Eingabe zeigt alle, Esc beendet.",
                   steps_.size())
        .arg(steps_.size())
        .arg(rules_.front());
}

// Calls must pair up and run in order: steps are uncovered from the front and concealed again from
// the back. A text's count then stays between 0 and the number of its positions.
void Demonstration::conceal(const Step& step, bool concealed) {
    for (const Place& place : step.places) {
        if (place.isCell()) {
            place.board->setConcealed(place.slot, concealed);
            continue;
        }
        for (ConcealedText& text : texts_)
            if (text.control == place.text) {
                // Counted for each place, so a step with two places in one text moves it by two
                // positions.
                text.shown += concealed ? -1 : 1;
                applyText(text);
            }
    }
}

// A text shows its values up to the first one not shown yet.
void Demonstration::applyText(ConcealedText& text) {
    if (!text.control)
        return;
    // With positions 4, 5 and 9 and one value shown, the text is concealed from 5 on; with all
    // three shown, NoPosition reveals it whole.
    const int from = text.shown < text.positions.size() ? text.positions[text.shown] : NoPosition;
    if (from == NoPosition)
        revealText(text.control);
    else
        concealText(text.control, from);
}

// The value just shown is chosen: its derivation, its operands framed, its cell in view.
void Demonstration::present(std::size_t step) {
    // begin keeps no step without a place, so front() below has something to return.
    const std::vector<Place>& places = steps_[step].places;
    const auto cell = std::find_if(places.begin(), places.end(),
                                   [](const Place& place) { return place.isCell(); });
    const Place& chosen = cell != places.end() ? *cell : places.front();
    layer_.choose(chosen);
    if (chosen.isCell())
        window_.showInView(chosen.board);
    // A memo scrolls to the character shown, unless the learner works in it.
    for (const Place& place : places)
        if (auto* memo = qobject_cast<QPlainTextEdit*>(place.text);
            memo != nullptr && !memo->hasFocus() && place.position >= 0) {
            QTextCursor caret(memo->document());
            // characterCount includes the final paragraph separator, so the last valid caret
            // position is one less: a memo of 5 characters counts 6 and the caret stops at 5, an
            // empty one counts 1 and it stops at 0.
            caret.setPosition(std::min(place.position, memo->document()->characterCount() - 1));
            // Moving the caret does not replace the place just chosen, since the explanation layer
            // follows only the caret of a text that has the focus.
            memo->setTextCursor(caret);
            memo->ensureCursorVisible();
        }
}

// ---------------------------------------------------------------- the keys' commands

void Demonstration::next() {
    if (!running_)
        return;
    // While running, shown_ is below the number of steps and so is the index of the next one. With
    // 3 steps the third call uncovers step 2, raises shown_ to 3 and finishes.
    conceal(steps_[shown_], false);
    ++shown_;
    present(shown_ - 1);
    if (shown_ == steps_.size())
        finish();
    else
        emit changed();
}

void Demonstration::back() {
    if (!running_ || shown_ == 0)
        return;
    // Lowered first, since shown_ then is the index of the step to conceal again.
    --shown_;
    conceal(steps_[shown_], true);
    // The step named last must not lie ahead of the values shown.
    announced_ = std::min(announced_, shown_);
    if (shown_ > 0) {
        // The value before the one taken back becomes the chosen one again; with none left, the
        // window returns to how begin set it up.
        present(shown_ - 1);
    } else {
        layer_.clear();
        layer_.setNote(startNote());
    }
    emit changed();
}

void Demonstration::showRest() {
    if (!running_)
        return;
    showAll();
    // Only the last value is chosen, not each one on the way. There is one, as a demonstration
    // runs only with at least one step.
    present(shown_ - 1);
    finish();
}

void Demonstration::end() {
    if (!running_)
        return;
    showAll();
    // With neither a choice nor, after finish, a note, the line goes back to the source's idle
    // text.
    layer_.clear();
    finish();
}

// Another command of the window: it finds every value shown, and the focus where it is.
void Demonstration::endForCommand() {
    if (!running_)
        return;
    showAll();
    finish(false);
}

void Demonstration::showAll() {
    // running_ stays true here, so the caller must go on to finish; next would otherwise read past
    // the last step.
    for (; shown_ < steps_.size(); ++shown_)
        conceal(steps_[shown_], false);
}

// Every value is shown: the window is as the stage left it, the focus, where it was
// held back, on the next stage.
void Demonstration::finish(bool moveFocus) {
    stopListening();
    // Enabled before the focus moves, as a disabled button cannot take it.
    restoreButtons();
    layer_.setNote({});
    if (moveFocus)
        window_.focusAfterStageOf(stage_);
    emit changed();
}

// The values changed under the demonstration (the window started afresh): what was
// concealed shows, and the buttons stay as the change left them.
void Demonstration::abandon() {
    // Goes through the recorded cells rather than the steps, so it needs no account of which of
    // them were already uncovered.
    for (const auto& [place, text] : cellsShown_)
        if (place.board)
            place.board->setConcealed(place.slot, false);
    for (ConcealedText& text : texts_)
        if (text.control)
            revealText(text.control);
    // Makes shown equal total, as after an ordinary end.
    shown_ = steps_.size();
    // Forgotten without being enabled, so that no later restoreButtons touches them.
    held_.clear();
    stopListening();
    layer_.setNote({});
    emit changed();
}

void Demonstration::stopListening() {
    // Cleared before playback stops, because setPlaying may emit changed and its receivers should
    // then find the demonstration over.
    running_ = false;
    setPlaying(false);
    controls_.play->setEnabled(false);
    qApp->removeEventFilter(this);
    for (const auto& connection : watching_)
        disconnect(connection);
    watching_.clear();
}

void Demonstration::restoreButtons() {
    for (const auto& button : held_)
        if (button)
            button->setEnabled(true);
    held_.clear();
}

bool Demonstration::pressNextStage() {
    auto* focused = qobject_cast<QAbstractButton*>(window_.focusWidget());
    const auto& stages = window_.stageButtons();
    if (running_ || focused == nullptr || !focused->isEnabled() ||
        std::find(stages.begin(), stages.end(), focused) == stages.end() ||
        !source_.demonstrates(focused))
        return false;
    // click() emits pressed, released and clicked before it returns, so the whole path from
    // stageBegins to stageEnded has run by then and a new demonstration may be under way.
    focused->click();
    return true;
}

// ---------------------------------------------------------------- changes from elsewhere

void Demonstration::scheduleVerify() {
    if (verifyScheduled_ || !running_)
        return;
    // A stage or a reset may write many cells and texts; the flag folds their signals into one
    // check, and the queue lets the writing finish before anything is compared.
    verifyScheduled_ = true;
    QMetaObject::invokeMethod(this, &Demonstration::verify, Qt::QueuedConnection);
}

// Every concealed place still holds what the stage wrote, or the demonstration is over.
void Demonstration::verify() {
    verifyScheduled_ = false;
    // The demonstration may have ended while the call was waiting.
    if (!running_)
        return;
    const bool cellsKept =
        std::all_of(cellsShown_.begin(), cellsShown_.end(), [](const auto& shown) {
            const auto& [place, text] = shown;
            // A cell that is no longer visible counts as changed even if its text is the same.
            return place.board && place.board->isCellVisible(place.slot) &&
                   place.board->text(place.slot) == text;
        });
    const bool textsKept = std::all_of(texts_.begin(), texts_.end(), [](const ConcealedText& text) {
        return text.control && shownTextOf(text.control) == text.text;
    });
    if (!cellsKept || !textsKept)
        abandon();
}

// ---------------------------------------------------------------- playback

void Demonstration::setPlaying(bool playing) {
    // Playback is refused when no demonstration runs; the button, perhaps just pressed, is then
    // set back below.
    playing = playing && running_;
    {
        const QSignalBlocker quiet(controls_.play);
        controls_.play->setChecked(playing);
    }
    // Calls that change nothing end here, so changed is emitted only when playback really starts
    // or stops.
    if (playing == timer_.isActive())
        return;
    if (!playing) {
        timer_.stop();
        emit changed();
        return;
    }
    announced_ = shown_; // the teacher goes on past the line named
    timer_.start();
    // The first value appears at once rather than after an interval. This comes last because tick
    // may itself end the playback.
    tick();
}

// The next value, or a pause before the next line, which the line then names.
void Demonstration::tick() {
    if (!running_) {
        setPlaying(false);
        return;
    }
    const bool lineStarts = shown_ > 0 && steps_[shown_].line != steps_[shown_ - 1].line;
    if (lineStarts && announced_ != shown_) {
        announced_ = shown_;
        setPlaying(false);
        layer_.clear();
        layer_.setNote(ui::tr("Pause – als Nächstes %1. Weiter mit „Abspielen“ oder der Leertaste.")
                           .arg(rules_[steps_[shown_].line]));
        emit changed();
        return;
    }
    // If this was the last value, finish also stops the timer.
    next();
}

// ---------------------------------------------------------------- the keys

bool Demonstration::takesKeysOf(const QWidget* widget) const {
    // window() gives the top-level widget, so a dialog opened over the window is a window of its
    // own and keeps its keys.
    const QWidget* window = widget->window();
    return window == &window_ || (other_ && window == other_);
}

bool Demonstration::eventFilter(QObject* watched, QEvent* event) {
    // Tested before running_ and never swallowed: the window hides as usual, with every value
    // shown.
    if (watched == &window_ && event->type() == QEvent::Hide) {
        endForCommand();
        return false;
    }
    // Qt sends ShortcutOverride ahead of the key press, so playback pauses even for a key that
    // then triggers a shortcut.
    if (!running_ ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return false;
    // Qt hands a key to the QWindow before the widget. That object is no QWidget and drops out
    // here, so one press does not count twice.
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (receiver == nullptr || !takesKeysOf(receiver))
        return false;
    setPlaying(false); // any key pauses
    // Only the key press carries out a command; acting on the override as well would show two
    // values for one press.
    return event->type() == QEvent::KeyPress &&
           keyPressed(receiver, *static_cast<QKeyEvent*>(event));
}

// The five keys go to the demonstration and reach no control; a key that types into a
// text ends it first.
bool Demonstration::keyPressed(QWidget* receiver, const QKeyEvent& key) {
    // The keypad's own modifier is ignored so that its Enter works too. With Shift, Ctrl or Alt
    // held the keys keep their usual meaning, as in selecting with Shift and an arrow.
    if ((key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (key.key()) {
        case Qt::Key_Space:
        case Qt::Key_Right:
            next();
            return true;
        case Qt::Key_Left:
            back();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            showRest();
            return true;
        case Qt::Key_Escape:
            if (receiver->window() != &window_)
                return false; // the presentation view's own: it leaves the view
            end();
            return true;
        default:
            break;
        }
    }
    // Ended before the key is passed on, so the text already shows every value when the character
    // arrives.
    if (typesInto(receiver, key))
        end();
    return false;
}

} // namespace ui
