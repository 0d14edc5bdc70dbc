// The derivations of the key schedule, line by line as the main window computes it,
// and the two pieces the other parts share: a rank among a row, and a value read
// out of a table by columns.
#include "explain_detail.h"

#include "digits.h"
#include "ranking.h"
#include "transposition.h"

#include "runtime/chars.h"
#include "runtime/runtime.h"

#include <algorithm>

namespace cipher::explain {

using i18n::tr;

namespace {

// Refuses the empty text too, which is what at() gives beyond the end of a line. The derivations
// below therefore need no separate bounds check: a place the schedule does not hold fails here,
// and the caller returns nothing.
bool isDigit(const std::string& text) {
    return text.size() == 1 && rtl::isDigit(text[0]);
}

// Takes no operands, because a date digit follows from no other shown value; the sentence only
// says which part of the date it comes from. The wording rests on the layout of s.date: place 0 is
// the day, place 1 the month, and the year follows.
Found dateDigit(const KeySchedule& s, std::size_t i) {
    const std::string digit = at(s.date, i);
    if (!isDigit(digit))
        return std::nullopt;
    std::string full;
    std::string task;
    if (i == 0) {
        task = tr("die Einerziffer des Tages");
    } else if (i == 1) {
        task = tr("die Einerziffer des Monats");
    } else {
        // The year starts at place 2, so its digits are counted from there: i = 2 is called the
        // 1st digit of the year, i = 3 the 2nd.
        task = say(tr("die %1. Ziffer des Jahres"), {place(i - 2)});
    }
    // The full sentence is the result followed by the task. The task alone must leave the result
    // out, since it is what a reader gets to work from; the same split holds for each derivation
    // below.
    full = say(tr("%1, %2"), {digit, task});
    return derived({Quantity::Date, i}, digit, Rule::DateDigit, {},
                   say(tr("Datum, %1. Ziffer"), {place(i)}), full, task);
}

// The same line has two origins. When encrypting, the digits are input and have no operands; when
// decrypting, they are copied place by place from the indicator group, so the derivation points
// there.
Found randomDigit(const Data& data, std::size_t i) {
    const KeySchedule& s = data.schedule();
    const std::string digit = at(s.random, i);
    if (!isDigit(digit))
        return std::nullopt;
    const std::string name = say(tr("Zufallszahl, %1. Ziffer"), {place(i)});
    if (!data.decrypting)
        return derived({Quantity::Random, i}, digit, Rule::RandomDigit, {}, name,
                       say(tr("%1, wie eingegeben"), {digit}), tr("die Ziffer, wie eingegeben"));
    const std::string task = say(tr("die %1. Ziffer der Kenngruppe"), {place(i)});
    return derived({Quantity::Random, i}, digit, Rule::Copy,
                   {operand(Quantity::Indicator, i, digit)}, name, say(tr("%1, %2"), {digit, task}),
                   task);
}

// Redoes the subtraction and gives a derivation only if it yields the digit the schedule holds, so
// that a sentence cannot contradict the computed value. c needs no digit check of its own because
// it must equal the recomputed result.
Found difference(const KeySchedule& s, std::size_t i) {
    const std::string a = at(s.random, i);
    const std::string b = at(s.date, i);
    const std::string c = at(s.difference, i);
    if (!isDigit(a) || !isDigit(b) || SubMod10(a, b) != c)
        return std::nullopt;
    // Both texts are known to be single digits here, so comparing them as strings orders them like
    // numbers. With 3 − 7 the ten is added first: the sentence shows 6 and, in brackets, 13 − 7.
    const bool borrow = a < b;
    const std::string full =
        borrow ? say(tr("Zufallszahl %1 − Datum %2 = %3 (ohne Übertrag: %4 − %2)"),
                     {a, b, c, number(10 + (a[0] - '0'))})
               : say(tr("Zufallszahl %1 − Datum %2 = %3 (ohne Übertrag)"), {a, b, c});
    return derived({Quantity::Difference, i}, c, Rule::Subtraction,
                   {operand(Quantity::Random, i, a), operand(Quantity::Date, i, b)},
                   say(tr("C, %1. Ziffer"), {place(i)}), full,
                   say(tr("Zufallszahl %1 − Datum %2, ohne Übertrag"), {a, b}));
}

// A digit of a chain addition over a seed of `span` digits: the sum of the two
// operands that stand span and span - 1 places before it.
Found chained(Ref value, std::string name, const std::string& result, Operand first, Operand second,
              std::size_t span) {
    // The sum is taken modulo 10, so 7 + 8 must show 5. An operand beyond the part of the chain
    // that exists arrives as an empty text and ends the derivation here.
    if (!isDigit(first.text) || !isDigit(second.text) ||
        AddMod10(first.text, second.text) != result)
        return std::nullopt;
    // Copies, because both operands are moved into the derivation in the same call that still
    // needs their texts for the two sentences.
    const std::string a = first.text;
    const std::string b = second.text;
    // The distances are worded from the span, so the seed lengths of F1 and K share one pair of
    // sentences. With a span of 10 they read 10 and 9 places before.
    const std::string before = number(static_cast<long long>(span));
    const std::string after = number(static_cast<long long>(span - 1));
    return derived(
        value, result, Rule::ChainAddition, {std::move(first), std::move(second)}, std::move(name),
        say(tr("Kettenaddition %1 + %2 = %3 (die Ziffern %4 und %5 Stellen davor, ohne "
               "Übertrag)"),
            {a, b, result, before, after}),
        say(tr("Kettenaddition %1 + %2 (die Ziffern %3 und %4 Stellen davor, ohne Übertrag)"),
            {a, b, before, after}));
}

// F1 has two parts with different rules: the first RandomDigits places repeat C, and the rest is
// chain addition over F1 itself. A maintainer who changes the seed length must keep this split and
// the span passed to chained() the same.
Found extension(const KeySchedule& s, std::size_t i) {
    const std::string digit = at(s.extension, i);
    const std::string name = say(tr("F1, %1. Ziffer"), {place(i)});
    if (i < RandomDigits) {
        if (digit != at(s.difference, i))
            return std::nullopt;
        const std::string task = say(tr("die %1. Ziffer von C"), {place(i)});
        return derived({Quantity::Extension, i}, digit, Rule::Copy,
                       {operand(Quantity::Difference, i, digit)}, name,
                       say(tr("%1, %2"), {digit, task}), task);
    }
    // chainOperands counts from the first digit after the seed, hence the subtraction, which
    // cannot wrap because smaller i returned above. The operands are places in F1 again, so later
    // digits build on ones that were themselves added.
    const ChainOperands added = chainOperands(i - RandomDigits);
    return chained({Quantity::Extension, i}, name, digit,
                   operand(Quantity::Extension, added.first, at(s.extension, added.first)),
                   operand(Quantity::Extension, added.second, at(s.extension, added.second)),
                   RandomDigits);
}

Found phraseLetter(const KeySchedule& s, Quantity half, std::size_t i) {
    const bool first = half == Quantity::FirstHalf;
    const std::string& letters = first ? s.firstHalf : s.secondHalf;
    // The two halves lie one after the other in the phrase, so place i of the second is place
    // HalfLetters + i of the phrase. With halves of 10 letters, its first letter is the 11th of
    // the phrase.
    const std::size_t p = first ? i : HalfLetters + i;
    const std::string letter = at(letters, i);
    // The check for an empty letter is needed because at() gives the empty text beyond either end,
    // and two empty texts would compare equal.
    if (letter.empty() || letter != at(s.phrase, p))
        return std::nullopt;
    const std::string task = say(tr("der %1. Buchstabe des bereinigten Kennsatzes"), {place(p)});
    return derived({half, i}, letter, Rule::PhraseLetter, {operand(Quantity::Phrase, p, letter)},
                   first ? say(tr("1. Hälfte, %1. Buchstabe"), {place(i)})
                         : say(tr("2. Hälfte, %1. Buchstabe"), {place(i)}),
                   say(tr("%1, %2"), {quoted(letter), task}), task);
}

// E1, E2 and J are the same operation on different rows: E1 and E2 rank the letters of their own
// half, J ranks the digits of H. Only the row, its order and the wording differ; ranked() does the
// checking.
Found order(const KeySchedule& s, Quantity quantity, std::size_t i) {
    const bool first = quantity == Quantity::FirstOrder;
    const std::string& orders =
        first ? s.firstOrder : (quantity == Quantity::SecondOrder ? s.secondOrder : s.order);
    // Must come before the common return below, which knows only the two halves and would take J
    // for E2.
    if (quantity == Quantity::Order)
        return ranked({say(tr("J, %1. Stelle"), {place(i)}),
                       {quantity, i},
                       at(orders, i),
                       digitsOf(s.substituted),
                       i,
                       Quantity::Substituted,
                       DigitOrder,
                       tr("von H"),
                       true});
    return ranked({say(first ? tr("E1, %1. Stelle") : tr("E2, %1. Stelle"), {place(i)}),
                   {quantity, i},
                   at(orders, i),
                   digitsOf(first ? s.firstHalf : s.secondHalf),
                   i,
                   first ? Quantity::FirstHalf : Quantity::SecondHalf,
                   LetterOrder,
                   tr("dieser Hälfte"),
                   true});
}

// Needs no schedule, since the index row is the same for each key. For that reason it has no
// operands and nothing to compare.
Found indexDigit(std::size_t i) {
    const std::string digit = indexDigits()[i];
    const std::string task = tr("die Ziffern 1 bis 9, dann 0");
    return derived({Quantity::IndexRow, i}, digit, Rule::IndexDigit, {},
                   say(tr("Indexzeile, %1. Ziffer"), {place(i)}), say(tr("%1 (%2)"), {digit, task}),
                   task);
}

// Adds E1 and F1 place by place modulo 10, so 8 + 7 gives 5 and nothing is carried to the
// neighbouring place. As with C, the stored digit must match the recomputed one.
Found sum(const KeySchedule& s, std::size_t i) {
    const std::string a = at(s.firstOrder, i);
    const std::string b = at(s.extension, i);
    const std::string g = at(s.sum, i);
    if (!isDigit(a) || !isDigit(b) || AddMod10(a, b) != g)
        return std::nullopt;
    return derived({Quantity::Sum, i}, g, Rule::Addition,
                   {operand(Quantity::FirstOrder, i, a), operand(Quantity::Extension, i, b)},
                   say(tr("G, %1. Ziffer"), {place(i)}),
                   say(tr("E1 %1 + F1 %2 = %3 (ohne Übertrag)"), {a, b, g}),
                   say(tr("E1 %1 + F1 %2, ohne Übertrag"), {a, b}));
}

Found substituted(const KeySchedule& s, std::size_t i) {
    const std::string g = at(s.sum, i);
    const Digits index = indexDigits();
    // Finds the column in which the index row shows g. As the row runs 1 to 9 and then 0, a 3
    // leads to column 2 and a 0 to column 9, counted from 0; without a match there is no
    // derivation.
    const auto column = substitutionColumn(g, index);
    const std::string h = at(s.substituted, i);
    // Here h is E2's digit in that column. An empty h is refused first, as it would equal an E2
    // that is too short.
    if (!column || h.empty() || at(s.secondOrder, *column) != h)
        return std::nullopt;
    const std::size_t j = *column;
    // Only G's digit stands at the same place as the result. The other two operands are marked as
    // looked up, because their column j is found through the value of G and not through i.
    return derived({Quantity::Substituted, i}, h, Rule::Substitution,
                   {operand(Quantity::Sum, i, g), operand(Quantity::IndexRow, j, index[j], true),
                    operand(Quantity::SecondOrder, j, h, true)},
                   say(tr("H, %1. Ziffer"), {place(i)}),
                   say(tr("G hat hier %1; die %1 der Indexzeile steht unter der %2 von E2, also "
                          "%2"),
                       {g, h}),
                   say(tr("G hat hier %1; gesucht ist die Ziffer von E2 über der %1 der "
                          "Indexzeile"),
                       {g}));
}

// K continues H: place x of the chain is H's below 10, else K's.
Operand chainPlace(const KeySchedule& s, std::size_t x) {
    // The stored lines H and K are separate texts, but the addition runs through them as one
    // chain. Chain place 12 is therefore place 2 of K.
    if (x < HalfLetters)
        return operand(Quantity::Substituted, x, at(s.substituted, x));
    return operand(Quantity::Block, x - HalfLetters, at(s.block, x - HalfLetters));
}

// With H as its seed, K starts by adding H's places 0 and 1. At i = 9 the operands are H's last
// digit and K's first, and from i = 10 on both come from K.
Found block(const KeySchedule& s, std::size_t i) {
    const ChainOperands added = chainOperands(i);
    return chained({Quantity::Block, i}, say(tr("K, %1. Ziffer"), {place(i)}), at(s.block, i),
                   chainPlace(s, added.first), chainPlace(s, added.second), HalfLetters);
}

Found agent(const Data& data) {
    const std::string& used = data.schedule().agent;
    const std::string& typed = data.key.agent;
    if (used.empty())
        return std::nullopt;
    // The sentence about the 2nd and 3rd digits is used only when the typed number is longer than
    // two characters and shortening it really gives the number used, as when 123 becomes 23.
    // Otherwise the number is described as typed.
    const bool longer = typed.size() > 2 && agentNumber(typed) == used;
    const std::string task =
        longer ? say(tr("die 2. und 3. Ziffer der Agenten-Kennzahl %1"), {utf8(typed)})
               : tr("die Agenten-Kennzahl, wie eingegeben");
    return derived({Quantity::Agent, 0}, used, Rule::AgentNumber, {}, tr("Agentenkennzahl"),
                   say(tr("%1, %2"), {utf8(used), task}), task);
}

Found length(const KeySchedule& s, Quantity quantity) {
    const bool first = quantity == Quantity::FirstLength;
    // The first length uses the last but one digit of K and the second length the last one; the
    // wording of the sentences below depends on this choice.
    const std::size_t k = first ? BlockDigits - 2 : BlockDigits - 1;
    const std::string digit = at(s.block, k);
    const std::int64_t value = first ? s.firstLength : s.secondLength;
    try {
        // This is an ordinary sum, unlike the digit lines: agent number 17 and digit 8 give 25.
        // The digit is checked first, so transpositionLength is not called for a K that is too
        // short.
        if (!isDigit(digit) || transpositionLength(s.agent, digit) != value)
            return std::nullopt;
    } catch (const rtl::ConvertError&) {
        // An agent number that cannot be converted yields no derivation instead of an exception
        // that would leave the explanation.
        return std::nullopt;
    }
    const std::string result = number(value);
    const std::string agentText = utf8(s.agent);
    const char* full = first ? tr("Agentenkennzahl %1 + vorletzte Ziffer von K %2 = %3 "
                                  "(gewöhnlich addiert, nicht modulo 10)")
                             : tr("Agentenkennzahl %1 + letzte Ziffer von K %2 = %3 "
                                  "(gewöhnlich addiert, nicht modulo 10)");
    const char* task = first ? tr("Agentenkennzahl %1 + vorletzte Ziffer von K %2, gewöhnlich "
                                  "addiert, nicht modulo 10")
                             : tr("Agentenkennzahl %1 + letzte Ziffer von K %2, gewöhnlich "
                                  "addiert, nicht modulo 10");
    return derived({quantity, 0}, result, Rule::Length,
                   {operand(Quantity::Agent, 0, agentText), operand(Quantity::Block, k, digit)},
                   first ? tr("1. Transpositionslänge") : tr("2. Transpositionslänge"),
                   say(full, {agentText, digit, result}), say(task, {agentText, digit}));
}

// Reads K as a table under the ranks of J. The ranks are passed as digits because J writes its
// tenth rank as 0.
Found readOut(const KeySchedule& s, std::size_t p) {
    return columnRead({say(tr("Auslesung, %1. Ziffer"), {place(p)}),
                       {Quantity::ReadOut, p},
                       p,
                       s.block,
                       s.order,
                       [](std::size_t cell) {
                           // K fills its table row by row, so the number of a cell is also the
                           // place of the digit in K.
                           return Ref{Quantity::Block, cell};
                       },
                       Quantity::Order,
                       tr("von K"),
                       true,
                       at(s.readOut, p)});
}

// Both keys are cut from one read-out, the second directly behind the first. Its derivation thus
// depends on the first length as well as on the digit itself.
Found key(const KeySchedule& s, Quantity quantity, std::size_t i) {
    const bool first = quantity == Quantity::FirstKey;
    const std::string digit = at(first ? s.firstKey : s.secondKey, i);
    // With a first length of 17, digit 0 of the second key is place 17 of the read-out, shown to
    // the reader as its 18th digit.
    const std::size_t p = first ? i : static_cast<std::size_t>(s.firstLength) + i;
    if (digit.empty() || digit != at(s.readOut, p))
        return std::nullopt;
    if (first) {
        const std::string task = say(tr("die %1. Ziffer der Auslesung"), {place(p)});
        return derived({quantity, i}, digit, Rule::KeyCut, {operand(Quantity::ReadOut, p, digit)},
                       say(tr("1. Schlüssel, %1. Ziffer"), {place(i)}),
                       say(tr("%1, %2"), {digit, task}), task);
    }
    const std::string firstLength = number(s.firstLength);
    // The read-out digit is marked as looked up because its place follows from the first length,
    // which is given as the second operand.
    return derived({quantity, i}, digit, Rule::KeyCut,
                   {operand(Quantity::ReadOut, p, digit, true),
                    operand(Quantity::FirstLength, 0, firstLength)},
                   say(tr("2. Schlüssel, %1. Ziffer"), {place(i)}),
                   say(tr("%1, die %2. Ziffer der Auslesung, die %3. nach den %4 Ziffern des 1. "
                          "Schlüssels"),
                       {digit, place(p), place(i), firstLength}),
                   say(tr("die %1. Ziffer der Auslesung nach den %2 Ziffern des 1. Schlüssels"),
                       {place(i), firstLength}));
}

} // namespace

// ---------------------------------------------------------------- shared pieces

Found ranked(const RankedItem& item) {
    // Ranks the whole row again instead of trusting the stored digit. A rank of 0 counts as having
    // no rank, and like an index beyond the row it ends the derivation.
    const std::vector<int> ranks = rank(item.items, item.order);
    if (item.index >= ranks.size() || ranks[item.index] == 0)
        return std::nullopt;
    const int r = ranks[item.index];
    // The comparison uses the form the line shows. Where ranks appear as one digit, rank 10 must
    // match a stored 0, while the sentence goes on naming the real rank through r.
    const std::string shown = item.asDigit ? orderDigit(r) : number(r);
    if (shown != item.result)
        return std::nullopt;
    const std::string& thing = item.items[item.index];
    const auto same = [&](const std::string& other) { return other == thing; };
    // Counts how often the item occurs in the row. Only a repeated item needs the rule that equal
    // ones are ranked from left to right, and only then does the sentence say which of them is
    // meant.
    const auto total =
        static_cast<std::size_t>(std::count_if(item.items.begin(), item.items.end(), same));
    // Counts equal items up to and including this one, hence the + 1. In A B A, index 2 gives nth
    // = 2 of total = 2; the ranks there are 1, 3, 2.
    const auto nth = static_cast<std::size_t>(
        std::count_if(item.items.begin(),
                      item.items.begin() + static_cast<std::ptrdiff_t>(item.index) + 1, same));
    const bool letters = item.order == LetterOrder;
    const std::string named = letters ? quoted(thing) : thing;
    const std::string rankText = number(r);
    std::string full;
    std::string task;
    // Four wordings follow, for letters or digits and for single or repeated items. The arguments
    // change order between them and between full and task, so each list must match the numbered
    // placeholders of its own pattern.
    if (letters && total == 1) {
        full = say(tr("%1 ist der %2. Buchstabe %3 in alphabetischer Folge, also %4"),
                   {named, rankText, item.rowName, item.result});
        task = say(tr("der wievielte Buchstabe %1 in alphabetischer Folge ist %2?"),
                   {item.rowName, named});
    } else if (letters) {
        full = say(tr("das %1 %2 ist der %3. Buchstabe %4 in alphabetischer Folge (gleiche "
                      "Buchstaben von links nach rechts), also %5"),
                   {occurrence(nth), named, rankText, item.rowName, item.result});
        task = say(tr("der wievielte Buchstabe %1 in alphabetischer Folge ist das %2 %3? (gleiche "
                      "Buchstaben von links nach rechts)"),
                   {item.rowName, occurrence(nth), named});
    } else if (total == 1) {
        full = say(tr("die %1 ist die %2. Ziffer %3 in der Folge 1 bis 9, dann 0, also %4"),
                   {named, rankText, item.rowName, item.result});
        task = say(tr("die wievielte Ziffer %1 in der Folge 1 bis 9, dann 0 ist die %2?"),
                   {item.rowName, named});
    } else {
        full = say(tr("die %1 %2 ist die %3. Ziffer %4 in der Folge 1 bis 9, dann 0 (gleiche "
                      "Ziffern von links nach rechts), also %5"),
                   {occurrence(nth), named, rankText, item.rowName, item.result});
        task = say(tr("die wievielte Ziffer %1 in der Folge 1 bis 9, dann 0 ist die %2 %3? "
                      "(gleiche Ziffern von links nach rechts)"),
                   {item.rowName, occurrence(nth), named});
    }
    // Added around the finished sentence, so the note on writing 10 as 0 needs no further
    // variants. The task stays without it, as it would give the rank away.
    if (item.asDigit && r >= 10)
        full = say(tr("%1 (10 als 0)"), {full});
    // The whole row becomes operands and not just the ranked item, because a rank depends on all
    // the items it is compared with.
    std::vector<Operand> operands;
    operands.reserve(item.items.size());
    for (std::size_t j = 0; j < item.items.size(); ++j)
        operands.push_back(operand(item.itemQuantity, j, utf8(item.items[j])));
    return derived(item.value, item.result, Rule::Rank, std::move(operands), item.name, full, task);
}

// For the order {2, 0, 1} the result is {1, 2, 0}: place 2 comes first, so entry 2 holds 0.
// Entries beyond the size are skipped, and a place the order does not name keeps 0, so the result
// is a true inverse only for a permutation.
std::vector<std::size_t> inverse(const std::vector<std::size_t>& order) {
    std::vector<std::size_t> places(order.size(), 0);
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] < places.size())
            places[order[i]] = i;
    return places;
}

