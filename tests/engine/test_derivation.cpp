// The derivations: over every kind of value of a whole encryption and decryption,
// each names operands that are the values it says they are, and recomputing the
// value from the operands' texts by the stated rule gives the value; a planted
// wrong operand fails that check. The sentences read as the examples do,
// practice mode's texts never state a result, and a value left from an earlier
// run has no derivation.
#include "case_name.h"
#include "cipher/derivation.h"
#include "cipher/normalise.h"
#include "runtime/codepage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

using namespace cipher;

namespace {

// With this phrase, date and random number K ends in 3 and 5, so the two transposition lengths
// come to 17 + 3 = 20 and 17 + 5 = 22. The expected sentences further down hang on these values,
// so a change to any input here moves them.
KeyMaterial workedKey() {
    KeyMaterial key;
    key.keyword = "STEINBRUCH";
    key.phrase = "Am Abend bringt der alte Bote einen dicken Brief aus der kleinen Stadt";
    key.date = "481957";
    key.random = "31121";
    key.agent = "17";
    return key;
}

// The published worked key derivation.
KeyMaterial textbookKey() {
    // Sets both blank columns itself, which the worked key leaves at their defaults. The random
    // number less the date's first five digits gives 0, 3, 5, 8, 4 without carry, the row the
    // expected sentences for C and F1 start from.
    KeyMaterial key;
    key.keyword = "ASINTOER";
    key.firstBlank = 2;
    key.secondBlank = 6;
    key.phrase = "I dream of Jeannie with t";
    key.date = "741776";
    key.random = "77651";
    key.agent = "8";
    return key;
}

// Umlauts, digits, "ß", small letters, blanks and a line break in the plain text.
const std::string PlainText = "Tr\xE4"
                              "ffe 7 Uhr am Flu\xDF.\r\nBringe die Papiere.";

// The explainer of an encryption also takes the plain text; that of a decryption gets by with the
// result and the key.
Explainer encryption(const KeyMaterial& key, const std::string& text = PlainText) {
    const auto e = encrypt(text, key);
    EXPECT_TRUE(e.ok()) << e.error().message;
    return Explainer(*e, key, text);
}

// Encrypts first, so that the message to be decrypted belongs to the same key and holds its
// indicator group. The plain text goes only into the encryption; the explainer never sees it.
Explainer decryption(const KeyMaterial& key, const std::string& text = PlainText) {
    const auto e = encrypt(text, key);
    EXPECT_TRUE(e.ok()) << e.error().message;
    const auto d = decrypt(e->message.text(), key);
    EXPECT_TRUE(d.ok()) << d.error().message;
    return Explainer(*d, key);
}

// ---- The check that a sentence is true: the value from the operands' texts.

int digit(const std::string& text) {
    // Anything but a single digit gives -100, so low that a sum with a real digit is at most -91
    // and mod10 answers "?" instead of a plausible digit. The rank checks use the negative sign to
    // tell letters from digits.
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : -100;
}

// The lowest difference of two digits is 0 - 9 = -9. Adding 20 before the remainder keeps the
// dividend positive, since % keeps its sign in C++: 5 - 7 = -2 becomes 18 and gives 8, where -2 %
// 10 would stay -2.
std::string mod10(int value) {
    return value < -9 ? "?" : std::to_string((value + 20) % 10);
}

// Order numbers as a reader finds them: an item's place among the items sorted by
// `key`, equal items from left to right.
template <class Key>
int rankOf(const std::vector<Operand>& items, std::size_t index, Key key) {
    // Counts the items that go before the one at index, so no sorting is needed. In B, A, B the
    // last item has A before it as smaller and the first B as equal but further left, which makes
    // its rank 3. The index must lie within the items.
    int before = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto a = key(items[i].text);
        const auto b = key(items[index].text);
        if (a < b || (a == b && i < index))
            ++before;
    }
    return before + 1;
}

// Zero counts as ten and so ranks after nine, as in the order numbers of the key schedule.
int digitKey(const std::string& text) {
    return digit(text) == 0 ? 10 : digit(text);
}

// Builds the alphabet without the keyword's letters, then the full stop and the slash. For
// STEINBRUCH that is "ADFGJKLMOPQVWXYZ./", 18 characters; the reversed order is its exact mirror
// image, "/.ZYXWVQPOMLKJGFDA", so the two signs come first there. An operand that is not a single
// capital letter takes nothing away.
std::string restCharacters(const std::vector<Operand>& keywordLetters, bool reversed) {
    std::string rest;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (std::none_of(keywordLetters.begin(), keywordLetters.end(),
                         [c](const Operand& o) { return o.text == std::string(1, c); }))
            rest += c;
    if (reversed)
        return "/." + std::string(rest.rbegin(), rest.rend());
    return rest + "./";
}

