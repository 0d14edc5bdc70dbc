// --lang: the help, the refusals and their hint in the language it names, for that run
// only; the program's own language otherwise.
#include "cli_run.h"

#include "runtime/translate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using i18n::Language;

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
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
