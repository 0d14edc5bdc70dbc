// Start-up to the first painted main window, measured in fresh processes: the
// benchmark starts itself once per run with a child mode.
#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// The child modes, each a cold start that prints one line of measurements.
inline const QString ChildProgram = QStringLiteral("program"); // the program's start-up
inline const QString ChildEmpty = QStringLiteral("empty");     // an empty window of its size
inline const QString ChildLabel = QStringLiteral("label");     // the same with one line of text
inline const QString ChildPhases = QStringLiteral("phases");   // the program's, step by step

// Runs a child mode in this process; the process's exit code.
int runChild(const QString& mode, int argc, char** argv);

// Starts the children `runs` times each, alternating, and prints the start-up
// and memory tables.
void reportStartup(int runs);

} // namespace bench
