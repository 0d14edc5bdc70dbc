/*
 * Splits the text of a word list into entries and keeps those an exercise can use. Built-in text
 * and a teacher's file go through the same two steps: entriesOf cuts and trims the lines,
 * usableEntries drops each entry for which entryFault gives a reason. The checks run on the form
 * the cipher works with, capitals or normalised text, while phrases and texts stay in the list as
 * they were written.
 */
#include "word_lists.h"

#include "cipher/checkerboard.h"
#include "cipher/key_schedule.h"
#include "cipher/normalise.h"
#include "runtime/chars.h"
#include "runtime/codepage.h"
#include "runtime/limits.h"
#include "runtime/translate.h"
#include "runtime/utf8.h"

namespace classroom {

namespace built_in {
// Written by embed_lists.cmake from data/.
extern const std::string_view keywords;
extern const std::string_view phrases;
extern const std::string_view texts;
} // namespace built_in

namespace {

// Matches ASCII bytes only, so trimming never cuts into a multi-byte UTF-8 character.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The result is a view into the caller's text and lives no longer than that text.
std::string_view trimmed(std::string_view line) {
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

// Shared by the keyword check and usableEntries, so the form that is checked is the form that is
// stored.
std::string capitals(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = rtl::upperAscii(c);
    return upper;
}

std::optional<std::string> keywordFault(std::string_view entry) {
    const std::string keyword = capitals(entry);
    // Runs before the checkerboard check, which therefore sees nothing but A to Z.
    for (const char c : keyword)
        if (!rtl::isUpperAscii(c))
            return i18n::format(i18n::tr("Das Keyword \u201E%1\u201C enthält andere Zeichen als "
                                         "die Buchstaben A bis Z."),
                                {entry});
    if (cipher::keywordFault(keyword))
        return i18n::format(i18n::tr("Das Keyword \u201E%1\u201C hat keine acht verschiedenen "
                                     "Buchstaben und füllt die VIC-Code-Tabelle nicht."),
                            {entry});
    return std::nullopt;
}

std::optional<std::string> phraseFault(std::string_view entry) {
    // The minimum applies to the normalised phrase, the upper limit to the characters as written.
    const std::string letters =
        cipher::NormaliseText(rtl::ansiOfUtf8(entry), cipher::NormaliseVariant::KeyPhrase);
    if (rtl::utf8Length(entry) > rtl::FieldCharacters || letters.size() < cipher::PhraseLetters)
        return i18n::format(i18n::tr("Der Kennsatz \u201E%1\u201C hat weniger als %2 Buchstaben."),
                            {entry, i18n::number(cipher::PhraseLetters)});
    return std::nullopt;
}

std::optional<std::string> textFault(std::string_view entry) {
    const std::string cleaned =
        cipher::NormaliseText(rtl::ansiOfUtf8(entry), cipher::NormaliseVariant::Input);
    // The search also gives npos for an empty string, so a text of which normalising leaves
    // nothing is refused like one of full stops and slashes only.
    if (rtl::utf8Length(entry) > rtl::TextCharacters ||
        cleaned.find_first_not_of("./") == std::string::npos)
        return i18n::format(i18n::tr("Der Text \u201E%1\u201C lässt sich nicht verschlüsseln."),
                            {entry});
    return std::nullopt;
}

std::vector<std::string> listOf(std::string_view text, List list) {
    return usableEntries(list, entriesOf(text));
}

} // namespace

std::vector<std::string>& WordLists::of(List list) {
    return list == List::Keywords ? keywords : list == List::Phrases ? phrases : texts;
}

const std::vector<std::string>& WordLists::of(List list) const {
    return list == List::Keywords ? keywords : list == List::Phrases ? phrases : texts;
}

std::string_view listFileName(List list) {
    switch (list) {
    case List::Keywords:
        return "keywords.txt";
    case List::Phrases:
        return "phrases.txt";
    case List::Texts:
        return "texts.txt";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

const WordLists& builtInLists() {
    // Built on the first call and kept until the program ends, so the reference stays valid. The
    // initialisers must stand in the order of WordLists' members.
    static const WordLists lists{listOf(built_in::keywords, List::Keywords),
                                 listOf(built_in::phrases, List::Phrases),
                                 listOf(built_in::texts, List::Texts)};
    return lists;
}

std::string_view builtInListText(List list) {
    return list == List::Keywords  ? built_in::keywords
           : list == List::Phrases ? built_in::phrases
                                   : built_in::texts;
}

std::vector<std::string> entriesOf(std::string_view text) {
    text = rtl::withoutByteOrderMark(text);
    std::vector<std::string> entries;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a further line break, end is npos and substr takes the rest. Trimming also
        // removes the "\r" of a "\r\n" file.
        const std::string_view line = trimmed(text.substr(0, end));
        if (!line.empty())
            entries.emplace_back(line);
        // The last line needs its own case: npos + 1 wraps to 0, which would remove nothing and
        // loop forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return entries;
}

std::optional<std::string> entryFault(List list, std::string_view entry) {
    switch (list) {
    case List::Keywords:
        return keywordFault(entry);
    case List::Phrases:
        return phraseFault(entry);
    case List::Texts:
        return textFault(entry);
    }
    return std::nullopt;
}

// Unusable entries are dropped without a message; entryFault gives the reason. Duplicates stay, so
// an entry listed twice is in the result twice.
std::vector<std::string> usableEntries(List list, const std::vector<std::string>& entries) {
    std::vector<std::string> usable;
    for (const std::string& entry : entries)
        if (!entryFault(list, entry))
            usable.push_back(list == List::Keywords ? capitals(entry) : entry);
    return usable;
}

} // namespace classroom
