// One command on its inputs, with its output kept rather than written: the single
// command and the batch mode print the same.
#pragma once

#include "inputs.h"
#include "options.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// What starts each line the tool writes to standard error.
inline constexpr std::string_view Program = "vic-code-cli: ";

struct CommandOutput {
    std::string text;                  // for standard output, ending in a line break
    std::optional<std::string> notice; // for standard error: the text was cut, say
};

// The command of `options` on the key and the exercise file (or nullptr), the text
// from `in` where neither the options nor the file hold one. The JSON form is
// indented, or one line for the batch mode.
[[nodiscard]] OrFailure<CommandOutput> runCommand(const Options& options,
                                                  const exercise::Exercise* file,
                                                  const cipher::KeyMaterial& key, std::istream& in);

// The refusal when standard output cannot be written.
[[nodiscard]] std::string_view unwritableOutput();

} // namespace cli
