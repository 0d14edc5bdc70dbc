// --lang: the help, the refusals and their hint in the language it names, for that run
// only; the program's own language otherwise. The cipher is the same in each.
#include "cli_run.h"

#include "engine/case_name.h"
#include "runtime/translate.h"
#include "runtime/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using i18n::Language;

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

std::string digitsOf(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

// A line of the worked example: the label, padded to the value column, and the value.
std::string field(const std::string& label, const std::string& value) {
    return label + std::string(36 - rtl::utf8Length(label), ' ') + value + "\n";
}

TEST(Language, EnglishHelp) {
    const Outcome o = runCli({"--lang", "en", "--help"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(firstLine(o.out), "Usage: vic-code-cli COMMAND [OPTIONS]");
    EXPECT_NE(o.out.find("  checkerboard    prints the straddling checkerboard\n"),
              std::string::npos);
    EXPECT_NE(o.out.find("  --lang de|en    the language of the messages"), std::string::npos);
    EXPECT_EQ(o.err, "");
}

// --lang anywhere, after a faulty option too, and in either spelling.
TEST(Language, EnglishRefusalsWithTheirHint) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--lang", "en", "encrypt", "--bogus"},
          std::vector<std::string>{"encrypt", "--bogus", "--lang=en"}}) {
        const Outcome o = runCli(arguments);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, "vic-code-cli: Unknown option \"--bogus\".\n"
                         "Usage: vic-code-cli COMMAND [OPTIONS]; \"vic-code-cli --help\" shows the "
                         "help.\n");
    }
    EXPECT_EQ(firstLine(runCli({"--lang", "en", "schedule", "--keyword", "X"}).err),
              "vic-code-cli: The option --keyword does not apply to schedule.");
    EXPECT_EQ(firstLine(runCli({"--lang", "en", "schedule"}).err),
              "vic-code-cli: The option --phrase is missing (or an exercise file with --file).");
}

// The run's language ends with the run: the program's language goes on.
TEST(Language, GermanBeforeAndAfterAnEnglishRun) {
    const i18n::LanguageScope english(Language::English);
    EXPECT_EQ(firstLine(runCli({"--help", "--lang", "de"}).out),
              "Aufruf: vic-code-cli BEFEHL [OPTIONEN]");
    EXPECT_EQ(i18n::language(), Language::English);
    EXPECT_EQ(firstLine(runCli({"--help"}).out), "Usage: vic-code-cli COMMAND [OPTIONS]");
}

// ---- The cipher is the same in every language

// A text with digits and umlauts, which the cleaning writes by its German rules.
const std::string PlainText = "Über 3 Brücken um 9 Uhr";

std::vector<std::string> inLanguage(const char* code, std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--lang", code});
    return arguments;
}

TEST(Language, EncryptionGivesTheSameMessageAndDecodesInTheOther) {
    const auto encrypt = joined({{"encrypt", "--random", "31121"}, WorkedKey});
    const Outcome german = runCli(inLanguage("de", encrypt), PlainText);
    const Outcome english = runCli(inLanguage("en", encrypt), PlainText);
    ASSERT_EQ(german.status, 0) << german.err;
    EXPECT_EQ(english.out, german.out);
    EXPECT_EQ(english.err, "");

    const auto decrypt = joined({{"decrypt"}, WorkedKey});
    for (const char* code : {"de", "en"})
        EXPECT_EQ(runCli(inLanguage(code, decrypt), german.out).out,
                  "UEBER DREI BRUECKEN UM NEUN UHR..\n")
            << code;
    // The whole computation, every stage's value, is the same.
    const auto encryptJson = joined({encrypt, {"--json"}});
    EXPECT_EQ(runCli(inLanguage("en", encryptJson), PlainText).out,
              runCli(inLanguage("de", encryptJson), PlainText).out);
    const auto decryptJson = joined({decrypt, {"--json"}});
    EXPECT_EQ(runCli(inLanguage("en", decryptJson), german.out).out,
              runCli(inLanguage("de", decryptJson), german.out).out);
}

