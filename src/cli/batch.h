// The batch mode (--jsonl): one exercise a line, as JSON Lines, from standard input
// or the file of --file, and one JSON result a line, each the single command's
// --json on one line. The options of the command line go before every line's
// fields. A line that is refused gets its error as its result, and the next line
// follows.
#pragma once

#include "options.h"

#include <iosfwd>

namespace cli {

// Runs the batch of `options` (jsonLines set): 0 when every line gave its result,
// 1 when one or more were refused or the input or output failed.
[[nodiscard]] int runJsonLines(const Options& options, std::istream& in, std::ostream& out,
                               std::ostream& err);

} // namespace cli
