// Every way a run ends early: the engine's refusals with the windows' texts and
// status 1, input that cannot be read, and usage errors with status 2. None
// prints anything on standard output.
#include "cli_run.h"
#include "engine/case_name.h"
#include "exercise/hostile_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string message; // the first line on standard error, after "vic-code-cli: "
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, EndsWithItsStatusAndMessage) {
    const RefusalCase& c = GetParam();
    const Outcome o = runCli(c.arguments, c.input);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.substr(0, o.err.find('\n')), "vic-code-cli: " + c.message);
    const bool hinted = o.err.find("\"vic-code-cli --help\" zeigt die Hilfe.") != std::string::npos;
    EXPECT_EQ(hinted, c.status == 2) << o.err;
}

std::vector<std::string> encrypt(std::vector<std::string> changes) {
    return joined({{"encrypt", "--random", "31121"}, changes, WorkedKey});
}

std::vector<std::string> decrypt(std::vector<std::string> changes) {
    return joined({{"decrypt"}, changes, WorkedKey});
}

// Options given first take the place of the worked key's: each option once.
std::vector<std::string> withKey(const std::string& command, std::vector<std::string> key,
                                 const std::string& random = "31121") {
    return joined({{command, "--random", random}, key});
}

const std::string Phrase = "Am Abend bringt der alte Bote einen dicken Brief aus der kleinen Stadt";

