// A class set on disk: the teacher's own word lists and list of names read, and the
// set written into a folder, one exercise file per student and the three PDF files
// "Aufgaben.pdf", "Loesungen.pdf" and "Uebersicht.pdf" (German in every language).
// The messages name the file at fault, in German.
#pragma once

#include "classroom/class_set.h"
#include "classroom/students.h"
#include "worksheet/worksheet.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace common {

inline constexpr const char* TaskSheetsFile = "Aufgaben.pdf";
inline constexpr const char* SolutionSheetsFile = "Loesungen.pdf";
inline constexpr const char* OverviewFile = "Uebersicht.pdf";

// The lists of a folder: each of keywords.txt, phrases.txt and texts.txt that it
// holds replaces the built-in list; or why not: the folder is missing or holds none
// of them, or a list cannot be read or has no usable entry.
[[nodiscard]] std::variant<classroom::WordLists, QString> listsFrom(const QString& folder);

// The names of a file, one a line in UTF-8; or why it cannot be read.
[[nodiscard]] std::variant<std::vector<std::string>, QString> namesFrom(const QString& path);

// Writes the set into the folder, which is made when it does not exist. Returns why
// it could not, or nothing. `written` receives the names of the files written.
[[nodiscard]] std::optional<QString> writeClassSet(const QString& folder,
                                                   const classroom::ClassSet& set,
                                                   const worksheet::SheetOptions& options,
                                                   QStringList* written = nullptr);

// A seed for a new class set, drawn from the clock: six digits, easy to copy.
[[nodiscard]] std::uint64_t freshSeed();

} // namespace common
