#include "case_name.h"
#include "cipher/groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using cipher::FiveGroups;

namespace {

struct GroupCase {
    const char* name;
    std::string text;
    std::string expected;
};

class FiveGroupsTest : public testing::TestWithParam<GroupCase> {};

TEST_P(FiveGroupsTest, SpaceAfterEveryFifthCharacterWithASuccessor) {
    EXPECT_EQ(FiveGroups(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, FiveGroupsTest,
                         testing::Values(GroupCase{"empty", "", ""}, GroupCase{"one", "A", "A"},
                                         GroupCase{"five", "ABCDE", "ABCDE"},
                                         GroupCase{"six", "ABCDEF", "ABCDE F"},
                                         GroupCase{"ten", "ABCDEFGHIJ", "ABCDE FGHIJ"},
                                         GroupCase{"eleven", "ABCDEFGHIJK", "ABCDE FGHIJ K"},
                                         GroupCase{"slashesAndStops", "AB/CD.EF/G", "AB/CD .EF/G"}),
                         CaseName{});

// 503 digits: 100 full groups and a last group of three, grouped to the end.
TEST(FiveGroups, LongDigitString) {
    std::string digits;
    for (int i = 0; i < 503; ++i)
        digits += static_cast<char>('0' + (i * 7) % 10);

    const std::string grouped = FiveGroups(digits);
    std::vector<std::string> groups;
    std::size_t start = 0;
    for (std::size_t space; (space = grouped.find(' ', start)) != std::string::npos;
         start = space + 1)
        groups.push_back(grouped.substr(start, space - start));
    groups.push_back(grouped.substr(start));

    ASSERT_EQ(groups.size(), 101u);
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
        EXPECT_EQ(groups[i], digits.substr(i * 5, 5));
    EXPECT_EQ(groups.back(), digits.substr(500));
}

} // namespace