INSTANTIATE_TEST_SUITE_P(
    Engine, Refusal,
    testing::Values(
        RefusalCase{"keywordWithTooFewLetters",
                    withKey("encrypt", {"--keyword", "ABCABC", "--phrase", Phrase, "--date",
                                        "481957", "--agent", "17"}),
                    "Text", 1,
                    "Das Keyword enthält nur 3 verschiedene Buchstaben, die VIC-Code-Tabelle "
                    "braucht mindestens acht!"},
        RefusalCase{"keywordWithADigit",
                    withKey("encrypt", {"--keyword", "STEIN8RUCH", "--phrase", Phrase, "--date",
                                        "481957", "--agent", "17"}),
                    "Text", 1, "Das Keyword darf nur die Großbuchstaben A bis Z enthalten!"},
        RefusalCase{"equalBlanks", encrypt({"--blanks", "4,4"}), "Text", 1,
                    "... die Felstellenpositionen dürfen nicht gleich sein!"},
        RefusalCase{"blankBeyondNine", encrypt({"--blanks", "3,10"}), "Text", 1,
                    "Die Fehlstellen müssen zwischen 0 und 9 liegen!"},
        RefusalCase{"phraseUnderTwentyLetters",
                    withKey("encrypt", {"--keyword", "STEINBRUCH", "--phrase", "Am Abend.",
                                        "--date", "481957", "--agent", "17"}),
                    "Text", 1, "Der Kennsatz muss mindestens 20 Buchstaben haben, er hat nur 7."},
        RefusalCase{
            "randomOfTwoDigits",
            withKey("schedule", {"--phrase", Phrase, "--date", "481957", "--agent", "17"}, "12"),
            "", 1, "Die Zufallszahl muss aus fünf Ziffern bestehen, sie lautet \"12\"."},
        RefusalCase{"agentNoInteger",
                    withKey("encrypt", {"--keyword", "STEINBRUCH", "--phrase", Phrase, "--date",
                                        "481957", "--agent", "x1"}),
                    "Text", 1, "Die Agenten-Kennzahl \"x1\" ist keine ganze Zahl."},
        RefusalCase{"lengthOfZeroOrLess",
                    withKey("encrypt", {"--keyword", "STEINBRUCH", "--phrase", Phrase, "--date",
                                        "481957", "--agent", "-9"}),
                    "Text", 1,
                    "Die 1. Transpositionslänge ist -6, eine Tabelle braucht mindestens eine "
                    "Spalte!"},
        RefusalCase{"emptyText", encrypt({"--text", ""}), "", 1,
                    "Die Eingabeseite darf nicht leer sein!"},
        RefusalCase{"emptyStandardInput", encrypt({}), "", 1,
                    "Die Eingabeseite darf nicht leer sein!"},
        RefusalCase{"nothingToEncrypt", encrypt({}), "!?", 1,
                    "Der Codesatz ist leer: der bereinigte Eingabetext enthält nichts, was "
                    "verschlüsselt werden kann."},
        RefusalCase{"emptyMessage", decrypt({}), " \n", 1, "Die Nachricht ist leer!"},
        // The line break counts once, as the user sees it.
        RefusalCase{"characterInTheMessage", decrypt({}), "12345\n6789x 12345", 1,
                    "Unerlaubtes Zeichen \"x\" an Stelle 11 der Nachricht!"},
        // A character beyond the code page is named as it stands, with its code point.
        RefusalCase{"characterBeyondTheCodePage", decrypt({}), "12345 \u0661 12345", 1,
                    "Unerlaubtes Zeichen \"\u0661\" (U+0661) an Stelle 7 der Nachricht!"},
        RefusalCase{"shortGroup", decrypt({}), "12345 678", 1,
                    "Gruppe 2 (\"678\") hat 3 statt fünf Ziffern!"},
        RefusalCase{"oneGroup", decrypt({}), "12345", 1,
                    "Die Nachricht hat weniger als zwei Gruppen!"}),
    CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Input, Refusal,
    testing::Values(
        RefusalCase{"latin1OnStandardInput", encrypt({}),
                    "Gr\xFC\xDF"
                    "e",
                    1,
                    "Die Standardeingabe ist kein gültiges UTF-8: das Byte 0xFC an Stelle 3 "
                    "beginnt kein gültiges Zeichen."},
        RefusalCase{"cutSequenceInAMessage", decrypt({}), "12345 67890 \xE2\x82", 1,
                    "Die Standardeingabe ist kein gültiges UTF-8: das Byte 0xE2 an Stelle 13 "
                    "beginnt kein gültiges Zeichen."},
        RefusalCase{"latin1InAnOption",
                    withKey("schedule", {"--phrase",
                                         "Gr\xFC\xDF"
                                         "e",
                                         "--date", "481957", "--agent", "17"}),
                    "", 1,
                    "Die Option --phrase ist kein gültiges UTF-8: das Byte 0xFC an Stelle 3 "
                    "beginnt kein gültiges Zeichen."},
        RefusalCase{"missingFile", encrypt({"--file", "/nonexistent/lesson.vic"}), "Text", 1,
                    "Die Übungsdatei \"/nonexistent/lesson.vic\" lässt sich nicht öffnen: Die "
                    "Datei oder ein Ordner auf ihrem Pfad ist nicht vorhanden."},
        RefusalCase{"folderAsFile", encrypt({"--file", "/"}), "Text", 1,
                    "Die Übungsdatei \"/\" lässt sich nicht öffnen: Der Pfad nennt einen Ordner, "
                    "keine Datei."},
        // A device is refused before it is read, and standard input stops at the limit.
        RefusalCase{"deviceAsFile", encrypt({"--file", "/dev/zero"}), "Text", 1,
                    "Die Übungsdatei \"/dev/zero\" lässt sich nicht öffnen: Der Pfad nennt ein "
                    "Gerät, keine gewöhnliche Datei."},
        RefusalCase{"standardInputOverTheLimit", encrypt({}), std::string((1 << 20) + 1, 'a'), 1,
                    "Die Standardeingabe ist größer als 1 MiB, so viel nimmt vic-code-cli nicht "
                    "an."}),
    CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Usage, Refusal,
    testing::Values(
        RefusalCase{"noCommand",
                    {},
                    "",
                    2,
                    "Es fehlt der Befehl: encrypt, decrypt, schedule oder checkerboard."},
        RefusalCase{"unknownCommand",
                    {"encode"},
                    "",
                    2,
                    "Unbekannter Befehl \"encode\", erwartet ist encrypt, decrypt, schedule oder "
                    "checkerboard."},
        RefusalCase{"secondCommand",
                    {"encrypt", "decrypt"},
                    "",
                    2,
                    "Unerwartetes Argument \"decrypt\": Texte folgen auf --text oder kommen von "
                    "der Standardeingabe."},
        RefusalCase{"unknownOption", encrypt({"--blank=8,9"}), "", 2,
                    "Unbekannte Option \"--blank\"."},
        RefusalCase{"missingValue",
                    {"encrypt", "--keyword"},
                    "",
                    2,
                    "Die Option --keyword braucht einen Wert."},
        RefusalCase{"valueForAFlag", encrypt({"--json=yes"}), "", 2,
                    "Die Option --json nimmt keinen Wert."},
        RefusalCase{"optionTwice", encrypt({"--agent", "12"}), "", 2,
                    "Die Option --agent ist mehrfach angegeben."},
        RefusalCase{"oneBlank", encrypt({"--blanks", "8"}), "", 2,
                    "--blanks erwartet die zwei Fehlstellen mit einem Komma dazwischen, etwa 8,9; "
                    "angegeben ist \"8\"."},
        RefusalCase{"blankNoNumber", encrypt({"--blanks=8,x"}), "", 2,
                    "--blanks erwartet die zwei Fehlstellen mit einem Komma dazwischen, etwa 8,9; "
                    "angegeben ist \"8,x\"."},
        RefusalCase{"unknownOrder", encrypt({"--order", "direkt"}), "", 2,
                    "--order erwartet direct oder reversed, angegeben ist \"direkt\"."},
        RefusalCase{"randomForTheReceiver", decrypt({"--random", "31121"}), "", 2,
                    "Die Option --random gilt nicht für decrypt."},
        RefusalCase{"stepsOfTheSchedule",
                    {"schedule", "--steps"},
                    "",
                    2,
                    "Die Option --steps gilt nicht für schedule."},
        RefusalCase{"blanksBothWays", encrypt({"--blanks", "1,2", "--auto-blanks"}), "", 2,
                    "--blanks und --auto-blanks schließen einander aus."},
        RefusalCase{"stepsAndJson", encrypt({"--steps", "--json"}), "", 2,
                    "--steps und --json schließen einander aus."},
        RefusalCase{"stepsAndExplain", encrypt({"--steps", "--explain"}), "", 2,
                    "--steps und --explain schließen einander aus."},
        RefusalCase{"missingKeyMaterial",
                    {"encrypt", "--keyword", "STEINBRUCH"},
                    "Text",
                    2,
                    "Es fehlt die Option --phrase (oder eine Übungsdatei mit --file)."},
        RefusalCase{"automaticBoardNeedsTheSchedule",
                    {"checkerboard", "--keyword", "STEINBRUCH", "--auto-blanks"},
                    "",
                    2,
                    "Es fehlt die Option --phrase (oder eine Übungsdatei mit --file)."}),
    CaseName{});

