#include "platform/application/offscreen.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>
#include <cstring>

namespace ui {

namespace {

// The platform reads its screens from a configuration file. Processes that run at
// the same time may write the same file: it is replaced whole, never seen half written.
QString writeConfiguration(QSize size) {
    const QJsonObject screen{{"name", "offscreen"},
                             {"x", 0},
                             {"y", 0},
                             {"width", size.width()},
                             {"height", size.height()},
                             {"logicalDpi", 96},
                             {"logicalBaseDpi", 96},
                             {"dpr", 1.0}};
    const QJsonObject configuration{{"screens", QJsonArray{screen}}};
    const QString path = QDir::temp().filePath(
        QStringLiteral("vic-offscreen-%1x%2.json").arg(size.width()).arg(size.height()));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QJsonDocument(configuration).toJson(QJsonDocument::Compact));
    return file.commit() ? path : QString();
}

// "1024x768" as a size; an invalid size for anything else.
QSize sizeOf(const char* text) {
    const QStringList sides = QString::fromLatin1(text).split(QLatin1Char('x'));
    bool across = false;
    bool down = false;
    const QSize size =
        sides.size() == 2 ? QSize(sides[0].toInt(&across), sides[1].toInt(&down)) : QSize();
    return across && down ? size : QSize();
}

} // namespace

void useOffscreenScreen(QSize size) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return; // another platform, or offscreen with options of its own
    const QString path = writeConfiguration(size);
    if (path.isEmpty())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

QSize takeScreenOption(int& argc, char** argv, QSize fallback) {
    QSize screen = fallback;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screen") == 0 && i + 1 < argc)
            screen = sizeOf(argv[++i]);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return screen;
}

} // namespace ui
