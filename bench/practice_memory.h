// Practice mode over many exercises: the resident memory after a few cycles of an
// example opened and its stages worked as exercises ("Prüfen", "Lösung zeigen"), and
// after many, on one set of windows; what a cycle keeps shows as the difference.
#pragma once

namespace bench {

// Runs `cycles` cycles and prints the memory after 100 of them and after all.
void reportPracticeMemory(int cycles);

} // namespace bench
