// The derivations of the checkerboard, of the cleaned text and of the encoding.
#include "explain_detail.h"

#include "checkerboard.h"
#include "normalise.h"
#include "ranking.h"

#include "runtime/chars.h"

#include <algorithm>

namespace cipher::explain {

using i18n::tr;

namespace {

// ---- The checkerboard

bool isBlankColumn(const Checkerboard& board, std::size_t column) {
    return isRowDigit(static_cast<int>(column), board);
}

// Reads the fill order back from the board itself. The reversed order opens the lower rows with
// the sign "/", the direct one with the rest letters, so lower cell 0 is enough to tell them
// apart.
RestOrder restOrderOf(const Checkerboard& board) {
    return board.lowerRows[0] == "/" ? RestOrder::Reversed : RestOrder::Direct;
}

// Where the j-th distinct letter of the keyword first stands in it, or nothing when
// the keyword has no such letter.
std::optional<std::size_t> distinctLetterPlace(std::string_view keyword, std::size_t j) {
    // Holds the distinct letters met so far, so its size is the number of distinct letters before
    // p. For "HALLO" and j = 3 the second L is skipped, and O is found at p = 4 while the size is
    // 3.
    std::string seen;
    for (std::size_t p = 0; p < keyword.size(); ++p) {
        if (seen.find(keyword[p]) != std::string::npos)
            continue;
        if (seen.size() == j)
            return p;
        seen.push_back(keyword[p]);
    }
    return std::nullopt;
}

// Finds the letter's first place in the typed keyword and accepts it only if the board holds the
// same letter there. A board built from another keyword therefore gets no derivation instead of a
// false one.
Found keywordLetter(const Data& data, std::size_t j) {
    const std::string letter = at(data.board().keywordLetters, j);
    const std::string& keyword = data.key.keyword;
    const auto p = distinctLetterPlace(keyword, j);
    if (!p || at(keyword, *p) != letter)
        return std::nullopt;
    // The task must not contain the letter, because practice mode shows it before the answer is
    // known; the full sentence is the letter put in front of the task.
    const std::string task =
        say(tr("der %1. verschiedene Buchstabe des Keywords %2"), {place(j), utf8(keyword)});
    std::string full = say(tr("%1, %2"), {quoted(letter), task});
    // p is never smaller than j, and it exceeds j only when a repeated letter stands earlier in
    // the keyword. Only then does the sentence need the second number: in "HALLO" the 4th distinct
    // letter is the 5th letter.
    if (*p != j)
        full = say(tr("%1 (sein %2. Buchstabe; wiederholte Buchstaben zählen nicht)"),
                   {full, place(*p)});
    return derived({Quantity::KeywordLetters, j}, letter, Rule::KeywordLetter,
                   {operand(Quantity::Keyword, *p, utf8(letter))},
                   say(tr("Keyword-Buchstaben, %1. Buchstabe"), {place(j)}), full, task);
}

// A top-row cell is either one of the two blank columns, which must be empty, or a keyword letter
// filled in from the left. A cell that fits neither case gets no derivation.
Found topRowCell(const Data& data, std::size_t c) {
    const Checkerboard& board = data.board();
    const std::string name = say(tr("Obere Zeile, Spalte %1"), {number(static_cast<long long>(c))});
    const std::string letter = board.topRow[c];
    if (isBlankColumn(board, c)) {
        if (!letter.empty())
            return std::nullopt;
        // An empty cell has no result to keep back, so the same text serves as sentence and as
        // task.
        const std::string task = say(tr("frei, die %1. Fehlstelle"),
                                     {static_cast<int>(c) == board.firstBlank ? "1" : "2"});
        return derived({Quantity::TopRow, c}, letter, Rule::BlankColumn, {}, name, task, task);
    }
    // Counts the columns left of c that are not blank, which is the index of the keyword letter
    // that lands in c. With blanks 2 and 6, column 7 has columns 0, 1, 3, 4 and 5 before it, so j
    // = 5, the 6th letter.
    std::size_t j = 0;
    for (std::size_t column = 0; column < c; ++column)
        j += isBlankColumn(board, column) ? 0 : 1;
    if (letter.empty() || at(board.keywordLetters, j) != letter)
        return std::nullopt;
    const std::string blanks = number(board.firstBlank);
    const std::string second = number(board.secondBlank);
    return derived(
        {Quantity::TopRow, c}, letter, Rule::TopRowLetter,
        {operand(Quantity::KeywordLetters, j, utf8(letter))}, name,
        say(tr("%1, der %2. Keyword-Buchstabe, von links eingetragen; die Fehlstellen %3 und %4 "
               "bleiben frei"),
            {quoted(letter), place(j), blanks, second}),
        say(tr("der %1. Keyword-Buchstabe (von links eingetragen, die Fehlstellen %2 und %3 "
               "bleiben frei)"),
            {place(j), blanks, second}));
}

// A blank position has two possible origins. Without a ranking it was set by hand and depends on
// nothing, hence no operands; with one it is the rank of a digit in the block's last row.
Found rowLabel(const Data& data, std::size_t r) {
    const Checkerboard& board = data.board();
    const int blank = r == 0 ? board.firstBlank : board.secondBlank;
    const std::string result = number(blank);
    const std::string name = r == 0 ? tr("1. Fehlstelle") : tr("2. Fehlstelle");
    const std::optional<BlankRanking>& ranking = data.blanks();
    if (!ranking) {
        const std::string task =
            r == 0 ? tr("die eingestellte 1. Fehlstelle") : tr("die eingestellte 2. Fehlstelle");
        return derived({Quantity::RowLabels, r}, result, Rule::BlankPosition, {}, name,
                       say(tr("%1, %2"), {result, task}), task);
    }
    const std::size_t digit = BlockRowDigits - 2 + r; // the row's 9th or 10th digit
    const int rank = ranking->ranks.at(digit);
    // The ranking has to give the blank the board really uses. If the two differ, the ranks do not
    // explain this board, and nothing is returned.
    if ((r == 0 ? ranking->first : ranking->second) != blank)
        return std::nullopt;
    std::vector<Operand> operands;
    // The last row is the end of the block: with fifty digits in rows of ten its places are 40 to
    // 49. All of them become operands, because the rank of one digit depends on every digit in the
    // row.
    const std::size_t first = BlockDigits - BlockRowDigits;
    for (std::size_t i = 0; i < BlockRowDigits; ++i)
        operands.push_back(operand(Quantity::Block, first + i, at(ranking->lastRow, i)));
    // Ranks run from 1 to 10 but a column label is a single digit, so rank 10 is explained as 0.
    const std::string rankText = rank >= 10 ? say(tr("%1, also 0"), {number(rank)}) : number(rank);
    const std::string task =
        say(tr("automatisch: der Rang der %1. Ziffer der letzten Blockzeile %2 (die kleinste "
               "Ziffer zuerst, 0 als 10, gleiche von links nach rechts)"),
            {place(digit), utf8(ranking->lastRow)});
    return derived({Quantity::RowLabels, r}, result, Rule::AutomaticBlank, std::move(operands),
                   name,
                   say(tr("%1 – %2: ihre %3 hat den Rang %4"),
                       {result, task, at(ranking->lastRow, digit), rankText}),
                   task);
}

// Rebuilds the whole sequence of lower-row characters from the keyword letters and the order, then
// checks cell m against it. The cell index also gives the place on the board: m = 13 is the second
// lower row, column 3.
Found lowerCell(const Data& data, std::size_t m) {
    const Checkerboard& board = data.board();
    const RestOrder order = restOrderOf(board);
    const std::string characters = lowerRowCharacters(board.keywordLetters, order);
    const std::string character = board.lowerRows[m];
    if (character.empty() || at(characters, m) != character)
        return std::nullopt;
    const std::size_t restCount = characters.size() - 2; // the two signs
    const std::size_t row = m / BoardColumns;
    const std::string name =
        say(tr("Zeile der %1. Fehlstelle (%2), Spalte %3"),
            {place(row), number(row == 0 ? board.firstBlank : board.secondBlank),
             number(static_cast<long long>(m % BoardColumns))});
    // Where the two signs stand decides how m is counted. With eight keyword letters 18 rest
    // letters remain: in direct order cells 0 to 17 are letters, 18 is "." and 19 is "/"; in
    // reversed order cell 0 is "/", cell 1 is "." and cell 2 is the first letter counted back from
    // Z.
    std::string task;
    if (order == RestOrder::Direct && m < restCount)
        task = say(tr("der %1. Buchstabe des Restalphabets (das Alphabet ohne die "
                      "Keyword-Buchstaben, von A an)"),
                   {place(m)});
    else if (order == RestOrder::Direct)
        task = say(tr("nach den %1 Buchstaben des Restalphabets das %2. Zeichen („.“, dann „/“)"),
                   {number(static_cast<long long>(restCount)), place(m - restCount)});
    else if (m < 2)
        task = say(tr("das %1. Zeichen: erst „/“, dann „.“"), {place(m)});
    else
        task = say(tr("nach „/“ und „.“ der %1. Buchstabe des Restalphabets rückwärts von Z an "
                      "(das Alphabet ohne die Keyword-Buchstaben)"),
                   {place(m - 2)});
    // The rest alphabet is whatever the top row does not use, so every filled top-row cell is an
    // operand. Blank columns are passed over, as they remove no letter.
    std::vector<Operand> operands;
    for (std::size_t c = 0; c < static_cast<std::size_t>(BoardColumns); ++c)
        if (!board.topRow[c].empty())
            operands.push_back(operand(Quantity::TopRow, c, utf8(board.topRow[c])));
    return derived({Quantity::LowerRows, m}, character, Rule::RestAlphabet, std::move(operands),
                   name, say(tr("%1, %2"), {quoted(character), task}), task);
}

// The cell that holds the character, as an operand.
std::optional<Operand> cellOperand(const Checkerboard& board, const std::string& character) {
    // Both operands are marked as looked up, since the cell is found by searching for the
    // character and cannot be told from the place of the value being explained. A character that
    // is not on the board gives nothing.
    const auto cell = findCharacter(character, board);
    if (!cell)
        return std::nullopt;
    if (cell->kind == CodeKind::TopRow)
        return operand(Quantity::TopRow, static_cast<std::size_t>(cell->column), utf8(character),
                       true);
    return operand(Quantity::LowerRows, static_cast<std::size_t>(cell->lower), utf8(character),
                   true);
}

// The sequence begins with the keyword letters in their own order, so a place below their count is
// checked directly against that list. Later places belong to the lower rows and are traced to the
// cell that holds the character.
Found placed(const Data& data, std::size_t q) {
    const Checkerboard& board = data.board();
    const std::string character = at(board.sequence, q);
    const std::string name = say(tr("Platzierungsfolge, %1. Zeichen"), {place(q)});
    const std::size_t letters = board.keywordLetters.size();
    if (q < letters) {
        if (at(board.keywordLetters, q) != character)
            return std::nullopt;
        const std::string task = say(tr("der %1. Keyword-Buchstabe"), {place(q)});
        return derived({Quantity::Sequence, q}, character, Rule::PlacingOrder,
                       {operand(Quantity::KeywordLetters, q, utf8(character))}, name,
                       say(tr("%1, %2"), {quoted(character), task}), task);
    }
    auto cell = cellOperand(board, character);
    if (!cell)
        return std::nullopt;
    const std::string task =
        say(tr("nach den %1 Keyword-Buchstaben das %2. Zeichen der unteren Zeilen in der Folge "
               "des Eintragens"),
            {number(static_cast<long long>(letters)), place(q - letters)});
    return derived({Quantity::Sequence, q}, character, Rule::PlacingOrder, {std::move(*cell)}, name,
                   say(tr("%1, %2"), {quoted(character), task}), task);
}

// ---- The cleaned text

// The place of each byte of the plain text as a reader counts it, from 1: a line
// break ("\r\n") counts once.
std::vector<std::size_t> readerPositions(std::string_view text) {
    // One entry per byte, so a byte index can be used directly. The "\n" of a "\r\n" pair takes
    // the number of its "\r": "A\r\nB" gives 1, 2, 2, 3. A "\n" standing alone is counted.
    std::vector<std::size_t> positions(text.size(), 0);
    std::size_t position = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\n' && i > 0 && text[i - 1] == '\r'))
            ++position;
        positions[i] = position;
    }
    return positions;
}

bool isUmlautOrSharpS(char c) {
    // Where char is signed, bytes above 0x7F are negative and would never equal the constants
    // below; the cast makes the comparison hold on every platform.
    const auto u = static_cast<unsigned char>(c);
    return u == 0xC4 || u == 0xD6 || u == 0xDC || u == 0xDF || u == 0xE4 || u == 0xF6 || u == 0xFC;
}

// Repeats the cleaning of the plain text to learn which input byte each cleaned character came
// from, then words the sentence by the kind of that byte. The source list and the reader positions
// cover the whole text, so both are cached and not rebuilt for each character.
Found cleaned(const Data& data, std::size_t k) {
    const std::string& clean = data.encryption.cleanText;
    const auto& sources = cached(data.cleanSources, [&] {
        return cleaningSources(data.plainText, NormaliseVariant::Input);
    });
    if (sources.size() != clean.size())
        return std::nullopt; // the text was cleaned from another input
    const CleanSource& source = sources[k];
    const std::size_t input =
        cached(data.readerPositions, [&] { return readerPositions(data.plainText); })[source.input];
    const char typed = data.plainText[source.input];
    const std::string character = at(clean, k);
    // One typed character can become several cleaned ones. Stepping back by the place within the
    // spelling finds its start: for the third letter of a four-letter spelling at k = 12 this
    // takes four characters from 10.
    const std::string spelling = clean.substr(k - source.inSpelling, source.spellingLength);
    const std::string where = number(static_cast<long long>(input));
    const std::string letter = place(source.inSpelling);
    std::string full;
    std::string task;
    // Plain-text line breaks are "\r\n", so a typed "\r" stands for the whole break.
    if (typed == '\r' || typed == ' ') {
        const char* what = typed == ' ' ? tr("ein Leerzeichen") : tr("ein Zeilenumbruch");
        task = say(tr("%1 der Eingabe (ihr %2. Zeichen) als „/“"), {what, where});
        full = say(tr("%1 für %2 der Eingabe (ihr %3. Zeichen)"), {quoted(character), what, where});
    } else if (rtl::isDigit(typed)) {
        task = say(tr("die Ziffer %1 der Eingabe (ihr %2. Zeichen) als Zahlwort, dessen %3. "
                      "Buchstabe"),
                   {std::string(1, typed), where, letter});
        full = say(tr("%1, der %2. Buchstabe von %3 für die Ziffer %4 (das %5. Zeichen der "
                      "Eingabe)"),
                   {quoted(character), letter, quoted(spelling), std::string(1, typed), where});
    } else if (isUmlautOrSharpS(typed)) {
        task = say(tr("%1 der Eingabe (ihr %2. Zeichen) als zwei Buchstaben, deren %3."),
                   {quoted(std::string(1, typed)), where, letter});
        full = say(
            tr("%1, der %2. Buchstabe von %3 für %4 (das %5. Zeichen der Eingabe)"),
            {quoted(character), letter, quoted(spelling), quoted(std::string(1, typed)), where});
    } else if (rtl::isLowerAscii(typed)) {
        task = say(tr("%1 der Eingabe (ihr %2. Zeichen) als Großbuchstabe"),
                   {quoted(std::string(1, typed)), where});
        full = say(tr("%1, der Großbuchstabe von %2 (das %3. Zeichen der Eingabe)"),
                   {quoted(character), quoted(std::string(1, typed)), where});
    } else {
        // What is left needed no change, such as capital letters. The branches above have already
        // taken everything that cleaning respells or raises to a capital.
        task = say(tr("%1 der Eingabe (ihr %2. Zeichen), wie es steht"),
                   {quoted(std::string(1, typed)), where});
        full =
            say(tr("%1, aus der Eingabe übernommen (ihr %2. Zeichen)"), {quoted(character), where});
    }
    // Reader positions count from 1 but a place in a quantity counts from 0, hence the
    // subtraction. The operand's place is thus the reader's count, not the byte index, and the two
    // drift apart after a line break.
    return derived({Quantity::CleanText, k}, character, Rule::Cleaning,
                   {operand(Quantity::PlainText, input - 1, utf8(std::string(1, typed)))},
                   say(tr("Bereinigter Text, %1. Zeichen"), {place(k)}), full, task);
}

// ---- The encoding

Found code(const Data& data, std::size_t k) {
    // The code is worked out afresh from the cleaned character and the board. A character without
    // a cell has no code and so no derivation.
    const Checkerboard& board = data.board();
    const std::string character = at(data.encryption.cleanText, k);
    const auto cell = findCharacter(character, board);
    if (!cell)
        return std::nullopt;
    const Code found = codeOf(*cell, board);
    const auto column = static_cast<std::size_t>(cell->column);
    const std::string columnText = number(cell->column);
    std::vector<Operand> operands{operand(Quantity::CleanText, k, utf8(character))};
    const std::string name = say(tr("Code des %1. Zeichens"), {place(k)});
    // Shared by both cases below and worded for either row, so that the task does not give away
    // where the character stands.
    const std::string task =
        say(tr("%1 in der VIC-Code-Tabelle suchen: in der oberen Zeile ist der Code die Spalte, "
               "in einer unteren Zeile deren Fehlstelle und dann die Spalte"),
            {quoted(character)});
    if (cell->kind == CodeKind::TopRow) {
        operands.push_back(operand(Quantity::TopRow, column, utf8(character), true));
        operands.push_back(operand(Quantity::ColumnDigits, column, columnText, true));
        return derived({Quantity::Codes, k}, found.digits, Rule::TopRowCode, std::move(operands),
                       name,
                       say(tr("%1 steht in der oberen Zeile in Spalte %2, also %3"),
                           {quoted(character), columnText, found.digits}),
                       task);
    }
    // A lower cell needs two digits, the row's blank digit and then the column. Lower cell 13 lies
    // in row 1, column 3; if the second blank is 6, the code is "63".
    const auto row = static_cast<std::size_t>(cell->lower) / BoardColumns;
    const std::string rowDigit = found.digits.substr(0, 1);
    operands.push_back(
        operand(Quantity::LowerRows, static_cast<std::size_t>(cell->lower), utf8(character), true));
    operands.push_back(operand(Quantity::RowLabels, row, rowDigit, true));
    operands.push_back(operand(Quantity::ColumnDigits, column, columnText, true));
    return derived(
        {Quantity::Codes, k}, found.digits, Rule::LowerRowCode, std::move(operands), name,
        say(tr("%1 steht in der Zeile der %2. Fehlstelle (%3) und in Spalte %4, also %5"),
            {quoted(character), place(row), rowDigit, columnText, found.digits}),
        task);
}

// Codes are one or two digits long, so a digit's character cannot be computed from its place. This
// table has one entry per digit: codes "5", "63" and "2" give the text "5632", whose place 2 maps
// to character 1, offset 1.
std::vector<Data::CodePlace> codePlaces(const Data& data) {
    std::vector<Data::CodePlace> places;
    const std::string_view text = data.encryption.encodedText();
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto found = encodeCharacter(text.substr(k, 1), data.board());
        // A character without a code stands for itself, which keeps the places after it in step
        // with the code text.
        const std::string digits = found ? found->digits : std::string(text.substr(k, 1));
        for (std::size_t offset = 0; offset < digits.size(); ++offset)
            places.push_back({k, offset, digits});
    }
    return places;
}

