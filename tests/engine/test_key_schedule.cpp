// The key schedule: its steps on rows of cell texts, and the whole schedule.
#include "case_name.h"
#include "cipher/key_schedule.h"
#include "cipher/ranking.h"

#include "runtime/runtime.h"

#include <gtest/gtest.h>

using namespace cipher;

namespace {

// Worked by hand: phrase "Am Abend bringt der alte Bote ...", date 481957, random
// number 31121, agent number 17.
TEST(KeySchedule, EveryLineOfAWorkedExample) {
    const auto schedule =
        deriveKeySchedule("Am Abend bringt der alte Bote einen dicken Brief aus der kleinen Stadt",
                          "481957", "31121", "17");
    ASSERT_TRUE(schedule.ok()) << schedule.error().message;
    const KeySchedule& s = *schedule;
    EXPECT_EQ(s.phrase, "AMABENDBRINGTDERALTEBOTEEINENDICKENBRIEFAUSDERKLEINENSTADT");
    EXPECT_EQ(s.difference, "93036");
    EXPECT_EQ(s.extension, "9303623398");
    EXPECT_EQ(s.firstHalf, "AMABENDBRI");
    EXPECT_EQ(s.secondHalf, "NGTDERALTE");
    EXPECT_EQ(s.firstOrder, "1823695407");
    EXPECT_EQ(s.secondOrder, "7592381604");
    EXPECT_EQ(s.sum, "0126218795");
    EXPECT_EQ(s.substituted, "4758576103");
    EXPECT_EQ(s.order, "3749586102");
    EXPECT_EQ(s.block, "12332371343565508477811058214592153035941368338435");
    EXPECT_EQ(s.agent, "17");
    EXPECT_EQ(s.firstLength, 20);
    EXPECT_EQ(s.secondLength, 22);
    EXPECT_EQ(s.readOut, "14154475451389136116255337823825123308033505837493");
    EXPECT_EQ(s.firstKey, "14154475451389136116");
    EXPECT_EQ(s.secondKey, "2553378238251233080335");
}

struct RefusalCase {
    const char* name;
    const char* phrase;
    const char* date;
    const char* random;
    const char* agent;
    KeyInput input;
    const char* message;
};

class KeyScheduleRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(KeyScheduleRefusal, NamesTheProblem) {
    const RefusalCase& c = GetParam();
    const auto schedule = deriveKeySchedule(c.phrase, c.date, c.random, c.agent);
    ASSERT_FALSE(schedule.ok());
    EXPECT_EQ(schedule.error().kind, Error::Kind::Refusal);
    EXPECT_EQ(schedule.error().message, c.message);
    // The same refusal before anything is computed, naming the input at fault.
    const auto fault = keyInputFault(c.phrase, c.date, c.random, c.agent);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->input, c.input);
    EXPECT_EQ(fault->error.message, c.message);
}

constexpr const char* Phrase = "Zwanzig Buchstaben hat er";

INSTANTIATE_TEST_SUITE_P(
    Inputs, KeyScheduleRefusal,
    testing::Values(RefusalCase{"dateOfFiveDigits", Phrase, "48195", "31121", "17", KeyInput::Date,
                                "Das Datum muss mit sechs Ziffern beginnen (die ersten f\xFCnf "
                                "gehen in die Schl\xFCsselableitung, die sechste gibt die Stelle "
                                "der Kenngruppe), es lautet \"48195\"."},
                    RefusalCase{"dateWithALetter", Phrase, "4819x77", "31121", "17", KeyInput::Date,
                                "Das Datum muss mit sechs Ziffern beginnen (die ersten f\xFCnf "
                                "gehen in die Schl\xFCsselableitung, die sechste gibt die Stelle "
                                "der Kenngruppe), es lautet \"4819x77\"."},
                    RefusalCase{
                        "randomOfFourDigits", Phrase, "481957", "3112", "17", KeyInput::Random,
                        "Die Zufallszahl muss aus f\xFCnf Ziffern bestehen, sie lautet \"3112\"."},
                    RefusalCase{"phraseOf18Letters", "Neunzehn Buchstaben", "481957", "31121", "17",
                                KeyInput::Phrase,
                                "Der Kennsatz muss mindestens 20 Buchstaben haben, er hat nur 18."},
                    RefusalCase{"agentNoInteger", Phrase, "481957", "31121", "1x", KeyInput::Agent,
                                "Die Agenten-Kennzahl \"1x\" ist keine ganze Zahl."},
                    RefusalCase{"agentEmpty", Phrase, "481957", "31121", "", KeyInput::Agent,
                                "Die Agenten-Kennzahl \"\" ist keine ganze Zahl."}),
    CaseName{});

