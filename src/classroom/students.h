// The students of a class set: their names, given as a list or counted, and a file
// name for each that every file system takes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace classroom {

inline constexpr std::size_t MostStudents = 200;

// "Schüler 1" to "Schüler n".
[[nodiscard]] std::vector<std::string> numberedStudents(std::size_t count);

// The names of a list, one a line (UTF-8), as entriesOf takes them.
[[nodiscard]] std::vector<std::string> namesOf(std::string_view text);

// Why the names cannot make a class set, in UTF-8, or nothing: at least one
// and at most MostStudents, none longer than a one-line field takes.
[[nodiscard]] std::optional<std::string> namesFault(const std::vector<std::string>& names);

// A file name without suffix for the name: letters A to Z, a to z, digits, "-" and
// "_" only; umlauts and "ß" written out, accented Latin letters without their
// accents, every other character and every gap "_"; at most 60 characters, never a
// name Windows reserves for a device ("CON", "LPT1", ...). Empty when nothing of
// the name is left.
[[nodiscard]] std::string safeFileName(std::string_view name);

// A distinct file name for each name, in their order: safeFileName, "Schueler" for
// a name of which nothing is left, and "-2", "-3", ... after a name already taken,
// compared regardless of case (as Windows and macOS do).
[[nodiscard]] std::vector<std::string> fileNamesFor(const std::vector<std::string>& names);

} // namespace classroom
