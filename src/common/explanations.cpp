#include "explanations.h"

#include "common/checkerboard_cells.h"
#include "common/table_grid.h"
#include "platform/application/texts.h"
#include "platform/controls/ansi.h"
#include "platform/controls/help.h"
#include "runtime/runtime.h"
#include "runtime/translate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <array>

namespace common {

namespace {

QString textOf(const QWidget* control) {
    return ui::shownTextOf(control);
}

// The index of the value that starts at or holds character `position` of the text.
std::optional<std::size_t> indexAt(const QString& text, ValueTable::Unit unit, int position) {
    using Unit = ValueTable::Unit;
    // The whole text is one value with index 0, wherever the position lies; a blank text holds
    // none.
    if (unit == Unit::Whole)
        return text.trimmed().isEmpty() ? std::nullopt : std::optional<std::size_t>(0);
    // The end of the text is no character and has no value. White space has none either, except in
    // Raw, where it counts like any other character.
    if (position < 0 || position >= text.size() || (unit != Unit::Raw && text[position].isSpace()))
        return std::nullopt;
    if (unit == Unit::Raw)
        return static_cast<std::size_t>(position);
    // Characters that are no white space before it, or words that begin up to it.
    std::size_t count = 0;
    // In "AB CD", position 4 is the D. As Character, the A, B and C before it are counted, which
    // gives index 3. As Word, the beginnings at 0 and 3 are counted, which gives 2 and so index 1.
    for (int i = 0; i <= position; ++i) {
        const bool counted = unit == Unit::Character
                                 ? i < position && !text[i].isSpace()
                                 : !text[i].isSpace() && (i == 0 || text[i - 1].isSpace());
        count += counted ? 1 : 0;
    }
    // The subtraction cannot wrap: the character at `position` is not white space, so a word has
    // begun there or earlier and `count` is at least 1.
    return unit == Unit::Character ? count : count - 1;
}

} // namespace

// ---------------------------------------------------------------- the table

void ValueTable::cells(cipher::Quantity quantity, ui::CellBoard* board, std::size_t count,
                       std::function<int(std::size_t)> slotOf) {
    // Entries add up: a quantity registered on two boards has places on both. `slotOf` is kept and
    // called at each lookup, so whatever it captures must stay valid as long as the table. The
    // board is not owned.
    cells_.push_back({quantity, board, count, std::move(slotOf)});
}

void ValueTable::cells(cipher::Quantity quantity, ui::CellBoard* board, int first,
                       std::size_t count) {
    // For values in consecutive slots: with `first` 10, value 3 lies in slot 13.
    cells(quantity, board, count, [first](std::size_t i) { return first + static_cast<int>(i); });
}

void ValueTable::text(cipher::Quantity quantity, QWidget* control, Unit unit) {
    texts_.push_back({quantity, control, unit});
}

const ValueTable::TextEntry* ValueTable::textEntry(const QWidget* control) const {
    // The first entry of a control decides how its text is read back into values. A second
    // quantity on the same control would get places from `placesOf` but would not be found by
    // `valueAt`.
    for (const TextEntry& entry : texts_)
        if (entry.control == control)
            return &entry;
    return nullptr;
}

std::optional<std::pair<int, int>> ValueTable::positionIn(const QString& text, Unit unit,
                                                          std::size_t index) {
    // One more than the index is requested, so the wanted position is the last one if the text
    // reaches that far. A shorter list means that the text has no such value.
    const auto positions = positionsIn(text, unit, index + 1);
    if (positions.size() <= index)
        return std::nullopt;
    return positions[index];
}

std::vector<std::pair<int, int>> ValueTable::positionsIn(const QString& text, Unit unit,
                                                         std::size_t count) {
    std::vector<std::pair<int, int>> positions;
    if (unit == Unit::Whole) {
        // The position -1 marks the whole text and is no offset; users of a place have to test for
        // it before cutting out characters.
        if (count > 0)
            positions.emplace_back(-1, 1);
        return positions;
    }
    if (unit == Unit::Raw) {
        for (int i = 0; i < text.size() && positions.size() < count; ++i)
            positions.emplace_back(i, 1);
        return positions;
    }
    for (int i = 0; i < text.size() && positions.size() < count; ++i) {
        if (text[i].isSpace())
            continue;
        // In Character each character that is not white space starts a value; in Word only one at
        // the beginning of the text or after white space does.
        const bool starts = unit == Unit::Character || i == 0 || text[i - 1].isSpace();
        if (!starts)
            continue;
        int length = 1;
        // "12 345" as Word gives (0, 2) and (3, 3). The loop above then passes over the rest of
        // the word, since those characters follow one that is not white space.
        while (unit == Unit::Word && i + length < text.size() && !text[i + length].isSpace())
            ++length;
        positions.emplace_back(i, length);
    }
    return positions;
}

std::optional<ui::Place> ValueTable::cellOf(const CellsEntry& entry, std::size_t index) {
    // Tested before `slotOf` is called, because the function is meant only for indices below
    // `count`.
    if (index >= entry.count)
        return std::nullopt;
    const int slot = entry.slotOf(index);
    // A slot outside the board or a hidden cell counts as no place, so nothing is outlined where
    // the user sees nothing.
    if (slot < 0 || slot >= entry.board->count() || !entry.board->isCellVisible(slot))
        return std::nullopt;
    return ui::Place{entry.board, slot};
}

// A value can have several places or none. Cells come before texts, each group in the order of
// registration.
std::vector<ui::Place> ValueTable::placesOf(const cipher::Ref& value) const {
    std::vector<ui::Place> places;
    for (const CellsEntry& entry : cells_)
        if (entry.quantity == value.quantity)
            if (const auto cell = cellOf(entry, value.index))
                places.push_back(*cell);
    for (const TextEntry& entry : texts_)
        if (entry.quantity == value.quantity)
            if (const auto at = positionIn(textOf(entry.control), entry.unit, value.index))
                places.push_back({nullptr, -1, entry.control, at->first, at->second});
    return places;
}

// Gives the places of values 0 to count - 1 in one pass. Each text is read and scanned once per
// entry, where a call for each single value would scan it from the start every time. The result
// has exactly `count` lists, empty ones included, so a value's index is also its index here.
std::vector<std::vector<ui::Place>> ValueTable::placesOf(cipher::Quantity quantity,
                                                         std::size_t count) const {
    std::vector<std::vector<ui::Place>> places(count);
    for (const CellsEntry& entry : cells_)
        if (entry.quantity == quantity)
            for (std::size_t i = 0; i < std::min(count, entry.count); ++i)
                if (const auto cell = cellOf(entry, i))
                    places[i].push_back(*cell);
    for (const TextEntry& entry : texts_) {
        if (entry.quantity != quantity)
            continue;
        const auto positions = positionsIn(textOf(entry.control), entry.unit, count);
        // `positionsIn` returns at most `count` entries, which keeps `places[i]` in range.
        for (std::size_t i = 0; i < positions.size(); ++i)
            places[i].push_back(
                {nullptr, -1, entry.control, positions[i].first, positions[i].second});
    }
    return places;
}

std::optional<cipher::Ref> ValueTable::valueAt(const ui::Place& place, const QString& shown) const {
    if (place.isCell()) {
        for (const CellsEntry& entry : cells_) {
            if (entry.board != place.board)
                continue;
            // `slotOf` has no inverse, so the indices are tried until one leads to the slot. If
            // two values shared a slot, the first one found would be taken.
            for (std::size_t i = 0; i < entry.count; ++i)
                if (entry.slotOf(i) == place.slot)
                    return cipher::Ref{entry.quantity, i};
        }
        return std::nullopt;
    }
    const TextEntry* entry = textEntry(place.text);
    if (entry == nullptr)
        return std::nullopt;
    const auto index = indexAt(shown, entry->unit, place.position);
    if (!index)
        return std::nullopt;
    return cipher::Ref{entry->quantity, *index};
}

std::optional<cipher::Ref> ValueTable::valueAt(const ui::Place& place) const {
    // The place of a cell has no text control, so there is nothing to read and an empty text is
    // passed.
    return valueAt(place, place.text ? textOf(place.text) : QString());
}

std::optional<cipher::Quantity> ValueTable::quantityOf(const QWidget* control) const {
    const TextEntry* entry = textEntry(control);
    return entry ? std::optional<cipher::Quantity>(entry->quantity) : std::nullopt;
}

QString ValueTable::heldAt(const cipher::Ref& value, const ui::Place& place) const {
    if (place.isCell())
        return ui::fromAnsi(place.board->text(place.slot));
    const TextEntry* entry = textEntry(place.text);
    if (entry == nullptr)
        return {};
    const QString text = textOf(place.text);
    if (entry->unit == Unit::Whole)
        return text.trimmed();
    const auto at = positionIn(text, entry->unit, value.index);
    return at ? text.mid(at->first, at->second) : QString();
}

void addCheckerboard(ValueTable& table, ui::CellBoard* digitHeads, ui::CellBoard* cells) {
    table.cells(cipher::Quantity::TopRow, cells, 0, cipher::BoardColumns);
    table.cells(cipher::Quantity::RowLabels, cells, BoardRowLabelsSlot, BoardRowLabelCount);
    // Both lower rows form one quantity with consecutive indices: the second of them begins at
    // index BoardColumns.
    table.cells(cipher::Quantity::LowerRows, cells, BoardLowerRowsSlot, 2 * cipher::BoardColumns);
    table.cells(cipher::Quantity::ColumnDigits, digitHeads, 0, cipher::BoardColumns);
}

void addGridTable(ValueTable& table, cipher::Quantity quantity, ui::CellBoard* grid, int width,
                  std::size_t length, std::size_t first) {
    // A width of 0 would make the slot function below divide by zero; nothing is registered then,
    // and the quantity has no places.
    if (width <= 0)
        return;
    // `first` cells stay free before value 0, and the grid ends after GridRows rows. With width 5
    // and `first` 3, value 4 lies in cell 7, which is row 1, column 2. If the grid had room for 20
    // cells, 20 values would be cut to 20 - 3 = 17.
    const std::size_t shown = std::min(first + length, static_cast<std::size_t>(GridRows) *
                                                           static_cast<std::size_t>(width));
    // The sizes are unsigned, so `first` beyond the end of the grid would wrap to a huge count
    // without the comparison.
    table.cells(quantity, grid, shown > first ? shown - first : 0, [width, first](std::size_t i) {
        const auto cell = static_cast<int>(first + i);
        return gridSlot(cell / width, cell % width);
    });
}

std::int64_t numberShown(const ui::Label* caption) {
    try {
        return rtl::StrToInt(caption->str());
    } catch (const rtl::ConvertError&) {
        // A caption that holds no number counts as 0. As a width, 0 makes addGridTable add
        // nothing.
        return 0;
    }
}

// ---------------------------------------------------------------- the source

namespace {

// What a window's layer asks, answered from its table and its Explainer; in practice
// mode, what the learner is still to compute is said as a task, and "Tipp" shows it.
class Explanations : public QObject, public ui::ExplanationSource {
public:
    Explanations(QObject* parent, ui::PracticeLayer* practice, WindowValues values)
        : QObject(parent)
        , practice_(practice)
        , values_(std::move(values)) {}

