// Class sets: every student's key material drawn from the seed, accepted by the
// engine and distinct; the same seed the same files, byte for byte; what is kept and
// what varies; decoding tasks that give the message and not its solution; and the
// sets that cannot be made.
#include "cipher/decoding.h"
#include "cipher/pipeline.h"
#include "classroom/class_set.h"
#include "classroom/generator.h"
#include "classroom/students.h"
#include "runtime/codepage.h"

#include <gtest/gtest.h>

#include <set>

using namespace classroom;

namespace {

exercise::Exercise baseExercise() {
    exercise::Exercise e;
    e.title = "Treffpunkt";
    e.task = "Verschlüssle den Text.";
    e.key.keyword = "STEINBRUCH";
    e.key.firstBlank = 2;
    e.key.secondBlank = 6;
    e.key.keyPhrase = "Am Abend bringt der alte Bote einen dicken Brief";
    e.key.day = 14;
    e.key.month = 8;
    e.key.year = 1957;
    e.key.randomNumber = "31121";
    e.key.agentNumber = 17;
    e.plainText = "Treffpunkt ist morgen früh am alten Bahnhof.";
    e.dateNote = "gilt nur für das Datum der Übung";
    return e;
}

Request request(std::size_t students, std::uint64_t seed, Variation vary = {},
                Kind kind = Kind::Encryption) {
    Request r;
    r.exercise = baseExercise();
    r.students = numberedStudents(students);
    r.kind = kind;
    r.vary = vary;
    r.seed = seed;
    return r;
}

ClassSet made(const Request& r) {
    auto set = makeClassSet(r);
    if (const auto* refusal = std::get_if<std::string>(&set))
        ADD_FAILURE() << *refusal;
    return std::holds_alternative<ClassSet>(set) ? std::get<ClassSet>(set) : ClassSet{};
}

std::string refusalOf(const Request& r) {
    auto set = makeClassSet(r);
    EXPECT_TRUE(std::holds_alternative<std::string>(set));
    return std::holds_alternative<std::string>(set) ? std::get<std::string>(set) : std::string();
}

// The student's file as it is written and read again.
exercise::Exercise reread(const Student& student) {
    auto parsed = exercise::parse(exercise::serialize(student.exercise));
    EXPECT_TRUE(std::holds_alternative<exercise::Exercise>(parsed)) << student.name;
    return std::holds_alternative<exercise::Exercise>(parsed) ? std::get<exercise::Exercise>(parsed)
                                                              : exercise::Exercise{};
}

const Variation Everything{true, true, true, Blanks::Drawn};

TEST(ClassSet, ThirtyStudentsGetDistinctKeyMaterialThatTheEngineAccepts) {
    const ClassSet set = made(request(30, 4711, Everything));
    ASSERT_EQ(set.students.size(), 30u);
    std::set<std::string> keys;
    for (const Student& student : set.students) {
        const exercise::Exercise file = reread(student);
        const exercise::KeyMaterial& k = file.key;
        keys.insert(k.keyword + "|" + k.keyPhrase + "|" + std::to_string(k.day) + "." +
                    std::to_string(k.month) + "." + std::to_string(k.year) + "|" + k.randomNumber +
                    "|" + std::to_string(k.firstBlank) + std::to_string(k.secondBlank));
        // The file alone gives the message the set holds for it.
        const auto run = cipher::encrypt(rtl::ansiWithCrLfOfUtf8(file.plainText),
                                         exercise::cipherKeyMaterial(k));
        ASSERT_TRUE(run) << student.name << ": " << run.error().message;
        EXPECT_EQ(run->message.text(), student.encryption.message.text()) << student.name;
        EXPECT_NE(k.firstBlank, k.secondBlank);
        EXPECT_EQ(file.student, student.name);
        EXPECT_EQ(file.classSetSeed, "4711");
        EXPECT_TRUE(file.dateNote.empty()); // the date is the student's own
    }
    EXPECT_EQ(keys.size(), 30u);
}

TEST(ClassSet, TheSameSeedMakesTheSameFilesByteForByte) {
    const ClassSet first = made(request(30, 987654321, Everything));
    const ClassSet again = made(request(30, 987654321, Everything));
    const ClassSet other = made(request(30, 987654322, Everything));
    ASSERT_EQ(first.students.size(), again.students.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < first.students.size(); ++i) {
        EXPECT_EQ(exercise::serialize(first.students[i].exercise),
                  exercise::serialize(again.students[i].exercise));
        differing += first.students[i].exercise.key != other.students[i].exercise.key;
    }
    EXPECT_EQ(differing, first.students.size());
}

// The draws are fixed by the seed for every build: the first student of seed 4711.
TEST(ClassSet, ASeedGivesTheSameDrawsOnEveryBuild) {
    const Student s = made(request(1, 4711, Everything)).students.at(0);
    const exercise::KeyMaterial& k = s.exercise.key;
    EXPECT_EQ(std::to_string(k.day) + "." + std::to_string(k.month) + "." + std::to_string(k.year),
              "23.4.2002");
    EXPECT_EQ(k.randomNumber, "07411");
    EXPECT_EQ(k.keyword, "KAFFEEMUEHLE");
}

TEST(ClassSet, AStudentsDrawsDependOnTheSeedAndTheirPlaceOnly) {
    const ClassSet ten = made(request(10, 55, Everything));
    const ClassSet thirty = made(request(30, 55, Everything));
    for (std::size_t i = 0; i < ten.students.size(); ++i)
        EXPECT_EQ(ten.students[i].exercise.key, thirty.students[i].exercise.key);
}

TEST(ClassSet, WhatDoesNotVaryIsKept) {
    const exercise::Exercise base = baseExercise();
    for (const Student& student : made(request(12, 3)).students) {
        const exercise::Exercise& e = student.exercise;
        EXPECT_EQ(e.title, base.title);
        EXPECT_EQ(e.task, base.task);
        EXPECT_EQ(e.key.keyword, base.key.keyword);
        EXPECT_EQ(e.key.keyPhrase, base.key.keyPhrase);
        EXPECT_EQ(e.key.firstBlank, base.key.firstBlank);
        EXPECT_EQ(e.key.secondBlank, base.key.secondBlank);
        EXPECT_FALSE(e.key.automaticBlanks);
        EXPECT_EQ(e.key.agentNumber, base.key.agentNumber);
        EXPECT_EQ(e.key.restOrder, base.key.restOrder);
        EXPECT_EQ(e.plainText, base.plainText);
        EXPECT_GE(e.key.year, 1950);
        EXPECT_LE(e.key.year, 2030);
        EXPECT_EQ(e.key.randomNumber.size(), 5u);
    }
}

TEST(ClassSet, WhatVariesComesFromTheLists) {
    Request r = request(20, 8, Everything);
    r.lists.keywords = {"SCHREIBTISCH", "WINTERGARTEN"};
    r.lists.phrases = {"Der Zug nach Norden fährt pünktlich um sieben"};
    r.lists.texts = {"Erster Text zum Verschlüsseln.", "Zweiter Text zum Verschlüsseln."};
    std::set<std::string> keywords;
    std::set<std::string> texts;
    for (const Student& student : made(r).students) {
        keywords.insert(student.exercise.key.keyword);
        texts.insert(student.exercise.plainText);
        EXPECT_EQ(student.exercise.key.keyPhrase, r.lists.phrases[0]);
    }
    EXPECT_EQ(keywords, (std::set<std::string>{"SCHREIBTISCH", "WINTERGARTEN"}));
    EXPECT_EQ(texts, (std::set<std::string>(r.lists.texts.begin(), r.lists.texts.end())));
}

TEST(ClassSet, AutomaticBlanksAreTheEnginesForEachStudent) {
    for (const Student& student :
         made(request(10, 21, {false, false, false, Blanks::Automatic})).students) {
        const exercise::KeyMaterial& k = student.exercise.key;
        EXPECT_TRUE(k.automaticBlanks);
        const auto blanks = cipher::automaticBlanks(student.encryption.schedule);
        EXPECT_EQ(k.firstBlank, blanks.first);
        EXPECT_EQ(k.secondBlank, blanks.second);
    }
}

// A decoding task gives each student the message of their own text, never the text.
TEST(ClassSet, ADecodingTaskGivesTheMessageOfTheStudentsOwnText) {
    const ClassSet set = made(request(15, 99, Everything, Kind::Decoding));
    for (const Student& student : set.students) {
        const exercise::Exercise file = reread(student);
        EXPECT_TRUE(file.isDecodingTask());
        EXPECT_TRUE(file.plainText.empty());
        EXPECT_EQ(file.receivedMessage, student.encryption.message.text());
        EXPECT_NE(file.task, baseExercise().task); // the encryption task does not fit
        const auto run =
            cipher::decrypt(file.receivedMessage, exercise::cipherKeyMaterial(file.key));
        ASSERT_TRUE(run) << student.name;
        ASSERT_TRUE(student.decryption);
        EXPECT_EQ(run->readable, student.decryption->readable);
        EXPECT_TRUE(cipher::counterCheck(run->decoded.text, student.encryption.cleanText).passed);
    }
}

// An agent number of 45 leaves the second key empty when the first length's block
// digit is 5 or more: those draws are drawn again; from 50 on no draw can succeed.
TEST(ClassSet, KeyMaterialTheEngineRefusesIsDrawnAgainOrNamed) {
    Request r = request(30, 5);
    r.exercise.key.agentNumber = 45;
    for (const Student& student : made(r).students)
        EXPECT_FALSE(student.encryption.schedule.secondKey.empty());
    r.exercise.key.agentNumber = 50;
    const std::string refusal = refusalOf(r);
    EXPECT_NE(refusal.find("Schüler 1"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("Transpositionsschlüssel ist leer"), std::string::npos) << refusal;
}

TEST(ClassSet, SetsThatCannotBeMadeAreNamed) {
    Request none = request(0, 1);
    EXPECT_NE(refusalOf(none).find("mindestens einen"), std::string::npos);
    Request noText = request(3, 1);
    noText.exercise.plainText.clear();
    EXPECT_NE(refusalOf(noText).find("keinen Klartext"), std::string::npos);
    Request emptyList = request(3, 1, {true, false, false, Blanks::Kept});
    emptyList.lists.keywords.clear();
    EXPECT_NE(refusalOf(emptyList).find("keywords.txt"), std::string::npos);
    Request equalBlanks = request(3, 1);
    equalBlanks.exercise.key.secondBlank = equalBlanks.exercise.key.firstBlank;
    EXPECT_NE(refusalOf(equalBlanks).find("nicht gleich"), std::string::npos);
}

TEST(ClassSet, FileNamesAreThoseOfTheStudentsNames) {
    Request r = request(0, 7);
    r.students = {"Jürgen", "Ayşe/Nur", "Jürgen"};
    const ClassSet set = made(r);
    ASSERT_EQ(set.students.size(), 3u);
    EXPECT_EQ(set.students[0].fileName, "Juergen");
    EXPECT_EQ(set.students[1].fileName, "Ay_e_Nur");
    EXPECT_EQ(set.students[2].fileName, "Juergen-2");
    EXPECT_EQ(set.students[1].exercise.student, "Ayşe/Nur");
}

TEST(Variation, NamedByTheCommandLinesWords) {
    const auto all = variationOf("keyword,phrase,text,blanks");
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->keyword && all->phrase && all->text);
    EXPECT_EQ(all->blanks, Blanks::Drawn);
    const auto text = variationOf("text");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->text && !text->keyword && !text->phrase);
    EXPECT_EQ(text->blanks, Blanks::Kept);
    EXPECT_TRUE(variationOf(""));
    EXPECT_FALSE(variationOf("keyword,date"));
    EXPECT_FALSE(variationOf("keyword,"));
}

TEST(Seed, DecimalDigitsUpToSixtyFourBits) {
    EXPECT_EQ(seedOf("0"), 0u);
    EXPECT_EQ(seedOf("18446744073709551615"), UINT64_MAX);
    for (const char* wrong : {"", "-1", "+1", " 1", "1 ", "18446744073709551616", "12a", "0x10"})
        EXPECT_FALSE(seedOf(wrong)) << wrong;
    EXPECT_EQ(seedText(4711), "4711");
}

TEST(Generator, DrawsEveryNumberBelowTheBound) {
    Generator draw(1);
    std::vector<int> seen(7);
    for (int i = 0; i < 7000; ++i)
        ++seen[draw.below(7)];
    for (const int count : seen)
        EXPECT_NEAR(count, 1000, 150);
    for (int i = 0; i < 100; ++i) {
        const int n = draw.between(-3, 3);
        EXPECT_GE(n, -3);
        EXPECT_LE(n, 3);
    }
}

} // namespace
