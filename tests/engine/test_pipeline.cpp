// The whole cipher in one call each way: the worked example's message, the round
// trip on a table of key material, and the refusals in the order the stages meet them.
#include "case_name.h"
#include "cipher/decoding.h"
#include "cipher/pipeline.h"

#include <gtest/gtest.h>

#include <string>

using namespace cipher;

namespace {

KeyMaterial workedKey() {
    KeyMaterial key;
    key.keyword = "STEINBRUCH";
    key.phrase = "Am Abend bringt der alte Bote einen dicken Brief aus der kleinen Stadt";
    key.date = "481957";
    key.random = "31121";
    key.agent = "17";
    return key;
}

TEST(Pipeline, EncryptsTheWorkedExampleAsTheWindowsDo) {
    const auto e = encrypt("Treffpunkt ist morgen", workedKey());
    ASSERT_TRUE(e.ok()) << e.error().message;
    EXPECT_EQ(e->cleanText, "TREFFPUNKT/IST/MORGEN");
    EXPECT_EQ(e->schedule.firstKey, "14154475451389136116");
    EXPECT_EQ(e->codeText, encode(e->cleanText, e->board));
    EXPECT_EQ((e->codeText.size() + e->fill.size()) % 5, 0u);
    EXPECT_EQ(e->firstTransposition.size(), e->codeText.size() + e->fill.size());
    // The indicator, the random number, stands as the first group from the end (date digit 7).
    ASSERT_GE(e->message.groups.size(), 2u);
    EXPECT_EQ(e->message.groups[e->message.indicator], "31121");
    EXPECT_EQ(e->message.groups.size() - e->message.indicator, 7u);
    EXPECT_FALSE(e->blanks.has_value());
}

struct RoundTripCase {
    const char* name;
    std::string text;
    int firstBlank;
    int secondBlank;
    bool automatic;
    RestOrder order;
    std::string date;
    std::string random;
    std::string agent;
};

class PipelineRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(PipelineRoundTrip, TheDecryptionGivesTheCleanedText) {
    const RoundTripCase& c = GetParam();
    KeyMaterial key = workedKey();
    key.firstBlank = c.firstBlank;
    key.secondBlank = c.secondBlank;
    key.automaticBlanks = c.automatic;
    key.restOrder = c.order;
    key.date = c.date;
    key.random = c.random;
    key.agent = c.agent;
    const auto e = encrypt(c.text, key);
    ASSERT_TRUE(e.ok()) << e.error().message;
    if (c.automatic) {
        ASSERT_TRUE(e->blanks.has_value());
        EXPECT_EQ(e->board.firstBlank, e->blanks->first);
        EXPECT_EQ(e->board.secondBlank, e->blanks->second);
    }
    const auto d = decrypt(e->message.text(), key);
    ASSERT_TRUE(d.ok()) << d.error().message;
    EXPECT_EQ(d->received.indicatorGroup, c.random);
    EXPECT_EQ(d->codeDigits, e->codeText + e->fill);
    const CounterCheck check = counterCheck(d->decoded.text, e->cleanText);
    EXPECT_TRUE(check.passed) << d->decoded.text;
    EXPECT_EQ(check.notEncoded, e->cleanText.size() - e->encodedText().size());
}

const std::string Long = [] {
    std::string text;
    while (text.size() < 700)
        text += "Die Nachricht nach dem Lesen rasch vernichten. ";
    return text;
}();

INSTANTIATE_TEST_SUITE_P(
    Keys, PipelineRoundTrip,
    testing::Values(RoundTripCase{"direct", "Treffpunkt am alten Bahnhof", 8, 9, false,
                                  RestOrder::Direct, "481957", "31121", "17"},
                    RoundTripCase{"reversed", "Treffpunkt am alten Bahnhof", 8, 9, false,
                                  RestOrder::Reversed, "481957", "31121", "17"},
                    RoundTripCase{"blanksInEitherOrder", "Grüße aus Köln, 12 Uhr", 6, 1, false,
                                  RestOrder::Direct, "102030", "00000", "25"},
                    RoundTripCase{"automaticBlanks", "Treffpunkt am alten Bahnhof", 8, 9, true,
                                  RestOrder::Direct, "481957", "77651", "10"},
                    RoundTripCase{"dateDigitZeroPutsTheIndicatorTenth",
                                  "Ein Text fuer viele Gruppen", 2, 3, false, RestOrder::Direct,
                                  "123450", "54321", "12"},
                    RoundTripCase{"textLongerThanTheBoard", Long, 8, 9, false, RestOrder::Direct,
                                  "481957", "31121", "17"},
                    RoundTripCase{"yearOfFiveDigits", "Treffpunkt am alten Bahnhof", 8, 9, false,
                                  RestOrder::Direct, "4819577", "31121", "17"}),
    CaseName{});

// A date takes part with its first six digits, on both sides alike.
TEST(Pipeline, ADateBeyondSixDigitsTakesPartWithItsFirstSix) {
    KeyMaterial longer = workedKey();
    longer.date = "4819577";
    const auto e = encrypt("Treffpunkt ist morgen", longer);
    ASSERT_TRUE(e.ok()) << e.error().message;
    EXPECT_EQ(e->schedule.date, "481957");
    EXPECT_EQ(e->message.text(), encrypt("Treffpunkt ist morgen", workedKey())->message.text());
}

TEST(Pipeline, OnlyTheBoardsCellsOfALongTextAreEncoded) {
    const auto e = encrypt(Long, workedKey());
    ASSERT_TRUE(e.ok());
    EXPECT_TRUE(e->textWasCut());
    EXPECT_EQ(e->encodedText(), e->cleanText.substr(0, TextBoardCells));
    EXPECT_EQ(textBoardNotice(e->cleanText.size()),
              "Der bereinigte Text hat " + std::to_string(e->cleanText.size()) +
                  " Zeichen, auf der Texttafel finden aber nur 625 Platz. Nur die ersten 625 "
                  "Zeichen werden codiert.");
    EXPECT_FALSE(textBoardNotice(TextBoardCells).has_value());
}

struct RefusalCase {
    const char* name;
    std::string text;
    std::string keyword;
    int secondBlank;
    std::string agent;
    std::string message;
};

class PipelineRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(PipelineRefusal, RefusesAsTheStagesDo) {
    const RefusalCase& c = GetParam();
    KeyMaterial key = workedKey();
    key.keyword = c.keyword;
    key.secondBlank = c.secondBlank;
    key.agent = c.agent;
    const auto e = encrypt(c.text, key);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error().message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PipelineRefusal,
    testing::Values(
        RefusalCase{"emptyText", "", "STEINBRUCH", 9, "17",
                    "Die Eingabeseite darf nicht leer sein!"},
        RefusalCase{"nothingToEncrypt", "!?", "STEINBRUCH", 9, "17",
                    "Der Codesatz ist leer: der bereinigte Eingabetext enth\xE4lt nichts, was "
                    "verschl\xFCsselt werden kann."},
        // The key derivation comes before the checkerboard, the checkerboard before the keys'
        // lengths: an agent number that is no integer wins over equal blanks.
        RefusalCase{"agentBeforeBlanks", "Text", "STEINBRUCH", 8, "x",
                    "Die Agenten-Kennzahl \"x\" ist keine ganze Zahl."},
        RefusalCase{"equalBlanksBeforeLength", "Text", "STEINBRUCH", 8, "-9",
                    buildCheckerboard("STEINBRUCH", 8, 8, RestOrder::Direct).error().message},
        RefusalCase{"negativeLength", "Text", "STEINBRUCH", 9, "-9",
                    "Die 1. Transpositionsl\xE4nge ist -6, eine Tabelle braucht mindestens eine "
                    "Spalte!"}),
    CaseName{});

TEST(Pipeline, DecryptionRefusesAMalformedMessageAndADateOfFiveDigits) {
    KeyMaterial key = workedKey();
    EXPECT_FALSE(decrypt("12345", key).ok());
    key.date = "48195";
    EXPECT_EQ(decrypt("12345 67890", key).error().message, dateFault("48195")->message);
}

} // namespace
