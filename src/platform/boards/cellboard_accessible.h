// The cell boards as assistive technology sees them: each board a table named
// by what it shows (its TableReading, else the caption of its group box), its
// rows and columns those of the cells' places as far as visible cells reach,
// headed by the head boards of its reading; each visible cell a table cell
// named by its text and described by what its look means.
// In practice mode an exercise cell is an editable cell named by the learner's
// entry, its state ("leer", "richtig", "falsch", ...) in its description.
#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace ui {

class CellBoard;

namespace accessibility {

// Makes Qt build the table for every board; safe to call more than once.
void installCellBoardTables();

// Whether cell changes are to be reported: while assistive technology listens,
// or while an observer takes the reports.
[[nodiscard]] bool reportsCellChanges();

// The texts of these slots changed (a slot may be listed more than once); an exercise
// cell's description is reported with its text.
void reportRenamedCells(CellBoard* board, std::vector<int>& renamed);
// The descriptions of these slots changed, of cells not renamed with them.
void reportDescribedCells(CellBoard* board, std::vector<int>& described);
// Cells were shown or hidden: the table's children changed.
void reportShownCellsChanged(CellBoard* board);
// The cell the keyboard stands on in a focused board has the focus.
void reportFocusedCell(CellBoard* board, int slot);

// Says the text to assistive technology through the focused control: it becomes the
// control's description (a cell board's: the first part of its current cell's) until
// the focus moves on, and the same text said again is reported again. Reported to the
// cell change observer while one is set.
void announce(QWidget* focused, const QString& text);

} // namespace accessibility
} // namespace ui