// find reports an empty part at place 0 of any text, so without the first test a derivation with
// an empty result would pass wherever only containment is checked.
bool contains(const std::string& text, const std::string& part) {
    return !part.empty() && text.find(part) != std::string::npos;
}

// Whether the value follows from its operands' texts by its rule.
bool recomputes(const Derivation& d) {
    // Looks at nothing but the operands' texts, their places and the rule. Whether each operand
    // really holds its text is a separate question, answered with valueAt in the test over every
    // value.
    const std::vector<Operand>& o = d.operands;
    // A missing operand reads as "?" rather than from beyond the end of the list.
    const auto text = [&](std::size_t i) { return i < o.size() ? o[i].text : std::string("?"); };
    // There is no default, so a compiler that warns about unhandled enumerators can point out a
    // new rule that has no check here. A value outside the list falls through to false.
    switch (d.rule) {
    // The order of the operands matters: the random number's digit comes first and the date's
    // digit is taken from it.
    case Rule::Subtraction:
        return mod10(digit(text(0)) - digit(text(1))) == d.result;
    case Rule::Addition:
    case Rule::ChainAddition:
        return mod10(digit(text(0)) + digit(text(1))) == d.result;
    // The one sum that is not reduced modulo 10. The agent number may have two digits and so goes
    // through stoi, while the digit from K is a single one: 17 + 3 = 20.
    case Rule::Length:
        return std::to_string(std::stoi(text(0)) + digit(text(1))) == d.result;
    // The operands are the whole row that is ranked, and the value's own index picks the item in
    // it. The first operand decides for the row whether letters or digits are compared.
    case Rule::Rank: {
        const bool letters = digit(text(0)) < 0;
        const int r = letters ? rankOf(o, d.value.index, [](const std::string& t) { return t; })
                              : rankOf(o, d.value.index, digitKey);
        // The transposition keys can be longer than ten digits, so their ranks are written in
        // full. The other rows show only the last digit, and rank 10 appears as 0.
        const bool keyRank = d.value.quantity == Quantity::FirstKeyRanks ||
                             d.value.quantity == Quantity::SecondKeyRanks;
        return (keyRank ? std::to_string(r) : std::to_string(r % 10)) == d.result;
    }
    // The digit looked up must equal the one found in the index row; the digit of E2 above it is
    // the value. With 7 in G and 7 in the index row under a 5, the value is 5.
    case Rule::Substitution:
        return text(1) == text(0) && text(2) == d.result;
    // The first blank takes the order number at place 8 of its row and the second the one at place
    // 9, counted from zero.
    case Rule::AutomaticBlank: {
        const int r = rankOf(o, 8 + d.value.index, digitKey);
        return std::to_string(r % 10) == d.result;
    }
    case Rule::RestAlphabet: {
        // Either order of the rest alphabet; the board's own is not among the operands.
        const std::string direct = restCharacters(o, false);
        // Both orders have the same length, so the one bound below guards both calls of substr.
        const std::string reversed = restCharacters(o, true);
        const std::size_t i = d.value.index;
        return i < direct.size() &&
               (direct.substr(i, 1) == d.result || reversed.substr(i, 1) == d.result);
    }
    // The operand is UTF-8 text while NormaliseText reads the code page, hence the conversion. One
    // character can clean to several letters, as "ä" does to "AE", and the value is one of them,
    // so containment is asked for and not equality.
    case Rule::Cleaning:
        return contains(NormaliseText(rtl::ansiOfUtf8(text(0)), NormaliseVariant::Input), d.result);
    case Rule::TopRowCode:
        return text(1) == text(0) && text(2) == d.result;
    // The first two operands are the character and the same character on the board; the other two
    // are the row's label and the column's digit. F with 8 and 3 gives "83".
    case Rule::LowerRowCode:
        return text(1) == text(0) && text(2) + text(3) == d.result;
    case Rule::CodeDigit:
        return contains(text(0), d.result);
    // Two kinds of fill: one whose first operand is a row label repeats that label, and any other
    // has to rest on a full stop.
    case Rule::Fill:
        return o.front().ref.quantity == Quantity::RowLabels ? text(0) == d.result : text(0) == ".";
    // The letter is compared through its place in the top row, which has to be the digit received.
    // A text that is no digit turns into a huge unsigned number here and matches no place.
    case Rule::TopRowDecoded:
        return o[1].ref.index == static_cast<std::size_t>(digit(text(0))) && text(1) == d.result;
    // The first digit must be the row's label. The places of the board run on through its rows of
    // ten, so the remainder by 10 is the column that the second digit has to name.
    case Rule::LowerRowDecoded:
        return text(2) == text(0) &&
               o[3].ref.index % 10 == static_cast<std::size_t>(digit(text(1))) &&
               text(3) == d.result;
    // The slash stands for a blank in the readable text; other characters stay as they are.
    case Rule::Readable:
        return (text(0) == "/" ? " " : text(0)) == d.result;
    // This rule and those down to RowsRead only move a value from one place to another, so the
    // text has to be the same on both sides.
    case Rule::IndicatorGroup:
    case Rule::IndicatorTaken:
    case Rule::Copy:
    case Rule::PhraseLetter:
    case Rule::KeyCut:
    case Rule::KeywordLetter:
    case Rule::TopRowLetter:
    case Rule::PlacingOrder:
    case Rule::ReadColumns:
    case Rule::RowsLaidOut:
    case Rule::DisruptedFill:
    case Rule::ColumnsWritten:
    case Rule::DisruptedRead:
    case Rule::RowsRead:
        return text(0) == d.result;
    // The remaining rules belong to values given with the key. Nothing precedes them, so they must
    // name no operand.
    case Rule::DateDigit:
    case Rule::RandomDigit:
    case Rule::IndexDigit:
    case Rule::AgentNumber:
    case Rule::BlankColumn:
    case Rule::BlankPosition:
        return o.empty();
    }
    return false;
}

