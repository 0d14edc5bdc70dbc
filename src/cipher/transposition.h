// The two transpositions of the message and their inverses, the fill that
// completes the code digits to whole groups, and the indicator group.
//
// A table of n characters under a key of w digits is held row by row: cell i
// lies in row i / w, column i % w, and only the first n cells exist (the last
// row may be incomplete). Columns are taken in the order of the key's ranks
// (rankKey: the smallest digit first, 0 after 9, equal digits left to right);
// a character that is no digit ranks nowhere, and its column comes after the
// ranked ones, left to right, so that every column is still read once.
//
// A key of width 0 makes no table: every function here then gives the empty
// text (and the empty table). The windows refuse such keys before calling.
#pragma once

#include "result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cipher {

// ---- Reading and writing a table by columns

// The key's columns in reading order: the column ranked 1 first, then 2, and so on;
// those of characters that are no digits after them, left to right.
[[nodiscard]] std::vector<std::size_t> columnOrder(std::string_view key);

// The cells of a row-by-row table of `length` cells under the key in the order its
// columns are read: column by column in rank order, each from top to bottom.
[[nodiscard]] std::vector<std::size_t> readingOrder(std::size_t length, std::string_view key);

// The columns of the row-by-row table, each read top to bottom, in rank order.
// An empty key gives the empty text.
[[nodiscard]] std::string readColumns(std::string_view table, std::string_view key);

// The inverse: the text cut into the columns' lengths and written down the
// columns in rank order; the table row by row, as long as the text.
[[nodiscard]] std::string writeColumns(std::string_view text, std::string_view key);

// ---- First transposition: columnar

// The text written row by row under the key, the columns read in rank order.
[[nodiscard]] std::string columnarTranspose(std::string_view text, std::string_view key);
[[nodiscard]] std::string columnarUntranspose(std::string_view text, std::string_view key);

// ---- Second transposition: disrupted by triangular areas

// The shape of the second table for a text of `length` characters under a key.
// The first triangle starts in row 0 at the column ranked 1 and covers it and
// every column to its right; each following row starts one column further right,
// down to a row in which only the last column is covered. One row without
// triangle cells follows; the next triangle starts in the row after it at the
// column ranked 2, then 3, and so on, after the last rank again at rank 1.
struct DisruptedTable {
    int width = 0;              // the key's digits
    int rows = 0;               // as many as the text needs
    int length = 0;             // the cells that exist: the first `length`, row by row
    std::vector<bool> triangle; // row by row, rows * width flags; set on existing cells only

    [[nodiscard]] bool exists(int row, int column) const;
    [[nodiscard]] bool inTriangle(int row, int column) const;
};
[[nodiscard]] DisruptedTable disruptedTable(std::size_t length, std::string_view key);

// The cells' indices in the order the text is written in: the cells outside the
// triangles row by row, then the triangle cells row by row.
[[nodiscard]] std::vector<std::size_t> disruptedOrder(const DisruptedTable& table);

// The table's cells row by row after the text is written in: first the cells
// outside the triangles row by row, then the triangle cells row by row. The text
// is meant to be table.length characters long; cells past a shorter text stay
// blank (" "), characters past the last cell are dropped.
[[nodiscard]] std::string fillDisruptedTable(std::string_view text, const DisruptedTable& table);

// The inverse: the text of the table's cells read outside the triangles row by
// row, then inside them row by row; table.length characters, a cell missing from
// a shorter `cells` read as " ".
[[nodiscard]] std::string readDisruptedTable(std::string_view cells, const DisruptedTable& table);

// Fill, then read the columns in rank order; and back.
[[nodiscard]] std::string disruptedTranspose(std::string_view text, std::string_view key);
[[nodiscard]] std::string disruptedUntranspose(std::string_view text, std::string_view key);

// ---- Fill before the first transposition

