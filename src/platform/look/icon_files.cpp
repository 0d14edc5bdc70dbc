/*
 * Builds icons whose PNG files stay unread until a picture is drawn. The free functions at the end
 * collect pairs of size and file name and give them to an icon engine, which answers questions
 * about sizes from the given sizes alone. A request for a pixmap picks one picture, decodes it if
 * need be, scales it down to fit and lets the style derive the disabled or selected look.
 */
#include "platform/look/icon_files.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace ui {

namespace {

class FileIconEngine final : public QIconEngine {
public:
    struct Picture {
        QSize size;
        QString file;
        // A null image marks a picture not decoded yet, so a file that cannot be read is tried
        // again at each request.
        QImage image; // decoded on first use
    };

    explicit FileIconEngine(std::vector<Picture> pictures)
        : pictures_(std::move(pictures)) {
        // bestFor() takes the first match and falls back on the last element, so it relies on this
        // ascending order by area.
        std::sort(pictures_.begin(), pictures_.end(), [](const Picture& a, const Picture& b) {
            return a.size.width() * a.size.height() < b.size.width() * b.size.height();
        });
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Picture* picture = bestFor(size);
        return picture == nullptr ? QSize() : fitted(picture->size, size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Picture& picture : pictures_)
            sizes << picture.size;
        return sizes;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        Picture* picture = bestFor(size);
        if (picture == nullptr)
            return {};
        if (picture->image.isNull())
            picture->image = pngPicture(picture->file);
        // Scaled as a pixmap, as Qt's own file icons scale their pictures.
        QPixmap shown = QPixmap::fromImage(picture->image);
        // The aspect ratio can be ignored here because fitted() has already kept it.
        if (const QSize fits = fitted(shown.size(), size); fits != shown.size())
            shown = shown.scaled(fits, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return inMode(shown, mode);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    // The copy shares the images decoded so far; later ones are decoded by each engine for itself.
    QIconEngine* clone() const override { return new FileIconEngine(*this); }

    QString key() const override { return QStringLiteral("ui::FileIconEngine"); }

private:
    // The smallest picture that covers the size, else the largest.
    Picture* bestFor(const QSize& size) {
        if (pictures_.empty())
            return nullptr;
        // With squares of 16, 32 and 128, a request for 24 takes 32, and one for 200 takes 128.
        for (Picture& picture : pictures_)
            if (picture.size.width() >= size.width() && picture.size.height() >= size.height())
                return &picture;
        return &pictures_.back();
    }

    // Shrinks but never enlarges: 32x16 asked for at 16x16 gives 16x8, while 16x16 asked for at
    // 24x24 stays as it is.
    static QSize fitted(const QSize& picture, const QSize& size) {
        return picture.width() > size.width() || picture.height() > size.height()
                   ? picture.scaled(size, Qt::KeepAspectRatio)
                   : picture;
    }

    // The disabled or selected look, as the style makes it from the normal picture.
    static QPixmap inMode(const QPixmap& normal, QIcon::Mode mode) {
        // Without an application object there is no style to ask, so the normal picture serves
        // every mode.
        if (mode == QIcon::Normal || qApp == nullptr)
            return normal;
        QStyleOption option;
        option.palette = QApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, normal, &option);
        return generated.isNull() ? normal : generated;
    }

    std::vector<Picture> pictures_;
};

} // namespace

QImage pngPicture(const QString& file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QSize pngPictureSize(const QString& file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

QIcon iconFromFiles(std::vector<std::pair<QSize, QString>> pictures) {
    std::vector<FileIconEngine::Picture> files;
    files.reserve(pictures.size());
    for (auto& [size, file] : pictures)
        files.push_back({size, std::move(file), {}});
    // The QIcon takes ownership of the engine.
    return QIcon(new FileIconEngine(std::move(files)));
}

QIcon styleGlyph(const QString& picture, QStyle::StandardPixmap standard) {
    const QString pictures = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png");
    std::vector<std::pair<QSize, QString>> sizes;
    for (const int side : {16, 32, 128}) {
        const QString file = pictures.arg(picture).arg(side);
        // One missing size is enough to give up the whole set for the style's icon.
        if (!QFile::exists(file))
            return QApplication::style()->standardIcon(standard);
        sizes.emplace_back(QSize(side, side), file);
    }
    return iconFromFiles(std::move(sizes));
}

} // namespace ui
