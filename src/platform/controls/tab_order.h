// The tab order of a window in the order the eye reads it.
#pragma once

#include <vector>

class QWidget;

namespace ui {

// Whether Tab can stop at the widget itself (a control with a focus proxy hands the
// focus on).
[[nodiscard]] bool takesTab(const QWidget* widget);

// The window's controls that Tab can reach, and its labels (in whose place a control
// may stand later), in the order setTabOrderByLayout() gives them.
[[nodiscard]] std::vector<QWidget*> layoutOrder(QWidget& window);

// Chains the widgets of `order` that Tab can reach, in that order; the others are
// passed over.
void chainTabs(const std::vector<QWidget*>& order);

// Orders every control of the window that Tab can reach as it stands on screen:
// the panels and group boxes, and within each its controls, in reading order
// (rows from top to bottom, each row from left to right); all of a box before the
// box after it. A control belongs to the innermost box it lies in on screen,
// whatever its parent. Call once the window's controls are built, again after
// controls were added.
void setTabOrderByLayout(QWidget& window);

} // namespace ui
