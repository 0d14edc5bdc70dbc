#include "exercise_files.h"

#include "platform/application/texts.h"
#include "platform/files/save_file.h"

#include <QFile>
#include <QFileInfo>

namespace common {

namespace {

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

QString notOpened(const QString& path, const QString& reason) {
    return ui::tr("Die Datei \u201E%1\u201C kann nicht geöffnet werden: %2")
        .arg(fileName(path), reason);
}

// A built-in example is a resource of the program, which only Qt reads; it goes
// through the same checks as a file, the size limit included.
std::variant<exercise::Exercise, exercise::Refusal> readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return exercise::Refusal{{}, i18n::tr("Die Datei ist nicht im Programm enthalten."), true};
    const QByteArray bytes = file.readAll();
    return exercise::parse(std::string_view(bytes.constData(), bytes.size()));
}

} // namespace

QString exerciseSuffix() {
    return QString::fromLatin1(exercise::FileSuffix.data(),
                               static_cast<qsizetype>(exercise::FileSuffix.size()));
}

QString exerciseFileFilter() {
    return ui::tr("Übungsdateien (*%1)").arg(exerciseSuffix());
}

std::variant<exercise::Exercise, QString> readExerciseFile(const QString& path) {
    auto read = path.startsWith(QLatin1Char(':'))
                    ? readResource(path)
                    : exercise::readFile(QFile::encodeName(path).toStdString());
    if (const auto* refusal = std::get_if<exercise::Refusal>(&read))
        return notOpened(path, QString::fromStdString(refusal->message));
    return std::get<exercise::Exercise>(std::move(read));
}

std::optional<QString> writeExerciseFile(const QString& path, const exercise::Exercise& exercise) {
    const std::string text = exercise::serialize(exercise);
    if (const auto reason =
            ui::saveFile(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))))
        return ui::tr("Die Datei \u201E%1\u201C kann nicht gespeichert werden: %2")
            .arg(fileName(path), *reason);
    return std::nullopt;
}

} // namespace common
