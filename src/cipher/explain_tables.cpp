// The derivations of the two tables, the message and, for a decryption, of the
// steps back to the readable text.
#include "explain_detail.h"

#include "checkerboard.h"
#include "key_schedule.h"
#include "ranking.h"
#include "transposition.h"

#include <algorithm>

namespace cipher::explain {

using i18n::tr;

namespace {

// Cells are numbered row by row from zero, so cell 23 of a table ten columns wide lies in row
// index 2 and column index 3. The width must not be zero, because it is the divisor; the callers
// below return before they get here when a table has no columns.
std::string cellName(const char* table, std::size_t cell, std::size_t width) {
    return say(tr("%1, Zeile %2, Spalte %3"), {table, place(cell / width), place(cell % width)});
}

// The rank of a key's column, or 0 for a character that is no digit.
int columnRank(std::string_view key, std::size_t column) {
    // A column's rank depends on the other digits of the key, so the whole key is ranked to answer
    // for one column. A column beyond the ranks also yields 0 instead of reading past the end.
    const std::vector<int> ranks = rankKey(key);
    return column < ranks.size() ? ranks[column] : 0;
}

// The fill stands directly behind the code digits, and firstTransposed relies on that order: a
// cell below the length of the code text is a code digit, and the rest, less that length, is the
// index into the fill. The joined text is kept in data, which must outlive the returned reference.
const std::string& firstTableText(const Data& data) {
    return cached(data.firstTable, [&] { return data.encryption.codeText + data.encryption.fill; });
}

// ---- The encryption

Found laidOut(const Data& data, std::size_t i) {
    // Writing row by row leaves the order unchanged, so cell i holds code digit i and the key
    // matters only for its length, the number of columns. Fill cells have a quantity of their own
    // and are explained by fillDigit.
    const std::size_t width = data.schedule().firstKey.size();
    if (width == 0)
        return std::nullopt;
    const std::string digit = at(data.encryption.codeText, i);
    const std::string task =
        say(tr("das %1. Zeichen der Ziffernfolge, zeilenweise eingetragen"), {place(i)});
    return derived({Quantity::FirstTable, i}, digit, Rule::RowsLaidOut,
                   {operand(Quantity::CodeText, i, digit)}, cellName(tr("1. Tabelle"), i, width),
                   say(tr("%1, %2"), {digit, task}), task);
}

// The fill begins with whole codes of the full stop, and whatever is left after them takes the
// digit of the first blank. Both cases recompute the digit and compare it with the stored one; on
// a mismatch there is no derivation rather than a false one.
Found fillDigit(const Data& data, std::size_t j) {
    const Encryption& e = data.encryption;
    const std::string digit = at(e.fill, j);
    const auto stop = encodeCharacter(".", data.board());
    // If the board cannot encode a full stop, the code length is 0 and so is inCodes. No index is
    // then below inCodes, so the branch that dereferences stop and takes the remainder by
    // codeLength is not entered.
    const std::size_t codeLength = stop ? stop->digits.size() : 0;
    const std::size_t inCodes = fillStopCodes(e.codeText.size(), codeLength) * codeLength;
    const std::string count = number(static_cast<long long>(e.codeText.size()));
    const std::string missing = number(static_cast<long long>(missingDigits(e.codeText.size())));
    const std::string name = say(tr("Füllziffer %1"), {place(j)});
    // The remainder picks the digit inside the repeated code. With two codes of two digits,
    // inCodes is 4 and j = 3 is the second digit of the second code.
    if (j < inCodes) {
        if (at(stop->digits, j % codeLength) != digit)
            return std::nullopt;
        const auto cell = findCharacter(".", data.board());
        // The operand points at the board cell of the full stop: by column in the top row, by a
        // running index across the lower rows otherwise.
        const Operand full =
            cell->kind == CodeKind::TopRow
                ? operand(Quantity::TopRow, static_cast<std::size_t>(cell->column), ".", true)
                : operand(Quantity::LowerRows, static_cast<std::size_t>(cell->lower), ".", true);
        const std::string task =
            say(tr("die %1. Ziffer des Codes %2 von „.“ (die Ziffernfolge hat %3 Ziffern, bis "
                   "zum nächsten Vielfachen von fünf fehlen %4)"),
                {place(j % codeLength), stop->digits, count, missing});
        return derived({Quantity::Fill, j}, digit, Rule::Fill, {full}, name,
                       say(tr("%1, %2"), {digit, task}), task);
    }
    // Reached by positions too few for another whole code: after a single two-digit code, j = 2 is
    // the first. The first blank is a row digit, so standing alone at the end it opens a two-digit
    // code without a second digit, and decodedCharacter finds no character for it.
    if (digit != number(data.board().firstBlank))
        return std::nullopt;
    const std::string task =
        say(tr("die 1. Fehlstelle für die letzte fehlende Ziffer (die Ziffernfolge hat %1 "
               "Ziffern, bis zum nächsten Vielfachen von fünf fehlen %2)"),
            {count, missing});
    return derived({Quantity::Fill, j}, digit, Rule::Fill, {operand(Quantity::RowLabels, 0, digit)},
                   name, say(tr("%1, %2"), {digit, task}), task);
}

Found keyRank(const Data& data, Quantity quantity, std::size_t c) {
    // Anything other than FirstKeyRanks is taken as the second key, so the caller must pass one of
    // the two rank quantities, as tableValue does. The chosen key has to match the texts and the
    // operand's quantity below.
    const bool first = quantity == Quantity::FirstKeyRanks;
    const std::string& key = first ? data.schedule().firstKey : data.schedule().secondKey;
    const int rank = columnRank(key, c);
    return ranked({say(first ? tr("1. Schlüssel, Rang der %1. Spalte")
                             : tr("2. Schlüssel, Rang der %1. Spalte"),
                       {place(c)}),
                   {quantity, c},
                   number(rank),
                   digitsOf(key),
                   c,
                   first ? Quantity::FirstKey : Quantity::SecondKey,
                   DigitOrder,
                   first ? tr("des 1. Schlüssels") : tr("des 2. Schlüssels"),
                   false});
}

// Character p is found by reading the filled first table column by column in the order of the
// key's ranks. The order is computed over the length including the fill, since the fill digits are
// transposed too.
Found firstTransposed(const Data& data, std::size_t p) {
    const std::string& table = firstTableText(data);
    const std::string& key = data.schedule().firstKey;
    const std::size_t codeDigits = data.encryption.codeText.size();
    const auto& order = cached(data.firstReading, [&] { return readingOrder(table.size(), key); });
    return columnRead({say(tr("Spaltentransposition, %1. Zeichen"), {place(p)}),
                       {Quantity::FirstTransposition, p},
                       p,
                       table,
                       key,
                       [codeDigits](std::size_t cell) {
                           // Turns a table cell back into the quantity that explains it. With 47
                           // code digits and 3 fill digits, cell 46 refers to FirstTable 46 and
                           // cell 48 to Fill 1.
                           return cell < codeDigits ? Ref{Quantity::FirstTable, cell}
                                                    : Ref{Quantity::Fill, cell - codeDigits};
                       },
                       Quantity::FirstKeyRanks,
                       tr("der 1. Tabelle"),
                       false,
                       at(data.encryption.firstTransposition, p),
                       &order});
}

Found secondTableCell(const Data& data, std::size_t i) {
    const Encryption& e = data.encryption;
    const DisruptedTable& table = e.secondTable;
    // This check has to come before the lookups: places and triangle are indexed by i without a
    // further test, and the width is a divisor in cellName.
    if (table.width == 0 || i >= static_cast<std::size_t>(table.length))
        return std::nullopt;
    // The order gives the cell that each character goes into, while the question here is which
    // character went into cell i, hence the inverse. If the order is 0, 1, 4, 2, 3, then character
    // 3 goes into cell 2, so places[2] is 3.
    const auto& order = cached(data.disrupted, [&] { return disruptedOrder(table); });
    const auto& places = cached(data.disruptedPlace, [&] { return inverse(order); });
    const std::size_t p = places[i];
    const std::string digit = at(e.secondTableCells, i);
    if (digit != at(e.firstTransposition, p))
        return std::nullopt;
    const auto width = static_cast<std::size_t>(table.width);
    const bool triangle = table.triangle[i];
    // Only the first length cells count, and triangle must have at least that many entries. With
    // 60 cells of which 22 lie in triangles the result is 38: the first 38 characters fill the
    // cells outside, and the triangles start with the next one.
    const std::size_t outside = static_cast<std::size_t>(
        std::count(table.triangle.begin(), table.triangle.begin() + table.length, false));
    const std::string task =
        triangle ? say(tr("das %1. Zeichen der Spaltentransposition; nach den %2 Feldern außerhalb "
                          "werden die Dreiecke zeilenweise gefüllt"),
                       {place(p), number(static_cast<long long>(outside))})
                 : say(tr("das %1. Zeichen der Spaltentransposition, außerhalb der Dreiecke "
                          "zeilenweise eingetragen"),
                       {place(p)});
    std::string name = cellName(tr("2. Tabelle"), i, width);
    if (triangle)
        name = say(tr("%1 (Dreiecksfeld)"), {name});
    return derived({Quantity::SecondTable, i}, digit, Rule::DisruptedFill,
                   {operand(Quantity::FirstTransposition, p, digit)}, name,
                   say(tr("%1, %2"), {digit, task}), task);
}

// The index q runs through all groups of the message without separators, the indicator group
// included. Digits of that group come from the random number; the others are traced to the second
// table.
Found messageDigit(const Data& data, std::size_t q) {
    const Message& message = data.encryption.message;
    std::size_t group = 0;
    std::size_t offset = q;
    std::size_t transposed = 0; // digits of the transposition before this one
    // Walks to the group holding q and counts the transposed digits passed on the way, leaving out
    // the indicator group. With groups of five and the indicator at index 1, q = 12 ends in group
    // 2 with offset 2 and transposed 5, so it is digit 7 of the transposition.
    while (group < message.groups.size() && offset >= message.groups[group].size()) {
        offset -= message.groups[group].size();
        if (group != message.indicator)
            transposed += message.groups[group].size();
        ++group;
    }
    // All groups are used up, so q lies behind the last digit of the message.
    if (group >= message.groups.size())
        return std::nullopt;
    const std::string digit = at(message.groups[group], offset);
    const std::string name =
        say(tr("Nachricht, Gruppe %1, %2. Ziffer"), {place(group), place(offset)});
    if (group != message.indicator) {
        const DisruptedTable& table = data.encryption.secondTable;
        const std::string& key = data.schedule().secondKey;
        // The same slot serves the decryption and writingOrder. Whoever fills it for a given data
        // must use the same key and the same table length, or the others would read a wrong order.
        const auto& order = cached(data.secondReading, [&] {
            return readingOrder(static_cast<std::size_t>(table.length), key);
        });
        return columnRead({name,
                           {Quantity::Message, q},
                           transposed + offset,
                           data.encryption.secondTableCells,
                           key,
                           [](std::size_t cell) {
                               return Ref{Quantity::SecondTable, cell};
                           },
                           Quantity::SecondKeyRanks,
                           tr("der 2. Tabelle"),
                           false,
                           digit,
                           &order});
    }
    const KeySchedule& s = data.schedule();
    // The indicator group must repeat the random number digit by digit; otherwise the explanation
    // below would not hold.
    if (digit != at(s.random, offset))
        return std::nullopt;
    const std::string sixth = at(s.date, DateDigits - 1);
    const int distance = dateIndicatorDistance(s.date);
    const std::string fromEnd = number(distance);
    const std::string groups = number(static_cast<long long>(message.groups.size()));
    // The distance counts from the end, with 1 for the last group. In a message of 8 groups,
    // distance 3 fits group index 5, since 3 + 5 = 8. With distance 9 and only 6 groups the sum
    // cannot match for index 0, and the second wording explains why the group stands first.
    const std::string where =
        static_cast<std::size_t>(distance) + group == message.groups.size()
            ? say(tr("die 6. Ziffer des Datums ist %1, also die %2. Gruppe vom Ende"),
                  {sixth, fromEnd})
            : say(tr("die 6. Ziffer des Datums ist %1, also die %2. Gruppe vom Ende; bei %3 "
                     "Gruppen die erste"),
                  {sixth, fromEnd, groups});
    return derived(
        {Quantity::Message, q}, digit, Rule::IndicatorGroup,
        {operand(Quantity::Random, offset, digit), operand(Quantity::Date, DateDigits - 1, sixth)},
        name,
        say(tr("Kenngruppe an Stelle %1: %2; sie ist die Zufallszahl, ihre %3. Ziffer "
               "%4"),
            {place(group), where, place(offset), digit}),
        say(tr("Kenngruppe an Stelle %1: %2; sie ist die Zufallszahl"), {place(group), where}));
}

// ---- The decryption

// Where digit p of the received message's remaining digits stands among all its
// digits, the indicator group among them.
std::size_t messagePlace(const ReceivedMessage& received, std::size_t p) {
    // Reverses the counting in messageDigit: p shrinks only at groups other than the indicator,
    // while before grows at each group passed. With groups of five and the indicator at index 1, p
    // = 7 leaves 2 after group 0, skips the indicator and gives 10 + 2 = 12. A p behind the last
    // digit gives an index behind the message.
    std::size_t before = 0;
    for (std::size_t g = 0; g < received.groups.size(); ++g) {
        const std::size_t size = received.groups[g].size();
        if (g != received.indicator) {
            if (p < size)
                return before + p;
            p -= size;
        }
        before += size;
    }
    return before + p;
}

Found indicatorDigit(const Data& data, std::size_t i) {
    const ReceivedMessage& received = data.decryption.received;
    const std::string digit = at(received.indicatorGroup, i);
    // The operand refers to the whole received message, so the sizes of the groups before the
    // indicator are added to the digit's place within its group.
    std::size_t q = i;
    for (std::size_t g = 0; g < received.indicator; ++g)
        q += received.groups[g].size();
    // The date as the first step takes it, before the keys are derived from it.
    const std::string date(usedDateDigits(data.key.date));
    const std::string sixth = at(date, DateDigits - 1);
    // Without a sixth digit the position of the indicator group cannot be explained, so this
    // returns before the distance is computed.
    if (sixth.empty())
        return std::nullopt;
    const std::string task =
        say(tr("die 6. Ziffer des Datums ist %1, also die %2. Gruppe vom Ende (Gruppe %3 von "
               "%4), ihre %5. Ziffer"),
            {sixth, number(dateIndicatorDistance(date)), place(received.indicator),
             number(static_cast<long long>(received.groups.size())), place(i)});
    return derived({Quantity::Indicator, i}, digit, Rule::IndicatorTaken,
                   {operand(Quantity::ReceivedMessage, q, digit, true),
                    operand(Quantity::Date, DateDigits - 1, sixth)},
                   say(tr("Kenngruppe, %1. Ziffer"), {place(i)}), say(tr("%1 – %2"), {digit, task}),
                   task);
}

// Where cell i of a table written column by column in rank order takes its
// character from: its place in the text written in.
std::optional<std::size_t> writtenFrom(std::optional<std::vector<std::size_t>>& reading,
                                       std::optional<std::vector<std::size_t>>& writing,
                                       std::size_t length, const std::string& key, std::size_t i) {
    // Without a key there are no columns. The callers depend on this empty result, since they use
    // the key's length as a divisor afterwards.
    if (key.empty())
        return std::nullopt;
    // The reading order maps the place in the text to a cell, and its inverse maps the cell to the
    // place. Take five digits under three columns ranked 2, 1, 3: the order is 1, 4, 0, 3, 2, so
    // cell 0 received digit 2. Both slots must belong to the same table, with the same length and
    // key at each call.
    const auto& order = cached(reading, [&] { return readingOrder(length, key); });
    const auto& places = cached(writing, [&] { return inverse(order); });
    return i < places.size() ? std::optional<std::size_t>(places[i]) : std::nullopt;
}

Found secondTableUndone(const Data& data, std::size_t i) {
    const Decryption& d = data.decryption;
    const std::string& key = d.schedule.secondKey;
    const auto p =
        writtenFrom(data.secondReading, data.secondWriting, d.secondTableCells.size(), key, i);
    const std::string digit = at(d.secondTableCells, i);
    // The test of p comes first because the comparison dereferences it. The cell must hold the
    // same digit as its source in the message without the indicator group.
    if (!p || digit != at(d.received.digits, *p))
        return std::nullopt;
    const std::size_t width = key.size();
    const std::string task =
        say(tr("die %1. Ziffer der Nachricht ohne Kenngruppe, spaltenweise nach Rang "
               "eingetragen (Spalte mit Rang %2)"),
            {place(*p), number(columnRank(key, i % width))});
    std::string name = cellName(tr("2. Tabelle"), i, width);
    // The triangles affect only the name here: the columns are written straight through them, and
    // they matter again when afterSecondTable reads the table out. The size test covers cells for
    // which no triangle mark exists.
    if (i < d.secondTable.triangle.size() && d.secondTable.triangle[i])
        name = say(tr("%1 (Dreiecksfeld)"), {name});
    // Place p counts without the indicator group, but the operand's index counts with it, hence
    // the conversion by messagePlace.
    return derived({Quantity::SecondTable, i}, digit, Rule::ColumnsWritten,
                   {operand(Quantity::ReceivedMessage, messagePlace(d.received, *p), digit)}, name,
                   say(tr("%1, %2"), {digit, task}), task);
}

Found afterSecondTable(const Data& data, std::size_t p) {
    const Decryption& d = data.decryption;
    const DisruptedTable& table = d.secondTable;
    // Uses the disrupted order forwards, where secondTableCell needs its inverse: entry p is the
    // cell from which digit p is read. Reading in the order in which the encryption filled the
    // table restores the text before the second transposition.
    const auto& order = cached(data.disrupted, [&] { return disruptedOrder(table); });
    if (p >= order.size() || table.width == 0)
        return std::nullopt;
    const std::size_t cell = order[p];
    const std::string digit = at(d.afterSecondTable, p);
    if (digit != at(d.secondTableCells, cell))
        return std::nullopt;
    const auto width = static_cast<std::size_t>(table.width);
    const std::string row = place(cell / width);
    const std::string column = place(cell % width);
    // Digits from the triangles follow all those from outside. If 38 cells lie outside, digits 0
    // to 37 come from there and digit 38 is the first from a triangle.
    const std::size_t outside = static_cast<std::size_t>(
        std::count(table.triangle.begin(), table.triangle.begin() + table.length, false));
    const std::string task =
        table.triangle[cell]
            ? say(tr("aus Zeile %1, Spalte %2 der 2. Tabelle, einem Dreiecksfeld: nach den %3 "
                     "Feldern außerhalb werden die Dreiecke zeilenweise gelesen"),
                  {row, column, number(static_cast<long long>(outside))})
            : say(tr("aus Zeile %1, Spalte %2 der 2. Tabelle, außerhalb der Dreiecke zeilenweise "
                     "gelesen"),
                  {row, column});
    return derived({Quantity::AfterSecondTable, p}, digit, Rule::DisruptedRead,
                   {operand(Quantity::SecondTable, cell, digit)},
                   say(tr("Text nach Tausch 2, %1. Ziffer"), {place(p)}),
                   say(tr("%1, %2"), {digit, task}), task);
}

// The first table has no stored cells of its own in a decryption. Its rows read in sequence are
// the code digits, so codeDigits supplies both its length and the content of cell i, which is
// checked against the digit written there.
Found firstTableUndone(const Data& data, std::size_t i) {
    const Decryption& d = data.decryption;
    const std::string& key = d.schedule.firstKey;
    const auto p = writtenFrom(data.firstReading, data.firstWriting, d.codeDigits.size(), key, i);
    const std::string digit = at(d.codeDigits, i);
    if (!p || digit != at(d.afterSecondTable, *p))
        return std::nullopt;
    const std::size_t width = key.size();
    const std::string task =
        say(tr("die %1. Ziffer nach Tausch 2, spaltenweise nach Rang eingetragen (Spalte mit "
               "Rang %2)"),
            {place(*p), number(columnRank(key, i % width))});
    return derived({Quantity::FirstTable, i}, digit, Rule::ColumnsWritten,
                   {operand(Quantity::AfterSecondTable, *p, digit)},
                   cellName(tr("1. Tabelle"), i, width), say(tr("%1, %2"), {digit, task}), task);
}

// Reading row by row keeps the index, so code digit i is cell i of the first table and only its
// row and column are worked out. Both are the same stored digit, which leaves nothing to compare.
Found codeDigitRead(const Data& data, std::size_t i) {
    const Decryption& d = data.decryption;
    const std::size_t width = d.schedule.firstKey.size();
    if (width == 0)
        return std::nullopt;
    const std::string digit = at(d.codeDigits, i);
    const std::string task = say(tr("aus Zeile %1, Spalte %2 der 1. Tabelle, zeilenweise gelesen"),
                                 {place(i / width), place(i % width)});
    return derived(
        {Quantity::CodeDigits, i}, digit, Rule::RowsRead, {operand(Quantity::FirstTable, i, digit)},
        say(tr("Codeziffern, %1. Ziffer"), {place(i)}), say(tr("%1, %2"), {digit, task}), task);
}

Found decodedCharacter(const Data& data, std::size_t k) {
    const Decryption& d = data.decryption;
    const Checkerboard& board = d.board;
    if (k >= d.decoded.codeStarts.size())
        return std::nullopt;
    // Codes have one or two digits, so the place of a character does not give the place of its
    // code. Codes of one, two and one digits start at 0, 1 and 3.
    const std::size_t s = d.decoded.codeStarts[k];
    const std::string character = at(d.decoded.text, k);
    const std::string first = at(d.codeDigits, s);
    const std::string name = say(tr("Decodierter Text, %1. Zeichen"), {place(k)});
    if (first.empty())
        return std::nullopt;
    const int digit = first[0] - '0';
    // The first digit decides the length of the code: a digit that labels a lower row needs a
    // second one for the column, any other is itself the column in the top row.
    if (!isRowDigit(digit, board)) {
        const auto column = static_cast<std::size_t>(digit);
        // A character below the digit zero would turn into a huge column through the unsigned
        // conversion, and the bound rejects it before the row is indexed.
        if (column >= board.topRow.size() || board.topRow[column] != character)
            return std::nullopt;
        const std::string task =
            say(tr("die Codeziffer %1 (die %2.) ist keine Fehlstelle: in der oberen Zeile steht "
                   "in Spalte %1"),
                {first, place(s)});
        return derived({Quantity::Decoded, k}, character, Rule::TopRowDecoded,
                       {operand(Quantity::CodeDigits, s, first, true),
                        operand(Quantity::TopRow, column, utf8(character), true)},
                       name, say(tr("%1 %2"), {task, quoted(character)}), task);
    }
    const std::string second = at(d.codeDigits, s + 1);
    // A row digit at the very end has no column digit, so it stands for no character.
    if (second.empty())
        return std::nullopt;
    // Since isRowDigit has accepted the digit, anything but the first blank means the second lower
    // row. Both rows lie one after the other in lowerRows, so the second blank followed by 4 gives
    // cell BoardColumns + 4.
    const std::size_t row = digit == board.firstBlank ? 0 : 1;
    const auto cell = row * BoardColumns + static_cast<std::size_t>(second[0] - '0');
    if (cell >= board.lowerRows.size() || board.lowerRows[cell] != character)
        return std::nullopt;
    const std::string task =
        say(tr("die Codeziffern %1 %2 (ab der %3.): %1 ist die %4. Fehlstelle, in deren Zeile "
               "steht in Spalte %2"),
            {first, second, place(s), place(row)});
    return derived({Quantity::Decoded, k}, character, Rule::LowerRowDecoded,
                   {operand(Quantity::CodeDigits, s, first, true),
                    operand(Quantity::CodeDigits, s + 1, second, true),
                    operand(Quantity::RowLabels, row, first, true),
                    operand(Quantity::LowerRows, cell, utf8(character), true)},
                   name, say(tr("%1 %2"), {task, quoted(character)}), task);
}

Found readableCharacter(const Data& data, std::size_t k) {
    const Decryption& d = data.decryption;
    const std::string character = at(d.readable, k);
    const std::string decoded = at(d.decoded.text, k);
    const std::string name = say(tr("Klartext, %1. Zeichen"), {place(k)});
    const std::string task =
        say(tr("das %1. Zeichen des decodierten Textes, „/“ als Leerzeichen"), {place(k)});
    // Characters correspond one to one, so the same index k applies to both texts. A slash must
    // have become a space and any other character must be unchanged; otherwise no explanation is
    // given.
    if (decoded == "/" ? character != " " : character != decoded)
        return std::nullopt;
    const std::string full = decoded == "/"
                                 ? tr("ein Leerzeichen für „/“")
                                 : say(tr("%1 wie im decodierten Text"), {quoted(character)});
    return derived({Quantity::Readable, k}, character, Rule::Readable,
                   {operand(Quantity::Decoded, k, utf8(decoded))}, name, full, task);
}

} // namespace

// Gives the cells in the order in which they are written, entry n being the cell filled in step n.
// An empty result means there is no such order to report for the quantity. The caller receives its
// own copy, not a reference into data.
std::optional<std::vector<std::size_t>> writingOrder(const Data& data, Quantity quantity) {
    if (!data.decrypting) {
        const DisruptedTable& table = data.encryption.secondTable;
        // In an encryption only the second table has an order of its own, because of the
        // triangles. The first is filled row by row, as laidOut describes.
        if (quantity != Quantity::SecondTable || table.width == 0)
            return std::nullopt;
        return cached(data.disrupted, [&] { return disruptedOrder(table); });
    }
    // A decryption writes its tables column by column in the order of the ranks, as
    // the encryption read them.
    const Decryption& d = data.decryption;
    const bool second = quantity == Quantity::SecondTable;
    if (!second && quantity != Quantity::FirstTable)
        return std::nullopt;
    const std::string& key = second ? d.schedule.secondKey : d.schedule.firstKey;
    // Length and key must equal those that secondTableUndone and firstTableUndone pass to
    // writtenFrom, because the same two slots are shared with them.
    const std::size_t length = second ? d.secondTableCells.size() : d.codeDigits.size();
    if (key.empty())
        return std::nullopt;
    return cached(second ? data.secondReading : data.firstReading,
                  [&] { return readingOrder(length, key); });
}

Found tableValue(const Data& data, Ref value) {
    const std::size_t i = value.index;
    switch (value.quantity) {
    case Quantity::FirstTable:
        // Both tables occur in either direction but are traced differently. An encryption explains
        // a cell by the text written in along the rows, a decryption by the text written in down
        // the columns.
        return data.decrypting ? firstTableUndone(data, i) : laidOut(data, i);
    case Quantity::Fill:
        return fillDigit(data, i);
    case Quantity::FirstKeyRanks:
    case Quantity::SecondKeyRanks:
        return keyRank(data, value.quantity, i);
    case Quantity::FirstTransposition:
        return firstTransposed(data, i);
    case Quantity::SecondTable:
        return data.decrypting ? secondTableUndone(data, i) : secondTableCell(data, i);
    case Quantity::Message:
        return messageDigit(data, i);
    case Quantity::Indicator:
        return indicatorDigit(data, i);
    case Quantity::AfterSecondTable:
        return afterSecondTable(data, i);
    case Quantity::CodeDigits:
        return codeDigitRead(data, i);
    case Quantity::Decoded:
        return decodedCharacter(data, i);
    case Quantity::Readable:
        return readableCharacter(data, i);
    // Quantities not derived in this part give an empty result, the same answer the functions
    // above give for an index or digit they cannot explain.
    default:
        return std::nullopt;
    }
}

} // namespace cipher::explain