Found columnRead(const ColumnRead& read) {
    std::vector<std::size_t> found;
    // The reading order covers the whole table, so a caller that explains many digits can pass one
    // it has already found. Otherwise it is worked out here for this single value.
    if (read.order == nullptr)
        found = readingOrder(read.table.size(), read.key);
    // Both choices are named vectors, so the reference binds without a copy; found has to live as
    // long as order is used.
    const std::vector<std::size_t>& order = read.order ? *read.order : found;
    if (read.position >= order.size())
        return std::nullopt;
    // The order gives the cell for a place in the read-out, with cells counted row by row. In a
    // table 10 wide, cell 23 lies in column 3 and row 2 from 0, which the sentence calls row 3.
    const std::size_t cell = order[read.position];
    const std::size_t width = read.key.size();
    const std::size_t column = cell % width;
    const int r = rankKey(read.key)[column];
    const std::string digit = at(read.table, cell);
    // The digit in the table must be the one the computation holds, otherwise the table and the
    // sentence would disagree.
    if (r == 0 || digit != read.expected)
        return std::nullopt;
    // The operand repeats the rank as it stands over the column, so 10 may appear as 0. The
    // sentence names the real rank and adds that it is written as 0, which keeps it apart from a
    // number 0.
    const std::string rankText = read.ranksAsDigits ? orderDigit(r) : number(r);
    const std::string rankName =
        read.ranksAsDigits && r >= 10 ? say(tr("%1 (als 0 geschrieben)"), {number(r)}) : number(r);
    const std::string row = place(cell / width);
    // Both operands are marked as looked up, since cell and column come from the reading order.
    // The caller's cellRef turns the cell into the value shown there, which lets tables with other
    // layouts share this function.
    return derived(read.value, digit, Rule::ReadColumns,
                   {Operand{read.cellRef(cell), digit, true},
                    operand(read.rankQuantity, column, rankText, true)},
                   read.name,
                   say(tr("Spalte mit Rang %1, Zeile %2 %3, spaltenweise nach Rang gelesen, also "
                          "%4"),
                       {rankName, row, read.tableName, utf8(digit)}),
                   say(tr("Spalte mit Rang %1, Zeile %2 %3, spaltenweise nach Rang gelesen"),
                       {rankName, row, read.tableName}));
}

