#include "platform/practice/practice.h"

#include "platform/application/texts.h"
#include "platform/boards/cellboard_accessible.h"
#include "platform/controls/controls_accessible.h"
#include "platform/controls/form.h"
#include "platform/look/contrast.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>
#include <functional>
#include <map>

namespace ui {

namespace {

// ---- The one setting and the windows that follow it

std::vector<PracticeLayer*>& layers() {
    static std::vector<PracticeLayer*> value;
    return value;
}

bool& modeOn() {
    static bool value = false;
    return value;
}

// ---- Texts as the check compares them

QString textOf(const QWidget* control) {
    return shownTextOf(control);
}

// The text without its white space, small letters as capitals.
QString compared(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace())
            kept += c.toUpper();
    return kept;
}

// A value the learner can type: not empty, and only what the cells take.
bool isExerciseValue(const QString& text) {
    const QString value = compared(text);
    return !value.isEmpty() && std::all_of(value.begin(), value.end(), isCellCharacter);
}

bool isExerciseValue(const std::string& text) {
    return isExerciseValue(QString::fromLatin1(text));
}

// Where `entry` first differs from `truth`, both as compared, counted from 1; 0 when
// the entry is the truth or the beginning of it.
qsizetype firstWrongCharacter(const QString& entry, const QString& truth) {
    const auto [inEntry, inTruth] =
        std::mismatch(entry.begin(), entry.end(), truth.begin(), truth.end());
    if (inEntry == entry.end())
        return 0;
    return inEntry - entry.begin() + 1;
}

// The index in `text` of its `n`-th character that is no white space (from 1).
qsizetype indexOfCompared(const QString& text, qsizetype n) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!text[i].isSpace() && --n == 0)
            return i;
    return text.size();
}

unsigned long plural(int count) {
    return static_cast<unsigned long>(std::max(count, 0));
}

void setStandInText(QWidget* standIn, const QString& text) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(standIn))
        memo->setPlainText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(standIn))
        edit->setText(text);
}

void setReadOnly(QWidget* standIn, bool readOnly) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(standIn))
        memo->setReadOnly(readOnly);
    else if (auto* edit = qobject_cast<QLineEdit*>(standIn))
        edit->setReadOnly(readOnly);
}

// The palette of a stand-in memo's scroll bars, made once: the style keeps what it
// paints of a scroll bar in Qt's pixmap cache under the palette's key, and Qt gives a
// palette a new key whenever a widget inherits it anew. With every role its own, the
// scroll bars keep their palette, and its key, while the memo's colours change with
// each mark.
const QPalette& scrollBarPalette(const QPlainTextEdit& memo) {
    static std::map<qint64, QPalette> made; // by the key of the control's scroll bar palette
    const QPalette& original = memo.verticalScrollBar()->palette();
    auto found = made.find(original.cacheKey());
    if (found == made.end()) {
        QPalette own = original;
        own.setResolveMask(~QPalette::ResolveMask{});
        found = made.emplace(original.cacheKey(), own).first;
    }
    return found->second;
}

// A stand-in for the control: a memo for a memo, a one-line edit for an edit or a
// label. It is made for the control's first exercise and kept, hidden, for the
// next ones, so that exercise after exercise adds no widget and nothing that Qt
// keeps for a new widget.
QWidget* makeStandIn(QWidget* control, const QString& name) {
    QWidget* parent = control->parentWidget();
    QWidget* standIn = nullptr;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        auto* copy = new Memo(parent, name, control->geometry());
        copy->setVerticalScrollBarPolicy(memo->verticalScrollBarPolicy());
        copy->setFrameShape(memo->frameShape());
        for (QScrollBar* bar : {copy->verticalScrollBar(), copy->horizontalScrollBar()})
            bar->setPalette(scrollBarPalette(*memo));
        standIn = copy;
    } else {
        auto* edit = new Edit(parent, name, control->geometry());
        edit->setFrame(qobject_cast<QLabel*>(control) == nullptr);
        standIn = edit;
    }
    standIn->hide();
    QWidget::setTabOrder(control, standIn);
    return standIn;
}

