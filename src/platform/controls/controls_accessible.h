// The controls as assistive technology sees them, where Qt's own view falls
// short: an editable combo box named by its caption (Qt names it by its text on
// this platform), a spinner as a spin box with its position as value, the status
// bar as a status bar.
#pragma once

namespace ui::accessibility {

// Makes Qt build these views for the program's combo boxes, spinners and status
// bars; safe to call more than once.
void installControlInterfaces();

} // namespace ui::accessibility
