// The exercise files: every field read and written back, unknown fields kept byte
// for byte, newer versions, each kind of file that is refused with the field it
// names, hostile texts (numbers out of range, deep nesting, NUL, a second byte order
// mark) and paths that name no regular file (a device, a pipe, a folder).
#include "engine/case_name.h"
#include "exercise/exercise_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

using namespace exercise;

namespace {

const std::string Complete = R"({
  "format": "vic-code-exercise",
  "version": 1,
  "title": "Treffpunkt",
  "task": "Verschlüssle den Text.",
  "student": "Jana Özdemir",
  "classSetSeed": "4711",
  "dateNote": "Der Monat steht vorn.",
  "key": {
    "keyword": "STEINBRUCH",
    "blanks": { "first": 2, "second": 6, "automatic": true },
    "restOrder": "reversed",
    "keyPhrase": "Am Abend bringt der alte Bote",
    "date": { "day": 14, "month": 8, "year": 1957 },
    "randomNumber": "31121",
    "agentNumber": 17
  },
  "plainText": "Treffpunkt ist morgen.\nGrüße",
  "receivedMessage": "12345 67890"
})";

// Parses a text that should open. A refusal is recorded with its message, and a default Exercise
// goes back so that the caller's checks still run. ADD_FAILURE is used because the ASSERT macros
// contain a bare return and do not compile in a function that returns a value.
Exercise parsed(const std::string& text) {
    auto result = parse(text);
    if (const auto* refusal = std::get_if<Refusal>(&result))
        ADD_FAILURE() << refusal->message;
    return std::holds_alternative<Exercise>(result) ? std::get<Exercise>(result) : Exercise{};
}

// The counterpart of parsed() for texts that should be refused. If the text opens, the failure
// prints it and an empty Refusal goes back, so the caller's comparisons of field and message run
// against empty values instead of ending the test in an exception.
Refusal refused(const std::string& text) {
    auto result = parse(text);
    if (std::holds_alternative<Exercise>(result))
        ADD_FAILURE() << "opened: " << text;
    return std::holds_alternative<Refusal>(result) ? std::get<Refusal>(result) : Refusal{};
}

// The text with the first `from` replaced.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // A search text that no longer matches the base file must fail here. Otherwise the case would
    // go on with the unchanged file and test something other than its name says.
    EXPECT_NE(at, std::string::npos) << from;
    // string::replace throws out_of_range when given npos, so a text without a match is returned
    // as it came.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The complete file with one piece of text replaced.
std::string changed(const std::string& from, const std::string& to) {
    // Only the first match changes. "Treffpunkt" stands in both the title and the plain text, so a
    // search for that word alone hits the title.
    return replaced(Complete, from, to);
}

TEST(ExerciseFile, ReadsEveryField) {
    const Exercise e = parsed(Complete);
    EXPECT_EQ(e.title, "Treffpunkt");
    EXPECT_EQ(e.task, "Verschlüssle den Text.");
    EXPECT_EQ(e.student, "Jana Özdemir");
    EXPECT_EQ(e.classSetSeed, "4711");
    EXPECT_EQ(e.dateNote, "Der Monat steht vorn.");
    EXPECT_EQ(e.key.keyword, "STEINBRUCH");
    EXPECT_EQ(e.key.firstBlank, 2);
    EXPECT_EQ(e.key.secondBlank, 6);
    EXPECT_TRUE(e.key.automaticBlanks);
    EXPECT_EQ(e.key.restOrder, cipher::RestOrder::Reversed);
    EXPECT_EQ(e.key.keyPhrase, "Am Abend bringt der alte Bote");
    EXPECT_EQ(e.key.day, 14);
    EXPECT_EQ(e.key.month, 8);
    EXPECT_EQ(e.key.year, 1957);
    EXPECT_EQ(e.key.randomNumber, "31121");
    EXPECT_EQ(e.key.agentNumber, 17);
    EXPECT_EQ(e.plainText, "Treffpunkt ist morgen.\nGrüße");
    EXPECT_EQ(e.receivedMessage, "12345 67890");
    // True for this file, which carries a received message. The tests below that have none expect
    // false.
    EXPECT_TRUE(e.isDecodingTask());
    EXPECT_EQ(e.version, 1);
}

