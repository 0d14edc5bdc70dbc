// Code page 1252 and UTF-8: every byte there and back, the characters the code
// page lacks, the sequences UTF-8 forbids, and line breaks as a text box reads them.
#include "case_name.h"
#include "runtime/codepage.h"
#include "runtime/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(CodePage, EveryByteGoesToItsCharacterAndBack) {
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<char>(value);
        const std::string ansi(1, byte);
        EXPECT_EQ(rtl::byteOf(rtl::codePointOf(byte)), byte) << value;
        const std::string utf8 = rtl::utf8Of(ansi);
        EXPECT_FALSE(rtl::utf8Fault(utf8).has_value()) << value;
        EXPECT_EQ(rtl::ansiOf(rtl::codePointsOf(utf8)), ansi) << value;
    }
    EXPECT_EQ(rtl::codePointOf('\x80'), U'\u20AC');
    EXPECT_EQ(rtl::codePointOf('\x81'), U'\u0081'); // undefined: its control character
    EXPECT_EQ(rtl::utf8Of("Gr\xFC\xDF"
                          "e \x80"),
              "Grüße €");
}

TEST(CodePage, ACharacterTheCodePageLacksBecomesOneQuestionMark) {
    EXPECT_EQ(rtl::ansiOf(U"\u0100\u20AC\U0001F600a"), "?\x80?a");
}

struct FaultCase {
    const char* name;
    std::string text;
    std::optional<std::size_t> fault;
};

class Utf8FaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(Utf8FaultTest, FindsTheFirstInvalidByte) {
    EXPECT_EQ(rtl::utf8Fault(GetParam().text), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8FaultTest,
    testing::Values(FaultCase{"empty", "", std::nullopt},
                    FaultCase{"everyLength", "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", std::nullopt},
                    FaultCase{"highest", "\xF4\x8F\xBF\xBF", std::nullopt},
                    FaultCase{"loneContinuation", "ab\x80", 2},
                    FaultCase{"latin1Umlaut", "Gr\xFC\xDF", 2},
                    FaultCase{"overlongTwoBytes", "\xC0\xAF", 0},
                    FaultCase{"overlongThreeBytes", "x\xE0\x80\xAF", 1},
                    FaultCase{"surrogate", "\xED\xA0\x80", 0},
                    FaultCase{"beyondU10FFFF", "\xF4\x90\x80\x80", 0},
                    FaultCase{"cutShortAtTheEnd", "ok\xE2\x82", 2},
                    FaultCase{"cutShortByAnAsciiByte", "\xE2\x82x", 0},
                    FaultCase{"neverValid", "\xFF", 0}),
    CaseName{});

struct LineBreakCase {
    const char* name;
    std::u32string text;
    std::string read;
};

class TextBoxLineBreakTest : public testing::TestWithParam<LineBreakCase> {};

TEST_P(TextBoxLineBreakTest, EveryLineBreakIsReadAsCrLf) {
    EXPECT_EQ(rtl::ansiWithCrLf(GetParam().text), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, TextBoxLineBreakTest,
    testing::Values(LineBreakCase{"lineFeed", U"a\nb", "a\r\nb"},
                    LineBreakCase{"crLfIsOne", U"a\r\nb", "a\r\nb"},
                    LineBreakCase{"loneCarriageReturn", U"a\rb", "a\r\nb"},
                    LineBreakCase{"crBeforeCrLf", U"a\r\r\nb", "a\r\n\r\nb"},
                    LineBreakCase{"lfCr", U"a\n\rb", "a\r\n\r\nb"},
                    LineBreakCase{"separators", U"a\u2028b\u2029c", "a\r\nb\r\nc"},
                    LineBreakCase{"frameMarks", U"a\uFDD0b\uFDD1", "a\r\nb\r\n"},
                    LineBreakCase{"nextLineIsNoBreak", U"a\u0085b", "a?b"},
                    LineBreakCase{"tabAndFormFeedStay", U"a\tb\f", "a\tb\f"}),
    CaseName{});

TEST(CodePage, Utf8KeepsItsCharactersWhenItsLineBreaksAreRead) {
    EXPECT_EQ(rtl::utf8WithCrLf("12345 ä\n67890\r"), "12345 ä\r\n67890\r\n");
    EXPECT_EQ(rtl::utf8Length("Grüße €"), 7u);
}

TEST(CodePage, Utf8OffsetsAndTheByteOrderMarkGoByWholeCharacters) {
    EXPECT_EQ(rtl::utf8Offset("Grüße €", 3), 4u);
    EXPECT_EQ(rtl::utf8Offset("Grüße €", 7), std::string_view("Grüße €").size());
    EXPECT_EQ(rtl::utf8Offset("Grüße €", 8), std::string_view("Grüße €").size());
    EXPECT_EQ(rtl::withoutByteOrderMark("\xEF\xBB\xBFä"), "ä");
    EXPECT_EQ(rtl::withoutByteOrderMark("\xEF\xBBä"), "\xEF\xBBä");
}

} // namespace
