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

} // namespace ui