// The board alone needs no schedule: key material it does not use is not asked for.
TEST(Refusal, TheBoardAloneNeedsOnlyTheKeyword) {
    EXPECT_EQ(runCli({"checkerboard", "--keyword", "STEINBRUCH"}).status, 0);
}

// Files made to break a reader, and a pipe without a writer: each is refused with
// status 1, naming the file and what is wrong, and none waits.
TEST(Refusal, HostileFilesAreRefused) {
    char pattern[] = "/tmp/cli-hostile-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    std::vector<std::pair<std::string, std::string>> files; // path, what the refusal names
    for (const hostile::File& file : hostile::files()) {
        const std::string path = folder + "/" + file.name + ".vic";
        std::ofstream(path, std::ios::binary) << file.content;
        files.emplace_back(path, file.named);
    }
    ASSERT_EQ(::mkfifo((folder + "/pipe.vic").c_str(), 0600), 0);
    files.emplace_back(folder + "/pipe.vic", "Pipe (FIFO)");
    for (const auto& [path, named] : files) {
        const Outcome o = runCli(encrypt({"--file", path}), "Text");
        EXPECT_EQ(o.status, 1) << path;
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(
            o.err.rfind("vic-code-cli: Die Übungsdatei \"" + path + "\" lässt sich nicht ", 0), 0u)
            << o.err;
        EXPECT_NE(o.err.find(named), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    }
    EXPECT_EQ(std::system(("rm -rf '" + folder + "'").c_str()), 0);
}

} // namespace
