#include "platform/files/save_file.h"

#include "runtime/system_errors.h"
#include "runtime/translate.h"

#include <QSaveFile>
#include <cerrno>

namespace ui {

namespace {

// Why a step failed: the system's reason when it left one (its English text in
// errorString() is not shown), else what the step was.
QString reasonOf(const QFileDevice& file, int errorNumber) {
    if (errorNumber != 0)
        return QString::fromUtf8(rtl::systemErrorText(errorNumber));
    switch (file.error()) {
    case QFileDevice::OpenError:
        return QString::fromUtf8(i18n::tr("Die Datei lässt sich nicht anlegen."));
    case QFileDevice::RenameError:
        return QString::fromUtf8(i18n::tr("Die neue Fassung kann die alte Datei nicht ersetzen."));
    case QFileDevice::PermissionsError:
        return QString::fromUtf8(rtl::systemErrorText(EACCES));
    case QFileDevice::ResourceError:
        return QString::fromUtf8(i18n::tr("Dem System fehlen die Mittel dafür (Speicher oder "
                                          "geöffnete Dateien)."));
    default:
        return QString::fromUtf8(i18n::tr("Die Datei lässt sich nicht vollständig schreiben."));
    }
}

} // namespace

std::optional<QString> saveFile(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    // errno is read right after the step that failed, before anything else can set it.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return reasonOf(file, errno);
    errno = 0;
    const qint64 written = file.write(bytes.data(), bytes.size());
    if (written < 0)
        return reasonOf(file, errno);
    if (written != bytes.size())
        return QString::fromUtf8(i18n::tr("Die Datei wurde nur zum Teil geschrieben."));
    errno = 0;
    if (!file.flush())
        return reasonOf(file, errno);
    errno = 0;
    if (!file.commit())
        return reasonOf(file, errno);
    return std::nullopt;
}

} // namespace ui
