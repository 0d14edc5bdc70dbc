// Derivations: for every value the cipher computes, the rule that produced it,
// the operands it was computed from (each a quantity and a place, such as "the
// random number, digit 3") and the sentence, in the interface's language, that says
// so with the actual numbers. They are the engine's: each is built from the
// engine's results and the engine's own steps (the ranks, the reading orders, the
// board's cells), so that the windows, practice mode, the worksheets and the
// command-line tool all read the same explanation and none of them holds a copy of
// a rule.
//
// Every text here is UTF-8 (the sentences pass through i18n::tr); a value of the
// cipher alphabet or of digits reads the same in code page 1252.
#pragma once

#include "pipeline.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cipher {

// The rows of values the windows show, in the engine's terms. A place in a
// quantity is counted from 0: digit 3 of the random number is {Random, 2}.
enum class Quantity {
    // The key derivation (KeySchedule)
    Date,         // the six date digits that take part
    Random,       // the five digits of the random number (of a decryption: the indicator group)
    Difference,   // C
    Extension,    // F1: C, then its chain addition
    FirstHalf,    // phrase letters 1 to 10
    SecondHalf,   // phrase letters 11 to 20
    FirstOrder,   // E1
    SecondOrder,  // E2
    IndexRow,     // "1" to "9", "0" under the second half
    Sum,          // G
    Substituted,  // H
    Order,        // J
    Block,        // K, fifty digits
    Agent,        // the agent number as used, one value
    FirstLength,  // one value
    SecondLength, // one value
    ReadOut,      // K read by columns in the order of J
    FirstKey,
    SecondKey,
    // The checkerboard
    KeywordLetters, // the distinct keyword letters of the top row
    TopRow,         // columns 0 to 9; a blank column holds the empty text
    RowLabels,      // the two blank digits, the labels of the lower rows
    LowerRows,      // cells 0 to 19, as Checkerboard::lowerRows counts them
    Sequence,       // the letters and signs in the order they were placed
    // The encoding
    CleanText, // the cleaned plain text
    Codes,     // the code of each encoded character
    CodeText,  // the digits of the codes, one after the other
    // The transpositions of an encryption, and of a decryption in reverse
    FirstTable,         // the first table's cells row by row (an encryption's without the fill)
    Fill,               // the fill digits after the code text
    FirstKeyRanks,      // the rank of each column of the first key, as a number
    FirstTransposition, // the first table read by columns
    SecondTable,        // the second table's cells row by row
    SecondKeyRanks,
    Message, // the message's digits, group by group, the indicator group among them
    // The decryption
    Indicator,        // the indicator group's five digits
    AfterSecondTable, // the second table read outside the triangles, then inside
    CodeDigits,       // the first table read row by row
    Decoded,          // the code digits back through the checkerboard
    Readable,         // the decoded text, "/" as a blank
    // Operands only: values a computation takes as given, with no derivation
    PlainText,       // the plain text as typed, its characters counted as a reader does
    Phrase,          // the cleaned key phrase
    Keyword,         // the keyword as typed
    ColumnDigits,    // the digits 0 to 9 over the checkerboard's columns
    ReceivedMessage, // a received message's digits, the indicator group among them
};

struct Ref {
    Quantity quantity = Quantity::Date;
    std::size_t index = 0;
    friend bool operator==(const Ref&, const Ref&) = default;
};

// The rule a value follows.
enum class Rule {
    DateDigit,       // a digit of the date: the units of day and month, then the year
    RandomDigit,     // a digit of the random number as typed
    Copy,            // the same value from another place
    Subtraction,     // a - b without borrow
    Addition,        // a + b without carry
    ChainAddition,   // the sum of the digits span and span - 1 places before
    PhraseLetter,    // a letter of the cleaned key phrase
    Rank,            // the place of an item in order among its row
    IndexDigit,      // "1" to "9", then "0"
    Substitution,    // the E2 digit above the G digit in the index row
    AgentNumber,     // the agent number as typed, of a longer one its digits 2 and 3
    Length,          // agent number plus a block digit, not reduced
    ReadColumns,     // a table read column by column in the order of the ranks
    KeyCut,          // a digit of the read-out taken into a key
    KeywordLetter,   // a distinct letter of the keyword
    TopRowLetter,    // a keyword letter in the top row, around the blank columns
    BlankColumn,     // a blank column of the top row: empty
    BlankPosition,   // a blank position as set
    AutomaticBlank,  // a blank position from the ranks of the block's last row
    RestAlphabet,    // a letter or sign of the rest alphabet in the lower rows
    PlacingOrder,    // a character of the board in the order it was placed
    Cleaning,        // a character of the cleaned text from the plain text
    TopRowCode,      // a character's code: its column
    LowerRowCode,    // a character's code: its row's blank digit and its column
    CodeDigit,       // a digit of a character's code in the digit string
    RowsLaidOut,     // the code text written into the first table row by row
    Fill,            // a fill digit: of the code of ".", or the first blank digit
    DisruptedFill,   // written into the second table: outside the triangles, then inside
    IndicatorGroup,  // a digit of the indicator group, the random number, in the message
    IndicatorTaken,  // a digit of the indicator group taken out of a received message
    ColumnsWritten,  // a text written into a table column by column in rank order
    DisruptedRead,   // the second table read outside the triangles, then inside
    RowsRead,        // a table read row by row
    TopRowDecoded,   // a code digit that names a top-row cell
    LowerRowDecoded, // a blank digit and the digit after it name a lower cell
    Readable,        // a decoded character, "/" as a blank
};