TEST(ExerciseFile, WrittenAndReadAgainGivesTheSameExercise) {
    Exercise e;
    // The values are matched to the key's members by position, so reordering those members changes
    // what this line means. Several sit at the edge of what the reader accepts: blanks 0 and 9,
    // month 12, year 0. The random number "00000" would lose its leading zeros if it were ever
    // handled as a number.
    e.key = {"ZEBRASTUHL", 0, 9,       false, cipher::RestOrder::Direct, "Kennsatz mit Ümläuten", 1,
             12,           0, "00000", 25};
    e.plainText = "Zeile 1\nZeile 2";
    const Exercise again = parsed(serialize(e));
    EXPECT_EQ(again.key, e.key);
    EXPECT_EQ(again.plainText, e.plainText);
    EXPECT_TRUE(again.title.empty());
    EXPECT_FALSE(again.isDecodingTask());
    // Besides equal fields, the second writing must equal the first byte for byte, so repeated
    // opening and saving does not make a file drift.
    EXPECT_EQ(serialize(again), serialize(e));
}

TEST(ExerciseFile, KeepsUnknownFieldsAtEveryLevel) {
    // Two unknown members at different depths: "teacher" beside the title at the top level and
    // "note" inside "key". The inner call edits the complete file, the outer one edits its result.
    const std::string text =
        replaced(changed(R"("title": "Treffpunkt",)",
                         R"("title": "Treffpunkt", "teacher": {"name": "Frau Berg"},)"),
                 R"("agentNumber": 17)", R"("agentNumber": 17, "note": [1, 2])");
    Exercise e = parsed(text);
    // Editing known fields between reading and writing shows that unknown members survive a real
    // change, not just an untouched copy.
    e.key.agentNumber = 20;
    e.title.clear();
    const std::string saved = serialize(e);
    EXPECT_NE(saved.find(R"("name": "Frau Berg")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("note": [)"), std::string::npos) << saved;
    // An optional text that has been cleared leaves the file altogether; it is not written as an
    // empty string.
    EXPECT_EQ(saved.find(R"("title")"), std::string::npos) << saved;
    EXPECT_EQ(parsed(saved).key.agentNumber, 20);
}

TEST(ExerciseFile, OptionalFieldsMayBeMissing) {
    // Missing and empty are different things. The title, task and texts may be absent, while the
    // key's fields are all present here and only their values are empty. Leaving out "keyword"
    // itself is refused, as the case noKeyword shows.
    const Exercise e = parsed(R"({"format": "vic-code-exercise", "version": 1, "key": {
        "keyword": "", "blanks": {"first": 8, "second": 9, "automatic": false},
        "restOrder": "direct", "keyPhrase": "", "date": {"day": 1, "month": 1, "year": 0},
        "randomNumber": "", "agentNumber": 10}})");
    EXPECT_TRUE(e.title.empty());
    EXPECT_TRUE(e.task.empty());
    EXPECT_TRUE(e.plainText.empty());
    EXPECT_FALSE(e.isDecodingTask());
}

TEST(ExerciseFile, AKeywordInSmallLettersIsTakenAsTheKeywordBoxTypesIt) {
    // Small letters are raised to capitals on reading. A character outside A to Z is not repaired
    // but refused, see keywordWithDigit.
    EXPECT_EQ(parsed(changed(R"("STEINBRUCH")", R"("Steinbruch")")).key.keyword, "STEINBRUCH");
}

TEST(ExerciseFile, ANewerVersionOpensWhereItCan) {
    const Exercise e = parsed(changed(R"("version": 1)", R"("version": 2)"));
    EXPECT_EQ(e.version, 2);
    // The file's own version number is written back, not lowered to the 1 this program knows.
    EXPECT_NE(serialize(e).find(R"("version": 2)"), std::string::npos);

    // Version 3 combined with a field of the wrong type. The newer version alone is no reason to
    // refuse; once a field cannot be read, the message puts the version first, and `field` still
    // names the member at fault.
    const Refusal r = refused(replaced(changed(R"("version": 1)", R"("version": 3)"),
                                       R"("agentNumber": 17)", R"("agentNumber": "17")"));
    EXPECT_EQ(r.field, "key.agentNumber");
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // "starts with". The text after the colon, the reason itself, is left unchecked.
    EXPECT_EQ(r.message.rfind("Die Datei hat das Format in Version 3; dieses Programm kennt "
                              "Version 1 und kann sie nicht öffnen: ",
                              0),
              0u)
        << r.message;
}

