// Where the characters of a one-line edit or a label lie in the control, for what the
// explanation layer and a demonstration draw over a text.
#pragma once

#include <QRect>

class QWidget;

namespace ui {

// The area a one-line edit's or a label's text is drawn in; the edit is taken as
// showing its text from the start, as the program sets it.
[[nodiscard]] QRect textArea(const QWidget* control);
// The rectangle of character `position` of an edit's or a label's text, or of the
// whole text for -1.
[[nodiscard]] QRect characterRect(const QWidget* control, int position);

} // namespace ui
