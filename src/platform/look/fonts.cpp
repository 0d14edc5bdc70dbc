#include "platform/look/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <qpa/qplatformfontdatabase.h>

namespace ui {

namespace {

// What the program knows of a design face: the installed faces that may show it where
// it is missing, in order (the metric-compatible ones), and whether it is a
// typewriter face, each character in a cell of the same width.
struct DesignFace {
    QStringList standIns;
    bool fixedPitch = false;
};

DesignFace designFace(const QString& face) {
    static const QHash<QString, DesignFace> table{
        {QStringLiteral("MS Sans Serif"),
         {{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}}},
        {QStringLiteral("Arial"), {{QStringLiteral("Liberation Sans")}}},
        {QStringLiteral("CourierNew"),
         {{QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")}, true}},
        {QStringLiteral("Courier New"), {{QStringLiteral("Liberation Mono")}, true}},
        {QStringLiteral("Times New Roman"), {{QStringLiteral("Liberation Serif")}}},
    };
    return table.value(face);
}

// The fonts made so far, and the design faces resolved so far. They go with the
// application; the faces are resolved anew when the font database changes (an
// application font added), which forgets the names given to them.
struct MadeFonts {
    QHash<QString, QFont> fonts;
    // The installed face each design face resolved so far shows in (empty where the
    // font database knows none), and the first design face resolved to each
    // installed face.
    QHash<QString, QString> shownIn;
    QHash<QString, QString> firstDesignFace;
    QPointer<QGuiApplication> watched;
};

MadeFonts& made() {
    static MadeFonts value;
    static const bool cleared = [] {
        qAddPostRoutine([] { made() = {}; });
        return true;
    }();
    static_cast<void>(cleared);
    if (value.watched != qGuiApp && qGuiApp != nullptr) {
        value.watched = qGuiApp;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] {
            made().shownIn.clear();
            made().firstDesignFace.clear();
        });
    }
    return value;
}

// Whether the font database knows the design face: installed, or made another name of
// the first installed face that stands in for it. Qt then finds the face at once;
// otherwise it asks the system for its fallbacks, anew for every style, which costs
// more than loading the font.
bool knownFace(const QString& face) {
    const QHash<QString, QString>& resolved = made().shownIn;
    if (const auto found = resolved.constFind(face); found != resolved.constEnd())
        return !found->isEmpty();
    const QStringList installed = QFontDatabase::families();
    QString shownIn = installed.contains(face, Qt::CaseInsensitive) ? face : QString();
    for (const QString& standIn : designFace(face).standIns) {
        if (!shownIn.isEmpty())
            break;
        if (installed.contains(standIn, Qt::CaseInsensitive)) {
            QPlatformFontDatabase::registerAliasToFontFamily(standIn, face);
            shownIn = standIn;
        }
    }
    made().shownIn.insert(face, shownIn);
    if (!shownIn.isEmpty() && !made().firstDesignFace.contains(shownIn))
        made().firstDesignFace.insert(shownIn, face);
    return !shownIn.isEmpty();
}

QFont makeFont(const QString& face, int pixels, unsigned style) {
    const DesignFace design = designFace(face);
    QFont result(face);
    // Where no face of this system shows the design face, the system's fallbacks for
    // the stand-ins come before its fallbacks for an unknown name.
    if (!knownFace(face))
        result.setFamilies(QStringList{face} + design.standIns);
    result.setPixelSize(pixels);
    result.setBold((style & Bold) != 0);
    result.setItalic((style & Italic) != 0);
    // A typewriter face has neither kerning nor ligatures, so shaping its text changes
    // no glyph; Qt then leaves it out where the script needs none. Laying out a long
    // text, the shaper is the most of the work.
    if (design.fixedPitch)
        result.setStyleStrategy(QFont::PreferNoShaping);
    return result;
}

} // namespace

QFont FontLook::font() const {
    // One font object per face, size and style: the controls and cells that share a
    // look share its metrics and glyphs, and the face is resolved once.
    QHash<QString, QFont>& fonts = made().fonts;
    const int pixels = pixelHeight > 0 ? pixelHeight : pixelsOfPoints(points);
    const QString key = face + QLatin1Char('/') + QString::number(pixels) + QLatin1Char('/') +
                        QString::number(style);
    auto found = fonts.constFind(key);
    if (found == fonts.constEnd())
        found = fonts.insert(key, makeFont(face, pixels, style));
    return *found;
}

QFont paintingFont(const QFont& font) {
    const MadeFonts& fonts = made();
    const auto shownIn = fonts.shownIn.constFind(font.family());
    if (shownIn == fonts.shownIn.constEnd() || shownIn->isEmpty() || font.pixelSize() <= 0)
        return font;
    const QString face = fonts.firstDesignFace.value(*shownIn, font.family());
    if (face == font.family())
        return font;
    return pixelFont(face, font.pixelSize(), clWindowText,
                     (font.bold() ? Bold : Regular) | (font.italic() ? Italic : Regular))
        .font();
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

} // namespace ui