// `field` is the path in the JSON, with dots between members and an index for list entries, as in
// "key.blanks.first" or "notiz[2]". It is empty when the fault lies in the file as a whole.
// `message` may call the same field by a German label instead, such as "1. Fehlstelle".
struct RefusalCase {
    const char* name;
    std::string text;
    std::string field;
    std::string message;
};

// Shared by two sets of cases: Files for ordinary mistakes and Hostile for texts made to break a
// reader.
class ExerciseRefusal : public testing::TestWithParam<RefusalCase> {};

// The message is compared whole, so a change of wording, limit or column count in the reader has
// to be made in the cases too.
TEST_P(ExerciseRefusal, NamesTheField) {
    const Refusal r = refused(GetParam().text);
    EXPECT_EQ(r.field, GetParam().field);
    EXPECT_EQ(r.message, GetParam().message);
}

// Positions count from 1: in notJson two blanks, "format" in quotes, a colon and a blank fill
// columns 1 to 12, so the stray comma is at 13. Many range cases lie just past a limit, such as
// blank 10, day 32, year 2031, or 1001 characters where 1000 fit. keyNoObject renames the old
// object to "x" instead of deleting it, which keeps the braces balanced and leaves the type of
// "key" as the fault.
INSTANTIATE_TEST_SUITE_P(
    Files, ExerciseRefusal,
    testing::Values(
        RefusalCase{"notJson", "{\n  \"format\": ,\n}", "",
                    "Die Datei ist kein gültiges JSON in UTF-8 (Zeile 2, Spalte 13)."},
        RefusalCase{"notUtf8", changed("Treffpunkt\"", "Treff\xFCpunkt\""), "",
                    "Die Datei ist kein gültiges JSON in UTF-8 (Zeile 4, Spalte 18)."},
        RefusalCase{"empty", "", "",
                    "Die Datei ist kein gültiges JSON in UTF-8 (Zeile 1, Spalte 1)."},
        RefusalCase{"array", "[1, 2]", "",
                    "Die Datei ist keine Übungsdatei von VIC-Code: sie enthält kein JSON-Objekt."},
        RefusalCase{"otherFormat", changed("vic-code-exercise", "notes"), "format",
                    "Die Datei ist keine Übungsdatei von VIC-Code: das Feld \"format\" muss "
                    "\"vic-code-exercise\" lauten."},
        RefusalCase{"noVersion", changed(R"("version": 1,)", ""), "version",
                    "Das Feld \"version\" fehlt."},
        RefusalCase{"versionZero", changed(R"("version": 1)", R"("version": 0)"), "version",
                    "Das Feld \"version\" muss eine ganze Zahl ab 1 sein."},
        RefusalCase{"noKeyword", changed(R"("keyword": "STEINBRUCH",)", ""), "key.keyword",
                    "Das Feld \"Keyword\" fehlt."},
        RefusalCase{"keywordWithDigit", changed("STEINBRUCH", "JAGD7"), "key.keyword",
                    "Das Feld \"Keyword\" darf nur die Buchstaben A bis Z enthalten."},
        RefusalCase{"keyNoObject", changed(R"("key": {)", R"("key": 1, "x": {)"), "key",
                    "Das Feld \"key\" muss ein Objekt sein (Felder in { und })."},
        RefusalCase{"blankOutOfRange", changed(R"("first": 2)", R"("first": 10)"),
                    "key.blanks.first",
                    "Das Feld \"1. Fehlstelle\" hat den Wert 10; erlaubt sind 0 bis 9."},
        RefusalCase{"automaticNoFlag", changed(R"("automatic": true)", R"("automatic": 1)"),
                    "key.blanks.automatic",
                    "Das Feld \"Fehlstellen automatisch berechnen\" muss true oder false sein."},
        RefusalCase{"order", changed(R"("reversed")", R"("revers")"), "key.restOrder",
                    "Das Feld \"Arbeitsrichtung\" muss \"direct\" oder \"reversed\" lauten."},
        RefusalCase{"dayOutOfRange", changed(R"("day": 14)", R"("day": 32)"), "key.date.day",
                    "Das Feld \"Tag des Datums\" hat den Wert 32; erlaubt sind 1 bis 31."},
        RefusalCase{"monthNoNumber", changed(R"("month": 8)", R"("month": "8")"), "key.date.month",
                    "Das Feld \"Monat des Datums\" muss eine ganze Zahl sein."},
        RefusalCase{"yearFraction", changed(R"("year": 1957)", R"("year": 1957.5)"),
                    "key.date.year", "Das Feld \"Jahr des Datums\" muss eine ganze Zahl sein."},
        RefusalCase{"yearOutOfRange", changed(R"("year": 1957)", R"("year": 2031)"),
                    "key.date.year",
                    "Das Feld \"Jahr des Datums\" hat den Wert 2031; erlaubt sind 0 bis 2030."},
        RefusalCase{
            "randomAsNumber", changed(R"("31121")", "31121"), "key.randomNumber",
            "Das Feld \"fünfstellige Zufallszahl\" muss ein Text in Anführungszeichen sein."},
        RefusalCase{"agentOutOfRange", changed(R"("agentNumber": 17)", R"("agentNumber": 100)"),
                    "key.agentNumber",
                    "Das Feld \"Agenten-Kennzahl\" hat den Wert 100; erlaubt sind 0 bis 99."},
        RefusalCase{
            "phraseTooLong",
            changed(R"("Am Abend bringt der alte Bote")", "\"" + std::string(1001, 'a') + "\""),
            "key.keyPhrase",
            "Das Feld \"Kennsatz\" hat 1001 Zeichen; das Eingabefeld nimmt "
            "höchstens 1000."},
        RefusalCase{
            "textTooLong",
            changed(R"("Treffpunkt ist morgen.\nGrüße")", "\"" + std::string(10001, 'x') + "\""),
            "plainText",
            "Das Feld \"Eingabeseite\" hat 10001 Zeichen; das Eingabefeld nimmt höchstens "
            "10000."}),
    CaseName{});

