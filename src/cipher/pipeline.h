// The whole cipher in one call each way, with every intermediate value: the
// encryption from the plain text to the message to send, and the decryption from a
// received message to the readable text. They run the same steps, on the same
// rules, as the windows do stage by stage, for whatever shows or checks a complete
// run at once (worksheets, the command-line tool, comparisons with the windows).
#pragma once

#include "blank_positions.h"
#include "checkerboard.h"
#include "key_schedule.h"
#include "result.h"
#include "transposition.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cipher {

// The key material as the main window's controls hold it (code page 1252).
struct KeyMaterial {
    std::string keyword;
    int firstBlank = 8;
    int secondBlank = 9;
    bool automaticBlanks = false; // the blank positions follow from each message's key
    RestOrder restOrder = RestOrder::Direct;
    std::string phrase;
    std::string date;   // the date digits as the key derivation takes them
    std::string random; // the five-digit random number; unused by the decryption
    std::string agent;  // the agent number as typed
};

struct Encryption {
    std::string cleanText; // the whole cleaned text
    KeySchedule schedule;
    std::optional<BlankRanking> blanks; // how the blank positions were found, when automatic
    Checkerboard board;
    std::string codeText;           // the encoded text's digits
    std::string fill;               // the digits that complete them to whole groups
    std::string firstTransposition; // code text and fill through the columnar transposition
    DisruptedTable secondTable;
    std::string secondTableCells; // the second table row by row
    std::string transposed;       // its columns read in the order of the second key
    Message message;              // the groups with the indicator, the message to send

    // The part the text board encodes: the cleaned text's first TextBoardCells.
    [[nodiscard]] std::string_view encodedText() const { return encodedPart(cleanText); }
    [[nodiscard]] bool textWasCut() const { return encodedText().size() < cleanText.size(); }
};

// The board from the keyword and the blank positions: the spinners' or, with the
// automatic option, those of the schedule's block, whose ranking then goes to
// `blanks`. Refuses what buildCheckerboard refuses.
[[nodiscard]] Result<Checkerboard> checkerboardFor(const KeyMaterial& key,
                                                   const KeySchedule& schedule,
                                                   std::optional<BlankRanking>& blanks);
// The same board, for a caller that does not show how the blanks were found.
[[nodiscard]] Result<Checkerboard> checkerboardFor(const KeyMaterial& key,
                                                   const KeySchedule& schedule);

// What is said (code page 1252, in the interface's language) when a cleaned text of
// `cleanLength` characters is longer than the text board, so that only its first
// TextBoardCells characters are encoded; nothing when it fits.
[[nodiscard]] std::optional<std::string> textBoardNotice(std::size_t cleanLength);

// Why a code text cannot be encrypted, or nothing when it can: it must not be empty.
[[nodiscard]] std::optional<Error> codeTextFault(std::string_view codeText);

// The plain text (line breaks as "\r\n", as a text box reads them) through every
// stage. Refuses an empty text, a text that cleans to nothing to encrypt, and
// whatever the key derivation, the checkerboard or the transpositions refuse.
[[nodiscard]] Result<Encryption> encrypt(std::string_view plainText, const KeyMaterial& key);

struct Decryption {
    ReceivedMessage received;
    KeySchedule schedule; // derived with the indicator group as the random number
    std::optional<BlankRanking> blanks;
    Checkerboard board;
    DisruptedTable secondTable;
    std::string secondTableCells; // the digits written down the second table's columns
    std::string afterSecondTable; // read outside the triangles, then inside
    std::string codeDigits;       // the first table undone
    Decoded decoded;              // back through the checkerboard, in the cipher alphabet
    std::string readable;         // "/" as a blank
};

// A received message through every stage of the receiver's side. Refuses what
// the decoding window refuses.
[[nodiscard]] Result<Decryption> decrypt(std::string_view message, const KeyMaterial& key);

} // namespace cipher
