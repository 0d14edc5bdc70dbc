#include "offscreen.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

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

} // namespace ui