// The value an operand names, as the computation holds it.
std::optional<std::string> valueAt(const Explainer& explainer, const Ref& ref,
                                   const KeyMaterial& key) {
    // Inputs are read from the key directly and other values from the derivation of their own
    // place. Since the test walks through those derivations too, each link in the chain is checked
    // in its turn.
    switch (ref.quantity) {
    case Quantity::Phrase:
        // The index counts letters of the normalised phrase, not of the phrase as typed: in "Am
        // Abend" index 2 is the A of AMABEND, not the blank.
        return std::string(1, NormaliseText(key.phrase, NormaliseVariant::KeyPhrase)[ref.index]);
    case Quantity::Keyword:
        return std::string(1, key.keyword[ref.index]);
    case Quantity::ColumnDigits:
        return std::to_string(ref.index);
    case Quantity::PlainText:
    case Quantity::ReceivedMessage:
        return std::nullopt; // checked by the rule alone
    default: {
        // A missing derivation gives a text no operand has, so the comparison in the test fails
        // instead of being skipped as it is for nullopt.
        const auto found = explainer.derivation(ref);
        if (!found)
            return std::string("(keine Herleitung)");
        return found->result;
    }
    }
}

struct ComputationCase {
    const char* name;
    bool decrypting;
    KeyMaterial key;
};

// The only key here that asks for automatic blanks and sets the order of the rest alphabet.
KeyMaterial reversedAutomatic() {
    KeyMaterial key = workedKey();
    key.restOrder = RestOrder::Reversed;
    key.automaticBlanks = true;
    return key;
}

class EveryValue : public testing::TestWithParam<ComputationCase> {
protected:
    Explainer explainer() const {
        return GetParam().decrypting ? decryption(GetParam().key) : encryption(GetParam().key);
    }
};

// Joins the two checks a derivation needs: the rule must give the value from the operands' texts,
// and each of these texts must be what the computation holds at the place the operand names.
// Either one alone would accept a wrong explanation.
TEST_P(EveryValue, FollowsFromTheOperandsItNames) {
    const Explainer e = explainer();
    // Collects the rules met on the way, so that the count at the end fails if the loops ran over
    // lines that were empty or missing.
    std::set<Rule> rules;
    for (const Line& line : e.lines()) {
        EXPECT_EQ(line.values.size(), e.count(line.quantity)) << line.label;
        for (std::size_t i = 0; i < line.values.size(); ++i) {
            const Derivation& d = line.values[i];
            rules.insert(d.rule);
            // lines() lists the values by place, so the running number has to be the value's own
            // index. linesAsComputed, tested further down, keeps a different order for the tables.
            EXPECT_EQ(d.value, (Ref{line.quantity, i})) << d.sentence;
            EXPECT_TRUE(recomputes(d)) << d.sentence;
            for (const Operand& operand : d.operands) {
                const auto value = valueAt(e, operand.ref, GetParam().key);
                if (value) {
                    EXPECT_EQ(*value, operand.text) << d.sentence;
                }
            }
            // The practice test relies on this form: it cuts the name off the front of the
            // sentence and searches for what is left.
            EXPECT_TRUE(d.sentence.starts_with(d.name + ": ")) << d.sentence;
        }
    }
    EXPECT_GE(rules.size(), GetParam().decrypting ? 26u : 28u);
}