// The digits that complete a code text of `length` digits to a multiple of five:
// as many codes of "." (`fullStopCode`, two digits) as fit, and when one digit is
// still missing, `firstBlank` (the first blank position's digit) alone. (A code
// of another length fits as often as it does; `firstBlank` fills what is left.)
[[nodiscard]] std::string fillDigits(std::size_t length, std::string_view fullStopCode,
                                     char firstBlank);
// The digits missing from a code text of `length` digits to a multiple of five, and
// how many codes of `codeLength` digits the fill begins with.
[[nodiscard]] std::size_t missingDigits(std::size_t length);
[[nodiscard]] std::size_t fillStopCodes(std::size_t length, std::size_t codeLength);

// ---- Indicator group

// The group's place: d from the date's sixth digit, 1 to 9 and 0 as 10; 0 when
// the character is no digit.
[[nodiscard]] int indicatorDistance(char sixthDateDigit);
// The same from a whole date, as the key derivation uses it (usedDateDigits): its
// sixth character; 0 for a date that dateFault refuses.
[[nodiscard]] int dateIndicatorDistance(std::string_view date);

struct Message {
    std::vector<std::string> groups; // the five-digit groups, the indicator among them
    std::size_t indicator = 0;       // its index in groups
    // The groups separated by single blanks.
    [[nodiscard]] std::string text() const;
};

// The index of the indicator group, the d-th from the end among `count` groups, the
// first when there are fewer; a distance below 1 counts as 1.
[[nodiscard]] std::size_t indicatorIndex(std::size_t count, int distance);

// The digits in groups of five (the last group may be shorter) with the indicator
// group inserted as the d-th group from the end; first when there are fewer groups.
// A distance below 1 counts as 1: the indicator goes last.
[[nodiscard]] Message insertIndicator(std::string_view digits, std::string_view indicator,
                                      int distance);

// A received message taken apart: the indicator and the remaining digits.
struct ReceivedMessage {
    std::vector<std::string> groups; // as received
    std::size_t indicator = 0;       // index of the indicator in groups
    std::string indicatorGroup;
    std::string digits; // every other group, in order, without blanks
};

// A character of a received message that is neither a digit nor white space.
struct RefusedCharacter {
    char32_t codePoint = 0;
    std::size_t position = 0; // from 1, as a reader counts: a line break ("\r\n" too) once

    // Its refusal, in UTF-8, for the windows and the command-line tool: the character
    // as it stands, and its code point unless it is ASCII; one that shows no sign of
    // its own (a space other than the blank, a control or format character, a
    // combining mark) by its code point alone: "Unerlaubtes Zeichen \"١\" (U+0661)
    // an Stelle 3 der Nachricht!", "Unerlaubtes Zeichen U+00A0 an Stelle 6 der
    // Nachricht!"
    [[nodiscard]] std::string refusal() const;
};

// The first refused character of a message read as UTF-8, or nothing. A valid
// message is ASCII, so its text in code page 1252 is the same; a byte of such a
// text that is no UTF-8 is read as its Latin-1 character.
[[nodiscard]] std::optional<RefusedCharacter> refusedCharacter(std::string_view message);

// The refusal of a message as typed (UTF-8) for its first refused character, in
// UTF-8, or nothing. A date that dateFault refuses is refused first, so then this
// gives nothing either.
[[nodiscard]] std::optional<std::string> typedMessageRefusal(std::string_view message,
                                                             std::string_view date);

// Splits a message at any white space into groups and takes the d-th group from
// the end as the indicator (the first group when there are fewer). Refuses, with
// a message naming the problem: an empty message, a character other than
// digits and white space (refusedCharacter; the message in code page 1252 names a
// character beyond it by its code point alone), a group that is not five digits
// (a long one quoted by its start), fewer than two groups. A message of white
// space alone counts as empty; a distance below 1 counts as 1.
[[nodiscard]] Result<ReceivedMessage> extractIndicator(std::string_view message, int distance);

} // namespace cipher