// The stand-in in the control's place, with its font. A label's stand-in is as wide
// as its value and a little more, since a label is only as wide as what it shows.
void placeStandIn(QWidget* standIn, QWidget* control, const QString& truth) {
    QRect geometry = control->geometry();
    if (qobject_cast<QLabel*>(control)) {
        const QFontMetrics metrics(control->font());
        const int characters = static_cast<int>(compared(truth).size()) + 1;
        geometry.setWidth(
            std::max(geometry.width(), metrics.horizontalAdvance(QString(characters, u'0')) + 6));
        geometry.setHeight(std::max(geometry.height(), metrics.height() + 2));
    }
    standIn->setGeometry(geometry);
    standIn->setFont(control->font());
    if (Form* form = formOf(control))
        form->adoptInPlaceOf(standIn, control);
}

// A key of the whole window that presses the button, whatever control has the focus.
QAction* windowKey(Form& window, const char* name, const QList<QKeySequence>& keys,
                   QAbstractButton* button) {
    auto* action = new QAction(&window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, button, [button] {
        if (button->isEnabled())
            button->click();
    });
    return action;
}

} // namespace

QList<QKeySequence> checkKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)};
}

QList<QKeySequence> solutionKeys() {
    return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Enter)};
}

// ---------------------------------------------------------------- setting up

PracticeLayer::PracticeLayer(Form& window, const Controls& controls)
    : QObject(&window)
    , window_(window)
    , controls_(controls) {
    layers().push_back(this);
    for (CellBoard* board : window.findChildren<CellBoard*>()) {
        board->setExerciseHost(this);
        boards_.push_back({board, std::vector<bool>(static_cast<std::size_t>(board->count())), {}});
    }
    controls_.mode->setChecked(isOn());
    connect(controls_.mode, &QCheckBox::toggled, this, [](bool on) { setOn(on); });
    connect(controls_.check, &QAbstractButton::clicked, this, &PracticeLayer::check);
    connect(controls_.solve, &QAbstractButton::clicked, this, &PracticeLayer::showSolution);
    checkAction_ = windowKey(window, "CheckAction", checkKeys(), controls_.check);
    solveAction_ = windowKey(window, "SolveAction", solutionKeys(), controls_.solve);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusMoved(now); });
    enableButtons();
}

PracticeLayer::~PracticeLayer() {
    auto& all = layers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (all.empty())
        modeOn() = false; // the next window set starts with the mode off
    for (const WatchedBoard& watched : boards_)
        if (watched.board)
            watched.board->setExerciseHost(nullptr);
}

void PracticeLayer::addStages(std::initializer_list<QAbstractButton*> stages) {
    for (QAbstractButton* stage : stages) {
        // released comes right before clicked, so before the stage's handler.
        const auto number = static_cast<int>(stages_.size());
        connect(stage, &QAbstractButton::released, this, [this, number] {
            beginStage();
            pendingStage_ = number;
        });
        connect(stage, &QAbstractButton::clicked, this, &PracticeLayer::endStage);
        stages_.emplace_back(stage);
    }
}

void PracticeLayer::addResults(std::initializer_list<Field> results) {
    for (const Field& field : results) {
        const QString name = field.name ? ui::tr(field.name) : QString();
        watch(field.control, Role::Result,
              field.control->accessibleName().isEmpty() ? name : field.control->accessibleName());
    }
}

void PracticeLayer::holdInputs(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls)
        watch(control, Role::Input, {});
}

void PracticeLayer::concealCaptions(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls)
        watch(control, Role::Caption, {});
}

void PracticeLayer::keepCells(CellBoard* board, int first, int count) {
    WatchedBoard* target = watched(*board);
    const int end = count < 0 ? board->count() : std::min(board->count(), first + count);
    for (int slot = first; slot < end; ++slot)
        target->kept[static_cast<std::size_t>(slot)] = true;
}

void PracticeLayer::keepColours(CellBoard* board) {
    board->setExerciseLook(ExerciseLook::Framed);
}

void PracticeLayer::watch(QWidget* control, Role role, const QString& name) {
    Watched field;
    field.control = control;
    field.role = role;
    field.name = name;
    fields_.push_back(std::move(field));
    followWrites(fields_.size() - 1);
}

// Every write of the program into the control: Qt's change signals, and the
// platform's own for a text set again unchanged.
void PracticeLayer::followWrites(std::size_t field) {
    QWidget* control = fields_[field].control;
    const auto written = [this, field] { fieldWritten(field); };
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        connect(memo, &QPlainTextEdit::textChanged, this, written);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textChanged, this, written);
    if (auto* edit = qobject_cast<Edit*>(control))
        connect(edit, &Edit::written, this, written);
    if (auto* label = qobject_cast<Label*>(control))
        connect(label, &Label::written, this, written);
}

