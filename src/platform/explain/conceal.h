// Concealing the end of a text: a demonstration hides the values it has not shown yet.
// The text stays the control's, as the program reads and writes it; only its look
// hides the characters: in a memo they take the memo's background colour, over an
// edit or a label a cover in the control's background lies on them.
#pragma once

class QWidget;

namespace ui {

// Conceals the characters of a memo, an edit or a label from index `from` to the end,
// its whole text for -1; a `from` at or beyond the end conceals nothing. In a memo
// the concealment follows the characters until the text is set anew.
void concealText(QWidget* control, int from);
// Shows the whole text again.
void revealText(QWidget* control);

} // namespace ui
