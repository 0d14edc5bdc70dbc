// vic-code --class-set: a class set of an exercise file written into a folder,
// without a window.
#pragma once

#include "app/command_line.h"

#include <QString>

struct ClassSetOutcome {
    bool written = false;
    QString text; // what was written, in one line; or why nothing was
};

// Writes the class set the command line asks for.
[[nodiscard]] ClassSetOutcome RunClassSetCommand(const CommandLine& line);
