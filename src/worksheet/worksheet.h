// Worksheets of an exercise for the classroom, on A4: the task sheet with the key
// material and empty tables for the learner's hand work, and the solution sheet
// with every value of the run. The engine computes the run in one call
// (cipher::encrypt or cipher::decrypt); the sheets only lay its values out. The
// same pages go to a printer, to a PDF file and to a picture.
#pragma once

#include "cipher/pipeline.h"
#include "exercise/exercise_file.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QString>
#include <optional>
#include <variant>

namespace worksheet {

enum class Sheet {
    Task,     // "Aufgabenblatt"
    Solution, // "Lösungsblatt"
};

[[nodiscard]] QString sheetName(Sheet sheet);

// An exercise with the engine's run of it: the encryption of its plain text, or
// for a decoding task the decryption of its received message.
struct Run {
    exercise::Exercise exercise;
    cipher::KeyMaterial key;
    std::optional<cipher::Encryption> encryption;
    std::optional<cipher::Decryption> decryption;

    [[nodiscard]] bool isDecoding() const { return decryption.has_value(); }
};

// The run, or the German message of the stage that refused it.
[[nodiscard]] std::variant<Run, QString> runOf(const exercise::Exercise& exercise);

// Paints every page of the sheet on the device, beginning on its current page.
// Returns the number of pages.
int paint(QPagedPaintDevice& device, const Run& run, Sheet sheet);

// One page (from 0) as a picture of A4 at `dotsPerInch`, on white.
[[nodiscard]] QImage pageImage(const Run& run, Sheet sheet, int page, int dotsPerInch);

// Writes the sheet of the run to a PDF file. Returns the German message why it
// could not, or nothing.
[[nodiscard]] std::optional<QString> writePdf(const QString& path, const Run& run, Sheet sheet);

// Writes the sheet of the exercise to a PDF file. Returns the German message why it
// could not, or nothing.
[[nodiscard]] std::optional<QString> writePdf(const QString& path,
                                              const exercise::Exercise& exercise, Sheet sheet);

} // namespace worksheet
