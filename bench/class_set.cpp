#include "class_set.h"

#include "measure.h"

#include "classroom/students.h"
#include "common/class_set_files.h"
#include "common/exercise_files.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

struct Goal {
    std::size_t students;
    double ms;
};
constexpr Goal Goals[] = {{30, 2000}, {100, 5000}};

struct Times {
    double draw = 0;  // the set drawn and checked by the engine
    double files = 0; // the exercise files and the PDF files written
    [[nodiscard]] double total() const { return draw + files; }
};

double msSince(std::int64_t start) {
    return static_cast<double>(nowNs() - start) / 1e6;
}

// One class set of the example with everything drawn that can be, written into a
// fresh folder.
Times makeOnce(const exercise::Exercise& exercise, std::size_t students, std::uint64_t seed) {
    classroom::Request request;
    request.exercise = exercise;
    request.students = classroom::numberedStudents(students);
    request.vary = {true, true, true, classroom::Blanks::Drawn};
    request.seed = seed;
    Times times;
    const std::int64_t start = nowNs();
    auto set = classroom::makeClassSet(request);
    times.draw = msSince(start);
    const QTemporaryDir folder;
    const std::int64_t writing = nowNs();
    if (const auto* made = std::get_if<classroom::ClassSet>(&set)) {
        if (auto problem = common::writeClassSet(folder.path(), *made, {}))
            std::printf("  could not write the set: %s\n", qPrintable(*problem));
    } else {
        std::printf("  no class set: %s\n", std::get<std::string>(set).c_str());
    }
    times.files = msSince(writing);
    return times;
}

} // namespace

void reportClassSets(int repeats) {
    auto read = common::readExerciseFile(QStringLiteral(":/examples/kurze-nachricht.vic"));
    const auto* exercise = std::get_if<exercise::Exercise>(&read);
    if (exercise == nullptr)
        return;
    std::printf(
        "\nClass sets of the example \"kurze-nachricht.vic\", keyword, key phrase, text and "
        "blanks drawn,\nwith the Merkblatt (median of %d runs; draw: the set checked by "
        "the engine, files: 1 .vic per student and 3 PDF files)\n",
        repeats);
    std::printf("  %-30s %11s %11s %11s %11s\n", "", "median", "min", "draw", "files");
    for (const Goal& goal : Goals) {
        std::vector<double> totals;
        std::vector<double> draws;
        std::vector<double> files;
        for (int i = 0; i < repeats; ++i) {
            const Times times = makeOnce(*exercise, goal.students, 4711 + static_cast<unsigned>(i));
            totals.push_back(times.total());
            draws.push_back(times.draw);
            files.push_back(times.files);
        }
        const double total = median(totals);
        char name[64];
        std::snprintf(name, sizeof name, "class set of %zu students", goal.students);
        std::printf("  %-30s %8.0f ms %8.0f ms %8.0f ms %8.0f ms  %s %.0f ms\n", name, total,
                    *std::min_element(totals.begin(), totals.end()), median(draws), median(files),
                    total <= goal.ms ? "within" : "OVER", goal.ms);
        std::fflush(stdout);
    }
}

} // namespace bench
