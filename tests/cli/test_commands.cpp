// The four commands' output: the published worked key derivation line by line, the
// checkerboard table, a message there and back, the JSON parsed back and the
// worked example of --steps.
#include "cli_run.h"
#include "engine/case_name.h"
#include "runtime/utf8.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>

using nlohmann::json;

namespace {

// The key derivation published as the worked example of the cipher: key phrase "I
// dream of Jeannie with t", date 741776 (4 July 1776), indicator 77651, agent 8.
TEST(Schedule, ReproducesThePublishedWorkedKeyDerivation) {
    const Outcome o = runCli({"schedule", "--phrase", "I dream of Jeannie with t", "--date",
                              "741776", "--random", "77651", "--agent", "8"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, R"(Kennsatz, bereinigt                 IDREAMOFJEANNIEWITHT
sechstelliges Datum                 741776
Zufallszahl                         77651
Modulo-Differenz                    03584
... erweitert auf 10 Stellen        0358438327
Kennsatz, 1. Hälfte                 IDREAMOFJE
Rangzahlen der 1. Hälfte            6203189574
Kennsatz, 2. Hälfte                 ANNIEWITHT
Rangzahlen der 2. Hälfte            1674205839
Summe mit der Erweiterung           6551517891
Ersetzung durch die 2. Hälfte       0221215831
Rangzahlen der Ersetzung            0451628973
Zahlenschlüssel, 50 Ziffern         2433363143
                                    6766994579
                                    3325839262
                                    6573121888
                                    1204339669
Zweistellige Agentenkennzahl        8
1. Transpositionslänge              14
2. Transpositionslänge              17
ausgelesene Ziffernfolge (0 = 10)   36534693233928947352362703981347686349191528626361
erster Transpositionsschlüssel      36534693233928
zweiter Transpositionsschlüssel     94735236270398134
)");
}

// Separated blanks: the keyword letters flow around both gaps; the reversed rest
// alphabet begins with "/" and ".".
TEST(Checkerboard, PrintsTheBoardAsATable) {
    const Outcome o = runCli(
        {"checkerboard", "--keyword", "steinbruch", "--blanks", "6,2", "--order", "reversed"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "     0 1 2 3 4 5 6 7 8 9\n"
                     "     S T   E I N   B R U\n"
                     "  6  / . Z Y X W V Q P O\n"
                     "  2  M L K J H G F D C A\n");
}

// The key material's blanks are the ones the board was built with, in every command.
TEST(Checkerboard, NamesTheAutomaticBlanksAndTheirRanking) {
    const std::vector<std::string> key{
        "--keyword", "STEINBRUCH", "--auto-blanks", "--phrase", "I dream of Jeannie with t",
        "--date",    "741776",     "--agent",       "8",        "--json"};
    for (const auto& command :
         {std::vector<std::string>{"checkerboard", "--random", "77651"},
          std::vector<std::string>{"encrypt", "--random", "77651", "--text", "Treffpunkt"}}) {
        const Outcome o = runCli(joined({command, key}));
        ASSERT_EQ(o.status, 0) << o.err;
        const json j = json::parse(o.out);
        // The block's last row 1204339669 ranks 1 2 10 5 3 4 8 6 7 9: its 9th and 10th
        // digits rank 7 and 9.
        EXPECT_EQ(j["automaticBlanks"]["lastRow"], "1204339669");
        EXPECT_EQ(j["checkerboard"]["firstBlank"], 7);
        EXPECT_EQ(j["checkerboard"]["secondBlank"], 9);
        EXPECT_EQ(j["key"]["blanks"], json({{"first", 7}, {"second", 9}, {"automatic", true}}));
    }
}

struct RoundTripCase {
    const char* name;
    std::vector<std::string> key;
    std::string text;
    std::string readable; // the cleaned text with "/" as a blank, and the fill's full stops
};

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, TheMessageDecryptsToTheText) {
    const RoundTripCase& c = GetParam();
    const Outcome sent =
        runCli(joined({{"encrypt"}, WorkedKey, c.key, {"--random", "77651"}}), c.text);
    ASSERT_EQ(sent.status, 0) << sent.err;
    EXPECT_EQ(sent.out.back(), '\n');
    // Five-digit groups with one blank between them.
    for (std::size_t i = 0; i + 1 < sent.out.size(); ++i) {
        const char shown = sent.out[i];
        ASSERT_TRUE(i % 6 == 5 ? shown == ' ' : shown >= '0' && shown <= '9') << sent.out;
    }

    const Outcome received = runCli(joined({{"decrypt"}, WorkedKey, c.key}), sent.out);
    EXPECT_EQ(received.status, 0) << received.err;
    EXPECT_EQ(received.out, c.readable + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RoundTrip,
    testing::Values(RoundTripCase{"direct", {}, "Treffpunkt ist morgen", "TREFFPUNKT IST MORGEN"},
                    RoundTripCase{"reversedWithAutomaticBlanks",
                                  {"--order", "reversed", "--auto-blanks"},
                                  "Grüße aus Köln, 12 Uhr\n",
                                  "GRUESZE AUS KOELN EINSZWO UHR."}),
    CaseName{});

TEST(Json, EncryptionAndDecryptionParseBackWithEveryStage) {
    const Outcome sent = runCli(joined({{"encrypt", "--json", "--text", "Treffpunkt ist morgen"},
                                        WorkedKey,
                                        {"--random", "31121"}}));
    ASSERT_EQ(sent.status, 0) << sent.err;
    const json e = json::parse(sent.out);
    EXPECT_EQ(e["command"], "encrypt");
    EXPECT_EQ(e["key"]["keyPhrase"],
              "Am Abend bringt der alte Bote einen dicken Brief aus der kleinen Stadt");
    EXPECT_EQ(e["key"]["randomNumber"], "31121");
    EXPECT_EQ(e["cleanText"], "TREFFPUNKT/IST/MORGEN");
    EXPECT_EQ(e["textWasCut"], false);
    EXPECT_EQ(e["schedule"]["firstKey"], "14154475451389136116");
    EXPECT_EQ(e["checkerboard"]["topRow"].size(), 10u);
    EXPECT_EQ(e["checkerboard"]["lowerRows"][1][9], "/");
    EXPECT_TRUE(e["automaticBlanks"].is_null());
    const std::string code = e["codeText"].get<std::string>() + e["fill"].get<std::string>();
    EXPECT_EQ(code.size() % 5, 0u);
    EXPECT_EQ(e["firstTransposition"].get<std::string>().size(), code.size());
    std::string table;
    for (const auto& row : e["secondTable"]["rows"])
        table += row.get<std::string>();
    EXPECT_EQ(table.size(), code.size());
    EXPECT_EQ(e["secondTable"]["triangle"][0].get<std::string>().find('#'), 12u);
    const json& message = e["message"];
    EXPECT_EQ(message["groups"][message["indicatorIndex"].get<std::size_t>()], "31121");

    const Outcome received = runCli(
        joined({{"decrypt", "--json", "--text", message["text"].get<std::string>()}, WorkedKey}));
    ASSERT_EQ(received.status, 0) << received.err;
    const json d = json::parse(received.out);
    EXPECT_FALSE(d["key"].contains("randomNumber"));
    EXPECT_EQ(d["received"]["indicatorGroup"], "31121");
    EXPECT_EQ(d["schedule"], e["schedule"]);
    EXPECT_EQ(d["secondTable"], e["secondTable"]);
    EXPECT_EQ(d["codeDigits"], code);
    EXPECT_EQ(d["decoded"]["text"], "TREFFPUNKT/IST/MORGEN");
    EXPECT_EQ(d["readable"], "TREFFPUNKT IST MORGEN");
}

TEST(Json, ScheduleNamesOnlyTheKeyMaterialItUses) {
    const Outcome o = runCli({"schedule", "--json", "--phrase", "I dream of Jeannie with t",
                              "--date", "741776", "--random", "77651", "--agent", "8"});
    ASSERT_EQ(o.status, 0) << o.err;
    const json j = json::parse(o.out);
    EXPECT_FALSE(j["key"].contains("keyword"));
    EXPECT_EQ(j["schedule"]["substituted"], "0221215831");
    EXPECT_EQ(j["schedule"]["firstLength"], 14);
}

// Every heading in the order of the windows' stages; the last line is the
// result the command prints without --steps.
TEST(Steps, WalkThroughEveryStageInOrder) {
    const Outcome sent = runCli(joined({{"encrypt", "--steps"}, WorkedKey, {"--random", "31121"}}),
                                "Treffpunkt ist morgen");
    ASSERT_EQ(sent.status, 0) << sent.err;
    std::size_t at = 0;
    for (const char* heading :
         {"1. Eingabetext bereinigen\n", "2. Datum, Kennsatz Zufallszahl gültig?\n",
          "3. Keyword anwenden\n", "4. ENCODING\n", "5. Spalten-Transposition\n",
          "6. Dreiecks-Spaltentausch\n", "7. Encription-Code\n"}) {
        at = sent.out.find(heading, at);
        ASSERT_NE(at, std::string::npos) << heading;
    }
    const Outcome plain =
        runCli(joined({{"encrypt"}, WorkedKey, {"--random", "31121"}}), "Treffpunkt ist morgen");
    const std::string message = plain.out.substr(0, plain.out.size() - 1);
    EXPECT_TRUE(sent.out.ends_with("Nachricht zum Absenden              " + message + "\n"));
    EXPECT_NE(sent.out.find("T=1 R=6 E=2 F=83"), std::string::npos);

    const Outcome received = runCli(joined({{"decrypt", "--steps"}, WorkedKey}), plain.out);
    ASSERT_EQ(received.status, 0) << received.err;
    EXPECT_NE(received.out.find("1. Kenngruppe herauslösen\n"), std::string::npos);
    EXPECT_TRUE(received.out.ends_with("TREFFPUNKT IST MORGEN\n"));
}

// A long value wraps under itself: no line beyond 88 characters, no character lost.
TEST(Steps, WrapALongValueUnderItself) {
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "Grüße aus der Stadt. ";
    const Outcome o =
        runCli(joined({{"encrypt", "--steps", "--text", text}, WorkedKey, {"--random", "31121"}}));
    ASSERT_EQ(o.status, 0) << o.err;
    std::istringstream lines(o.out);
    std::string cleanText;
    bool inCleanText = false;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(rtl::utf8Length(line), 88u) << line;
        if (line.starts_with("Bereinigter Text"))
            inCleanText = true;
        else if (!line.starts_with(std::string(36, ' ')))
            inCleanText = false;
        if (inCleanText)
            cleanText += line.substr(36);
    }
    std::string expected;
    for (int i = 0; i < 20; ++i)
        expected += "GRUESZE/AUS/DER/STADT./";
    EXPECT_EQ(cleanText, expected);
}

// --explain on the worked key derivation: each line's rule, then one line per value
// with its operands and its result, in the order the rule computes them.
TEST(Explain, PrintsEveryValueWithItsDerivationLineByLine) {
    const Outcome o = runCli({"schedule", "--explain", "--phrase", "I dream of Jeannie with t",
                              "--date", "741776", "--random", "77651", "--agent", "8"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(o.out.starts_with("Zeile Datum: "));
    for (const char* line :
         {"\nZeile C: Zufallszahl minus Datum, Ziffer für Ziffer, ohne Übertrag\n"
          "  C, 1. Ziffer: Zufallszahl 7 − Datum 7 = 0 (ohne Übertrag)\n"
          "  C, 2. Ziffer: Zufallszahl 7 − Datum 4 = 3 (ohne Übertrag)\n"
          "  C, 3. Ziffer: Zufallszahl 6 − Datum 1 = 5 (ohne Übertrag)\n"
          "  C, 4. Ziffer: Zufallszahl 5 − Datum 7 = 8 (ohne Übertrag: 15 − 7)\n"
          "  C, 5. Ziffer: Zufallszahl 1 − Datum 7 = 4 (ohne Übertrag: 11 − 7)\n\n",
          "\n  F1, 10. Ziffer: Kettenaddition 4 + 3 = 7 (die Ziffern 5 und 4 Stellen davor, ohne "
          "Übertrag)\n",
          "\n  H, 1. Ziffer: G hat hier 6; die 6 der Indexzeile steht unter der 0 von E2, also 0\n",
          "\n  2. Transpositionslänge: Agentenkennzahl 8 + letzte Ziffer von K 9 = 17 (gewöhnlich "
          "addiert, nicht modulo 10)\n",
          "\n  2. Schlüssel, 17. Ziffer: 4, die 31. Ziffer der Auslesung, die 17. nach den 14 "
          "Ziffern des 1. Schlüssels\n"})
        EXPECT_NE(o.out.find(line), std::string::npos) << line;
    EXPECT_TRUE(o.out.ends_with("nach den 14 Ziffern des 1. Schlüssels\n"));
}

// With --json, the derivations are structured fields: rule, operands and result.
TEST(Explain, AddsTheDerivationsToTheJsonObject) {
    const Outcome o = runCli(joined({{"encrypt", "--json", "--explain", "--text", "Treffpunkt"},
                                     WorkedKey,
                                     {"--random", "31121"}}));
    ASSERT_EQ(o.status, 0) << o.err;
    const json j = json::parse(o.out);
    EXPECT_EQ(
        j["message"]["text"],
        runCli(joined({{"encrypt", "--text", "Treffpunkt"}, WorkedKey, {"--random", "31121"}}))
            .out.substr(0, j["message"]["text"].get<std::string>().size()));
    const json& lines = j["derivations"];
    ASSERT_TRUE(lines.is_array());
    EXPECT_EQ(lines.front()["quantity"], "cleanText");
    EXPECT_EQ(lines.back()["quantity"], "message");
    const auto difference = std::find_if(lines.begin(), lines.end(), [](const json& line) {
        return line["quantity"] == "difference";
    });
    ASSERT_NE(difference, lines.end());
    EXPECT_EQ((*difference)["label"], "C");
    const json& third = (*difference)["values"][2];
    EXPECT_EQ(third["index"], 2);
    EXPECT_EQ(third["rule"], "subtraction");
    EXPECT_EQ(third["result"], j["schedule"]["difference"].get<std::string>().substr(2, 1));
    EXPECT_EQ(third["operands"][0]["quantity"], "random");
    EXPECT_EQ(third["operands"][0]["text"], "1");
    EXPECT_EQ(third["operands"][1]["quantity"], "date");
    EXPECT_EQ(third["operands"][1]["index"], 2);
    EXPECT_EQ(third["sentence"], "C, 3. Ziffer: Zufallszahl 1 − Datum 1 = 0 (ohne Übertrag)");
    // Without --explain the object has no derivations.
    const Outcome plain = runCli(
        joined({{"encrypt", "--json", "--text", "Treffpunkt"}, WorkedKey, {"--random", "31121"}}));
    EXPECT_FALSE(json::parse(plain.out).contains("derivations"));
}

TEST(Requests, HelpAndVersionGoToStandardOutput) {
    const Outcome help = runCli({"encrypt", "--bogus", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Aufruf: vic-code-cli BEFEHL [OPTIONEN]\n"));
    EXPECT_EQ(help.err, "");
    const Outcome version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("vic-code-cli 1."));
}

} // namespace