INSTANTIATE_TEST_SUITE_P(
    Computations, EveryValue,
    testing::Values(ComputationCase{"encryption", false, workedKey()},
                    ComputationCase{"textbookEncryption", false, textbookKey()},
                    ComputationCase{"reversedAutomaticEncryption", false, reversedAutomatic()},
                    ComputationCase{"decryption", true, workedKey()},
                    ComputationCase{"reversedAutomaticDecryption", true, reversedAutomatic()}),
    CaseName{});

// Each rule's check fails when one operand is not what the computation holds.
TEST(Derivations, APlantedWrongOperandFailsTheCheck) {
    // emplace leaves an existing entry alone, so each rule keeps the first derivation found.
    // Encryption and decryption each bring rules the other lacks, and derivations without operands
    // are left out because nothing can be planted in them.
    std::map<Rule, Derivation> firstOfRule;
    for (const Explainer& e : {encryption(workedKey()), decryption(reversedAutomatic()),
                               encryption(reversedAutomatic())})
        for (const Line& line : e.lines())
            for (const Derivation& d : line.values)
                if (!d.operands.empty())
                    firstOfRule.emplace(d.rule, d);
    EXPECT_GE(firstOfRule.size(), 26u);
    for (auto [rule, d] : firstOfRule) {
        // Picks an operand the check is sure to react to. For a rank it is the ranked item itself,
        // as a change to another item can leave the rank as it was. For a length it is the digit
        // from K, since a letter planted in the agent number would make stoi throw.
        const std::size_t planted = rule == Rule::Rank              ? d.value.index
                                    : rule == Rule::AutomaticBlank  ? 8 + d.value.index
                                    : rule == Rule::LowerRowDecoded ? 3
                                    : rule == Rule::TopRowDecoded || rule == Rule::Length ? 1
                                                                                          : 0;
        // The loop works on copies, so planting does not touch the collected derivations. A digit
        // moves by 5 modulo 10, which always gives a different one: 7 becomes 2.
        std::string& text = d.operands.at(planted).text;
        // With the result among the keyword's letters the rest alphabet no longer contains it, so
        // neither order can show it at any place.
        if (rule == Rule::RestAlphabet)
            text = d.result; // the letter now belongs to the keyword
        else if (rule == Rule::Rank)
            text = digit(text) >= 0 ? std::to_string((digit(text) + 5) % 10) : "Z";
        else
            text = digit(text) >= 0 ? std::to_string((digit(text) + 5) % 10) : "Q";
        EXPECT_FALSE(recomputes(d)) << "planted " << text << " into: " << d.sentence;
    }
}

// ---- The sentences

std::string sentenceOf(const Explainer& e, Quantity quantity, std::size_t index) {
    // Gives a fixed text where there is no derivation, so the comparison fails with a readable
    // difference.
    const auto d = e.derivation({quantity, index});
    return d ? d->sentence : "(keine Herleitung)";
}