TEST(KeySchedule, DateDigitsFromDayMonthAndYear) {
    EXPECT_EQ(dateDigits(14, 8, 1957), "481957");
    // The published example, 4 July 1776 written month first: day 7, month 4.
    EXPECT_EQ(dateDigits(7, 4, 1776), "741776");
    EXPECT_EQ(dateDigits(31, 12, 5), "125");
    EXPECT_EQ(dateDigits(1, 10, 2030), "102030");
    // From the edits' texts: the second characters, then the year as it stands.
    EXPECT_EQ(dateDigits("14", "08", "19577"), "4819577");
    EXPECT_EQ(dateDigits("1", "", "57"), "57");
}

TEST(KeySchedule, AgentNumberAsTheLengthsUseIt) {
    EXPECT_EQ(agentNumber(""), "");
    EXPECT_EQ(agentNumber("7"), "7");
    EXPECT_EQ(agentNumber("17"), "17");
    EXPECT_EQ(agentNumber("123"), "23");
    EXPECT_EQ(agentNumber("98765"), "87");
}

// The keys are cut from the read-out with clamping at both ends.
TEST(KeySchedule, CutsTheKeysFromTheReadOut) {
    const std::string readOut = "14154475451389136116255337823825123308033505837493";
    EXPECT_EQ(cutKeys(readOut, 0, 3).first, "");
    EXPECT_EQ(cutKeys(readOut, 0, 3).second, "141");
    EXPECT_EQ(cutKeys(readOut, 50, 9).first, readOut);
    EXPECT_EQ(cutKeys(readOut, 50, 9).second, "");
    EXPECT_EQ(cutKeys(readOut, 45, 9).second, "37493");
    EXPECT_EQ(cutKeys(readOut, -4, 9).second, "141544754");
}

// Each result reaches the sink before the next is computed, so a text that is no
// integer stops a step with the results before it delivered.
TEST(KeySchedule, StepsHandEachResultOnBeforeAConversionError) {
    std::vector<std::string> delivered;
    const auto collect = [&](std::size_t, const std::string& d) { delivered.push_back(d); };
    EXPECT_THROW(digitwiseDifference({"3", "1", "?", "2"}, {"4", "8", "1", "9"}, collect),
                 rtl::ConvertError);
    EXPECT_EQ(delivered, (Digits{"9", "3"}));

    delivered.clear();
    EXPECT_THROW(chainAddition({"9", "3", "0", "", "6"}, 5, collect), rtl::ConvertError);
    EXPECT_EQ(delivered, (Digits{"2", "3"}));
}

TEST(KeySchedule, ChainAdditionSumsTheDigitsSpanAndSpanLessOneBefore) {
    EXPECT_EQ(joined(chainAddition(digitsOf("93036"), 5)), "23398");
    EXPECT_EQ(joined(chainAddition(digitsOf("4758576103"), 12)), "123323713435");
    EXPECT_TRUE(chainAddition({}, 3).empty());
}

TEST(KeySchedule, SubstitutesThroughTheIndexRow) {
    const Digits e2 = digitsOf("7592381604");
    EXPECT_EQ(joined(substitute(digitsOf("0126218795"), indexDigits(), e2)), "4758576103");
    // A digit the index row lacks, and an empty E2 cell, give the empty text.
    EXPECT_EQ(substitute({"x", "1"}, indexDigits(), {"", "5"}), (Digits{"", ""}));
}

TEST(KeySchedule, OrderNumbersLeaveUnrankedItemsEmpty) {
    EXPECT_EQ(orderNumbers(digitsOf("AAAAAAAAAA"), LetterOrder), digitsOf("1234567890"));
    EXPECT_EQ(orderNumbers({"B", "", "A", "?"}, LetterOrder), (Digits{"2", "", "1", ""}));
    EXPECT_EQ(orderNumbers(digitsOf("4758576103"), DigitOrder), digitsOf("3749586102"));
}

TEST(KeySchedule, PhraseHalvesStopAtTheEndOfThePhrase) {
    EXPECT_EQ(phraseHalf("ABCDEFGHIJKL", 1), digitsOf("ABCDEFGHIJ"));
    EXPECT_EQ(phraseHalf("ABCDEFGHIJKL", 11), (Digits{"K", "L", "", "", "", "", "", "", "", ""}));
}

} // namespace
