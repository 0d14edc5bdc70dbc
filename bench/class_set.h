// Class sets against their time goals: a set of 30 students within 2 s, one of 100
// within 5 s, from the exercise to the files in the folder (the drawing with the
// engine's check of every student, the exercise files and the three PDF files).
#pragma once

namespace bench {

// Makes each set `repeats` times and prints the median and the fastest run.
void reportClassSets(int repeats);

} // namespace bench
