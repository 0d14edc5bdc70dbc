// Worksheets of an exercise for the classroom, on A4: the task sheet with the key
// material and empty tables for the learner's hand work, and the solution sheet
// with every value of the run. The engine computes the run in one call
// (cipher::encrypt or cipher::decrypt); the sheets only lay its values out. The
// same pages go to a printer, to a PDF file and to a picture.
#pragma once

#include "cipher/pipeline.h"
#include "exercise/exercise_file.h"
#include "page_layout.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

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

// The run, or the message of the stage that refused it.
[[nodiscard]] std::variant<Run, QString> runOf(const exercise::Exercise& exercise);

struct SheetOptions {
    bool rules = true; // the task sheet ends with the "Merkblatt", a page of every rule
};

// The sheet's blocks laid out on A4 pages: what paint() draws.
[[nodiscard]] std::vector<Page> pagesOf(const Run& run, Sheet sheet,
                                        const SheetOptions& options = {});

// Paints every page of the sheet on the device, beginning on its current page.
// Returns the number of pages.
int paint(QPagedPaintDevice& device, const Run& run, Sheet sheet, const SheetOptions& options = {});

// The sheets of several runs one after the other (a class set's), each from a new
// page with its own page numbers. Returns the number of pages.
int paint(QPagedPaintDevice& device, const std::vector<Run>& runs, Sheet sheet,
          const SheetOptions& options = {});

// One page (from 0) as a picture of A4 at `dotsPerInch`, on white.
[[nodiscard]] QImage pageImage(const Run& run, Sheet sheet, int page, int dotsPerInch,
                               const SheetOptions& options = {});

// Writes the sheet of the run to a PDF file. Returns the message why it
// could not, or nothing.
[[nodiscard]] std::optional<QString> writePdf(const QString& path, const Run& run, Sheet sheet,
                                              const SheetOptions& options = {});

// Writes the sheet of the exercise to a PDF file. Returns the message why it
// could not, or nothing.
[[nodiscard]] std::optional<QString> writePdf(const QString& path,
                                              const exercise::Exercise& exercise, Sheet sheet,
                                              const SheetOptions& options = {});

// Writes the sheets of the runs one after the other to a PDF file named `title`.
[[nodiscard]] std::optional<QString> writePdf(const QString& path, const std::vector<Run>& runs,
                                              Sheet sheet, const QString& title,
                                              const SheetOptions& options = {});

// Writes a PDF file of A4 pages that `paintPages` paints on the writer, returning
// their number. Returns the message why it could not be written, or nothing.
[[nodiscard]] std::optional<QString>
writePdfFile(const QString& path, const QString& title,
             const std::function<int(QPagedPaintDevice&)>& paintPages,
             QPageLayout::Orientation orientation = QPageLayout::Portrait);

} // namespace worksheet
