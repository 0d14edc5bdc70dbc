#include "case_name.h"
#include "cipher/transposition.h"
#include "moved_positions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

using cipher::DisruptedTable;

namespace {

using probe::movesEachPositionOnce;
using probe::Transposition;

std::string randomDigits(std::mt19937& random, std::size_t length) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits(length, '0');
    for (char& c : digits)
        c = static_cast<char>('0' + digit(random));
    return digits;
}

struct Pair {
    const char* name;
    Transposition transpose;
    Transposition untranspose;
};

const Pair Columnar{"columnar", cipher::columnarTranspose, cipher::columnarUntranspose};
const Pair Disrupted{"disrupted", cipher::disruptedTranspose, cipher::disruptedUntranspose};

// Both transpositions move every character exactly once, and their inverses
// bring the text back.
void expectRoundTrips(const std::string& text, const std::string& key) {
    for (const Pair& pair : {Columnar, Disrupted}) {
        SCOPED_TRACE(testing::Message()
                     << pair.name << ", " << text.size() << " digits, key \"" << key << "\"");
        const std::string moved = pair.transpose(text, key);
        EXPECT_EQ(pair.untranspose(moved, key), text);
        EXPECT_TRUE(movesEachPositionOnce(pair.transpose, text.size(), key));
        EXPECT_TRUE(movesEachPositionOnce(pair.untranspose, text.size(), key));
    }
}

// ---- Columnar, by hand

// Key 3 0 1 3 0 ranks 2 4 1 3 5. Thirteen characters in rows of five:
//   A B C D E
//   F G H I J
//   K L M
// read down column 2 (rank 1), 0, 3, 1, 4.
TEST(Columnar, SmallTableByHand) {
    EXPECT_EQ(cipher::columnarTranspose("ABCDEFGHIJKLM", "30130"), "CHMAFKDIBGLEJ");
    EXPECT_EQ(cipher::columnarUntranspose("CHMAFKDIBGLEJ", "30130"), "ABCDEFGHIJKLM");
    EXPECT_EQ(cipher::readColumns("ABCDEFGHIJKLM", "30130"), "CHMAFKDIBGLEJ");
    EXPECT_EQ(cipher::writeColumns("CHMAFKDIBGLEJ", "30130"), "ABCDEFGHIJKLM");
}

// ---- Disrupted, by hand

// Key 2 4 1 3 ranks 2 4 1 3: rank 1 is column 2, rank 2 column 0. Twenty-two
// cells in rows of four; T marks a triangle cell:
//   row 0  . . T T   first triangle from column 2 (rank 1)
//   row 1  . . . T   down to the last column alone
//   row 2  . . . .   the free row
//   row 3  T T T T   second triangle from column 0 (rank 2)
//   row 4  . T T T
//   row 5  . .       the last row holds two cells; its triangle cells do not exist
// A..L fill the twelve other cells row by row, M..V the ten triangle cells:
//   A B M N / C D E O / F G H I / P Q R S / J T U V / K L
// Read down column 2, 0, 3, 1: MEHRU ACFPJK NOISV BDGQTL.
const std::string HandKey = "2413";
const std::string HandText = "ABCDEFGHIJKLMNOPQRSTUV";
const std::string HandCells = "ABMNCDEOFGHIPQRSJTUVKL";
const std::string HandMessage = "MEHRUACFPJKNOISVBDGQTL";

TEST(Disrupted, TriangleCellsByHand) {
    const std::vector<std::string> picture = {"..TT", "...T", "....", "TTTT", ".TTT", ".."};
    const DisruptedTable table = cipher::disruptedTable(HandText.size(), HandKey);
    EXPECT_EQ(table.width, 4);
    EXPECT_EQ(table.rows, 6);
    EXPECT_EQ(table.length, 22);
    EXPECT_EQ(table.triangle.size(), 24u);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            const std::string& line = picture[static_cast<std::size_t>(row)];
            const bool exists = column < static_cast<int>(line.size());
            EXPECT_EQ(table.exists(row, column), exists) << row << ", " << column;
            EXPECT_EQ(table.inTriangle(row, column),
                      exists && line[static_cast<std::size_t>(column)] == 'T')
                << row << ", " << column;
        }
    }
    EXPECT_FALSE(table.exists(6, 0));
    EXPECT_FALSE(table.exists(0, 4));
    EXPECT_FALSE(table.exists(-1, 0));
}