// What the program does not own comes back as it stood: numbers as written (a big
// integer, a fraction's zeros, an exponent), nesting and its indentation, a
// version above 2^31 - 1, and the typed texts; only the fields changed differ.
TEST(ExerciseFile, OpenAndSaveGivesBackEveryByteItDoesNotChange) {
    const std::string text = R"({
  "format": "vic-code-exercise",
  "version": 4294967296,
  "title": "Treffpunkt",
  "lehrer": {"name": "Frau Berg",   "klasse": "9b"},
  "key": {
    "keyword": "STEINBRUCH",
    "blanks": {
      "first": 2,
      "second": 6,
      "automatic": true,
      "quelle": 1.50
    },
    "restOrder": "reversed",
    "keyPhrase": "Am Abend bringt der Bote €uro-Grüße",
    "date": {
      "day": 14,
      "month": 8,
      "year": 1957
    },
    "randomNumber": "31121",
    "agentNumber": 17,
    "gross": 123456789012345678901234567890,
    "klein": -0,
    "hoch": 1E2
  },
  "notizen": [
    [1, [2, [3, {"tief": [[[[[[[[[[]]]]]]]]]]}]]],
    "Grüße 日本語 \u00e4"
  ],
  "plainText": "Treffpunkt ist morgen.\nGrüße 日本語"
}
)";
    Exercise e = parsed(text);
    EXPECT_EQ(e.version, 4294967296u);
    EXPECT_EQ(serialize(e), text);

    e.key.agentNumber = 20;
    e.title.clear();
    // The expected text is the original with the same two edits made by hand. The title goes with
    // its indentation, comma and line break, so no empty line stays behind.
    EXPECT_EQ(serialize(e), replaced(replaced(text, R"("agentNumber": 17)", R"("agentNumber": 20)"),
                                     "  \"title\": \"Treffpunkt\",\n", ""));
}

// A field the file lacks is written after the file's own, and a nested unknown value
// keeps its size however deep it goes.
TEST(ExerciseFile, ASavedFileIsNeverLargerThanNeeded) {
    // Sixty levels stay below the 64 that the reader allows. Written with one bracket per line and
    // growing indentation, these 120 characters would swell to thousands.
    const std::string deep = std::string(60, '[') + std::string(60, ']');
    // The deep list takes the title's place, so the file has no title until the next line sets
    // one.
    Exercise e = parsed(changed(R"("title": "Treffpunkt",)", R"("tief": )" + deep + ","));
    e.title = "Neu";
    const std::string saved = serialize(e);
    EXPECT_NE(saved.find(R"("tief": )" + deep + ","), std::string::npos) << saved;
    // The new title must come after "receivedMessage", the file's last member. A title that was
    // not found would give npos, the largest value, and satisfy this comparison too; reading the
    // title back below rules that out.
    EXPECT_LT(saved.find(R"("receivedMessage")"), saved.find(R"("title": "Neu")")) << saved;
    EXPECT_EQ(parsed(saved).title, "Neu");
}

