// The stages in the order a user presses them, for the tests, the benchmark and
// the screenshot tool. Each clicks the real buttons of the current window set.
#pragma once

namespace support {

// The main window's stages on its current input: clean, derive, build, encode.
void runMainStages();

// "Transpositionstabelle erstellen", then the transposition window's steps up to
// and including `lastStep` (2 "Transpositions-Keys abholen" to 5
// "Dreiecks-Spaltentausch").
void runTranspositionSteps(int lastStep = 5);

// The whole encryption: the main window's stages, then every transposition step.
void runEncryption();
// The decoding window's six steps on the message its memo holds.
void runDecodingSteps();
// "Gegenprobe: decodieren" on the message just sent, then the six decoding steps.
void runCounterCheck();

} // namespace support