TEST(Disrupted, FillAndReadOutByHand) {
    const DisruptedTable table = cipher::disruptedTable(HandText.size(), HandKey);
    EXPECT_EQ(cipher::fillDisruptedTable(HandText, table), HandCells);
    EXPECT_EQ(cipher::readDisruptedTable(HandCells, table), HandText);
    EXPECT_EQ(cipher::disruptedTranspose(HandText, HandKey), HandMessage);
    EXPECT_EQ(cipher::disruptedUntranspose(HandMessage, HandKey), HandText);
}

// A table long enough that the triangles start at every rank, and again at rank 1:
// each triangle's rows shrink by one column down to the last column, then one row
// stays free, and the next triangle starts at the column of the next rank.
TEST(Disrupted, TrianglesStartAtEachRankInTurn) {
    const std::string key = "4707193"; // columns by rank: 4 6 0 1 3 5 2
    const std::vector<int> byRank = {4, 6, 0, 1, 3, 5, 2};
    const int width = 7;
    const DisruptedTable table = cipher::disruptedTable(7 * 120 - 3, key);
    ASSERT_EQ(table.rows, 120);

    int row = 0;
    int triangles = 0;
    for (; row < table.rows; ++triangles) {
        const int start = byRank[static_cast<std::size_t>(triangles % width)];
        for (int first = start; first < width && row < table.rows; ++first, ++row)
            for (int column = 0; column < width; ++column)
                EXPECT_EQ(table.inTriangle(row, column),
                          column >= first && table.exists(row, column))
                    << "triangle " << triangles << ", row " << row << ", column " << column;
        for (int column = 0; row < table.rows && column < width; ++column)
            EXPECT_FALSE(table.inTriangle(row, column)) << "free row " << row;
        ++row;
    }
    EXPECT_GT(triangles, width);
}

// ---- Round trips

struct TableCase {
    const char* name;
    std::size_t length;
    std::string key;
};

class RoundTripTest : public testing::TestWithParam<TableCase> {};

TEST_P(RoundTripTest, BothTranspositionsArePermutationsUndoneByTheirInverses) {
    std::mt19937 random(static_cast<unsigned>(GetParam().length * 131 + GetParam().key.size()));
    expectRoundTrips(randomDigits(random, GetParam().length), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RoundTripTest,
    testing::Values(
        TableCase{"empty", 0, "3142"}, TableCase{"oneDigit", 1, "3142"},
        TableCase{"widthOne", 17, "5"}, TableCase{"shorterThanTheKey", 3, "31415926535"},
        TableCase{"lastRowIncomplete", 23, "31415"}, TableCase{"lastRowOneCell", 21, "2718281828"},
        TableCase{"exactMultiple", 1300, std::string(50, '0')},
        TableCase{"oneFullRow", 50, "01234567890123456789012345678901234567890123456789"},
        TableCase{"everyColumnStartsATriangle", 1300, "9081726354"},
        TableCase{"keyWithNoDigits", 40, "3a1b0"}),
    CaseName{});

TEST(RoundTrip, SeededRandomTextsAndKeys) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> length(0, 1300);
    std::uniform_int_distribution<std::size_t> width(1, 50);
    for (int round = 0; round < 300; ++round)
        expectRoundTrips(randomDigits(random, length(random)), randomDigits(random, width(random)));
}

// A key of width 0 makes no table: no crash, and every result is empty.
TEST(WidthZero, GivesEmptyResults) {
    const std::string text = "0123456789";
    EXPECT_EQ(cipher::readColumns(text, ""), "");
    EXPECT_EQ(cipher::writeColumns(text, ""), "");
    EXPECT_EQ(cipher::columnarTranspose(text, ""), "");
    EXPECT_EQ(cipher::columnarUntranspose(text, ""), "");
    EXPECT_EQ(cipher::disruptedTranspose(text, ""), "");
    EXPECT_EQ(cipher::disruptedUntranspose(text, ""), "");
    const DisruptedTable table = cipher::disruptedTable(text.size(), "");
    EXPECT_EQ(table.width, 0);
    EXPECT_EQ(table.rows, 0);
    EXPECT_EQ(table.length, 0);
    EXPECT_FALSE(table.exists(0, 0));
    EXPECT_FALSE(table.inTriangle(0, 0));
    EXPECT_EQ(cipher::fillDisruptedTable(text, table), "");
    EXPECT_EQ(cipher::readDisruptedTable(text, table), "");
}

