/*
 * Checks how the interface language is chosen and what the texts look like in it, from filling
 * placeholders to complete refusals of the cipher. The choice is tested on environments handed
 * over as plain data, while the first catalogue test sets a real variable of the process and
 * removes it again. A LanguageScope switches the language for as long as it lives, so a message
 * has to be produced inside it to come out in English. The German texts serve as the keys of the
 * catalogue, which is why a text without a translation appears in German.
 */
#include "case_name.h"
#include "cipher/key_schedule.h"
#include "cipher/pipeline.h"
#include "cipher/transposition.h"
#include "runtime/runtime.h"
#include "runtime/translate.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The pattern is filled with the same two arguments, "20" and "7", in each case.
struct FormatCase {
    const char* name;
    std::string pattern;
    std::string expected;
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FillsThePlaceholdersInAnyOrder) {
    EXPECT_EQ(i18n::format(GetParam().pattern, {"20", "7"}), GetParam().expected);
}

// A placeholder is replaced wherever it stands and as often as it occurs, and %% gives a single
// percent sign. A number without an argument and a percent sign at the end stay as written, so a
// faulty translation still shows its text.
INSTANTIATE_TEST_SUITE_P(Patterns, FormatTest,
                         testing::Values(FormatCase{"inOrder", "mindestens %1, nur %2.",
                                                    "mindestens 20, nur 7."},
                                         FormatCase{"reordered", "only %2 of %1", "only 7 of 20"},
                                         FormatCase{"twice", "%1 + %1", "20 + 20"},
                                         FormatCase{"percent", "100 %% von %1", "100 % von 20"},
                                         FormatCase{"missingArgument", "%3 bleibt", "%3 bleibt"},
                                         FormatCase{"trailingPercent", "50 %", "50 %"}),
                         CaseName{});

// ---- The language from the environment and the setting

struct EnvironmentCase {
    const char* name;
    i18n::LocaleEnvironment environment; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    i18n::Language expected;
};

class SystemLanguageTest : public testing::TestWithParam<EnvironmentCase> {};

// The environment is passed in, not read from the process, so these cases do not depend on the
// machine or on each other.
TEST_P(SystemLanguageTest, FollowsTheEnvironmentAsGettextDoes) {
    EXPECT_EQ(i18n::systemLanguage(GetParam().environment), GetParam().expected);
}

constexpr auto German = i18n::Language::German;
constexpr auto English = i18n::Language::English;

// The locale is the first one set among LC_ALL, LC_MESSAGES and LANG. LANGUAGE goes before it as a
// list separated by colons, where languages the program lacks are passed over, but it counts only
// if the locale is not "C" or "POSIX". C.UTF-8 is not treated as "C" in this.
INSTANTIATE_TEST_SUITE_P(
    Environments, SystemLanguageTest,
    testing::Values(
        EnvironmentCase{"nothingSet", {}, German},
        EnvironmentCase{"englishLang", {"", "", "", "en_US.UTF-8"}, English},
        EnvironmentCase{"britishLangWithoutCodeset", {"", "", "", "en_GB"}, English},
        EnvironmentCase{"germanLang", {"", "", "", "de_DE.UTF-8"}, German},
        EnvironmentCase{"austrianLang", {"", "", "", "de_AT.UTF-8"}, German},
        EnvironmentCase{"untranslatedLang", {"", "", "", "fr_FR.UTF-8"}, German},
        EnvironmentCase{"messagesBeforeLang", {"", "", "en_US.UTF-8", "de_DE.UTF-8"}, English},
        EnvironmentCase{"allBeforeMessages", {"", "de_DE.UTF-8", "en_US.UTF-8", ""}, German},
        EnvironmentCase{"languageBeforeTheLocale", {"en", "", "", "de_DE.UTF-8"}, English},
        EnvironmentCase{"languageGermanFirst", {"de:en", "", "", "en_US.UTF-8"}, German},
        EnvironmentCase{
            "languageSkipsUntranslated", {"fr_FR:fr:en_GB", "", "", "fr_FR.UTF-8"}, English},
        // Without a language of the program in LANGUAGE the locale's own one decides.
        EnvironmentCase{"languageOnlyUntranslated", {"fr:it", "", "", "en_US.UTF-8"}, English},
        EnvironmentCase{"languageInCUtf8", {"en", "", "", "C.UTF-8"}, English},
        EnvironmentCase{"cUtf8Alone", {"", "", "", "C.UTF-8"}, German},
        // In the locale "C" gettext ignores LANGUAGE, and the texts stay German.
        EnvironmentCase{"languageIgnoredInC", {"en", "C", "", "en_US.UTF-8"}, German},
        EnvironmentCase{"languageIgnoredInPosix", {"en", "", "", "POSIX"}, German}),
    CaseName{});

// Each fixed choice is paired with an environment of the other language, so a setting that was
// ignored would show at once.
TEST(LanguageChoice, TheSettingGoesBeforeTheEnvironment) {
    const i18n::LocaleEnvironment english{"", "", "", "en_US.UTF-8"};
    const i18n::LocaleEnvironment german{"", "", "", "de_DE.UTF-8"};
    EXPECT_EQ(i18n::languageOf(i18n::LanguageChoice::German, english), German);
    EXPECT_EQ(i18n::languageOf(i18n::LanguageChoice::English, german), English);
    EXPECT_EQ(i18n::languageOf(i18n::LanguageChoice::System, english), English);
    EXPECT_EQ(i18n::languageOf(i18n::LanguageChoice::System, german), German);
}

