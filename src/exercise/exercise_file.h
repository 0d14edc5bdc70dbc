// The program's exercise files (".vic"): the key material, the plain text and
// optionally a received message, with a title and a task for the learner. UTF-8
// JSON with a format name and a version; docs/file-format.md describes it.
// Plain C++ on purpose: the windows and the command-line tool read and write the
// same files through this one reader and writer.
#pragma once

#include "cipher/checkerboard.h"
#include "cipher/pipeline.h"
#include "runtime/limits.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace exercise {

inline constexpr std::string_view FormatName = "vic-code-exercise";
inline constexpr int FormatVersion = 1;
inline constexpr std::string_view FileSuffix = ".vic";
inline constexpr std::string_view MimeType = "application/x-vic-code";

// What the controls of the main window can take.
inline constexpr std::size_t FieldCharacters = rtl::FieldCharacters;
inline constexpr std::size_t TextCharacters = rtl::TextCharacters;
// The largest file the program reads, by any way in: a file, a built-in example,
// standard input.
inline constexpr std::size_t MaxFileBytes = rtl::InputBytes;

// The key material as the main window's controls hold it. Texts are UTF-8.
struct KeyMaterial {
    std::string keyword; // capitals "A" to "Z"
    int firstBlank = 8;  // 0 to 9
    int secondBlank = 9; // 0 to 9
    bool automaticBlanks = false;
    cipher::RestOrder restOrder = cipher::RestOrder::Direct;
    std::string keyPhrase;
    int day = 1;   // 1 to 31
    int month = 1; // 1 to 12
    int year = 0;  // 0 to 2030
    std::string randomNumber;
    int agentNumber = 10; // 0 to 99: two digits at most, 10 to 25 on the spinner

    bool operator==(const KeyMaterial&) const = default;
};

struct Exercise {
    std::string title; // for the learner; empty when the file has none
    std::string task;
    std::string student;      // the learner's name, of an exercise of a class set
    std::string classSetSeed; // the seed of the class set it was drawn in
    std::string dateNote;     // a remark the sheets print beside the date
    KeyMaterial key;
    std::string plainText;       // line breaks as "\n"; empty when the file has none
    std::string receivedMessage; // empty when the file has none: no decoding task

    // The file's text as it was read, so that fields this version does not know are
    // written back as they stood when it is saved again; empty for a new exercise.
    std::string original;
    std::uint64_t version = FormatVersion; // the version the file was written in

    [[nodiscard]] bool isDecodingTask() const { return !receivedMessage.empty(); }
};

// The key material as the engine takes it: the texts in code page 1252, as the
// controls give them once the file has set them, and the date digits as the main
// window forms them from day, month and year.
[[nodiscard]] cipher::KeyMaterial cipherKeyMaterial(const KeyMaterial& key);

// Why a file cannot be opened.
struct Refusal {
    std::string field;       // the field at fault by its path ("key.date.day"), or empty
    std::string message;     // UTF-8, one line without control characters; names the
                             // field as the window does, or by its path
    bool unreadable = false; // the file itself could not be read: message gives the reason
};

// The name of the field as the main window shows it ("Tag des Datums" for
// "key.date.day"); the path itself for a field without a control.
[[nodiscard]] std::string fieldName(std::string_view path);

// The exercise in a file's text, or why it cannot be opened: larger than
// MaxFileBytes, not UTF-8 JSON (a NUL or a second byte order mark included),
// nested deeper than a file needs, a number out of range, not an exercise file, a
// field missing or of the wrong kind, or a value that a control cannot take (a key
// phrase or random number with a character beyond code page 1252 included). A file
// of a newer version is opened when it holds every field this version needs, with
// values it can take.
[[nodiscard]] std::variant<Exercise, Refusal> parse(std::string_view text);

// The exercise in the file at `path` (in the system's encoding), or why it cannot
// be opened: only a regular file is read, and never more of it than MaxFileBytes
// and one byte, whatever size it claims; a device, a pipe or a folder is refused
// without waiting for it. The system's reasons are in the interface's language.
[[nodiscard]] std::variant<Exercise, Refusal> readFile(const std::string& path);

// The file's text: the fields the exercise owns in the places they had in the file
// it was read from, the fields it does not know exactly as they stood there (each
// member's text copied), and the missing fields after them; indented by two
// spaces, with a line break at the end.
[[nodiscard]] std::string serialize(const Exercise& exercise);

} // namespace exercise
