// Saving a file whole or not at all: the bytes go into a new file beside the old
// one, which replaces it only once every step (write, flush, commit) succeeded, so
// that a full disk or a lost medium leaves the old file as it was.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace ui {

// Writes the bytes to the file at `path`; returns why it could not, as a German
// sentence ("Auf dem Datenträger ist kein Platz mehr frei."), or nothing.
[[nodiscard]] std::optional<QString> saveFile(const QString& path, QByteArrayView bytes);

} // namespace ui