PracticeLayer::WatchedBoard* PracticeLayer::watched(const CellBoard& board) {
    for (WatchedBoard& candidate : boards_)
        if (candidate.board == &board)
            return &candidate;
    return nullptr;
}

QWidget* PracticeLayer::standIn(const QWidget* control) const {
    for (const Watched& field : fields_)
        if (field.control == control && field.covered)
            return field.cover;
    return nullptr;
}

// ---------------------------------------------------------------- the setting

bool PracticeLayer::isOn() {
    return modeOn();
}

void PracticeLayer::setOn(bool on) {
    if (modeOn() == on)
        return;
    modeOn() = on;
    for (PracticeLayer* layer : layers())
        layer->followMode();
}

// Switched on, nothing already shown changes; switched off, every exercise shows
// its values at once.
void PracticeLayer::followMode() {
    {
        const QSignalBlocker quiet(controls_.mode);
        controls_.mode->setChecked(isOn());
    }
    if (!isOn()) {
        recording_ = false;
        clear();
        showResult({});
    }
    enableButtons();
}

// ---------------------------------------------------------------- a stage

void PracticeLayer::beginStage() {
    if (!isOn())
        return;
    clear();
    recording_ = true;
    writes_ = 0;
    for (WatchedBoard& watched : boards_) {
        watched.written.assign(watched.kept.size(), false);
        watched.firstWrite = -1;
    }
    for (Watched& field : fields_) {
        field.written = false;
        field.before = textOf(field.control);
    }
}

void PracticeLayer::cellChanged(CellBoard& board, int slot) {
    if (recording_) {
        WatchedBoard* target = watched(board);
        if (target == nullptr)
            return;
        if (target->firstWrite < 0)
            target->firstWrite = writes_++;
        target->written[static_cast<std::size_t>(slot)] = true;
        return;
    }
    // Written outside a stage (a reset, a new message): the cell is no exercise any more.
    if (board.isExercise(slot)) {
        board.dropExerciseCell(slot);
        dropEmptyExercise();
    }
}

void PracticeLayer::fieldWritten(std::size_t index) {
    Watched& field = fields_[index];
    if (recording_) {
        field.written = true;
        return;
    }
    // A text that stays the same but for its white space (the five-group view) keeps
    // its exercise; any other text the program sets ends it for the control.
    if (!field.covered || field.role == Role::Caption)
        return;
    if (compared(textOf(field.control)) == compared(field.truth))
        return;
    uncover(field);
    dropEmptyExercise();
}

void PracticeLayer::endStage() {
    if (!recording_)
        return;
    recording_ = false;
    startExercise();
    enableButtons();
}

// The exercise: the cells the stage wrote, board by board in the order it reached
// them, then the result controls it wrote, in the order they were named.
void PracticeLayer::startExercise() {
    parts_.clear();
    std::vector<WatchedBoard*> written;
    for (WatchedBoard& watched : boards_)
        if (watched.board && watched.firstWrite >= 0)
            written.push_back(&watched);
    std::sort(written.begin(), written.end(), [](const WatchedBoard* a, const WatchedBoard* b) {
        return a->firstWrite < b->firstWrite;
    });
    for (WatchedBoard* watched : written) {
        CellBoard& board = *watched->board;
        std::vector<int> chosen;
        for (int slot = 0; slot < board.count(); ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            if (watched->written[i] && !watched->kept[i] && board.isCellVisible(slot) &&
                isExerciseValue(board.text(slot)))
                chosen.push_back(slot);
        }
        if (chosen.empty())
            continue;
        board.startExercise(chosen);
        parts_.emplace_back(&board);
    }
    for (Watched& field : fields_)
        if (field.role == Role::Result && field.written && field.control &&
            isExerciseValue(textOf(field.control)))
            coverResult(field);
    if (parts_.empty()) {
        state_ = State::None;
        showResult({});
        emit changed();
        return;
    }
    for (Watched& field : fields_) {
        if (!field.written || !field.control)
            continue;
        if (field.role == Role::Input)
            holdInput(field);
        else if (field.role == Role::Caption)
            cover(field, nullptr);
    }
    state_ = State::Pending;
    showResult(ui::trn("Übung: %1 Feld ausfüllen, dann „Prüfen“.",
                       "Übung: %1 Felder ausfüllen, dann „Prüfen“.", plural(exerciseSize()))
                   .arg(exerciseSize()));
    focusPart(0, false);
    emit changed();
}

