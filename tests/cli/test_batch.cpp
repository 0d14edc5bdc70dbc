// The batch mode (--jsonl): one exercise a line in, one result a line out, each good
// line's result the single command's --json for that exercise, a refused line's its
// error, the options of the command line over every line, and the exit status.
#include "cli_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

using nlohmann::json;

namespace {

// An exercise on one line: the worked key, with the fields given after it.
std::string exerciseLine(const std::string& more, const std::string& phrase = "Am Abend bringt "
                                                                              "der alte Bote einen "
                                                                              "dicken Brief") {
    return R"({"format":"vic-code-exercise","version":1,"key":{"keyword":"STEINBRUCH",)"
           R"("blanks":{"first":8,"second":9,"automatic":false},"restOrder":"direct",)"
           R"("keyPhrase":")" +
           phrase +
           R"(","date":{"day":14,"month":8,"year":1957},"randomNumber":"31121","agentNumber":17})" +
           more + "}";
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string writeFile(const std::string& name, const std::string& content) {
    const std::string path = testing::TempDir() + "vic-code-cli-batch-" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// The single command's --json for the exercise, with the same options.
json singleJson(const std::string& command, const std::string& exercise,
                const std::vector<std::string>& options = {}) {
    const Outcome o =
        runCli(joined({{command, "--json", "--file", writeFile("single.vic", exercise)}, options}));
    EXPECT_EQ(o.status, 0) << o.err;
    return o.status == 0 ? json::parse(o.out) : json();
}

// A line of the batch: as it stands in the input, and whether it is refused (with
// words of the refusal) or gives the single command's result.
struct Line {
    std::string text;
    std::string refusal; // empty for a good line
};

const std::string Plain = R"(,"plainText":"Treffpunkt morgen\nam Bahnhof")";

struct BatchCase {
    const char* name;
    std::string command;
    std::vector<Line> lines;
};

class Batch : public testing::TestWithParam<BatchCase> {};

// Every line gives one line of output, in order; a refused line does not stop the
// batch, and the status at the end tells that one was refused.
TEST_P(Batch, GivesTheSingleCommandsResultOrTheErrorForEachLine) {
    const BatchCase& c = GetParam();
    std::string input;
    bool anyRefused = false;
    for (const Line& line : c.lines) {
        input += line.text + "\n";
        anyRefused = anyRefused || !line.refusal.empty();
    }
    const Outcome o = runCli({c.command, "--jsonl"}, input);
    EXPECT_EQ(o.status, anyRefused ? 1 : 0) << o.err;
    const std::vector<std::string> out = linesOf(o.out);
    ASSERT_EQ(out.size(), c.lines.size()) << o.out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const json result = json::parse(out[i]);
        const Line& line = c.lines[i];
        if (line.refusal.empty()) {
            EXPECT_EQ(result, singleJson(c.command, line.text)) << "line " << i + 1;
            continue;
        }
        EXPECT_EQ(result["command"], c.command);
        EXPECT_EQ(result["line"], i + 1);
        EXPECT_NE(result["error"].get<std::string>().find(line.refusal), std::string::npos)
            << result.dump();
    }
}

const std::string Message = R"(,"receivedMessage":"31121 09362 22650 47817 03826 53916")";

INSTANTIATE_TEST_SUITE_P(
    Lines, Batch,
    testing::Values(BatchCase{"encrypt",
                              "encrypt",
                              {{exerciseLine(Plain), {}},
                               {exerciseLine(R"(,"plainText":"Größe: 7 Äpfel")"), {}},
                               {"{\"format\": 1", "kein gültiges JSON"},
                               {exerciseLine(""), "Die Eingabeseite darf nicht leer sein!"},
                               {exerciseLine(Plain, "zu kurz"), "Kennsatz"},
                               {R"({"format":"vic-code-exercise","version":1})", "\"key\""},
                               {exerciseLine(R"(,"plainText":"Noch eine Zeile")"), {}}}},
                    BatchCase{"decrypt",
                              "decrypt",
                              {{exerciseLine(Message), {}},
                               {exerciseLine(R"(,"receivedMessage":"31121 0936x")"), "x"},
                               {exerciseLine(Plain), "leer"}}},
                    BatchCase{"schedule",
                              "schedule",
                              {{exerciseLine(""), {}}, {exerciseLine("", "kurz"), "Kennsatz"}}}),
    [](const testing::TestParamInfo<BatchCase>& param) { return std::string(param.param.name); });

