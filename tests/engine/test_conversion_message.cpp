// The conversion error names the text whole: a NUL character in it is written as
// "\0", so that every reader of what() gets the complete message.
#include "case_name.h"
#include "runtime/runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

namespace {

struct MessageCase {
    const char* name;
    std::string text;  // "#" stands for a NUL character
    std::string named; // the text as the message shows it
};

void PrintTo(const MessageCase& messageCase, std::ostream* out) {
    *out << messageCase.name;
}

std::string withNuls(std::string text) {
    std::replace(text.begin(), text.end(), '#', '\0');
    return text;
}

class ConversionMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(ConversionMessageTest, NamesTheWholeTextAndEndsWithTheSentence) {
    const std::string text = withNuls(GetParam().text);
    try {
        (void)rtl::StrToInt(text);
        FAIL() << "no ConvertError";
    } catch (const rtl::ConvertError& error) {
        const std::string expected = "'" + GetParam().named + "' ist kein g\xFCltiger Integerwert";
        EXPECT_EQ(std::string(error.what()), expected);
        EXPECT_EQ(std::strlen(error.what()), expected.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ConversionMessageTest,
                         testing::Values(MessageCase{"nulAlone", "#", "\\0"},
                                         MessageCase{"nulAtTheStart", "#24", "\\024"},
                                         MessageCase{"nulInTheMiddle", "20#24", "20\\024"},
                                         MessageCase{"nulAtTheEnd", "2024#", "2024\\0"},
                                         MessageCase{"everyNul", "1##2#", "1\\0\\02\\0"},
                                         MessageCase{"noNulStaysAsItIs", "2O24", "2O24"}),
                         CaseName{});

} // namespace