// The worked example in English: the stages under the English names of their buttons,
// ending in the same message.
TEST(Language, EnglishStepsEndInTheSameMessage) {
    const auto encrypt = joined({{"encrypt", "--random", "31121"}, WorkedKey});
    const std::string message = runCli(encrypt, PlainText).out;
    const Outcome sent = runCli(inLanguage("en", joined({encrypt, {"--steps"}})), PlainText);
    ASSERT_EQ(sent.status, 0) << sent.err;
    std::size_t at = 0;
    for (const char* heading :
         {"1. Clean the input text\n", "2. Date, key phrase, random number valid?\n",
          "3. Apply keyword\n", "4. ENCODING\n", "5. Columnar transposition\n",
          "6. Disrupted transposition\n", "7. Encryption code\n"}) {
        at = sent.out.find(heading, at);
        ASSERT_NE(at, std::string::npos) << heading;
    }
    EXPECT_NE(
        sent.out.find(field("Cleaned text (31 characters)", "UEBER/DREI/BRUECKEN/UM/NEUN/UHR")),
        std::string::npos);
    const std::size_t last = sent.out.rfind("\nMessage to send ");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(digitsOf(sent.out.substr(last)), digitsOf(message)); // wrapped under itself

    const Outcome received =
        runCli(inLanguage("en", joined({{"decrypt", "--steps"}, WorkedKey})), message);
    ASSERT_EQ(received.status, 0) << received.err;
    EXPECT_NE(received.out.find("1. Take out the indicator group\n"), std::string::npos);
    EXPECT_TRUE(received.out.ends_with(
        field("Plain text, \"/\" as a space", "UEBER DREI BRUECKEN UM NEUN UHR..")));
}

// ---- The engine's refusals in English

struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string message; // after "vic-code-cli: "
};

void PrintTo(const RefusalCase& refusalCase, std::ostream* out) {
    *out << refusalCase.name;
}

class EnglishRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(EnglishRefusal, IsTheEnginesMessageInEnglish) {
    const Outcome o = runCli(inLanguage("en", GetParam().arguments));
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "vic-code-cli: " + GetParam().message + "\n");
}

const std::vector<std::string> Schedule{"schedule", "--date",  "481957", "--random",
                                        "31121",    "--agent", "17"};
const std::vector<std::string> Decrypt = joined({{"decrypt"}, WorkedKey});

INSTANTIATE_TEST_SUITE_P(
    Engine, EnglishRefusal,
    testing::Values(
        RefusalCase{"fewLetters",
                    {"checkerboard", "--keyword", "ABC"},
                    "The keyword contains only 3 different letters; the straddling checkerboard "
                    "needs at least eight!"},
        RefusalCase{"oneLetter",
                    {"checkerboard", "--keyword", "AAA"},
                    "The keyword contains only 1 different letter; the straddling checkerboard "
                    "needs at least eight!"},
        RefusalCase{"equalBlanks",
                    {"checkerboard", "--keyword", "STEINBRUCH", "--blanks", "3,3"},
                    "... the blank positions must not be the same!"},
        RefusalCase{"shortPhrase", joined({Schedule, {"--phrase", "Kurz und gut"}}),
                    "The key phrase must have at least 20 letters; it has only 10."},
        RefusalCase{"agentNoNumber",
                    {"schedule", "--phrase", "Am Abend bringt der alte Bote", "--date", "481957",
                     "--random", "31121", "--agent", "x7"},
                    "The agent number \"x7\" is not a whole number."},
        RefusalCase{"shortDate",
                    {"schedule", "--phrase", "Am Abend bringt der alte Bote", "--date", "4819",
                     "--random", "31121", "--agent", "17"},
                    "The date must begin with six digits (the first five go into the key "
                    "derivation, the sixth gives the place of the indicator group); it is "
                    "\"4819\"."},
        RefusalCase{"shortGroup", joined({Decrypt, {"--text", "12345 1234"}}),
                    "Group 2 (\"1234\") has 4 digits instead of five!"},
        RefusalCase{"longGroup", joined({Decrypt, {"--text", "12345 1234567890123"}}),
                    "Group 2 (\"12345…\") has 13 digits instead of five!"},
        RefusalCase{"foreignCharacter", joined({Decrypt, {"--text", "12345 1234ä"}}),
                    "Character \"ä\" (U+00E4) at position 11 of the message is not allowed!"},
        RefusalCase{"oneGroup", joined({Decrypt, {"--text", "12345"}}),
                    "The message has fewer than two groups!"},
        RefusalCase{"notUtf8", joined({Decrypt, {"--text", "12345 \xFF"}}),
                    "The option --text is not valid UTF-8: the byte 0xFF at position 7 does not "
                    "begin a valid character."}),
    CaseName{});

TEST(Language, AnUnknownLanguageIsAUsageError) {
    const Outcome o = runCli({"--help", "--lang", "fr"});
    EXPECT_EQ(o.status, 0); // the help wins, in the program's language
    EXPECT_EQ(firstLine(o.out), "Aufruf: vic-code-cli BEFEHL [OPTIONEN]");
    const Outcome refused = runCli({"encrypt", "--lang", "EN"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(firstLine(refused.err),
              "vic-code-cli: --lang erwartet de oder en, angegeben ist \"EN\".");
}

} // namespace
