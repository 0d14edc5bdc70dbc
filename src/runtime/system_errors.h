// The reasons the operating system gives for a failed file operation, in the
// interface's language: strerror() speaks English whatever the interface's
// language, so the program keeps its own table of the reasons a user meets.
#pragma once

#include <string>

namespace rtl {

// The reason for the error number (errno) as a sentence, "Auf dem Datenträger ist
// kein Platz mehr frei."; an error outside the table by its number.
[[nodiscard]] std::string systemErrorText(int errorNumber);

} // namespace rtl