// ---- Fill

// The checkerboard's blank positions 3 and 7. Rest alphabet in direct order: "."
// stands in the second lower row (row label 7), column 8: code "78". Reversed: in
// the first lower row (row label 3), column 1: code "31".
struct FillCase {
    const char* name;
    std::size_t length;
    std::string direct;
    std::string reversed;
};

class FillTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillTest, FullStopCodesThenTheFirstBlankDigit) {
    const FillCase& c = GetParam();
    EXPECT_EQ(cipher::fillDigits(c.length, "78", '3'), c.direct);
    EXPECT_EQ(cipher::fillDigits(c.length, "31", '3'), c.reversed);
    EXPECT_EQ((c.length + c.direct.size()) % 5, 0u);
}

INSTANTIATE_TEST_SUITE_P(Remainders, FillTest,
                         testing::Values(FillCase{"empty", 0, "", ""},
                                         FillCase{"remainder0", 20, "", ""},
                                         FillCase{"remainder1", 21, "7878", "3131"},
                                         FillCase{"remainder2", 22, "783", "313"},
                                         FillCase{"remainder3", 23, "78", "31"},
                                         FillCase{"remainder4", 24, "3", "3"},
                                         FillCase{"long", 1299, "3", "3"}),
                         CaseName{});

// ---- Indicator group

TEST(IndicatorDistance, SixthDateDigitWithZeroAsTen) {
    for (char digit = '1'; digit <= '9'; ++digit)
        EXPECT_EQ(cipher::indicatorDistance(digit), digit - '0');
    EXPECT_EQ(cipher::indicatorDistance('0'), 10);
    EXPECT_EQ(cipher::indicatorDistance('x'), 0);
    EXPECT_EQ(cipher::indicatorDistance('\0'), 0);
}

// `count` five-digit groups "00000", "11111", ... as one digit string.
std::string digitGroups(std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i)
        digits += std::string(5, static_cast<char>('0' + i % 10));
    return digits;
}

std::string joinedWithout(const std::vector<std::string>& groups, std::size_t left) {
    std::string joined;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (i != left)
            joined += groups[i];
    return joined;
}

TEST(InsertIndicator, DthGroupFromTheEndForEveryDateDigit) {
    const std::string digits = digitGroups(12); // 13 groups with the indicator
    for (char dateDigit = '0'; dateDigit <= '9'; ++dateDigit) {
        SCOPED_TRACE(testing::Message() << "date digit " << dateDigit);
        const int d = cipher::indicatorDistance(dateDigit);
        const cipher::Message message = cipher::insertIndicator(digits, "ABCDE", d);
        ASSERT_EQ(message.groups.size(), 13u);
        EXPECT_EQ(message.indicator, static_cast<std::size_t>(13 - d));
        EXPECT_EQ(message.groups[message.indicator], "ABCDE");
        EXPECT_EQ(joinedWithout(message.groups, message.indicator), digits);
    }
}

struct PlaceCase {
    const char* name;
    std::string digits;
    int distance;
    std::vector<std::string> groups;
};

class PlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, GroupsOfFiveWithTheIndicatorInPlace) {
    const cipher::Message message =
        cipher::insertIndicator(GetParam().digits, "ABCDE", GetParam().distance);
    EXPECT_EQ(message.groups, GetParam().groups);
    EXPECT_EQ(message.groups[message.indicator], "ABCDE");
}

INSTANTIATE_TEST_SUITE_P(
    FewGroups, PlaceTest,
    testing::Values(PlaceCase{"noDigits", "", 10, {"ABCDE"}},
                    PlaceCase{"fewerThanD", "0000011111", 10, {"ABCDE", "00000", "11111"}},
                    PlaceCase{"justFewer", "0000011111", 4, {"ABCDE", "00000", "11111"}},
                    PlaceCase{"exactlyDIsTheFirst", "0000011111", 3, {"ABCDE", "00000", "11111"}},
                    PlaceCase{"secondFromTheEnd", "0000011111", 2, {"00000", "ABCDE", "11111"}},
                    PlaceCase{"lastGroupShorter", "0000011", 1, {"00000", "11", "ABCDE"}},
                    PlaceCase{
                        "distanceBelowOneGoesLast", "0000011111", 0, {"00000", "11111", "ABCDE"}}),
    CaseName{});

