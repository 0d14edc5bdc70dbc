/*
 * Checks how keys and lists of items are numbered for the cipher. Tables of hand-worked cases feed
 * rankKey and rank, while a fifty-digit key is checked by its properties: each rank occurs once,
 * and each pair of positions compares as its digits do. Ranks count from 1 and stand at the
 * input's own positions; 0 marks an entry that gets none.
 */
#include "case_name.h"
#include "cipher/ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using cipher::DigitOrder;
using cipher::LetterOrder;

namespace {

struct KeyCase {
    const char* name;
    std::string key;
    std::vector<int> ranks;
};

class RankKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(RankKeyTest, SmallestFirstZeroAfterNineEqualDigitsLeftToRight) {
    EXPECT_EQ(cipher::rankKey(GetParam().key), GetParam().ranks);
}

// Key 30130 worked through: the 1 comes first and gets rank 1, the two 3s get 2 and 3 from left to
// right, and the zeros, which count as ten, get 4 and 5. Put back at their positions that is 2 4 1
// 3 5.
INSTANTIATE_TEST_SUITE_P(
    Keys, RankKeyTest,
    testing::Values(KeyCase{"empty", "", {}}, KeyCase{"oneZero", "0", {1}},
                    KeyCase{"ascending", "123", {1, 2, 3}}, KeyCase{"zeroAfterNine", "09", {2, 1}},
                    KeyCase{"repeatedAndZeros", "30130", {2, 4, 1, 3, 5}},
                    KeyCase{"allEqual", "7777", {1, 2, 3, 4}},
                    KeyCase{"ninesThenZero", "9990", {1, 2, 3, 4}},
                    KeyCase{"allTenDigits", "0987654321", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
                    // A character that is no digit ranks nowhere; the digits still
                    // number 1, 2, ... without a gap.
                    KeyCase{"noDigitsAmong", "2a1 ?0", {2, 0, 1, 0, 0, 3}}),
    CaseName{});

// Fifty digits as a transposition key may have: every rank 1..50 once, and each
// digit's ranks in a block after the smaller digits' blocks.
TEST(RankKey, FiftyDigitsRankEachPositionOnce) {
    std::string key;
    // Since 7 and 10 share no factor, the digits run 3 0 7 4 1 8 5 2 9 6 and repeat, so each of
    // the ten occurs five times.
    for (int i = 0; i < 50; ++i)
        key += static_cast<char>('0' + (i * 7 + 3) % 10);
    const std::vector<int> ranks = cipher::rankKey(key);

    std::vector<int> seen(51, 0);
    for (const int r : ranks) {
        // Asserted, not merely expected, because r is the index into seen just below; slot 0 stays
        // unused.
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 50);
        ++seen[static_cast<std::size_t>(r)];
    }
    for (int r = 1; r <= 50; ++r)
        EXPECT_EQ(seen[static_cast<std::size_t>(r)], 1) << "rank " << r;

    const auto weight = [](char digit) { return digit == '0' ? 10 : digit - '0'; };
    // Less-or-equal on the digits, since i lies left of j and the left one of two equal digits
    // gets the smaller rank.
    for (std::size_t i = 0; i < key.size(); ++i)
        for (std::size_t j = i + 1; j < key.size(); ++j)
            EXPECT_EQ(ranks[i] < ranks[j], weight(key[i]) <= weight(key[j]))
                << "positions " << i << " and " << j;
}

struct RankCase {
    const char* name;
    std::vector<std::string> items;
    // A view owns no characters, so the text passed here must outlive the cases.
    std::string_view order;
    std::vector<int> ranks;
};

class RankTest : public testing::TestWithParam<RankCase> {};

TEST_P(RankTest, NumbersItemsInTheOrdersSequence) {
    EXPECT_EQ(cipher::rank(GetParam().items, GetParam().order), GetParam().ranks);
}

INSTANTIATE_TEST_SUITE_P(
    Items, RankTest,
    testing::Values(
        RankCase{"none", {}, LetterOrder, {}},
        RankCase{"lettersWithRepeats", {"B", "A", "B", "C", "A"}, LetterOrder, {3, 1, 4, 5, 2}},
        RankCase{"digitsZeroLast", {"0", "5", "1", "0"}, DigitOrder, {3, 2, 1, 4}},
        // Only single characters of the order rank: longer, empty, lower-case and
        // accented items, and digits under the letter order, get 0.
        RankCase{"itemsThatRankNowhere",
                 {"C", "AB", "", "a", "\xC4", "7", "A"},
                 LetterOrder,
                 {2, 0, 0, 0, 0, 0, 1}},
        RankCase{"nothingRanks", {"x", "yz"}, DigitOrder, {0, 0}}),
    CaseName{});

TEST(OrderDigit, OneToNineAndTheTenthAsZero) {
    for (int number = 1; number <= 9; ++number)
        EXPECT_EQ(cipher::orderDigit(number), std::to_string(number));
    EXPECT_EQ(cipher::orderDigit(10), "0");
}

} // namespace
