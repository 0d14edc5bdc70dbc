// What vic-code-cli prints, in UTF-8: the key derivation line by line, the
// checkerboard as a small table, every stage of a whole run as a worked example
// with headings in the interface's language, and the whole computation as one
// JSON object.
#pragma once

#include "cipher/derivation.h"
#include "cipher/pipeline.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace cli {

void writeSchedule(std::ostream& out, const cipher::KeySchedule& schedule);
void writeCheckerboard(std::ostream& out, const cipher::Checkerboard& board,
                       const std::optional<cipher::BlankRanking>& blanks);
void writeEncryptionSteps(std::ostream& out, const cipher::Encryption& encryption);
void writeDecryptionSteps(std::ostream& out, const cipher::Decryption& decryption);
// Every value with its derivation: each line's rule, then one line per value.
void writeExplanation(std::ostream& out, const cipher::Explainer& explainer);

// How a JSON object is laid out: indented, or on one line for the batch mode.
enum class JsonLayout { Indented, OneLine };

// One JSON object, indented or on one line, with a line break at the end. `key` is the key
// material the command was given; the object names only the fields it used. With an
// explainer, the field "derivations" holds every value's derivation.
[[nodiscard]] std::string encryptionJson(const cipher::KeyMaterial& key,
                                         const cipher::Encryption& encryption,
                                         JsonLayout layout = JsonLayout::Indented,
                                         const cipher::Explainer* explained = nullptr);
[[nodiscard]] std::string decryptionJson(const cipher::KeyMaterial& key,
                                         const cipher::Decryption& decryption,
                                         JsonLayout layout = JsonLayout::Indented,
                                         const cipher::Explainer* explained = nullptr);
[[nodiscard]] std::string scheduleJson(const cipher::KeyMaterial& key,
                                       const cipher::KeySchedule& schedule,
                                       JsonLayout layout = JsonLayout::Indented,
                                       const cipher::Explainer* explained = nullptr);
[[nodiscard]] std::string checkerboardJson(const cipher::KeyMaterial& key,
                                           const cipher::Checkerboard& board,
                                           const std::optional<cipher::BlankRanking>& blanks,
                                           const cipher::Explainer* explained = nullptr);

} // namespace cli
