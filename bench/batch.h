// The command-line tool's batch mode: messages a second in one process.
#pragma once

namespace bench {

// Runs vic-code-cli's batch mode on `messages` exercises, each with a text and key of
// its own, for encrypt and schedule, and prints the messages a second.
void reportBatch(int messages);

} // namespace bench
