#include "case_name.h"
#include "cipher/normalise.h"

#include <gtest/gtest.h>

#include <string>

using cipher::NormaliseText;
using cipher::NormaliseVariant;

namespace {

std::string cleanInput(const std::string& text) {
    return NormaliseText(text, NormaliseVariant::Input);
}
std::string cleanPhrase(const std::string& text) {
    return NormaliseText(text, NormaliseVariant::KeyPhrase);
}

// The characters that survive on their own (possibly as a word), listed by hand.
const std::string UpperAndLowerLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const std::string UmlautsAndSharpS = "\xC4\xD6\xDC\xDF\xE4\xF6\xFC";
const std::string PhraseCharacters = "0123456789" + UpperAndLowerLetters + UmlautsAndSharpS;
const std::string InputCharacters = "\r ." + PhraseCharacters;

struct TextCase {
    const char* name;
    std::string text;
    std::string expected;
};

class BothVariantsTest : public testing::TestWithParam<TextCase> {};

TEST_P(BothVariantsTest, CleanTheSame) {
    EXPECT_EQ(cleanInput(GetParam().text), GetParam().expected);
    EXPECT_EQ(cleanPhrase(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BothVariantsTest,
    testing::Values(
        TextCase{"empty", "", ""}, TextCase{"digit0", "0", "NULL"}, TextCase{"digit1", "1", "EINS"},
        TextCase{"digit2", "2", "ZWO"}, TextCase{"digit3", "3", "DREI"},
        TextCase{"digit4", "4", "VIER"}, TextCase{"digit5", "5", "FUENF"},
        TextCase{"digit6", "6", "SECHS"}, TextCase{"digit7", "7", "SIEBEN"},
        TextCase{"digit8", "8", "ACHT"}, TextCase{"digit9", "9", "NEUN"},
        TextCase{"upperAUmlaut", "\xC4", "AE"}, TextCase{"lowerAUmlaut", "\xE4", "AE"},
        TextCase{"upperOUmlaut", "\xD6", "OE"}, TextCase{"lowerOUmlaut", "\xF6", "OE"},
        TextCase{"upperUUmlaut", "\xDC", "UE"}, TextCase{"lowerUUmlaut", "\xFC", "UE"},
        TextCase{"sharpS", "\xDF", "SZ"},
        TextCase{"lowerCaseUpperCased", "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        TextCase{"upperCaseKept", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        // é ñ É à ÿ €
        TextCase{"otherAccentsDeleted", "\xE9\xF1\xC9\xE0\xFF\x80", ""},
        TextCase{"typedSlashDeleted", "/", ""}, TextCase{"twoDigitsSideBySide", "12", "EINSZWO"},
        TextCase{"letterAfterDigitWord", "7a", "SIEBENA"},
        TextCase{"letterAfterUmlautWord",
                 "\xFC"
                 "b",
                 "UEB"},
        TextCase{"lettersAfterDeletions", ",-x\xE9y", "XY"},
        TextCase{"wordAfterDeletion", "(9)", "NEUN"}, TextCase{"onlyDisallowed", "!?#/\t\n,;", ""}),
    CaseName{});

// Every single byte is kept (or spelled out) exactly when it is in the variant's set.
TEST(Normalise, ExactlyTheAllowedCharactersSurvive) {
    for (int code = 0; code < 256; ++code) {
        const std::string single(1, static_cast<char>(code));
        EXPECT_NE(cleanInput(single).empty(), InputCharacters.find(single) != std::string::npos)
            << "input, code " << code;
        EXPECT_NE(cleanPhrase(single).empty(), PhraseCharacters.find(single) != std::string::npos)
            << "key phrase, code " << code;
    }
}

class InputVariantTest : public testing::TestWithParam<TextCase> {};

TEST_P(InputVariantTest, Cleans) {
    EXPECT_EQ(cleanInput(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, InputVariantTest,
                         testing::Values(TextCase{"space", " ", "/"},
                                         TextCase{"lineBreak", "\r\n", "/"},
                                         TextCase{"wordsAndLineBreak", "ab\r\ncd", "AB/CD"},
                                         TextCase{"spaceBeforeLineBreak", "a \r\nb", "A//B"},
                                         TextCase{"twoSpaces", "a  b", "A//B"},
                                         TextCase{"twoLineBreaks", "\r\n\r\n", "//"},
                                         TextCase{"loneLineFeedDeleted", "a\nb", "AB"},
                                         TextCase{"spaceAfterComma", "ja, nein", "JA/NEIN"},
                                         TextCase{"lineBreakAfterComma", "ja,\r\nnein", "JA/NEIN"},
                                         TextCase{"spaceAfterDigit", "3 x", "DREI/X"},
                                         TextCase{"fullStopKept", "Ende.", "ENDE."},
                                         TextCase{"slashBetweenWords", "a/b", "AB"},
                                         TextCase{"sentence",
                                                  "Gr\xFC\xDF"
                                                  "e aus M\xFCnchen, 10 Uhr.\r\nEnde",
                                                  "GRUESZE/AUS/MUENCHEN/EINSNULL/UHR./ENDE"}),
                         CaseName{});

class KeyPhraseVariantTest : public testing::TestWithParam<TextCase> {};

TEST_P(KeyPhraseVariantTest, Cleans) {
    EXPECT_EQ(cleanPhrase(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, KeyPhraseVariantTest,
                         testing::Values(TextCase{"spaceDeleted", "a b", "AB"},
                                         TextCase{"lineBreakDeleted", "a\r\nb", "AB"},
                                         TextCase{"fullStopDeleted", "Ende.", "ENDE"},
                                         TextCase{"onlySpacesAndStops", " . \r\n.", ""},
                                         TextCase{"sentence",
                                                  "Der Fr\xFChling kommt am 2. M\xE4rz!",
                                                  "DERFRUEHLINGKOMMTAMZWOMAERZ"}),
                         CaseName{});

// Far beyond 254 cleaned characters: every piece is cleaned the same way to the end.
TEST(Normalise, LongPhraseIsCleanedWhole) {
    std::string phrase;
    std::string expected;
    for (int i = 0; i < 40; ++i) {
        phrase += "F\xFCnf \xC4pfel, 7 Birnen. ";
        expected += "FUENFAEPFELSIEBENBIRNEN";
    }
    EXPECT_GT(expected.size(), 254u);
    EXPECT_EQ(cleanPhrase(phrase), expected);
}

TEST(Normalise, LongInputIsCleanedWhole) {
    std::string text;
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        text += "Stra\xDF"
                "e 9,\r\n";
        expected += "STRASZE/NEUN/";
    }
    EXPECT_EQ(cleanInput(text), expected);
}

} // namespace
