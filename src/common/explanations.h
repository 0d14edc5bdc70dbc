// The explanations of a window's values, as every window has them: the window's
// table from the engine's quantities to its boards' cells and its texts, the
// engine's Explainer of what the window shows, and between them the explanation
// layer's source, which in practice mode says no value the learner is still to
// compute; the explanation line and "Tipp".
#pragma once

#include "cipher/derivation.h"
#include "platform/boards/cellboard.h"
#include "platform/controls/controls.h"
#include "platform/controls/form.h"
#include "platform/explain/explain.h"
#include "platform/practice/practice.h"

#include <QRect>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace common {

// Where a window shows the engine's values. A value may show in several places (a
// cell and a character of a text); a place shows one value.
class ValueTable {
public:
    // How a text holds its values: its i-th character that is no white space, its
    // i-th character, its i-th word, or value 0 as its whole text.
    enum class Unit { Character, Raw, Word, Whole };

    // Value i of the quantity in slot slotOf(i) of the board, for i below count.
    void cells(cipher::Quantity quantity, ui::CellBoard* board, std::size_t count,
               std::function<int(std::size_t)> slotOf);
    // Value i in slot first + i.
    void cells(cipher::Quantity quantity, ui::CellBoard* board, int first, std::size_t count);
    void text(cipher::Quantity quantity, QWidget* control, Unit unit = Unit::Character);

    // Every place of a value.
    [[nodiscard]] std::vector<ui::Place> placesOf(const cipher::Ref& value) const;
    // Every place of each of the quantity's first `count` values, found in one pass.
    [[nodiscard]] std::vector<std::vector<ui::Place>> placesOf(cipher::Quantity quantity,
                                                               std::size_t count) const;
    // The value a place shows, counted in `shown`, the text the place stands in (a
    // stand-in's, in practice mode); nothing for a place that shows no value.
    [[nodiscard]] std::optional<cipher::Ref> valueAt(const ui::Place& place,
                                                     const QString& shown) const;
    [[nodiscard]] std::optional<cipher::Ref> valueAt(const ui::Place& place) const;
    // The quantity whose values a text control shows.
    [[nodiscard]] std::optional<cipher::Quantity> quantityOf(const QWidget* control) const;
    // What a place holds as the window's data: a cell's text, a text's character.
    [[nodiscard]] QString heldAt(const cipher::Ref& value, const ui::Place& place) const;
    // Where value `index` stands in a text of the unit: its first character and how
    // many; nothing when the text is shorter.
    [[nodiscard]] static std::optional<std::pair<int, int>>
    positionIn(const QString& text, Unit unit, std::size_t index);
    // Where the first `count` values stand in the text, as far as it holds them.
    [[nodiscard]] static std::vector<std::pair<int, int>> positionsIn(const QString& text,
                                                                      Unit unit, std::size_t count);

private:
    struct CellsEntry {
        cipher::Quantity quantity;
        ui::CellBoard* board;
        std::size_t count;
        std::function<int(std::size_t)> slotOf;
    };
    struct TextEntry {
        cipher::Quantity quantity;
        QWidget* control;
        Unit unit;
    };
    std::vector<CellsEntry> cells_;
    std::vector<TextEntry> texts_;
    [[nodiscard]] const TextEntry* textEntry(const QWidget* control) const;
    [[nodiscard]] static std::optional<ui::Place> cellOf(const CellsEntry& entry,
                                                         std::size_t index);
};

// The checkerboard's values on its board of 32 cells under its digit heads
// (checkerboard_cells.h).
void addCheckerboard(ValueTable& table, ui::CellBoard* digitHeads, ui::CellBoard* cells);
// Value i of a table `width` wide in a 50 by 50 grid (table_grid.h), for the cells of
// its first 50 rows from cell `first` on of `length`.
void addGridTable(ValueTable& table, cipher::Quantity quantity, ui::CellBoard* grid, int width,
                  std::size_t length, std::size_t first = 0);
// A caption's number, as a length shows it; 0 for a caption that holds none ("???").
[[nodiscard]] std::int64_t numberShown(const ui::Label* caption);

// What a window gives the explanations: its table and its Explainer as the window
// stands now, built when a value is explained.
struct WindowValues {
    std::function<ValueTable()> table;
    std::function<std::optional<cipher::Explainer>()> explainer;
};

// Where a window puts the explanation line and "Tipp".
struct ExplanationPlaces {
    QWidget* parent;
    const char* lineName;
    QRect line;
    const char* hintName;
    QRect hint;
    int linePoints = 9; // the line's font size: a learner reads it at a glance
};

struct ExplanationControls {
    ui::Label*& line;
    ui::BitButton*& hint;
};

// Builds the line and "Tipp" into `controls`, and the window's explanation layer
// over its boards; practice mode's layer, where the window has one, decides what the
// explanations may say.
[[nodiscard]] ui::ExplainLayer* attachExplanations(ui::Form& window,
                                                   const ExplanationPlaces& places,
                                                   const ExplanationControls& controls,
                                                   ui::PracticeLayer* practice,
                                                   WindowValues values);

// The stages of practice mode over all three windows, in the order a whole run takes
// them: the main window's four, the transposition window's two, the decoding window's six.
inline constexpr int AllPracticeStages = 12;

} // namespace common
