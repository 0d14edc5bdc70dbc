#include "case_name.h"
#include "cipher/digits.h"
#include "runtime/runtime.h"

#include <gtest/gtest.h>

#include <string>

using cipher::AddMod10;
using cipher::SubMod10;

namespace {

struct DigitCase {
    const char* name;
    std::string a;
    std::string b;
    std::string expected;
};

class AddMod10Test : public testing::TestWithParam<DigitCase> {};

TEST_P(AddMod10Test, Sum) {
    EXPECT_EQ(AddMod10(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Operands, AddMod10Test,
    testing::Values(
        DigitCase{"ninePlusNine", "9", "9", "8"}, DigitCase{"zeroPlusZero", "0", "0", "0"},
        DigitCase{"fivePlusFive", "5", "5", "0"}, DigitCase{"threePlusFour", "3", "4", "7"},
        // Wider integers: the low 8 bits of the sum, then at most one
        // subtraction of 10.
        DigitCase{"sum25", "20", "5", "15"}, DigitCase{"sum281LowBits25", "300", "-19", "15"},
        DigitCase{"sum256WrapsTo0", "255", "1", "0"}, DigitCase{"sum255", "200", "55", "245"},
        DigitCase{"negativeSum2", "-3", "5", "2"}, DigitCase{"negativeSumMinus2", "-5", "3", "244"},
        DigitCase{"signs", "+4", "-0", "4"},
        DigitCase{"beyond32Bits", "2147483647", "2147483647", "244"},
        DigitCase{"bothLowest", "-2147483648", "-2147483648", "0"}),
    CaseName{});

class SubMod10Test : public testing::TestWithParam<DigitCase> {};

TEST_P(SubMod10Test, Difference) {
    EXPECT_EQ(SubMod10(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Operands, SubMod10Test,
                         testing::Values(DigitCase{"zeroMinusNine", "0", "9", "1"},
                                         DigitCase{"nineMinusZero", "9", "0", "9"},
                                         DigitCase{"fourMinusFour", "4", "4", "0"},
                                         DigitCase{"threeMinusSeven", "3", "7", "6"},
                                         DigitCase{"sevenMinusThree", "7", "3", "4"},
                                         // Wider integers: both reduced to their low 8
                                         // bits first.
                                         DigitCase{"25Minus3", "25", "3", "22"},
                                         DigitCase{"300Minus10Is44Minus10", "300", "10", "34"},
                                         DigitCase{"256Minus1Is0Minus1", "256", "1", "9"},
                                         DigitCase{"0Minus255Wraps", "0", "255", "11"},
                                         DigitCase{"minus1Is255", "-1", "0", "255"},
                                         DigitCase{"minus256Is0", "-256", "3", "7"}),
                         CaseName{});

// For digit texts both are the plain modulo-10 operations with a one-character result.
TEST(DigitArithmetic, AllDigitPairs) {
    for (int a = 0; a <= 9; ++a) {
        for (int b = 0; b <= 9; ++b) {
            const std::string textA = std::to_string(a);
            const std::string textB = std::to_string(b);
            EXPECT_EQ(AddMod10(textA, textB), std::to_string((a + b) % 10));
            EXPECT_EQ(AddMod10(textB, textA), std::to_string((a + b) % 10));
            EXPECT_EQ(SubMod10(textA, textB), std::to_string((a - b + 10) % 10));
        }
    }
}

struct ErrorCase {
    const char* name;
    bool subtract;
    std::string a;
    std::string b;
    std::string message;
};

class ConversionErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ConversionErrorTest, NamesTheTextThatIsNoInteger) {
    const ErrorCase& c = GetParam();
    try {
        const std::string result = c.subtract ? SubMod10(c.a, c.b) : AddMod10(c.a, c.b);
        FAIL() << "no ConvertError, result " << result;
    } catch (const rtl::ConvertError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

const std::string Question = "'?' ist kein g\xFCltiger Integerwert";
const std::string Empty = "'' ist kein g\xFCltiger Integerwert";

INSTANTIATE_TEST_SUITE_P(
    Operands, ConversionErrorTest,
    testing::Values(ErrorCase{"addQuestion5", false, "?", "5", Question},
                    ErrorCase{"addEmpty5", false, "", "5", Empty},
                    ErrorCase{"add5Question", false, "5", "?", Question},
                    ErrorCase{"addQuestionEmptyAFirst", false, "?", "", Question},
                    ErrorCase{"addEmptyQuestionAFirst", false, "", "?", Empty},
                    ErrorCase{"addBlank", false, " 5", "5",
                              "' 5' ist kein g\xFCltiger Integerwert"},
                    ErrorCase{"subQuestion5", true, "?", "5", Question},
                    ErrorCase{"sub5Empty", true, "5", "", Empty},
                    ErrorCase{"subQuestionEmptyAFirst", true, "?", "", Question},
                    ErrorCase{"subOutOfRange", true, "2147483648", "1",
                              "'2147483648' ist kein g\xFCltiger Integerwert"}),
    CaseName{});

} // namespace
