// The table of frame goals: every interaction that must show its result within one
// frame (16 ms), each with its figure: the zoom steps of every window, the worst
// pastes and the first opening of each window.
#pragma once

namespace bench {

// Measures every goal (`repeats` fresh window sets for the zoom and the pastes,
// `runs` cold starts for each first opening) and prints the table.
void reportFrameGoals(int repeats, int runs);

} // namespace bench
