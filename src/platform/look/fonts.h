// Fonts as the windows describe them: a face, a size in points at 96 dots per
// inch (or a character height in pixels), a colour and a style.
#pragma once

#include "platform/look/colors.h"

#include <QFont>
#include <QString>
#include <QWidget>

namespace ui {

enum FontStyle : unsigned { Regular = 0, Bold = 1, Italic = 2 };

struct FontLook {
    QString face = QStringLiteral("MS Sans Serif");
    int points = 8;
    QRgb color = clWindowText;
    unsigned style = Regular;
    int pixelHeight = 0; // when set, the character height in pixels instead of points

    // The design face, with the installed faces that stand in for it where it is
    // missing; font().family() is the design face.
    [[nodiscard]] QFont font() const;
};

// A font described by its character height in pixels.
[[nodiscard]] FontLook pixelFont(const QString& face, int pixelHeight, QRgb color = clWindowText,
                                 unsigned style = Regular);

// The pixel height of a point size at 96 dots per inch, rounded.
[[nodiscard]] constexpr int pixelsOfPoints(int points) {
    return (points * 96 + 36) / 72;
}

// The font of the same size and style that shows the same installed face as `font`
// under the name of the design face first shown in it: a board that paints its own
// cells in it, the design faces of one installed face ("CourierNew", "Courier New")
// share one font engine. `font` itself where no other design face shows its face.
[[nodiscard]] QFont paintingFont(const QFont& font);

// The default window font: "MS Sans Serif" 8 pt.
[[nodiscard]] QFont windowFont();

// Gives a control the font and its text colour.
void applyFont(QWidget* control, const FontLook& look);

} // namespace ui
