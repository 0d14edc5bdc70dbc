// The tab order of a window in the order the eye reads it.
#pragma once

class QWidget;

namespace ui {

// Orders every control of the window that Tab can reach as it stands on screen:
// the panels and group boxes, and within each its controls, in reading order
// (rows from top to bottom, each row from left to right); all of a box before the
// box after it. A control belongs to the innermost box it lies in on screen,
// whatever its parent. Call once the window's controls are built, again after
// controls were added.
void setTabOrderByLayout(QWidget& window);

} // namespace ui