// The first half of the sentences needs only a key schedule, without any encryption. The second
// half uses a complete run, because codes, tables and message exist only there.
TEST(Derivations, ReadAsTheWorkedExampleIsComputedByHand) {
    const KeyMaterial key = textbookKey();
    const auto s = deriveKeySchedule(key.phrase, key.date, key.random, key.agent);
    ASSERT_TRUE(s.ok());
    const Explainer e(*s, key);
    EXPECT_EQ(sentenceOf(e, Quantity::Difference, 3),
              "C, 4. Ziffer: Zufallszahl 5 − Datum 7 = 8 (ohne Übertrag: 15 − 7)");
    EXPECT_EQ(sentenceOf(e, Quantity::Extension, 8),
              "F1, 9. Ziffer: Kettenaddition 8 + 4 = 2 (die Ziffern 5 und 4 Stellen davor, ohne "
              "Übertrag)");
    EXPECT_EQ(sentenceOf(e, Quantity::Block, 13),
              "K, 14. Ziffer: Kettenaddition 3 + 3 = 6 (die Ziffern 10 und 9 Stellen davor, ohne "
              "Übertrag)");
    // The first half of the phrase is IDREAMOFJE. Only A and D go before its two E, so these get 3
    // and 4 from left to right.
    EXPECT_EQ(sentenceOf(e, Quantity::FirstOrder, 9),
              "E1, 10. Stelle: das zweite „E“ ist der 4. Buchstabe dieser Hälfte in "
              "alphabetischer Folge (gleiche Buchstaben von links nach rechts), also 4");
    EXPECT_EQ(sentenceOf(e, Quantity::Substituted, 6),
              "H, 7. Ziffer: G hat hier 7; die 7 der Indexzeile steht unter der 5 von E2, also 5");
    EXPECT_EQ(sentenceOf(e, Quantity::FirstLength, 0),
              "1. Transpositionslänge: Agentenkennzahl 8 + vorletzte Ziffer von K 6 = 14 "
              "(gewöhnlich addiert, nicht modulo 10)");
    // K stands in five rows of ten, so each column gives five digits. Index 16 is 3 · 5 + 1: three
    // columns are read, and the second digit of the one with rank 4 follows.
    EXPECT_EQ(sentenceOf(e, Quantity::ReadOut, 16),
              "Auslesung, 17. Ziffer: Spalte mit Rang 4, Zeile 2 von K, spaltenweise nach Rang "
              "gelesen, also " +
                  s->readOut.substr(16, 1));

    const Explainer run = encryption(workedKey());
    // The text starts with "Trä", cleaned to TRAE, so the fifth character is the first F.
    EXPECT_EQ(sentenceOf(run, Quantity::Codes, 4),
              "Code des 5. Zeichens: „F“ steht in der Zeile der 1. Fehlstelle (8) und in Spalte "
              "3, also 83");
    EXPECT_EQ(sentenceOf(run, Quantity::CleanText, 2),
              "Bereinigter Text, 3. Zeichen: „A“, der 1. Buchstabe von „AE“ für „ä“ (das 3. "
              "Zeichen der Eingabe)");
    // The first key has 20 digits: digit 25 stands in row 2, column 5.
    EXPECT_EQ(sentenceOf(run, Quantity::FirstTable, 24),
              "1. Tabelle, Zeile 2, Spalte 5: " + run.derivation({Quantity::CodeText, 24})->result +
                  ", das 25. Zeichen der Ziffernfolge, zeilenweise eingetragen");
    // Seven groups of five digits are 35, so this is the first digit of the seventh group from the
    // end, where the date's sixth digit puts the indicator group.
    const std::string indicator =
        sentenceOf(run, Quantity::Message, run.count(Quantity::Message) - 35);
    EXPECT_TRUE(contains(indicator, "Kenngruppe an Stelle ")) << indicator;
    EXPECT_TRUE(contains(indicator, "die 6. Ziffer des Datums ist 7, also die 7. Gruppe vom Ende"))
        << indicator;
}

// ---- Practice mode's texts

TEST(Derivations, PracticeTextsNeverStateTheResult) {
    // Both directions are covered, and for each value two texts: the exercise with every operand
    // shown, which gives away the most, and the task.
    for (const Explainer& e : {encryption(workedKey()), decryption(workedKey())}) {
        // The predicate tells exerciseText which values the reader can already see.
        const auto hidden = [](const Ref&) { return false; };
        const auto shown = [](const Ref&) { return true; };
        for (const Line& line : e.lines())
            for (const Derivation& d : line.values) {
                if (d.result.empty())
                    continue; // a blank column: nothing to compute
                for (const std::string& text : {e.exerciseText(d, shown), d.task}) {
                    EXPECT_FALSE(contains(text, "= " + d.result)) << text;
                    EXPECT_FALSE(contains(text, "also " + d.result)) << text;
                    // Without its name the sentence is the explanation itself, which must not
                    // appear whole either.
                    EXPECT_FALSE(contains(text, d.sentence.substr(d.name.size()))) << text;
                }
                // If an operand that is not looked up is still hidden, the exercise cannot name it
                // and falls back to the general rule of the line.
                const bool fixedOperand = std::any_of(d.operands.begin(), d.operands.end(),
                                                      [](const Operand& o) { return !o.lookedUp; });
                if (fixedOperand) {
                    EXPECT_EQ(e.exerciseText(d, hidden),
                              d.name + " – " + e.lineRule(d.value.quantity));
                }
            }
    }
}

