// Start-up to the first painted main window, measured in fresh processes: the
// benchmark starts itself once per run with a child mode.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace bench {

// The child modes, each a cold start that prints one line of measurements.
inline const QString ChildProgram = QStringLiteral("program"); // the program's start-up
inline const QString ChildEmpty = QStringLiteral("empty");     // an empty window of its size
inline const QString ChildLabel = QStringLiteral("label");     // the same with one line of text
inline const QString ChildCopy = QStringLiteral("copy"); // a plain copy of the main window's tree
inline const QString ChildDescribe = QStringLiteral("describe"); // writes the copy's description
inline const QString ChildPhases = QStringLiteral("phases");     // the program's, step by step
// The program's start-up, then the first opening of one window.
inline const QString ChildOpenForm2 = QStringLiteral("open-Form2");
inline const QString ChildOpenForm3 = QStringLiteral("open-Form3");
inline const QString ChildOpenForm4 = QStringLiteral("open-Form4");

// The child modes that open a window, each with the window's name.
[[nodiscard]] std::vector<std::pair<QString, const char*>> windowOpenings();
// The click to the first painted frame of the window that the child mode opens,
// once in each of `runs` cold starts.
[[nodiscard]] std::vector<double> firstOpeningTimes(const QString& mode, int runs);

// Runs a child mode in this process; the process's exit code.
int runChild(const QString& mode, int argc, char** argv);

// Starts the children `runs` times each, the program, the plain copy of its main
// window, the empty and the one-label window in rounds one after the other, and
// prints the start-up and memory tables.
void reportStartup(int runs);

} // namespace bench