TEST(ExerciseFile, ATextAtTheLimitCountsLineBreaksOnceAndUmlautsAsOneCharacter) {
    std::string text;
    // The doubled backslashes put the JSON escapes \r and \n into the text. Once parsed, each
    // round is four bytes: two for ä in UTF-8, one CR and one LF. The expected size of 2500 * 4 =
    // 10000 therefore also shows that the CR is kept.
    for (int i = 0; i < 2500; ++i)
        text += "ä\\r\\n";
    EXPECT_EQ(
        parsed(changed(R"("Treffpunkt ist morgen.\nGrüße")", "\"" + text + "\"")).plainText.size(),
        2500u * 4);
}

TEST(ExerciseFile, AByteOrderMarkIsSkipped) {
    // One mark is allowed; two in a row are refused, see secondByteOrderMark.
    EXPECT_EQ(parsed("\xEF\xBB\xBF" + Complete).key.keyword, "STEINBRUCH");
}

// Puts an unknown member right after the title. `member` is the name and value without a trailing
// comma, which is added here; it may be broken on purpose, since it goes in unchecked.
std::string withUnknown(const std::string& member) {
    return changed(R"("title": "Treffpunkt",)", R"("title": "Treffpunkt", )" + member + ",");
}

// Texts made to break a reader: each is refused, naming the field where there is one,
// with every control character of the file shown by its code point.
INSTANTIATE_TEST_SUITE_P(
    Hostile, ExerciseRefusal,
    testing::Values(
        RefusalCase{
            "numberBeyondADouble",
            replaced(Complete, R"("agentNumber": 17)", R"("agentNumber": 17, "extra": 1e400)"),
            "key.extra",
            "Das Feld \"key.extra\" enthält die Zahl 1e400, die außerhalb des "
            "Zahlenbereichs liegt, den das Programm lesen kann."},
        RefusalCase{"integerOf400Digits",
                    withUnknown(R"("notiz": [1, 2, )" + std::string(400, '9') + "]"), "notiz[2]",
                    "Das Feld \"notiz[2]\" enthält die Zahl 999999999999999999999999…, die "
                    "außerhalb des Zahlenbereichs liegt, den das Programm lesen kann."},
        RefusalCase{"deepNesting",
                    withUnknown(R"("notiz": )" + std::string(47000, '[') + std::string(47000, ']')),
                    "notiz",
                    "Das Feld \"notiz\" ist tiefer verschachtelt, als eine Übungsdatei es "
                    "braucht: mehr als 64 Ebenen aus Objekten und Listen."},
        RefusalCase{"nulAfterTheObject", Complete + std::string("\0{\"x\": 1}", 9), "",
                    "Die Datei enthält ein Nullzeichen (Zeile 20, Spalte 2); in einer "
                    "Übungsdatei kommt keines vor."},
        RefusalCase{"secondByteOrderMark", "\xEF\xBB\xBF\xEF\xBB\xBF" + Complete, "",
                    "Die Datei beginnt mit zwei Byte-Order-Marks (BOM); eine Übungsdatei hat "
                    "höchstens eines."},
        RefusalCase{"largestUnsigned",
                    changed(R"("agentNumber": 17)", R"("agentNumber": 18446744073709551615)"),
                    "key.agentNumber",
                    "Das Feld \"Agenten-Kennzahl\" hat den Wert 18446744073709551615; erlaubt "
                    "sind 0 bis 99."},
        RefusalCase{"escapeInAFieldName", withUnknown(R"("\u001b[31m\u0000": 1e400)"),
                    "<U+001B>[31m<U+0000>",
                    "Das Feld \"<U+001B>[31m<U+0000>\" enthält die Zahl 1e400, die außerhalb "
                    "des Zahlenbereichs liegt, den das Programm lesen kann."},
        RefusalCase{"phraseBeyondTheCodePage",
                    changed("Am Abend bringt der alte Bote", "Am Abend 日本語"), "key.keyPhrase",
                    "Das Feld \"key.keyPhrase\" enthält das Zeichen \"日\" (U+65E5), das das "
                    "Eingabefeld nicht aufnehmen kann: es fehlt in der Zeichentabelle "
                    "Windows-1252 des Programms."},
        RefusalCase{"tooLarge", Complete + std::string(MaxFileBytes, ' '), "",
                    "Die Datei ist größer als 1 MiB, so groß ist keine Übungsdatei."}),
    CaseName{});

// ---- Files on disk

class ExerciseFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the six X's, so the pattern must be a writable
        // array and not a pointer to a literal. Each test gets a folder of its own, and tests
        // running side by side do not meet.
        char pattern[] = "/tmp/exercise-file-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // rm removes the pipe and the looping links themselves without opening or following them.
        // TearDown also runs when an ASSERT has ended the test early, so the folder does not stay
        // behind.
        const std::string command = "rm -rf '" + folder + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    [[nodiscard]] std::string path(const std::string& name) const { return folder + "/" + name; }

    void write(const std::string& name, const std::string& text) const {
        // Binary mode keeps the bytes as given. The stream is a temporary, closed at the end of
        // this statement, so the content is on file before the caller goes on to read it.
        std::ofstream(path(name), std::ios::binary) << text;
    }

    // Set by SetUp, without a trailing slash. It also serves as the path that names a folder in
    // the refusal test.
    std::string folder;
};