void PracticeLayer::coverResult(Watched& field) {
    QWidget* control = field.control;
    field.truth = textOf(control);
    if (!field.standIn) {
        QWidget* standIn = makeStandIn(control, control->objectName() + QStringLiteral("Exercise"));
        standIn->installEventFilter(this);
        // An edit after a check takes the mark back; the state follows every edit.
        const auto edited = [this, standIn] {
            for (Watched& watched : fields_)
                if (watched.cover == standIn && state_ == State::Pending)
                    markField(watched, CellMark::Open);
        };
        if (auto* memo = qobject_cast<QPlainTextEdit*>(standIn))
            connect(memo, &QPlainTextEdit::textChanged, this, edited);
        else if (auto* edit = qobject_cast<QLineEdit*>(standIn))
            connect(edit, &QLineEdit::textEdited, this, edited);
        field.standIn = standIn;
    }
    QWidget* standIn = field.standIn;
    placeStandIn(standIn, control, field.truth);
    setStandInText(standIn, {});
    setReadOnly(standIn, false);
    standIn->setAccessibleName(field.name);
    cover(field, standIn);
    markField(field, CellMark::Open);
    parts_.emplace_back(standIn);
}

// The input keeps its look and what it showed before the stage, read-only.
void PracticeLayer::holdInput(Watched& field) {
    QWidget* control = field.control;
    field.truth = textOf(control);
    if (!field.standIn)
        field.standIn = makeStandIn(control, control->objectName() + QStringLiteral("Before"));
    QWidget* standIn = field.standIn;
    placeStandIn(standIn, control, field.before);
    standIn->setPalette(ownPalette(control));
    standIn->setAccessibleName(control->accessibleName());
    setStandInText(standIn, field.before);
    setReadOnly(standIn, true);
    cover(field, standIn);
}

// The control gives way to its stand-in, or (a caption) hides, until uncover().
void PracticeLayer::cover(Watched& field, QWidget* standIn) {
    field.cover = standIn;
    field.covered = true;
    field.wasHidden = field.control->isHidden();
    field.control->hide();
    accessibility::conceal(field.control, true);
    if (standIn != nullptr)
        standIn->show();
}

void PracticeLayer::uncover(Watched& field) {
    if (!field.covered)
        return;
    field.covered = false;
    if (field.control) {
        accessibility::conceal(field.control, false);
        field.control->setHidden(field.wasHidden);
    }
    if (QWidget* standIn = field.cover) {
        parts_.erase(std::remove(parts_.begin(), parts_.end(), standIn), parts_.end());
        standIn->hide(); // kept for the control's next exercise
    }
    field.cover = nullptr;
}

// A field's look after a check, and its first wrong character marked.
void PracticeLayer::markField(Watched& field, CellMark mark, int wrongAt) {
    QWidget* standIn = field.cover;
    if (standIn == nullptr)
        return;
    field.mark = mark;
    const MarkColours look = markColours(mark);
    QPalette colours = standIn->palette();
    colours.setColor(QPalette::Base, look.background);
    colours.setColor(QPalette::Text, look.text);
    standIn->setPalette(colours);
    const QString entry = textOf(standIn);
    standIn->setAccessibleDescription(
        wrongAt > 0 && mark == CellMark::Wrong
            ? QString::fromUtf8(i18n::tr("falsch, ab Zeichen %1")).arg(wrongAt)
            : markDescription(mark, compared(entry).isEmpty()));
    if (auto* memo = qobject_cast<QPlainTextEdit*>(standIn)) {
        QList<QTextEdit::ExtraSelection> marks;
        if (wrongAt > 0) {
            QTextEdit::ExtraSelection wrong;
            wrong.cursor = QTextCursor(memo->document());
            wrong.cursor.setPosition(static_cast<int>(indexOfCompared(entry, wrongAt)));
            wrong.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            wrong.format.setBackground(QColor(clRed));
            wrong.format.setForeground(QColor(clWhite));
            marks << wrong;
        }
        memo->setExtraSelections(marks);
    } else if (auto* edit = qobject_cast<QLineEdit*>(standIn); edit && wrongAt > 0) {
        edit->setSelection(static_cast<int>(indexOfCompared(entry, wrongAt)), 1);
    }
}

