// What one run of vic-code-cli works on: the key material and the text, taken
// from the exercise file, the command line (which goes before the file) and
// standard input, checked as UTF-8 and converted as the windows' controls
// convert what is typed into them.
#pragma once

#include "cli.h"
#include "options.h"

#include "cipher/pipeline.h"
#include "exercise/exercise_file.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

namespace cli {

// Why a run ends early: its exit status and its message (UTF-8).
struct Failure {
    ExitStatus status;
    std::string message;
};

template <class T>
using OrFailure = std::variant<T, Failure>;

// The exercise file named by --file.
[[nodiscard]] OrFailure<exercise::Exercise> readExercise(const std::string& path);

// The key material (code page 1252) the command needs: every field from the
// options or the file. A field missing from both is a usage error.
[[nodiscard]] OrFailure<cipher::KeyMaterial> keyMaterial(const Options& options,
                                                         const exercise::Exercise* file);

// The plain text as the main window's text box reads it (code page 1252, every
// line break "\r\n"): --text, else the file's text, else standard input.
[[nodiscard]] OrFailure<std::string> plainText(const Options& options,
                                               const exercise::Exercise* file, std::istream& in);

// The received message as the decoding window's text box holds it, in UTF-8
// with every line break "\r\n": --text, else the file's message, else standard
// input.
[[nodiscard]] OrFailure<std::string>
receivedMessage(const Options& options, const exercise::Exercise* file, std::istream& in);

} // namespace cli
