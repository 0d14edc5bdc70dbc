// The "Lösungsübersicht" of a class set: one line per student with the name, the
// key material, the message (or, for a decoding task, the decoded text) and the
// indicator group with its place, so that a teacher checks a class's results on a
// page or two. A4 landscape; a table that goes on to a new page repeats its head.
#pragma once

#include "classroom/class_set.h"

#include <QImage>
#include <QString>
#include <optional>

namespace worksheet {

// Writes the overview to a PDF file. Returns the message why it could not, or
// nothing.
[[nodiscard]] std::optional<QString> writeOverviewPdf(const QString& path,
                                                      const classroom::ClassSet& set);

// One page (from 0) of the overview as a picture at `dotsPerInch`, on white.
[[nodiscard]] QImage overviewPageImage(const classroom::ClassSet& set, int page, int dotsPerInch);

// The overview's title: "Lösungsübersicht – " and the exercise's title.
[[nodiscard]] QString overviewTitle(const classroom::ClassSet& set);

} // namespace worksheet
