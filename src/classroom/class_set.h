// A class set: from one exercise, an individual exercise for every student of a
// class. The date and the random number are drawn for each student; the keyword,
// the key phrase, the text and the blank positions are kept or drawn as the teacher
// chooses. Every draw is run through the engine before it is taken: a student never
// gets key material that the program refuses, nor the same key material as another.
// A seed makes the same set again, file by file.
#pragma once

#include "cipher/pipeline.h"
#include "exercise/exercise_file.h"
#include "word_lists.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace classroom {

enum class Kind {
    Encryption, // each student encrypts their own text
    Decoding,   // each student decodes the message their key material makes of their text
};

enum class Blanks {
    Kept,      // the exercise's, automatic when the exercise computes them
    Drawn,     // two different positions for each student
    Automatic, // computed from each student's key schedule
};

struct Variation {
    bool keyword = false;
    bool phrase = false;
    bool text = false;
    Blanks blanks = Blanks::Kept;
};

// The variation a comma-separated list names: any of "keyword", "phrase", "text"
// and "blanks" (drawn). Nothing for an unknown word.
[[nodiscard]] std::optional<Variation> variationOf(std::string_view list);

struct Request {
    exercise::Exercise exercise; // what every student's exercise starts from
    std::vector<std::string> students;
    Kind kind = Kind::Encryption;
    Variation vary;
    WordLists lists = builtInLists();
    std::uint64_t seed = 0;
};

struct Student {
    std::string name;
    std::string fileName;          // distinct and safe for every file system, without suffix
    exercise::Exercise exercise;   // the student's exercise file
    cipher::Encryption encryption; // the engine's run of the student's text
    std::optional<cipher::Decryption> decryption; // of a decoding task: of the message
};

struct ClassSet {
    std::uint64_t seed = 0;
    Kind kind = Kind::Encryption;
    std::vector<Student> students;
};

// The class set, or why none can be made (UTF-8): no students or too many,
// a list to draw from without a usable entry, an exercise without a text to keep,
// or key material that the engine refuses however often it is drawn.
[[nodiscard]] std::variant<ClassSet, std::string> makeClassSet(const Request& request);

// A seed as typed: decimal digits, at most 2^64 - 1.
[[nodiscard]] std::optional<std::uint64_t> seedOf(std::string_view text);
[[nodiscard]] std::string seedText(std::uint64_t seed);

} // namespace classroom
