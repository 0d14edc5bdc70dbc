// What the other windows read of the main window's key material, always at the
// moment a step runs: the main window implements it, and the other windows get
// it at creation instead of reaching into the main window's controls.
#pragma once

#include "cipher/checkerboard.h"
#include "cipher/key_schedule.h"

#include <string>

namespace common {

class KeyMaterialProvider {
public:
    virtual ~KeyMaterialProvider() = default;

    // ---- The key derivation's results, as the main window shows them
    [[nodiscard]] virtual std::string firstLength() const = 0;  // "1. Transpositionslänge"
    [[nodiscard]] virtual std::string firstKey() const = 0;     // "erster Transpositionsschlüssel"
    [[nodiscard]] virtual std::string secondLength() const = 0; // "2. Transpositionslänge"
    [[nodiscard]] virtual std::string secondKey() const = 0;    // "zweiter ..."
    // The random number and the date as the key derivation used them: its cells.
    [[nodiscard]] virtual std::string derivedRandomNumber() const = 0;
    [[nodiscard]] virtual std::string derivedDate() const = 0;
    // Every line of the key derivation as its cells and captions show it, for the
    // explanations of the values the other windows take from it.
    [[nodiscard]] virtual cipher::KeySchedule scheduleAsShown() const = 0;

    // ---- The encoding
    [[nodiscard]] virtual std::string codeText() const = 0;
    // The cleaned text as the encoding took it, whole: the text the code text was made
    // from (of a text longer than the text board, its first cells).
    [[nodiscard]] virtual std::string encodedCleanText() const = 0;
    // The checkerboard's cells with the blank positions of its row labels, the board
    // the encoding used.
    [[nodiscard]] virtual cipher::Checkerboard checkerboardAsShown() const = 0;

    // ---- The key material as entered, for a receiver who derives the keys again
    [[nodiscard]] virtual std::string keyword() const = 0;
    [[nodiscard]] virtual int firstBlank() const = 0;
    [[nodiscard]] virtual int secondBlank() const = 0;
    // "Fehlstellen automatisch berechnen" is ticked: the blank positions follow from
    // each message's own key schedule instead of the two above.
    [[nodiscard]] virtual bool automaticBlanks() const = 0;
    [[nodiscard]] virtual cipher::RestOrder restOrder() const = 0;
    [[nodiscard]] virtual std::string keyPhrase() const = 0;
    [[nodiscard]] virtual std::string date() const = 0;        // the six-digit date
    [[nodiscard]] virtual std::string agentNumber() const = 0; // as typed
};

} // namespace common