TEST(Message, GroupsSeparatedBySingleBlanks) {
    EXPECT_EQ(cipher::insertIndicator("0000011111", "12345", 2).text(), "00000 12345 11111");
    EXPECT_EQ(cipher::Message{}.text(), "");
}

// Every count of groups against every distance: the receiver finds the group the
// sender put in, and the digits around it.
TEST(ExtractIndicator, UndoesInsertIndicator) {
    for (std::size_t count = 1; count <= 12; ++count) {
        for (int d = 1; d <= 10; ++d) {
            SCOPED_TRACE(testing::Message() << count << " groups, distance " << d);
            const std::string digits = digitGroups(count);
            const cipher::Message sent = cipher::insertIndicator(digits, "98765", d);
            const auto received = cipher::extractIndicator(sent.text(), d);
            ASSERT_TRUE(received.ok()) << received.error().message;
            EXPECT_EQ(received->groups, sent.groups);
            EXPECT_EQ(received->indicator, sent.indicator);
            EXPECT_EQ(received->indicatorGroup, "98765");
            EXPECT_EQ(received->digits, digits);
        }
    }
}

TEST(ExtractIndicator, AnyWhiteSpaceSeparatesGroups) {
    const auto received = cipher::extractIndicator("\r\n 00000\t\t11111\r\n22222  \f33333 \v", 2);
    ASSERT_TRUE(received.ok()) << received.error().message;
    EXPECT_EQ(received->groups, (std::vector<std::string>{"00000", "11111", "22222", "33333"}));
    EXPECT_EQ(received->indicatorGroup, "22222");
    EXPECT_EQ(received->digits, "000001111133333");
}

