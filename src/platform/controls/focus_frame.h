// The keyboard focus as a frame around the focused control: two pixels of black
// outside it with a white line between them and the control, drawn above its
// neighbours, so that it shows on the window face (18:1) and beside dark controls
// alike. A cell board shows its current cell in the same black and white as well.
#pragma once

#include <QColor>

namespace ui {

// The frame's widths in pixels: the black outside, the white line inside it.
inline constexpr int FocusFrameWidth = 2;
inline constexpr int FocusFrameLine = 1;
inline constexpr QRgb FocusFrameColour = qRgb(0, 0, 0);

// From now on the focused control of every window carries the frame; safe to call
// more than once.
void showFocusFrames();

} // namespace ui