// Place p in the code text is looked up in the table and its digit compared. A mismatch means the
// code text does not follow from the present text and board, so nothing is returned. The bound is
// tested first because the code text may be longer than the table.
Found codeDigit(const Data& data, std::size_t p) {
    const auto& places = cached(data.codePlaces, [&] { return codePlaces(data); });
    const std::string digit = at(data.encryption.codeText, p);
    if (p >= places.size() || at(places[p].code, places[p].offset) != digit)
        return std::nullopt;
    // The character index counts within the encoded text but is used on the cleaned text too, so
    // both must begin with the same character.
    const Data::CodePlace& from = places[p];
    const std::string character = at(data.encryption.cleanText, from.character);
    const std::string task =
        say(tr("die %1. Ziffer des Codes %2 von %3 (%4. Zeichen)"),
            {place(from.offset), from.code, quoted(character), place(from.character)});
    return derived({Quantity::CodeText, p}, digit, Rule::CodeDigit,
                   {operand(Quantity::Codes, from.character, from.code, true)},
                   say(tr("Ziffernfolge, %1. Ziffer"), {place(p)}),
                   say(tr("%1, %2"), {digit, task}), task);
}

} // namespace

// Entry point for the checkerboard's quantities. The index must already lie within the quantity,
// as the cell functions read the board's rows with it directly; any other quantity yields nothing.
Found boardValue(const Data& data, Ref value) {
    switch (value.quantity) {
    case Quantity::KeywordLetters:
        return keywordLetter(data, value.index);
    case Quantity::TopRow:
        return topRowCell(data, value.index);
    case Quantity::RowLabels:
        return rowLabel(data, value.index);
    case Quantity::LowerRows:
        return lowerCell(data, value.index);
    case Quantity::Sequence:
        return placed(data, value.index);
    default:
        return std::nullopt;
    }
}

// Entry point for the cleaned text, the codes and their digits, with the same demand on the index.
// Each step names the one before as its operand: a digit points to its code, a code to its cleaned
// character, and that to the plain text.
Found encodingValue(const Data& data, Ref value) {
    switch (value.quantity) {
    case Quantity::CleanText:
        return cleaned(data, value.index);
    case Quantity::Codes:
        return code(data, value.index);
    case Quantity::CodeText:
        return codeDigit(data, value.index);
    default:
        return std::nullopt;
    }
}

} // namespace cipher::explain