    std::optional<ui::Explained> explain(const ui::Place& place) override;
    QString idleText() override;
    void hint(ui::ExplainLayer& layer);

private:
    // The place as the table knows it: a stand-in's original control.
    [[nodiscard]] ui::Place original(const ui::Place& place) const;
    [[nodiscard]] std::optional<cipher::Ref> valueAt(const ValueTable& table,
                                                     const ui::Place& place) const;
    // Whether a place shows a value the learner is still to compute.
    [[nodiscard]] bool hidden(const ui::Place& place, const cipher::Ref& value) const;
    // Whether every place of a value in this window shows it.
    [[nodiscard]] bool shown(const ValueTable& table, const cipher::Ref& value) const;
    [[nodiscard]] QString wrongEntry(const ui::Place& place, const cipher::Ref& value,
                                     const QString& truth) const;
    // A place of the table where the window shows it now: on a stand-in, by the
    // learner's entry.
    [[nodiscard]] std::optional<ui::Place> shownPlace(const ui::Place& place,
                                                      const cipher::Ref& value) const;
    [[nodiscard]] std::optional<ui::Place> target(const ui::ExplainLayer& layer) const;

    // Null in a window without practice mode. The other methods test it before use; `target` does
    // not and relies on `hint` having done so.
    ui::PracticeLayer* practice_;
    WindowValues values_;
};

ui::Place Explanations::original(const ui::Place& place) const {
    if (place.isCell() || practice_ == nullptr)
        return place;
    if (QWidget* control = practice_->originalOf(place.text)) {
        ui::Place mapped = place;
        mapped.text = control;
        return mapped;
    }
    return place;
}

// The value at a place: a caret in a result text stands for the character beside it,
// in a stand-in for the character to type there, the next one.
std::optional<cipher::Ref> Explanations::valueAt(const ValueTable& table,
                                                 const ui::Place& place) const {
    const ui::Place held = original(place);
    if (place.isCell())
        return table.valueAt(held);
    const QString shown = textOf(place.text);
    // A place with a length already names characters, so no caret has to be interpreted.
    if (place.length > 0)
        return table.valueAt(held, shown);
    if (held.text != place.text) {
        const auto quantity = table.quantityOf(held.text);
        if (!quantity)
            return std::nullopt;
        const QString before = shown.left(place.position);
        const auto typed =
            std::count_if(before.begin(), before.end(), [](QChar c) { return !c.isSpace(); });
        return cipher::Ref{*quantity, static_cast<std::size_t>(typed)};
    }
    ui::Place character = held;
    // A caret stands between characters, so one beside it has to be picked; a negative result
    // means that there is none, as in an empty text.
    character.position = ui::ExplanationSource::characterAt(shown, place.position);
    character.length = 1;
    if (character.position < 0)
        return std::nullopt;
    return table.valueAt(character, shown);
}

// Expects the original control, as the table gives it. A cell is asked as a whole, a text for the
// single character with the value's index. Without practice mode no text is hidden.
bool Explanations::hidden(const ui::Place& place, const cipher::Ref& value) const {
    if (place.isCell())
        return !place.board->isRevealed(place.slot);
    return practice_ != nullptr &&
           !practice_->isRevealed(place.text, static_cast<int>(value.index));
}

bool Explanations::shown(const ValueTable& table, const cipher::Ref& value) const {
    const std::vector<ui::Place> places = table.placesOf(value);
    // For a value without any place in this window none_of is true, so it counts as shown.
    return std::none_of(places.begin(), places.end(),
                        [&](const ui::Place& place) { return hidden(place, value); });
}

// "Eingegeben: 7 – falsch." for a value the check found wrong.
QString Explanations::wrongEntry(const ui::Place& place, const cipher::Ref& value,
                                 const QString& truth) const {
    QString entry;
    if (place.isCell()) {
        // The mark of a cell concerns exactly this value, so no comparison with the truth is
        // needed, unlike for a text below.
        if (place.board->mark(place.slot) != ui::CellMark::Wrong)
            return {};
        entry = ui::fromAnsi(place.board->entry(place.slot));
    } else {
        // The mark of a text covers the entire entry, so the single character has to be compared
        // too. With "ABX" typed for "ABC", index 2 gives X against C and is reported, while index
        // 0 gives A and yields an empty string.
        if (practice_ == nullptr || practice_->markOf(place.text) != ui::CellMark::Wrong)
            return {};
        const QString typed = practice_->entryOf(place.text);
        const auto at = ValueTable::positionIn(typed, ValueTable::Unit::Character, value.index);
        if (!at)
            return {};
        entry = typed.mid(at->first, 1);
        if (entry == truth)
            return {};
    }
    return ui::tr("Eingegeben: %1 – falsch. ").arg(entry);
}

std::optional<ui::Place> Explanations::shownPlace(const ui::Place& place,
                                                  const cipher::Ref& value) const {
    if (place.isCell() || practice_ == nullptr)
        return place;
    QWidget* standIn = practice_->standIn(place.text);
    if (standIn == nullptr)
        return place;
    // The learner's blanks may differ from those of the original, so the position is found anew by
    // counting characters. If the entry does not reach that far yet, the value has no place to
    // outline.
    const auto at =
        ValueTable::positionIn(textOf(standIn), ValueTable::Unit::Character, value.index);
    if (!at)
        return std::nullopt;
    return ui::Place{nullptr, -1, standIn, at->first, at->second};
}

std::optional<ui::Explained> Explanations::explain(const ui::Place& place) {
    const ValueTable table = values_.table();
    // Needed beside `place`: the table and the practice layer's state are asked with the original
    // control, while `valueAt` needs the control the user sees.
    const ui::Place held = original(place);
    const auto value = valueAt(table, place);
    if (!value)
        return std::nullopt;
    const auto explainer = values_.explainer();
    if (!explainer)
        return std::nullopt;
    const auto derivation = explainer->derivation(*value);
    if (!derivation)
        return std::nullopt;
    // The window shows what the engine derived, or the value is one of an earlier run.
    if (table.heldAt(*value, held) != QString::fromUtf8(derivation->result))
        return std::nullopt;

    const bool exercise = hidden(held, *value);
    ui::Explained explained;
    // The text must not give the result away: a wrong entry is named first, then the task follows.
    // The callback tells the explainer which values the learner can already see.
    if (exercise)
        explained.text =
            wrongEntry(held, *value, QString::fromUtf8(derivation->result)) +
            QString::fromUtf8(explainer->exerciseText(
                *derivation, [&](const cipher::Ref& ref) { return shown(table, ref); }));
    else
        explained.text = QString::fromUtf8(derivation->sentence);
    for (const cipher::Operand& operand : derivation->operands) {
        if (exercise && operand.lookedUp)
            continue; // finding it is the learner's work
        for (const ui::Place& at : table.placesOf(operand.ref))
            if (const auto shownAt = shownPlace(at, operand.ref))
                explained.operands.push_back(*shownAt);
    }
    return explained;
}

QString Explanations::idleText() {
    if (practice_ == nullptr || !practice_->isPending())
        return ui::tr("Ein berechnetes Feld anklicken oder mit den Pfeiltasten wählen: hier "
                      "steht, nach welcher Regel und aus welchen Feldern sein Wert entsteht.");
    const QString progress = practice_->progress();
    const auto part = practice_->currentPart();
    const auto explainer = values_.explainer();
    std::optional<cipher::Ref> value;
    if (part && explainer) {
        const ValueTable table = values_.table();
        // In a text, `position` of the part is taken directly as the index of the value, without
        // looking at the typed characters. If the control is not in the table, `value` stays empty
        // and the general request to fill in the fields is returned.
        if (part->board != nullptr)
            value = table.valueAt(ui::Place{part->board, part->slot});
        else if (const auto quantity = table.quantityOf(practice_->originalOf(part->text)))
            value = cipher::Ref{*quantity, static_cast<std::size_t>(part->position)};
    }
    if (!value)
        return ui::tr("%1 – die Felder ausfüllen, dann „Prüfen“.").arg(progress);
    return ui::tr("%1 – %2").arg(progress, QString::fromUtf8(explainer->lineRule(value->quantity)));
}

// The chosen place when it is still to compute, else where the learner works.
std::optional<ui::Place> Explanations::target(const ui::ExplainLayer& layer) const {
    // A chosen value that is already visible needs no hint, so the choice is ignored and the
    // current part of the exercise is used instead.
    if (const auto& chosen = layer.chosen()) {
        const auto value = valueAt(values_.table(), *chosen);
        if (value && hidden(original(*chosen), *value))
            return *chosen;
    }
    const auto part = practice_->currentPart();
    if (!part)
        return std::nullopt;
    if (part->board != nullptr)
        return ui::Place{part->board, part->slot};
    return ui::Place{nullptr, -1, part->text, part->position};
}

// "Tipp": the value shows, counted as shown, and its whole derivation with it.
void Explanations::hint(ui::ExplainLayer& layer) {
    if (practice_ == nullptr)
        return;
    const auto place = target(layer);
    if (!place)
        return;
    if (place->isCell()) {
        // The value is revealed before the place is chosen. In the reverse order `explain` would
        // still find it hidden and give the task in place of the derivation. If the practice layer
        // refuses, focus and choice stay as they are.
        if (!practice_->hint(*place->board, place->slot))
            return;
        place->board->setFocus(Qt::OtherFocusReason);
        layer.choose(*place);
        return;
    }
    QWidget* standIn = place->text;
    // Only the control of the target is used; the practice layer picks the character itself and
    // returns its position, or a negative number if it showed none.
    const int at = practice_->hint(standIn);
    if (at < 0)
        return;
    standIn->setFocus(Qt::OtherFocusReason);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(standIn)) {
        // textCursor() returns a copy, so moving it has no effect until it is set again.
        QTextCursor caret = memo->textCursor();
        caret.setPosition(at);
        memo->setTextCursor(caret);
    } else if (auto* edit = qobject_cast<QLineEdit*>(standIn)) {
        edit->setCursorPosition(at);
    }
    // The position leads back to the revealed character through `valueAt`: for 3 in "AB C", two
    // characters precede it, which gives index 2.
    layer.choose(ui::Place{nullptr, -1, standIn, at});
}

} // namespace