// ---------------------------------------------------------------- checking

// Every exercise cell, board by board, and every result the learner types.
void PracticeLayer::forEachCell(const std::function<void(CellBoard&, int)>& visit) {
    for (const auto& part : parts_)
        if (auto* board = qobject_cast<CellBoard*>(part.data()))
            for (const int slot : board->exerciseCells())
                visit(*board, slot);
}

void PracticeLayer::forEachResult(const std::function<void(Watched&)>& visit) {
    for (Watched& field : fields_)
        if (field.role == Role::Result && field.covered)
            visit(field);
}

void PracticeLayer::check() {
    if (state_ != State::Pending)
        return;
    Count count;
    forEachCell([&count](CellBoard& board, int slot) {
        const std::string& entry = board.entry(slot);
        const CellMark mark = board.isHinted(slot)        ? CellMark::Shown
                              : entry.empty()             ? CellMark::Open
                              : entry == board.text(slot) ? CellMark::Right
                                                          : CellMark::Wrong;
        board.setMark(slot, mark);
        count.add(mark);
    });
    QString wrongName;
    qsizetype wrongAt = 0;
    forEachResult([&](Watched& field) {
        const QString entry = compared(textOf(field.cover));
        const QString truth = compared(field.truth);
        const qsizetype firstWrong = firstWrongCharacter(entry, truth);
        // Empty, or right as far as it goes, is open.
        const CellMark mark = entry == truth
                                  ? (field.hintedUpTo > 0 ? CellMark::Shown : CellMark::Right)
                              : firstWrong == 0 ? CellMark::Open
                                                : CellMark::Wrong;
        markField(field, mark, static_cast<int>(firstWrong));
        count.add(mark);
        if (mark == CellMark::Wrong && wrongName.isEmpty()) {
            wrongName = field.name;
            wrongAt = firstWrong;
        }
    });
    if (count.right == count.total()) {
        finish();
        announceResult(
            ui::tr("Alle Felder richtig (%1 von %1), die Übung ist gelöst.").arg(count.total()));
        emit changed();
        return;
    }
    // Every field right or shown by "Tipp": nothing is left to compute.
    if (count.right + count.shown == count.total()) {
        finish();
        announceResult(ui::tr("Alle Felder ausgefüllt: %1 richtig, %2 durch „Tipp“ gezeigt; die "
                              "Übung ist beendet.")
                           .arg(count.right)
                           .arg(count.shown));
        emit changed();
        return;
    }
    const auto number = [](auto value) { return QString::number(value); };
    const QStringList counts{number(count.right), number(count.total()), number(count.wrong),
                             number(count.open)};
    if (wrongName.isEmpty())
        announceResult(ui::trn("%1 von %2 Feld richtig, %3 falsch, %4 offen",
                               "%1 von %2 Feldern richtig, %3 falsch, %4 offen",
                               plural(count.total()))
                           .arg(counts[0], counts[1], counts[2], counts[3]));
    else
        announceResult(
            ui::trn("%1 von %2 Feld richtig, %3 falsch, %4 offen; %5: ab Zeichen %6 falsch",
                    "%1 von %2 Feldern richtig, %3 falsch, %4 offen; %5: ab Zeichen %6 "
                    "falsch",
                    plural(count.total()))
                .arg(counts[0], counts[1], counts[2], counts[3], wrongName, number(wrongAt)));
    emit changed();
}

void PracticeLayer::showSolution() {
    if (state_ != State::Pending)
        return;
    Count count;
    forEachCell([&count](CellBoard& board, int slot) {
        const bool right = board.entry(slot) == board.text(slot) && !board.isHinted(slot);
        board.setEntry(slot, board.text(slot));
        board.setMark(slot, right ? CellMark::Right : CellMark::Shown);
        count.add(right ? CellMark::Right : CellMark::Shown);
    });
    forEachResult([this, &count](Watched& field) {
        const bool right =
            compared(textOf(field.cover)) == compared(field.truth) && field.hintedUpTo == 0;
        if (!right)
            setStandInText(field.cover, textOf(field.control)); // as the control shows it now
        markField(field, right ? CellMark::Right : CellMark::Shown);
        count.add(right ? CellMark::Right : CellMark::Shown);
    });
    finish();
    announceResult(ui::trn("Lösung gezeigt: %1 von %2 Feld waren richtig.",
                           "Lösung gezeigt: %1 von %2 Feldern waren richtig.",
                           plural(count.total()))
                       .arg(count.right)
                       .arg(count.total()));
    emit changed();
}