// The options go before every line's fields, as they go before an exercise file's.
TEST(BatchOptions, OverrideEveryLine) {
    const std::vector<std::string> options{"--random",     "55555",  "--keyword",
                                           "wintergarten", "--text", "Ein anderer Text"};
    const std::string lines[] = {exerciseLine(Plain), exerciseLine("")};
    const Outcome o =
        runCli(joined({{"encrypt", "--jsonl"}, options}), lines[0] + "\n" + lines[1] + "\n");
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> out = linesOf(o.out);
    ASSERT_EQ(out.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const json result = json::parse(out[i]);
        EXPECT_EQ(result, singleJson("encrypt", lines[i], options));
        EXPECT_EQ(result["key"]["randomNumber"], "55555");
        EXPECT_EQ(result["cleanText"], "EIN/ANDERER/TEXT");
    }
}

// A JSON Lines file as written on any system: a byte order mark, "\r\n", blank lines
// and no line break after the last line; --file reads it as standard input is read.
TEST(BatchInput, ReadsAFileOfJsonLinesAsWritten) {
    const std::string first = exerciseLine(Plain);
    const std::string second = exerciseLine(R"(,"plainText":"Zweite Nachricht")");
    const std::string path =
        writeFile("lines.jsonl", "\xEF\xBB\xBF" + first + "\r\n\r\n   \n" + second);
    const Outcome fromFile = runCli({"encrypt", "--jsonl", "--file", path});
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    const std::vector<std::string> out = linesOf(fromFile.out);
    ASSERT_EQ(out.size(), 2u) << fromFile.out;
    EXPECT_EQ(json::parse(out[0]), singleJson("encrypt", first));
    EXPECT_EQ(json::parse(out[1]), singleJson("encrypt", second));
    EXPECT_EQ(runCli({"encrypt", "--jsonl"}, first + "\n" + second + "\n").out, fromFile.out);
}

// A line longer than any exercise file is refused without being kept whole, and the
// line after it is read.
TEST(BatchInput, RefusesALineLongerThanAnExerciseFileAndGoesOn) {
    const std::string huge(std::size_t{4} << 20 | 1, 'x');
    const Outcome o = runCli({"schedule", "--jsonl"}, huge + "\n" + exerciseLine("") + "\n");
    EXPECT_EQ(o.status, 1);
    const std::vector<std::string> out = linesOf(o.out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(json::parse(out[0])["line"], 1);
    EXPECT_NE(out[0].find("4 MiB"), std::string::npos);
    EXPECT_EQ(json::parse(out[1]), singleJson("schedule", exerciseLine("")));
}

TEST(BatchInput, EndsAtOnceWhenItsFileCannotBeOpened) {
    const Outcome o = runCli({"encrypt", "--jsonl", "--file", "/no/such/file.jsonl"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "vic-code-cli: Die Datei \"/no/such/file.jsonl\" lässt sich nicht öffnen.\n");
}

// The batch's results are JSON already; the checkerboard has no batch mode.
TEST(BatchUsage, RefusesOptionsThatContradictIt) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"encrypt", "--jsonl", "--json"},
          std::vector<std::string>{"decrypt", "--jsonl", "--steps"},
          std::vector<std::string>{"checkerboard", "--jsonl", "--keyword", "WASSER"}}) {
        const Outcome o = runCli(arguments);
        EXPECT_EQ(o.status, 2) << arguments[0];
        EXPECT_EQ(o.out, "");
    }
}

} // namespace
