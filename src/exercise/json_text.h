// The JSON text of an exercise file as it was written, beside the document that
// nlohmann/json builds from it: a check of the whole text that builds nothing
// (nesting, numbers, syntax), and the members of an object as they stand in the
// text, so that a save can write back what the program does not own byte for byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exercise::json {

// More levels of objects and arrays than any exercise file needs (it has three), and
// far fewer than would exhaust a reader's stack.
inline constexpr std::size_t MaxNesting = 64;

// Why a text cannot be read: the field at fault by its path, or empty; the
// message (UTF-8) names it.
struct TextFault {
    std::string field;
    std::string message;
};

// Checks the text as nlohmann/json reads it, without building the document: JSON
// syntax (the message gives line and column), nesting deeper than MaxNesting, and a
// number out of the range a double holds (1e400, a 400-digit integer), named by its field.
[[nodiscard]] std::optional<TextFault> checkText(std::string_view text);

// One member of an object as it stands in the text.
struct RawMember {
    std::string name;       // the key, decoded
    std::string_view key;   // the key as written, with its quotation marks
    std::string_view value; // the value as written, from its first character to its last
};

// The members of the object written in `object` (white space around it allowed), in
// the text's order. The text is one that checkText accepted; anything else gives
// the members read before the first thing that is no member.
[[nodiscard]] std::vector<RawMember> members(std::string_view object);

// The line and column (from 1) of a byte offset, as the messages name a place:
// "Zeile 2, Spalte 13".
[[nodiscard]] std::string placeOf(std::string_view text, std::size_t offset);

} // namespace exercise::json