TEST_F(ExerciseFileOnDisk, AFileIsReadWhole) {
    write("ok.vic", Complete);
    const auto read = readFile(path("ok.vic"));
    // This has to be an ASSERT: std::get on the wrong alternative throws, so the test must stop
    // here if the file was refused.
    ASSERT_TRUE(std::holds_alternative<Exercise>(read));
    EXPECT_EQ(std::get<Exercise>(read).key.keyword, "STEINBRUCH");
}

// None of these waits or reads without end: a pipe without a writer, an endless
// device, a folder, a loop of links; each is refused with a German reason.
TEST_F(ExerciseFileOnDisk, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    // A reader that simply opened the path would hang this test, not fail it.
    ASSERT_EQ(::mkfifo(path("pipe.vic").c_str(), 0600), 0);
    // Each link points to the other. The first is made while its target does not exist yet, which
    // symlink allows.
    ASSERT_EQ(::symlink(path("loop-b").c_str(), path("loop-a").c_str()), 0);
    ASSERT_EQ(::symlink(path("loop-a").c_str(), path("loop-b").c_str()), 0);
    const std::pair<std::string, std::string> cases[] = {
        {path("pipe.vic"), "Der Pfad nennt eine Pipe (FIFO), keine gewöhnliche Datei."},
        {"/dev/zero", "Der Pfad nennt ein Gerät, keine gewöhnliche Datei."},
        {folder, "Der Pfad nennt einen Ordner, keine Datei."},
        {path("fehlt.vic"), "Die Datei oder ein Ordner auf ihrem Pfad ist nicht vorhanden."},
        {path("loop-a"), "Der Pfad hat zu viele Ebenen symbolischer Verknüpfungen."},
    };
    for (const auto& [file, reason] : cases) {
        const auto read = readFile(file);
        ASSERT_TRUE(std::holds_alternative<Refusal>(read)) << file;
        // `unreadable` sets a path that could not be read apart from a file whose content is
        // refused; the test for too large a file expects false.
        EXPECT_TRUE(std::get<Refusal>(read).unreadable) << file;
        EXPECT_EQ(std::get<Refusal>(read).message, reason) << file;
    }
}

TEST_F(ExerciseFileOnDisk, AFileOverTheLimitIsRefusedAsTooLarge) {
    write("gross.vic", Complete + std::string(2 * MaxFileBytes, ' '));
    const auto read = readFile(path("gross.vic"));
    ASSERT_TRUE(std::holds_alternative<Refusal>(read));
    EXPECT_FALSE(std::get<Refusal>(read).unreadable);
    // The same wording that parse() gives for too long a text in the case tooLarge, so the reason
    // reads alike whether the size is noticed on disk or in memory.
    EXPECT_EQ(std::get<Refusal>(read).message,
              "Die Datei ist größer als 1 MiB, so groß ist keine Übungsdatei.");
}

} // namespace
