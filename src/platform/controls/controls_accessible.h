// The controls as assistive technology sees them, where Qt's own view falls
// short: an editable combo box named by its caption (Qt names it by its text on
// this platform), a spinner as a spin box with its position as value, the status
// bar as a status bar, a group box named by its own title (Qt names a box inside
// another by the outer one's), a label by its own text alone (Qt names an empty one
// by its group box), a panel as a pane, the main window as a frame and the other
// windows as dialogs.
#pragma once

class QWidget;

namespace ui::accessibility {

// Makes Qt build these views for the program's controls; safe to call more than once.
void installControlInterfaces();

// A control that another stands in for while it is hidden (practice mode's stand-in
// over a result) tells assistive technology nothing, not even its text, until it is
// no longer concealed.
void conceal(QWidget* control, bool concealed);

} // namespace ui::accessibility
