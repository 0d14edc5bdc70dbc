// vic-code-cli: the whole cipher in a terminal, on the engine alone. The
// program's logic takes the arguments and the three standard streams and gives
// the exit status, so that tests call it directly; main() only hands them over.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

enum ExitStatus {
    Success = 0,
    Refused = 1,    // the engine refuses the input, or it cannot be read or written
    UsageError = 2, // the command line is wrong
};

// Runs one command. `arguments` are those after the program's name. Prints the
// result on `out`, a refusal or a usage error on `err` (UTF-8, in the interface's
// language, or for this run in the one --lang names), and gives
// 0 on success, 1 when the input is refused or cannot be read or written, 2 when
// the command line is wrong (ExitStatus). Never throws.
[[nodiscard]] int run(const std::vector<std::string>& arguments, std::istream& in,
                      std::ostream& out, std::ostream& err);

} // namespace cli