// Chooses the derivation by quantity; related lines share one function that gets the quantity to
// tell them apart. The agent number and the two lengths are single values, so the index is not
// passed on and their derivations refer to index 0.
Found scheduleValue(const Data& data, Ref value) {
    const KeySchedule& s = data.schedule();
    const std::size_t i = value.index;
    switch (value.quantity) {
    case Quantity::Date:
        return dateDigit(s, i);
    case Quantity::Random:
        return randomDigit(data, i);
    case Quantity::Difference:
        return difference(s, i);
    case Quantity::Extension:
        return extension(s, i);
    case Quantity::FirstHalf:
    case Quantity::SecondHalf:
        return phraseLetter(s, value.quantity, i);
    case Quantity::FirstOrder:
    case Quantity::SecondOrder:
    case Quantity::Order:
        return order(s, value.quantity, i);
    case Quantity::IndexRow:
        return indexDigit(i);
    case Quantity::Sum:
        return sum(s, i);
    case Quantity::Substituted:
        return substituted(s, i);
    case Quantity::Block:
        return block(s, i);
    case Quantity::Agent:
        return agent(data);
    case Quantity::FirstLength:
    case Quantity::SecondLength:
        return length(s, value.quantity);
    case Quantity::ReadOut:
        return readOut(s, i);
    case Quantity::FirstKey:
    case Quantity::SecondKey:
        return key(s, value.quantity, i);
    // Quantities outside the key schedule end here with nothing, which is also the answer for a
    // value that failed its check.
    default:
        return std::nullopt;
    }
}

} // namespace cipher::explain