// ---- The lines of the stages

TEST(Derivations, AStageGivesItsLinesInTheOrderItComputesThem) {
    const Explainer e = encryption(workedKey());
    std::vector<std::string> labels;
    for (const Line& line : e.lines(Stage::KeyDerivation))
        labels.push_back(line.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Datum", "Zufallszahl", "C", "F1", "1. Hälfte",
                                                "2. Hälfte", "E1", "E2", "Indexzeile", "G", "H",
                                                "J", "K", "Agentenkennzahl",
                                                "1. Transpositionslänge", "2. Transpositionslänge",
                                                "Auslesung", "1. Schlüssel", "2. Schlüssel"}));
    // The 18 characters are the label with its colon and the blank after it.
    EXPECT_EQ(e.lines(Stage::Cleaning).front().rule.substr(0, 18), "Bereinigter Text: ");
    EXPECT_TRUE(e.lines(Stage::SecondTableUndone).empty()); // a stage of the decryption
    EXPECT_TRUE(decryption(workedKey()).lines(Stage::Encoding).empty());
}

// Shown value by value, a table fills as its rule writes it: the encryption's second
// table takes the transposition's characters one after the other (outside the
// triangles first), a decryption's tables take the message and the text after the
// second table one after the other, column by column; every other line keeps the
// order of its places.
TEST(Derivations, AStageGivesItsValuesInTheOrderItsRuleWritesThem) {
    // Takes the place of each value's first operand, that is, where the character written into the
    // cell came from. Sorted sources mean the characters were used up one after the other.
    const auto writtenFrom = [](const Line& line) {
        std::vector<std::size_t> sources;
        for (const Derivation& d : line.values)
            sources.push_back(d.operands.front().ref.index);
        return sources;
    };
    const auto places = [](const Line& line) {
        std::vector<std::size_t> indices;
        for (const Derivation& d : line.values)
            indices.push_back(d.value.index);
        return indices;
    };
    const Explainer e = encryption(workedKey());
    const Explainer d = decryption(workedKey());
    // The pairs hold references, so both explainers must outlive the list.
    const std::pair<const Explainer&, Stage> stages[] = {
        {e, Stage::DisruptedTransposition},
        {d, Stage::SecondTableUndone},
        {d, Stage::FirstTableUndone},
    };
    for (const auto& [explainer, stage] : stages) {
        for (const Line& line : explainer.linesAsComputed(stage)) {
            const bool written =
                line.quantity == Quantity::SecondTable || line.quantity == Quantity::FirstTable;
            const std::vector<std::size_t> order = written ? writtenFrom(line) : places(line);
            EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << line.label;
            // Sorted order alone would also hold for a line with values left out, so the number is
            // compared as well.
            EXPECT_EQ(order.size(), explainer.count(line.quantity)) << line.label;
            const std::vector<std::size_t> cells = places(line);
            // If the cells also came row by row, the sources being in order would not show that
            // the table is filled in any special way.
            if (written) { // not simply row by row
                EXPECT_FALSE(std::is_sorted(cells.begin(), cells.end())) << line.label;
            }
        }
    }
}

// A value that does not follow from the values beside it, as a cell left from an
// earlier run, is not explained; its neighbours still are.
TEST(Derivations, AValueLeftFromAnEarlierRunHasNoDerivation) {
    const KeyMaterial key = workedKey();
    // A copy of the schedule, changed in one digit only. Index 3 of the sum is 6, from 3 + 3, and
    // becomes 9, which its operands no longer give.
    auto s = deriveKeySchedule(key.phrase, key.date, key.random, key.agent).value();
    s.sum[3] = s.sum[3] == '9' ? '0' : '9';
    const Explainer e(s, key);
    EXPECT_FALSE(e.derivation({Quantity::Sum, 3}));
    EXPECT_TRUE(e.derivation({Quantity::Sum, 2}));
    // The sum has ten digits, so index 10 is the first place past its end and has no derivation.
    EXPECT_FALSE(e.derivation({Quantity::Sum, 10}));
    // An explainer made from a key schedule alone holds no values of the later stages.
    EXPECT_EQ(e.count(Quantity::CodeText), 0u);
}

} // namespace
