// The word lists of class sets: every built-in entry checked with the engine, and
// the teacher's list files read one entry a line.
#include "cipher/checkerboard.h"
#include "cipher/decoding.h"
#include "cipher/key_schedule.h"
#include "cipher/normalise.h"
#include "cipher/pipeline.h"
#include "classroom/word_lists.h"
#include "runtime/codepage.h"
#include "runtime/utf8.h"

#include "engine/case_name.h"

#include <gtest/gtest.h>

#include <set>

using namespace classroom;

namespace {

std::string cleaned(const std::string& text, cipher::NormaliseVariant variant) {
    return cipher::NormaliseText(rtl::ansiOfUtf8(text), variant);
}

// Every line of the built-in file is an entry, and every entry is usable.
const std::vector<std::string>& checkedList(List list) {
    const std::vector<std::string>& entries = builtInLists().of(list);
    EXPECT_EQ(entries.size(), entriesOf(builtInListText(list)).size()) << listFileName(list);
    EXPECT_GE(entries.size(), 100u) << listFileName(list);
    EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()).size(), entries.size())
        << listFileName(list) << " holds an entry twice";
    return entries;
}

TEST(BuiltInLists, EveryKeywordFillsTheCheckerboard) {
    for (const std::string& keyword : checkedList(List::Keywords)) {
        EXPECT_FALSE(cipher::keywordFault(keyword)) << keyword;
        EXPECT_TRUE(cipher::buildCheckerboard(keyword, 2, 6, cipher::RestOrder::Direct)) << keyword;
    }
}

TEST(BuiltInLists, EveryKeyPhraseHasTwentyLetters) {
    for (const std::string& phrase : checkedList(List::Phrases)) {
        EXPECT_GE(cleaned(phrase, cipher::NormaliseVariant::KeyPhrase).size(),
                  cipher::PhraseLetters)
            << phrase;
        EXPECT_TRUE(cipher::deriveKeySchedule(rtl::ansiOfUtf8(phrase), "481957", "31121", "17"))
            << phrase;
    }
}

// Each text between 40 and 200 characters, encrypted and decoded again.
TEST(BuiltInLists, EveryTextIsShortAndComesBackThroughTheCipher) {
    cipher::KeyMaterial key;
    key.keyword = "STEINBRUCH";
    key.phrase = "AM ABEND BRINGT DER ALTE BOTE EINEN BRIEF";
    key.date = "481957";
    key.random = "31121";
    key.agent = "17";
    for (const std::string& text : checkedList(List::Texts)) {
        const std::size_t length = rtl::utf8Length(text);
        EXPECT_GE(length, ShortestText) << text;
        EXPECT_LE(length, LongestText) << text;
        const auto encryption = cipher::encrypt(rtl::ansiWithCrLfOfUtf8(text), key);
        ASSERT_TRUE(encryption) << text << ": " << encryption.error().message;
        EXPECT_FALSE(encryption->textWasCut()) << text;
        const auto decryption = cipher::decrypt(encryption->message.text(), key);
        ASSERT_TRUE(decryption) << text;
        EXPECT_TRUE(cipher::counterCheck(decryption->decoded.text, encryption->cleanText).passed)
            << text;
    }
}

TEST(ListFiles, OneEntryALine) {
    EXPECT_EQ(entriesOf("\xEF\xBB\xBF"
                        "Erster\r\n\r\n  zweiter Eintrag \t\n\n\tdritter"),
              (std::vector<std::string>{"Erster", "zweiter Eintrag", "dritter"}));
    EXPECT_TRUE(entriesOf("").empty());
    EXPECT_TRUE(entriesOf(" \r\n\n").empty());
}

struct EntryCase {
    const char* name;
    List list;
    std::string entry;
    bool usable;
};

class ListEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(ListEntry, IsUsableOrNamed) {
    const EntryCase& c = GetParam();
    const auto fault = entryFault(c.list, c.entry);
    EXPECT_EQ(!fault, c.usable) << c.entry;
    if (fault) {
        EXPECT_NE(fault->find(c.entry), std::string::npos) << *fault;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ListEntry,
    testing::Values(EntryCase{"keyword", List::Keywords, "SCHREIBTISCH", true},
                    EntryCase{"keywordInSmallLetters", List::Keywords, "Schreibtisch", true},
                    EntryCase{"keywordWithAnUmlaut", List::Keywords, "GRÜNSPECHT", false},
                    EntryCase{"keywordWithABlank", List::Keywords, "ROTE ROSEN", false},
                    EntryCase{"keywordOfSevenLetters", List::Keywords, "BLAUBEEREN", false},
                    EntryCase{"phrase", List::Phrases, "Über sieben Brücken musst du gehn", true},
                    EntryCase{"phraseOfNineteenLetters", List::Phrases, "Abcdefghij klmnopqrs",
                              false},
                    EntryCase{"text", List::Texts, "Morgen früh.", true},
                    EntryCase{"textOfSignsOnly", List::Texts, "?! -- ??", false}),
    CaseName{});

TEST(ListFiles, UsableEntriesKeepTheirOrderAndTheKeywordsTheirCapitals) {
    EXPECT_EQ(usableEntries(List::Keywords, {"Steinbruch", "Rose", "WINTERGARTEN"}),
              (std::vector<std::string>{"STEINBRUCH", "WINTERGARTEN"}));
}

} // namespace
