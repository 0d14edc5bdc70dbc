#include "fonts.h"

namespace ui {

QFont FontLook::font() const {
    QFont result(face);
    result.setPixelSize(pixelHeight > 0 ? pixelHeight : pixelsOfPoints(points));
    result.setBold((style & Bold) != 0);
    result.setItalic((style & Italic) != 0);
    return result;
}

FontLook pixelFont(const QString& face, int pixelHeight, QRgb color, unsigned style) {
    FontLook look;
    look.face = face;
    look.pixelHeight = pixelHeight;
    look.color = color;
    look.style = style;
    return look;
}

QFont windowFont() {
    return FontLook{}.font();
}

void applyFont(QWidget* control, const FontLook& look) {
    control->setFont(look.font());
    QPalette colours = control->palette();
    // The disabled group keeps its grey, as disabled controls show it.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            colours.setColor(group, role, look.color);
    control->setPalette(colours);
}

void installFontSubstitutes() {
    // The classic dialog face and the one-word Courier name; Arial, Times New Roman
    // and Courier New resolve through the system's metric-compatible aliases.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("CourierNew"),
                               {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
}

} // namespace ui