struct RefusalCase {
    const char* name;
    std::string message;
    std::string refusal;
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, NamesTheProblem) {
    const auto received = cipher::extractIndicator(GetParam().message, 3);
    ASSERT_FALSE(received.ok());
    EXPECT_EQ(received.error().kind, cipher::Error::Kind::Refusal);
    EXPECT_EQ(received.error().message, GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, RefusalTest,
    testing::Values(
        RefusalCase{"empty", "", "Die Nachricht ist leer!"},
        RefusalCase{"onlyWhiteSpace", " \r\n\t ", "Die Nachricht ist leer!"},
        RefusalCase{"letter", "12345 67890 1234x 12345",
                    "Unerlaubtes Zeichen \"x\" an Stelle 17 der Nachricht!"},
        RefusalCase{"firstOfSeveral", "12-45 6789/",
                    "Unerlaubtes Zeichen \"-\" an Stelle 3 der Nachricht!"},
        RefusalCase{"umlaut", "\xE4",
                    "Unerlaubtes Zeichen \"\xE4\" (U+00E4) an Stelle 1 der Nachricht!"},
        // In code page 1252 a character beyond Latin-1 cannot be quoted: it is named by
        // its code point alone.
        RefusalCase{"arabicIndicDigitInUtf8", "12345 \xD9\xA1",
                    "Unerlaubtes Zeichen U+0661 an Stelle 7 der Nachricht!"},
        RefusalCase{"controlCharacter",
                    "12345\x01"
                    "67890",
                    "Unerlaubtes Zeichen U+0001 an Stelle 6 der Nachricht!"},
        RefusalCase{"nulByte", std::string("12345 \0", 7),
                    "Unerlaubtes Zeichen U+0000 an Stelle 7 der Nachricht!"},
        RefusalCase{"characterBeforeGroupLength", "123 4x",
                    "Unerlaubtes Zeichen \"x\" an Stelle 6 der Nachricht!"},
        RefusalCase{"shortGroup", "12345 6789 12345",
                    "Gruppe 2 (\"6789\") hat 4 statt f\xFCnf Ziffern!"},
        RefusalCase{"longGroup", "12345 67890 123456",
                    "Gruppe 3 (\"123456\") hat 6 statt f\xFCnf Ziffern!"},
        RefusalCase{"tenDigitGroupQuotedWhole", "1234567890 12345",
                    "Gruppe 1 (\"1234567890\") hat 10 statt f\xFCnf Ziffern!"},
        RefusalCase{"longGroupQuotedByItsStart", "12345 " + std::string(10000, '7'),
                    "Gruppe 2 (\"77777\x85\") hat 10000 statt f\xFCnf Ziffern!"},
        RefusalCase{"shortOnlyGroup", "1", "Gruppe 1 (\"1\") hat 1 statt f\xFCnf Ziffern!"},
        RefusalCase{"oneGroup", " 12345\r\n", "Die Nachricht hat weniger als zwei Gruppen!"}),
    CaseName{});

// The same check on a message as typed, in UTF-8: the refused character as it
// stands, counted as a reader counts.
struct CharacterCase {
    const char* name;
    std::string message;
    std::size_t position;
    std::string refusal; // UTF-8
};

class RefusedCharacterTest : public testing::TestWithParam<CharacterCase> {};

TEST_P(RefusedCharacterTest, NamesTheCharacterAsItStands) {
    const auto refused = cipher::refusedCharacter(GetParam().message);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->position, GetParam().position);
    EXPECT_EQ(refused->refusal(), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, RefusedCharacterTest,
    testing::Values(
        CharacterCase{"letter", "12345 1234a", 11,
                      "Unerlaubtes Zeichen \"a\" an Stelle 11 der Nachricht!"},
        CharacterCase{"arabicIndicDigit", "12345 \xD9\xA1", 7,
                      "Unerlaubtes Zeichen \"\xD9\xA1\" (U+0661) an Stelle 7 der Nachricht!"},
        CharacterCase{"fullwidthDigit", "\xEF\xBC\x91", 1,
                      "Unerlaubtes Zeichen \"\xEF\xBC\x91\" (U+FF11) an Stelle 1 der Nachricht!"},
        CharacterCase{"devanagariDigit", "1\xE0\xA5\xA7", 2,
                      "Unerlaubtes Zeichen \"\xE0\xA5\xA7\" (U+0967) an Stelle 2 der Nachricht!"},
        CharacterCase{"emoji", "12345 \xF0\x9F\x98\x80", 7,
                      "Unerlaubtes Zeichen \"\xF0\x9F\x98\x80\" (U+1F600) an Stelle 7 der "
                      "Nachricht!"},
        CharacterCase{"noBreakSpace",
                      "12345\xC2\xA0"
                      "67890",
                      6, "Unerlaubtes Zeichen U+00A0 an Stelle 6 der Nachricht!"},
        CharacterCase{"ideographicSpace", "12345\xE3\x80\x80", 6,
                      "Unerlaubtes Zeichen U+3000 an Stelle 6 der Nachricht!"},
        CharacterCase{"zeroWidthSpace", "\xE2\x80\x8B", 1,
                      "Unerlaubtes Zeichen U+200B an Stelle 1 der Nachricht!"},
        CharacterCase{"lineBreaksCountOnce", "12345\r\n12345\n12345\r\n6789x", 23,
                      "Unerlaubtes Zeichen \"x\" an Stelle 23 der Nachricht!"},
        CharacterCase{"byteOfCodePage1252", "12345 \xE4", 7,
                      "Unerlaubtes Zeichen \"\xC3\xA4\" (U+00E4) an Stelle 7 der Nachricht!"},
        CharacterCase{"truncatedSequence", "1\xE2\x80", 2,
                      "Unerlaubtes Zeichen \"\xC3\xA2\" (U+00E2) an Stelle 2 der Nachricht!"}),
    CaseName{});

TEST(RefusedCharacter, NoneInDigitsAndWhiteSpace) {
    for (const char* message : {"", "12345 67890", "\r\n 00000\t11111\f\v", "0"})
        EXPECT_FALSE(cipher::refusedCharacter(message).has_value()) << message;
}

// The refusal of a typed message waits for a date that is fine: the date's own
// refusal comes first.
TEST(RefusedCharacter, ATypedMessageIsRefusedOnceItsDateIsFine) {
    EXPECT_EQ(cipher::typedMessageRefusal("12345 \xD9\xA1", "481957"),
              "Unerlaubtes Zeichen \"\xD9\xA1\" (U+0661) an Stelle 7 der Nachricht!");
    EXPECT_FALSE(cipher::typedMessageRefusal("12345 \xD9\xA1", "48195").has_value());
    EXPECT_FALSE(cipher::typedMessageRefusal("12345 67890", "481957").has_value());
}

} // namespace
