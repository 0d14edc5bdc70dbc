#include "exercise_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace common {

namespace {

// Larger than any file the program writes: the texts take at most ten thousand
// characters each.
constexpr qint64 LargestFile = 1024 * 1024;

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

QString notOpened(const QString& path, const QString& reason) {
    return QStringLiteral("Die Datei \u201E%1\u201C kann nicht geöffnet werden: %2")
        .arg(fileName(path), reason);
}

} // namespace

QString exerciseSuffix() {
    return QString::fromLatin1(exercise::FileSuffix.data(),
                               static_cast<qsizetype>(exercise::FileSuffix.size()));
}

QString exerciseFileFilter() {
    return QStringLiteral("Übungsdateien (*%1)").arg(exerciseSuffix());
}

std::variant<exercise::Exercise, QString> readExerciseFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return notOpened(path, file.errorString() + QLatin1Char('.'));
    if (file.size() > LargestFile)
        return notOpened(
            path,
            QStringLiteral("sie ist mit %1 Bytes zu groß für eine Übungsdatei.").arg(file.size()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return notOpened(path, file.errorString() + QLatin1Char('.'));
    auto parsed = exercise::parse(std::string_view(bytes.constData(), bytes.size()));
    if (const auto* refusal = std::get_if<exercise::Refusal>(&parsed))
        return notOpened(path, QString::fromStdString(refusal->message));
    return std::get<exercise::Exercise>(std::move(parsed));
}

std::optional<QString> writeExerciseFile(const QString& path, const exercise::Exercise& exercise) {
    QSaveFile file(path);
    const std::string text = exercise::serialize(exercise);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit())
        return QStringLiteral("Die Datei \u201E%1\u201C kann nicht gespeichert werden: %2.")
            .arg(fileName(path), file.errorString());
    return std::nullopt;
}

} // namespace common