struct Operand {
    Ref ref;
    std::string text; // its value, as the computation holds it
    // Its place follows from other values (a lookup: the index digit that G names,
    // the column that holds rank 3), not from the value's place alone.
    bool lookedUp = false;
};

struct Derivation {
    Ref value;
    std::string result;
    Rule rule = Rule::Copy;
    std::vector<Operand> operands; // in the order the sentence names them
    std::string name;              // "C, 3. Ziffer"
    std::string sentence; // "C, 3. Ziffer: Zufallszahl 1 − Datum 9 = 2 (ohne Übertrag: 11 − 9)"
    std::string task;     // the same without the result, for practice mode
};

// A line of values that one rule computes, in the order it computes them.
struct Line {
    Quantity quantity = Quantity::Date;
    std::string label; // "C"
    std::string rule;  // "Zeile C: Zufallszahl minus Datum, Ziffer für Ziffer, ohne Übertrag"
    std::vector<Derivation> values;
};

// The stages of the three windows; a stage's lines are what it writes, in order.
enum class Stage {
    // The main window
    Cleaning,
    KeyDerivation,
    Checkerboard,
    Encoding,
    // The transposition window
    KeysFetched,
    CodeTextFetched,
    ColumnarTransposition,
    DisruptedTransposition,
    // The decoding window
    IndicatorGroup,
    DecodingKeys,
    SecondTableUndone,
    FirstTableUndone,
    BoardReversed,
    PlainText,
};

// The explanation of one computation. It holds the values it explains: an
// encryption or a decryption as far as its stages have run (the values of a stage
// not yet run are empty and have no derivations), or a key schedule, or a board.
class Explainer {
public:
    // An encryption; `plainText` is the text as typed (code page 1252, line breaks
    // as "\r\n"), which the cleaned text's derivations name.
    Explainer(Encryption encryption, KeyMaterial key, std::string plainText);
    Explainer(Decryption decryption, KeyMaterial key);
    Explainer(KeySchedule schedule, KeyMaterial key);
    Explainer(Checkerboard board, KeyMaterial key, std::optional<BlankRanking> blanks);

    [[nodiscard]] bool isDecryption() const;

    // How many values of the quantity the computation holds.
    [[nodiscard]] std::size_t count(Quantity quantity) const;

    // The derivation of one value; nothing for a place beyond the quantity, for an
    // operand-only quantity, and for a value that does not follow from its operands
    // by its rule (one left from an earlier run).
    [[nodiscard]] std::optional<Derivation> derivation(Ref value) const;

    // The line of a quantity: its label, its rule, every value in order.
    [[nodiscard]] Line line(Quantity quantity) const;
    // A line's label and rule alone.
    [[nodiscard]] std::string label(Quantity quantity) const;
    [[nodiscard]] std::string lineRule(Quantity quantity) const;

    // The lines a stage writes, in the order it computes them; none for a stage of
    // the other direction.
    [[nodiscard]] std::vector<Line> lines(Stage stage) const;
    // The same, each line's values in the order its rule computes them where that is
    // not the order of their places: the encryption's second table outside its
    // triangles first, a decryption's tables column by column in the order of their
    // key's ranks. A stage shown value by value shows them so.
    [[nodiscard]] std::vector<Line> linesAsComputed(Stage stage) const;
    // Every value of the computation, stage by stage, each line once.
    [[nodiscard]] std::vector<Line> lines() const;

    // What practice mode says of a value the learner is to compute: its task, or
    // where an operand whose place is fixed is not shown (itself still to be
    // computed), the value's name and its line's rule. Never the result.
    [[nodiscard]] std::string exerciseText(const Derivation& derivation,
                                           const std::function<bool(const Ref&)>& shown) const;

    struct Data;

private:
    std::shared_ptr<const Data> data_;
};

// The stable names of the command-line tool's JSON: "difference", "subtraction".
[[nodiscard]] std::string_view quantityName(Quantity quantity);
[[nodiscard]] std::string_view ruleName(Rule rule);

} // namespace cipher