// The code must match exactly: capitals or a region, which the environment's names may carry, are
// refused with nullopt.
TEST(LanguageChoice, CodesAreDeAndEn) {
    EXPECT_EQ(i18n::languageOfCode("de"), German);
    EXPECT_EQ(i18n::languageOfCode("en"), English);
    EXPECT_EQ(i18n::languageOfCode("EN"), std::nullopt);
    EXPECT_EQ(i18n::languageOfCode("en_US"), std::nullopt);
    EXPECT_EQ(i18n::languageOfCode(""), std::nullopt);
}

// ---- The English catalogue, found beside the test program in the build tree

TEST(Catalogue, EnglishWorksWhereNoEnglishLocaleIsInstalled) {
    // The environment names a locale the system does not have; the numbers' locale
    // stays as it is.
    ::setenv("LC_ALL", "en_ZZ.UTF-8", 1);
    // Puts the numbers' locale into a known state, so that the check inside the scope can tell
    // whether switching the language has changed it.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
    {
        // Must come after LC_ALL is set, so that the scope meets the locale that does not exist.
        const i18n::LanguageScope english(English);
        EXPECT_EQ(i18n::language(), English);
        EXPECT_STREQ(i18n::tr("Unbekannte Option %1."), "Unknown option %1.");
        EXPECT_STREQ(i18n::tr("&Datei"), "&File");
        // With a null pointer setlocale only reports the current locale and changes nothing.
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
        // In the locale "C" gettext hands back the untranslated text, so the messages need some
        // other locale for the catalogue to be used at all.
        EXPECT_STRNE(std::setlocale(LC_MESSAGES, nullptr), "C");
    }
    ::unsetenv("LC_ALL");
    // The language goes back when the scope ends, not when the variable is removed.
    EXPECT_EQ(i18n::language(), German);
    EXPECT_STREQ(i18n::tr("Unbekannte Option %1."), "Unbekannte Option %1.");
}

// A text the catalogue lacks stays German, with or without a context and in either form.
TEST(Catalogue, AMissingTextStaysGerman) {
    // Runs in both languages, since a text must come back unchanged whether or not a catalogue is
    // in use.
    for (const auto language : {German, English}) {
        const i18n::LanguageScope scope(language);
        EXPECT_STREQ(i18n::tr("Kein Text des Katalogs"), "Kein Text des Katalogs");
        EXPECT_STREQ(i18n::trc("Kontext", "Kein Text des Katalogs"), "Kein Text des Katalogs");
        // Without an entry in the catalogue the number still chooses between the two German forms.
        // The placeholder stays in place, as filling it is the work of format.
        EXPECT_STREQ(i18n::trn("%1 Ziffer", "%1 Ziffern", 1), "%1 Ziffer");
        EXPECT_STREQ(i18n::trn("%1 Ziffer", "%1 Ziffern", 2), "%1 Ziffern");
        EXPECT_STREQ(i18n::tr(""), "");
    }
}

// ---- The engine's messages in English, in code page 1252 as the windows read them

TEST(EngineMessages, ComeInTheInterfacesLanguageAndKeepTheInputsCharacters) {
    // The scope covers the whole test, because a message is put together at the moment the error
    // arises.
    const i18n::LanguageScope english(English);
    try {
        (void)rtl::StrToInt("x7\xE4");
        FAIL() << "no ConvertError";
    } catch (const rtl::ConvertError& error) {
        // The byte of the input stands unchanged in the message and is not turned into UTF-8.
        EXPECT_STREQ(error.what(), "'x7\xE4' is not a valid integer value");
    }
    // A byte of the code page, a character beyond it and the ellipsis of a long group.
    const auto refusal = [](std::string_view message) {
        // Reads the error without asking first, so it may only be given messages that are refused.
        return cipher::extractIndicator(message, 1).error().message;
    };
    // Positions count from 1 and include the blank between the groups: ten characters stand before
    // this one.
    EXPECT_EQ(refusal("12345 1234\xE4"),
              "Character \"\xE4\" (U+00E4) at position 11 of the message is not allowed!");
    // The three bytes are read as one character of UTF-8, while the single byte E4 above is taken
    // from the code page.
    EXPECT_EQ(refusal("12345 \xE2\x82\xAC"),
              "Character U+20AC at position 7 of the message is not allowed!");
    // Only the first five digits of the long group are quoted, but the number given is that of all
    // 13.
    EXPECT_EQ(refusal("12345 1234567890123"),
              "Group 2 (\"12345\x85\") has 13 digits instead of five!");
    // The phrase has 21 letters and passes, so the refusal is about the date.
    const auto schedule =
        cipher::deriveKeySchedule("Zwischen Bergen und Seen", "4\xE4", "31121", "17");
    EXPECT_EQ(schedule.error().message,
              "The date must begin with six digits (the first five go into the key derivation, "
              "the sixth gives the place of the indicator group); it is \"4\xE4\".");
    // value_or turns a missing notice into a plain mismatch instead of an exception.
    EXPECT_EQ(cipher::textBoardNotice(700).value_or(""),
              "The cleaned text has 700 characters, but the text board holds only 625. Only the "
              "first 625 characters are encoded.");
}

} // namespace
