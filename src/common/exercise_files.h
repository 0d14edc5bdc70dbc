// Exercise files on disk: read and checked, or written atomically. The messages
// name the file, and for a refused file the field at fault, in German.
#pragma once

#include "exercise/exercise_file.h"

#include <QString>
#include <optional>
#include <variant>

namespace common {

// The suffix of exercise files: ".vic".
[[nodiscard]] QString exerciseSuffix();

// The file filter of the file dialogs: "Übungsdateien (*.vic)".
[[nodiscard]] QString exerciseFileFilter();

// The exercise in the file, or why it cannot be opened: "Die Datei „…“ kann nicht
// geöffnet werden: …".
[[nodiscard]] std::variant<exercise::Exercise, QString> readExerciseFile(const QString& path);

// Writes the exercise; the file is replaced only once it is written completely.
// Returns why it could not be saved, or nothing.
[[nodiscard]] std::optional<QString> writeExerciseFile(const QString& path,
                                                       const exercise::Exercise& exercise);

} // namespace common