// The exercise ended: the marks stay, nothing takes input any more, and what was
// held or concealed shows again.
void PracticeLayer::finish() {
    state_ = State::Finished;
    // Enter goes on with the next stage, as it does without the mode.
    const QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && focused->window() == &window_)
        window_.focusFirstStage();
    for (const auto& part : parts_) {
        if (auto* board = qobject_cast<CellBoard*>(part.data()))
            board->endInput();
        else if (part)
            setReadOnly(part, true);
    }
    for (Watched& field : fields_)
        if (field.role != Role::Result)
            uncover(field);
    enableButtons();
}

// Every cell and control of the window shows its own value again.
void PracticeLayer::clear() {
    for (WatchedBoard& watched : boards_)
        if (watched.board)
            watched.board->clearExercise();
    for (Watched& field : fields_)
        uncover(field);
    parts_.clear();
    state_ = State::None;
    pendingStage_ = -1;
    enableButtons();
    emit changed();
}

// An exercise whose cells and fields the program has all written anew is over.
void PracticeLayer::dropEmptyExercise() {
    if (state_ != State::None && !hasParts()) {
        clear();
        showResult({});
    }
}

bool PracticeLayer::hasParts() const {
    return std::any_of(parts_.begin(), parts_.end(), [](const QPointer<QWidget>& part) {
        const auto* board = qobject_cast<const CellBoard*>(part.data());
        return part && (board == nullptr || !board->exerciseCells().empty());
    });
}

int PracticeLayer::exerciseSize() const {
    int size = 0;
    for (const auto& part : parts_) {
        if (const auto* board = qobject_cast<const CellBoard*>(part.data()))
            size += static_cast<int>(board->exerciseCells().size());
        else if (part)
            ++size;
    }
    return size;
}

// ---------------------------------------------------------------- moving between parts

void PracticeLayer::focusPart(std::size_t part, bool last) {
    if (part >= parts_.size() || !parts_[part])
        return;
    if (auto* board = qobject_cast<CellBoard*>(parts_[part].data()))
        board->focusExercise(last);
    else
        parts_[part]->setFocus(Qt::OtherFocusReason);
}

// From one part of the exercise to the next or the one before; false at the ends.
bool PracticeLayer::moveToPart(const QObject* from, bool forward) {
    const auto at = std::find(parts_.begin(), parts_.end(), from);
    if (at == parts_.end() || state_ != State::Pending)
        return false;
    const auto index = static_cast<std::size_t>(at - parts_.begin());
    if (forward ? index + 1 >= parts_.size() : index == 0)
        return false;
    focusPart(forward ? index + 1 : index - 1, !forward);
    return true;
}

bool PracticeLayer::passEnd(CellBoard& board, bool forward) {
    return moveToPart(&board, forward);
}

void PracticeLayer::submit(CellBoard&) {
    check();
}

