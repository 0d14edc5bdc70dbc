// An icon drawn from PNG files, one per size.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStyle>
#include <utility>
#include <vector>

namespace ui {

// A PNG file's picture, read as PNG. A reader left to find the format itself first
// loads every image plugin of the system to ask it about the file.
[[nodiscard]] QImage pngPicture(const QString& file);
// Its size, without decoding it.
[[nodiscard]] QSize pngPictureSize(const QString& file);

// Each picture is decoded when it is first asked for and then kept, so an icon costs
// nothing until something draws it; Qt's own file icons decode every file as it is
// added. Asked for a size between the pictures', the next larger one is scaled down.
[[nodiscard]] QIcon iconFromFiles(std::vector<std::pair<QSize, QString>> pictures);

// One of the style's own glyphs from Qt's built-in pictures ("standardbutton-open"),
// decoded as above: the same glyph on every desktop, as the help and the pictures of
// the documentation show it. The style's icon would look the glyph up in the desktop
// theme first, which reads the theme's whole index, and then decode every size. Where
// this Qt has no such picture, the style's icon is given.
[[nodiscard]] QIcon styleGlyph(const QString& picture, QStyle::StandardPixmap standard);

} // namespace ui
