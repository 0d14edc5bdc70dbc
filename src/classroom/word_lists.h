// The word lists a class set draws from: keywords for the checkerboard, key phrases
// and short messages. Built in from data/ (written for this program), or the
// teacher's own: a text file each, one entry a line, UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace classroom {

enum class List {
    Keywords,
    Phrases,
    Texts,
};
inline constexpr List AllLists[] = {List::Keywords, List::Phrases, List::Texts};

// What a list's entries must be, so that each can go into an exercise: a keyword
// of capitals A to Z with a full checkerboard, a key phrase of at least twenty
// letters, a text of 40 to 200 characters for a built-in list (a teacher's text
// from one to as many as the text box takes).
inline constexpr std::size_t ShortestText = 40;
inline constexpr std::size_t LongestText = 200;

struct WordLists {
    std::vector<std::string> keywords; // capitals A to Z
    std::vector<std::string> phrases;  // UTF-8
    std::vector<std::string> texts;    // UTF-8, one line each

    [[nodiscard]] std::vector<std::string>& of(List list);
    [[nodiscard]] const std::vector<std::string>& of(List list) const;
};

// The list's file in a folder of lists: "keywords.txt", "phrases.txt", "texts.txt".
[[nodiscard]] std::string_view listFileName(List list);

// The lists built into the program, from data/: their usable entries, and the
// files' text as it was built in.
[[nodiscard]] const WordLists& builtInLists();
[[nodiscard]] std::string_view builtInListText(List list);

// The entries of a list file's text: one a line, UTF-8, a byte order mark skipped,
// white space at both ends of a line removed, empty lines left out.
[[nodiscard]] std::vector<std::string> entriesOf(std::string_view text);

// Why the entry cannot serve in the list, in UTF-8, or nothing when it can.
// A keyword is taken in capitals, as the keyword box takes it.
[[nodiscard]] std::optional<std::string> entryFault(List list, std::string_view entry);

// The entries a list can use, a keyword in capitals, in their order.
[[nodiscard]] std::vector<std::string> usableEntries(List list,
                                                     const std::vector<std::string>& entries);

} // namespace classroom
