#include "case_name.h"
#include "runtime/translate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FormatCase {
    const char* name;
    std::string pattern;
    std::string expected;
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FillsThePlaceholdersInAnyOrder) {
    EXPECT_EQ(i18n::format(GetParam().pattern, {"20", "7"}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Patterns, FormatTest,
                         testing::Values(FormatCase{"inOrder", "mindestens %1, nur %2.",
                                                    "mindestens 20, nur 7."},
                                         FormatCase{"reordered", "only %2 of %1", "only 7 of 20"},
                                         FormatCase{"twice", "%1 + %1", "20 + 20"},
                                         FormatCase{"percent", "100 %% von %1", "100 % von 20"},
                                         FormatCase{"missingArgument", "%3 bleibt", "%3 bleibt"},
                                         FormatCase{"trailingPercent", "50 %", "50 %"}),
                         CaseName{});

} // namespace
