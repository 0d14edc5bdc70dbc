/*
 * Turns the names of a class into file names, and checks the names themselves. A name is taken
 * apart into code points, each mapped to ASCII characters or to a gap, and the joined result is
 * cut, trimmed and kept off device names, in that order. Distinctness is settled afterwards across
 * the whole list, so a student's file name can depend on the names before it.
 */
#include "students.h"

#include "runtime/limits.h"
#include "runtime/translate.h"
#include "runtime/utf8.h"
#include "word_lists.h"

#include <algorithm>
#include <array>
#include <set>

namespace classroom {

namespace {

constexpr std::size_t LongestFileName = 60;

// The letters of U+00C0 to U+00FF without their accents; "" where a character of
// that range is no letter.
constexpr std::array<const char*, 64> Latin1Letters = {
    "A", "A", "A", "A", "Ae", "A", "Ae", "C", "E", "E", "E", "E", "I",  "I", "I",  "I",
    "D", "N", "O", "O", "O",  "O", "Oe", "",  "O", "U", "U", "U", "Ue", "Y", "Th", "ss",
    "a", "a", "a", "a", "ae", "a", "ae", "c", "e", "e", "e", "e", "i",  "i", "i",  "i",
    "d", "n", "o", "o", "o",  "o", "oe", "",  "o", "u", "u", "u", "ue", "y", "th", "y",
};

// Works on the whole code point, so the cast to char in fileCharacters only ever sees ASCII.
bool isAsciiLetterOrDigit(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The character as it stands in a file name; "" for one that becomes a gap.
std::string fileCharacters(char32_t c) {
    if (isAsciiLetterOrDigit(c) || c == '-' || c == '_')
        return std::string(1, static_cast<char>(c));
    // The table starts at U+00C0: "ü" is U+00FC, entry 60, "ue". The multiplication and division
    // signs have empty entries and so become gaps.
    if (c >= 0xC0 && c <= 0xFF)
        return Latin1Letters[c - 0xC0];
    return {};
}

std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// "con", "aux", "com1", ... : names Windows keeps for its devices, with any suffix.
bool reservedOnWindows(const std::string& name) {
    const std::string lower = lowerAscii(name);
    for (const char* device : {"con", "prn", "aux", "nul"})
        if (lower == device)
            return true;
    // Only the digits 1 to 9 count: "com1" is reserved, "com0" and "com10" are not.
    return lower.size() == 4 && (lower.starts_with("com") || lower.starts_with("lpt")) &&
           lower[3] >= '1' && lower[3] <= '9';
}

} // namespace

std::vector<std::string> numberedStudents(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = 1; i <= count; ++i)
        names.push_back(
            i18n::format(i18n::tr("Schüler %1"), {i18n::number(static_cast<long long>(i))}));
    return names;
}

std::vector<std::string> namesOf(std::string_view text) {
    return entriesOf(text);
}

std::optional<std::string> namesFault(const std::vector<std::string>& names) {
    if (names.empty())
        return i18n::tr("Der Klassensatz braucht mindestens einen Schüler.");
    if (names.size() > MostStudents)
        return i18n::format(
            i18n::tr("Ein Klassensatz hat höchstens %1 Schüler, nicht %2."),
            {i18n::number(MostStudents), i18n::number(static_cast<long long>(names.size()))});
    // Counts characters, not bytes, so an umlaut counts once.
    for (const std::string& name : names)
        if (rtl::utf8Length(name) > rtl::FieldCharacters)
            return i18n::format(i18n::tr("Ein Name hat mehr als %1 Zeichen."),
                                {i18n::number(rtl::FieldCharacters)});
    return std::nullopt;
}

std::string safeFileName(std::string_view name) {
    std::string safe;
    bool gap = false;
    for (const char32_t c : rtl::codePointsOf(name)) {
        const std::string characters = fileCharacters(c);
        if (characters.empty()) {
            gap = true;
            continue;
        }
        // A gap is written only before the next kept character, so a run of gaps gives one "_" and
        // gaps at either end give none.
        if (gap && !safe.empty())
            safe += '_';
        gap = false;
        safe += characters;
    }
    // Everything is ASCII by now, so the cut cannot split a character. It comes before the
    // trimming because it can leave a separator at the end.
    if (safe.size() > LongestFileName)
        safe.resize(LongestFileName);
    while (!safe.empty() && (safe.back() == '_' || safe.back() == '-'))
        safe.pop_back();
    // A name that starts with "-" would read as an option on a command line.
    safe.erase(0, safe.find_first_not_of("-_"));
    // Checked last, since trimming can uncover a device name: "-con-" becomes "con", then "con_".
    if (reservedOnWindows(safe))
        safe += '_';
    return safe;
}

std::vector<std::string> fileNamesFor(const std::vector<std::string>& names) {
    std::vector<std::string> files;
    std::set<std::string> taken; // in small letters
    for (const std::string& name : names) {
        std::string base = safeFileName(name);
        if (base.empty())
            base = "Schueler";
        std::string file = base;
        // Each candidate is tested against all names given so far, suffixed ones included: "Anna",
        // "anna", "Anna-2" become "Anna", "anna-2", "Anna-2-2".
        for (int n = 2; taken.contains(lowerAscii(file)); ++n)
            file = base + "-" + std::to_string(n);
        taken.insert(lowerAscii(file));
        files.push_back(std::move(file));
    }
    return files;
}

} // namespace classroom