ui::ExplainLayer* attachExplanations(ui::Form& window, const ExplanationPlaces& places,
                                     const ExplanationControls& controls,
                                     ui::PracticeLayer* practice, WindowValues values) {
    using namespace ui;
    controls.line = wrappedLabel(places.parent, places.lineName, places.line,
                                 {"Arial", places.linePoints, clNavy});
    controls.line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    controls.line->setAccessibleName(ui::tr("Erklärung des gewählten Werts"));
    controls.hint = new BitButton(places.parent, places.hintName, places.hint, ButtonKind::Custom,
                                  ui::tr("T&ipp"));
    const std::array<ToolTip, 2> toolTips{{
        {places.lineName,
         i18n::trNoop(
             "Wie der gewählte Wert entsteht: seine Regel, die Felder, aus denen er "
             "berechnet wird (sie sind magenta umrandet), und die Rechnung. Ein Feld "
             "anklicken oder mit den Pfeiltasten wählen; in einem Text gilt das Zeichen an "
             "der Schreibmarke.")},
        {places.hintName,
         i18n::trNoop("Übungsmodus: füllt das aktuelle Übungsfeld mit seinem Wert und zeigt seine "
                      "ganze Herleitung. Das Feld zählt als gezeigt, nicht als gelöst.")},
    }};
    setToolTips(window, toolTips);

    // Owned by the window, as the layer holds only a reference to it. `values` is moved into it
    // and is empty or unspecified from here on.
    auto* source = new Explanations(&window, practice, std::move(values));
    auto* layer = new ExplainLayer(window, controls.line, *source);
    // A slot of the list can be empty, hence the test before the pointer is passed on.
    for (const auto& stage : window.stageButtons())
        if (stage)
            layer->clearOn({stage.data()});
    // The layer is the context object, so the connection ends with it and the lambda cannot run on
    // a destroyed layer.
    QObject::connect(controls.hint, &QAbstractButton::clicked, layer,
                     [source, layer] { source->hint(*layer); });
    if (practice != nullptr) {
        practice->setHintButton(controls.hint);
        // At once, so that a cell's new mark and its new explanation are reported together.
        QObject::connect(practice, &PracticeLayer::changed, layer, &ExplainLayer::refresh);
    } else {
        // The button exists in every window, so the caller's pointer is always set, but without
        // practice mode there is nothing to hint at.
        controls.hint->setEnabled(false);
    }
    return layer;
}

} // namespace common
