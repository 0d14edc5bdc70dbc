// The colour names the windows use, with their RGB values.
#pragma once

#include <QColor>

namespace ui {

inline constexpr QRgb clSkyBlue = qRgb(166, 202, 240);
inline constexpr QRgb clNavy = qRgb(0, 0, 128);
inline constexpr QRgb clMaroon = qRgb(128, 0, 0);
inline constexpr QRgb clGreen = qRgb(0, 128, 0);
inline constexpr QRgb clYellow = qRgb(255, 255, 0);
inline constexpr QRgb clRed = qRgb(255, 0, 0);
inline constexpr QRgb clWhite = qRgb(255, 255, 255);
inline constexpr QRgb clBlack = qRgb(0, 0, 0);
// The window face and the standard text colour.
inline constexpr QRgb clBtnFace = qRgb(240, 240, 240);
inline constexpr QRgb clWindowText = qRgb(0, 0, 0);
inline constexpr QRgb clBtnHighlight = qRgb(255, 255, 255);
inline constexpr QRgb clBtnShadow = qRgb(160, 160, 160);

// Practice mode: an exercise to fill in, and the marks of a check (background, text).
inline constexpr QRgb clExercise = qRgb(255, 222, 173);
inline constexpr QRgb clExerciseRight = qRgb(198, 239, 206);
inline constexpr QRgb clExerciseRightText = qRgb(0, 97, 0);
inline constexpr QRgb clExerciseWrong = qRgb(255, 199, 206);
inline constexpr QRgb clExerciseWrongText = qRgb(156, 0, 6);
inline constexpr QRgb clExerciseShown = qRgb(217, 217, 217);
inline constexpr QRgb clExerciseShownText = qRgb(0, 0, 160);
// The frames of the operands of an explained value, a colour no other meaning uses.
inline constexpr QRgb clOperandFrame = qRgb(230, 0, 230);
// The frames of exercise cells that keep their own colours.
inline constexpr QRgb clExerciseFrame = qRgb(255, 140, 0);
inline constexpr QRgb clExerciseRightFrame = qRgb(0, 176, 80);
inline constexpr QRgb clExerciseShownFrame = qRgb(128, 128, 128);
// A cell whose value a demonstration has not shown yet: an empty panel.
inline constexpr QRgb clConcealed = qRgb(228, 228, 228);

} // namespace ui
