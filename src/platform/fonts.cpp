#include "fonts.h"

namespace ui {

QFont FontSpec::font() const {
    QFont result(face);
    result.setPixelSize(pixelHeight > 0 ? pixelHeight : pixelsOfPoints(points));
    result.setBold((style & Bold) != 0);
    result.setItalic((style & Italic) != 0);
    return result;
}

FontSpec pixelFont(const QString& face, int pixelHeight, QRgb color, unsigned style) {
    FontSpec spec;
    spec.face = face;
    spec.pixelHeight = pixelHeight;
    spec.color = color;
    spec.style = style;
    return spec;
}

QFont windowFont() {
    return FontSpec{}.font();
}

void applyFont(QWidget* control, const FontSpec& spec) {
    control->setFont(spec.font());
    QPalette colours = control->palette();
    // The disabled group keeps its grey, as disabled controls show it.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            colours.setColor(group, role, spec.color);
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