// Enter in a one-line stand-in checks. Tab goes on in the window's tab order.
bool PracticeLayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            modifiers == Qt::NoModifier && qobject_cast<QLineEdit*>(watched)) {
            check();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the controls

void PracticeLayer::showResult(const QString& text) {
    controls_.result->setCaption(text);
}

// What a check or the solution found, shown and said through the control that has the
// window's focus, which stays where it is.
void PracticeLayer::announceResult(const QString& text) {
    showResult(text);
    accessibility::announce(window_.focusWidget(), text);
}

void PracticeLayer::enableButtons() {
    const bool pending = state_ == State::Pending;
    controls_.check->setEnabled(pending);
    controls_.solve->setEnabled(pending);
    checkAction_->setEnabled(pending);
    solveAction_->setEnabled(pending);
    if (hint_)
        hint_->setEnabled(pending);
}

// ---------------------------------------------------------------- "Tipp"

void PracticeLayer::setHintButton(QAbstractButton* hint) {
    hint_ = hint;
    enableButtons();
}

void PracticeLayer::numberStages(int first, int total) {
    firstStage_ = first;
    allStages_ = total;
}

QString PracticeLayer::progress() const {
    if (state_ != State::Pending || pendingStage_ < 0 || allStages_ == 0)
        return {};
    return ui::tr("Schritt %1 von %2").arg(firstStage_ + pendingStage_).arg(allStages_);
}

void PracticeLayer::focusMoved(QWidget* now) {
    if (now != nullptr && std::find(parts_.begin(), parts_.end(), now) != parts_.end())
        lastPart_ = now;
}

const PracticeLayer::Watched* PracticeLayer::coveredField(const QWidget* control) const {
    for (const Watched& field : fields_)
        if (field.role == Role::Result && field.covered &&
            (field.control == control || field.cover == control))
            return &field;
    return nullptr;
}

std::optional<PracticeLayer::Part> PracticeLayer::currentPart() const {
    if (state_ != State::Pending)
        return std::nullopt;
    QWidget* part = nullptr;
    if (lastPart_ && std::find(parts_.begin(), parts_.end(), lastPart_) != parts_.end())
        part = lastPart_;
    for (const auto& candidate : parts_)
        if (part == nullptr && candidate)
            part = candidate;
    if (auto* board = qobject_cast<CellBoard*>(part)) {
        const int current = board->currentCell() >= 0        ? board->currentCell()
                            : board->exerciseCells().empty() ? -1
                                                             : board->exerciseCells().front();
        return Part{board, current, nullptr, -1};
    }
    if (const Watched* field = coveredField(part)) {
        const QString entry = compared(textOf(field->cover));
        const QString truth = compared(field->truth);
        const auto right = std::mismatch(entry.begin(), entry.end(), truth.begin(), truth.end());
        return Part{nullptr, -1, part, static_cast<int>(right.first - entry.begin())};
    }
    return std::nullopt;
}

bool PracticeLayer::hint(CellBoard& board, int slot) {
    if (state_ != State::Pending || !board.isExercise(slot) || board.isRevealed(slot))
        return false;
    board.showValue(slot);
    const std::vector<int>& order = board.exerciseCells();
    const auto at = std::find(order.begin(), order.end(), slot);
    const auto next =
        std::find_if(at, order.end(), [&board](int cell) { return !board.isRevealed(cell); });
    board.setCurrentCell(next != order.end() ? *next : slot);
    emit changed();
    return true;
}

int PracticeLayer::hint(QWidget* standIn) {
    if (state_ != State::Pending)
        return -1;
    for (Watched& field : fields_) {
        if (field.cover != standIn || !field.covered || field.role != Role::Result)
            continue;
        const QString text = textOf(standIn);
        const QString entry = compared(text);
        const QString truth = compared(field.truth);
        const auto right = std::mismatch(entry.begin(), entry.end(), truth.begin(), truth.end());
        const auto n = static_cast<int>(right.first - entry.begin());
        if (n >= truth.size())
            return -1;
        const qsizetype at = indexOfCompared(text, n + 1);
        QString hinted = text;
        if (at < hinted.size())
            hinted[at] = truth[n];
        else
            hinted += truth[n];
        setStandInText(standIn, hinted);
        field.hintedUpTo = std::max(field.hintedUpTo, n + 1);
        markField(field, CellMark::Open);
        emit changed();
        return static_cast<int>(at);
    }
    return -1;
}

QWidget* PracticeLayer::originalOf(const QWidget* standIn) const {
    for (const Watched& field : fields_)
        if (field.cover == standIn && field.covered)
            return field.control;
    return nullptr;
}

bool PracticeLayer::isRevealed(const QWidget* control, int position) const {
    const Watched* field = coveredField(control);
    if (field == nullptr)
        return true;
    return field->mark == CellMark::Right || field->mark == CellMark::Shown ||
           position < field->hintedUpTo;
}

QString PracticeLayer::entryOf(const QWidget* control) const {
    const Watched* field = coveredField(control);
    return field ? textOf(field->cover) : QString();
}

CellMark PracticeLayer::markOf(const QWidget* control) const {
    const Watched* field = coveredField(control);
    return field ? field->mark : CellMark::Open;
}

} // namespace ui
