/*
 * Pins down two text routines of the runtime at their edges. StrToInt runs over texts it must
 * convert and texts it must refuse with a ConvertError, whose wording is compared byte for byte.
 * Copy runs over ranges inside, across and beyond the ends of a five-character text, where the
 * result gets shorter or empty and nothing is raised.
 */
#include "case_name.h"
#include "runtime/runtime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct AcceptCase {
    const char* name;
    std::string text;
    std::int64_t expected;
};

class StrToIntAcceptsTest : public testing::TestWithParam<AcceptCase> {};

TEST_P(StrToIntAcceptsTest, Converts) {
    EXPECT_EQ(std::int64_t{rtl::StrToInt(GetParam().text)}, GetParam().expected);
}

// The last two cases are the ends of the signed 32-bit range; the table of refusals holds their
// neighbours, one step outside.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntAcceptsTest,
                         testing::Values(AcceptCase{"zero", "0", 0},
                                         AcceptCase{"plusSeven", "+7", 7},
                                         AcceptCase{"minusZero", "-0", 0},
                                         AcceptCase{"leadingZeros", "007", 7},
                                         AcceptCase{"minus42", "-42", -42},
                                         AcceptCase{"highest", "2147483647", 2147483647},
                                         AcceptCase{"lowest", "-2147483648", -2147483648LL}),
                         CaseName{});

struct RejectCase {
    const char* name;
    std::string text;
};

class StrToIntRejectsTest : public testing::TestWithParam<RejectCase> {};

TEST_P(StrToIntRejectsTest, RaisesConvertErrorNamingTheText) {
    const std::string& text = GetParam().text;
    try {
        // Getting past this call means that nothing was raised, so the test fails there. Only
        // ConvertError is caught: another exception leaves the body, and googletest reports it as
        // a failure.
        const std::int32_t value = rtl::StrToInt(text);
        FAIL() << "accepted as " << value;
    } catch (const rtl::ConvertError& error) {
        // \xFC is the single byte for ü in Latin-1 and code page 1252, so this message is not
        // UTF-8. The text is quoted unchanged, even when it is empty.
        EXPECT_EQ(std::string(error.what()), "'" + text + "' ist kein g\xFCltiger Integerwert");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntRejectsTest,
    testing::Values(RejectCase{"empty", ""}, RejectCase{"questionMark", "?"},
                    RejectCase{"leadingBlank", " 7"}, RejectCase{"trailingBlank", "7 "},
                    RejectCase{"hexWithPrefix", "0x1A"}, RejectCase{"hexWithDollar", "$1A"},
                    RejectCase{"aboveHighest", "2147483648"},
                    RejectCase{"belowLowest", "-2147483649"},
                    RejectCase{"farTooLong", std::string(40, '9')}, RejectCase{"plus", "+"},
                    RejectCase{"minus", "-"}, RejectCase{"twoSigns", "+-1"},
                    RejectCase{"exponent", "1e3"}),
    CaseName{});

struct CopyCase {
    const char* name;
    std::int64_t start;
    std::int64_t count;
    std::string expected;
};

class CopyClampsTest : public testing::TestWithParam<CopyCase> {};

// Always taken from "ABCDE".
TEST_P(CopyClampsTest, TakesTheRangeWithinTheText) {
    EXPECT_EQ(rtl::Copy("ABCDE", GetParam().start, GetParam().count), GetParam().expected);
}

// Positions count from 1. A start below 1 is taken as 1 while the count stays as given: start -3
// with count 2 yields AB, not an empty text. A count that reaches past the end stops at the last
// character, so 4 with 10 yields DE.
INSTANTIATE_TEST_SUITE_P(
    Ranges, CopyClampsTest,
    testing::Values(CopyCase{"middle", 2, 3, "BCD"}, CopyCase{"whole", 1, 5, "ABCDE"},
                    CopyCase{"startZeroCountsFromOne", 0, 2, "AB"},
                    CopyCase{"negativeStart", -3, 2, "AB"}, CopyCase{"pastTheEnd", 4, 10, "DE"},
                    CopyCase{"lastCharacter", 5, 1, "E"}, CopyCase{"startBeyondEnd", 6, 1, ""},
                    CopyCase{"countZero", 2, 0, ""}, CopyCase{"negativeCount", 2, -1, ""}),
    CaseName{});

} // namespace
