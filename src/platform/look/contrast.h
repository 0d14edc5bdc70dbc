// Contrast as the Web Content Accessibility Guidelines measure it, and the setting
// "Hoher Kontrast": while it is on, every text of every window (the cells of the
// boards as they are painted, and every widget's palette) is shown at 7:1 or more
// against its background, disabled texts at 4.5:1. The colours the windows give
// stay as they are; the setting changes only how they are shown.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace ui {

// The relative luminance of a colour, from 0 (black) to 1 (white).
[[nodiscard]] double relativeLuminance(QRgb colour);
// (lighter + 0.05) / (darker + 0.05): from 1 (the same) to 21 (black on white).
[[nodiscard]] double contrastRatio(QRgb first, QRgb second);

// What the high-contrast setting asks of a text, and of a disabled one.
inline constexpr double HighContrastRatio = 7.0;
inline constexpr double DisabledContrastRatio = 4.5;

struct ColourPair {
    QRgb background;
    QRgb text;
    friend bool operator==(const ColourPair&, const ColourPair&) = default;
};

// The pair as it reads at `ratio` or more. A pair that does stays as it is. Otherwise
// the text moves towards black or white, whichever stands further from the
// background, as little as reaches the ratio; where even black or white does not,
// the background moves the other way as well. Hues are kept as far as they can be.
[[nodiscard]] ColourPair readablePair(QRgb background, QRgb text, double ratio);

// ---- "Hoher Kontrast"

[[nodiscard]] bool highContrast();
// Shows every window in the setting's colours, or in their own again.
void setHighContrast(bool on);

// A cell's colours as painted: at HighContrastRatio while the setting is on.
[[nodiscard]] ColourPair shownColours(QRgb background, QRgb text);

// The palette the program gave the control, whatever the setting shows of it: a
// control made in another's place (a stand-in) takes this one.
[[nodiscard]] QPalette ownPalette(const QWidget* control);

} // namespace ui
