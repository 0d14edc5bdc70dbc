// The straddling checkerboard: the keyword's first eight distinct letters in the
// top row around two blank columns, the rest of the alphabet and "." "/" in the
// two lower rows; and the encoding and decoding through it.
#pragma once

#include "result.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cipher {

inline constexpr int BoardColumns = 10;
inline constexpr std::size_t KeywordLettersNeeded = 8; // with the two blanks they fill the top row

// The order of the rest alphabet in the lower rows, as the main window offers it.
enum class RestOrder {
    Reversed = 0, // "/" and "." first, then the rest letters from "Z" down
    Direct = 1,   // the rest letters from "A" up, then "." and "/"
};

struct Checkerboard {
    // Column c holds the letter whose code is c; the blank columns hold the empty text.
    std::array<std::string, BoardColumns> topRow;
    // Cells 0-9 form the first lower row (code: first blank digit, then the column),
    // cells 10-19 the second (second blank digit, then the column).
    std::array<std::string, 2 * BoardColumns> lowerRows;
    int firstBlank = 0;
    int secondBlank = 0;
    std::string keywordLetters; // the distinct keyword letters of the top row, in order
    std::string sequence;       // the letters and signs in the order they were placed
};

// The lower rows' characters in cell order (Checkerboard::lowerRows) for the distinct
// keyword letters of the top row: the rest letters (every letter not among them) and
// the signs "." and "/", in the order `order` gives them.
[[nodiscard]] std::string lowerRowCharacters(std::string_view keywordLetters, RestOrder order);

// Why a keyword cannot fill the board, or nothing when it can: it must hold at
// least eight distinct letters and nothing but the capitals A to Z.
[[nodiscard]] std::optional<Error> keywordFault(std::string_view keyword);

// The board from the keyword, the blank positions (0 to 9, different) and the
// order of the rest alphabet; refuses equal or invalid blank positions and a
// keyword that cannot fill the board.
[[nodiscard]] Result<Checkerboard> buildCheckerboard(std::string_view keyword, int firstBlank,
                                                     int secondBlank, RestOrder order);

// The blank position a row label shows: its single digit, or nothing for a label
// that is none (the unbuilt board's "10" and "11").
[[nodiscard]] std::optional<int> rowLabelBlank(std::string_view label);

// Why a board as its cells show it can no longer encode with the blank positions
// set now, or nothing when it can: its row labels must be those positions, or the
// two-digit codes would start with digits its lower rows do not stand for. Labels
// that are no blank positions (the unbuilt board's "10" and "11") belong to no
// board built from blank positions; nothing is compared with them.
[[nodiscard]] std::optional<Error> rowLabelFault(std::string_view firstLabel,
                                                 std::string_view secondLabel, int firstBlank,
                                                 int secondBlank);

// ---- Encoding

// The text board's cells: of a longer cleaned text only this many characters are encoded.
inline constexpr std::size_t TextBoardCells = 625;

// The part of a cleaned text that is encoded: its first TextBoardCells characters.
[[nodiscard]] inline std::string_view encodedPart(std::string_view cleanText) {
    return cleanText.substr(0, TextBoardCells);
}

enum class CodeKind {
    TopRow,   // one digit: the column
    LowerRow, // two digits: the row's blank position, then the column
};

struct Code {
    std::string digits;
    CodeKind kind;
};

// A character's cell on the board: a column of the top row, or cell `lower` (0 to
// 19, as Checkerboard::lowerRows counts) of the lower rows.
struct BoardCell {
    CodeKind kind;
    int column;
    int lower = -1;
};

// The cell of one character (compared with the cells' texts exactly); nothing when
// it stands on no cell. Should a character stand on several cells, the last one
// counts.
[[nodiscard]] std::optional<BoardCell> findCharacter(std::string_view character,
                                                     const Checkerboard& board);

// The code of a board cell: its column, or its row's blank digit and its column.
[[nodiscard]] Code codeOf(const BoardCell& cell, const Checkerboard& board);

// Whether a code digit starts a two-digit code: it is one of the two blank
// positions, the labels of the lower rows.
[[nodiscard]] bool isRowDigit(int digit, const Checkerboard& board);

// The code of one character (compared with the cells' texts exactly); nothing when
// it stands on no cell. Should a character stand on several cells, the last one
// counts.
[[nodiscard]] std::optional<Code> encodeCharacter(std::string_view character,
                                                  const Checkerboard& board);

// Every character's code in text order; a character found nowhere stays as it is.
[[nodiscard]] std::string encode(std::string_view text, const Checkerboard& board);

// ---- Decoding

struct Decoded {
    std::string text;                    // in the cipher alphabet: "A"-"Z", "." and "/"
    bool droppedRowDigit = false;        // a last blank digit without its column digit (the fill)
    std::vector<std::size_t> codeStarts; // where each character's code begins in the digits
};

// The digits read back through the board: a blank digit and the digit after it
// name a lower cell, any other digit a top-row letter. Refuses a character that is
// no digit and a code that names an empty cell.
[[nodiscard]] Result<Decoded> decode(std::string_view digits, const Checkerboard& board);

} // namespace cipher
