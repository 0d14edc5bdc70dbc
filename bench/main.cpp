// vic-bench: the table of frame goals (every zoom step, the worst pastes, the first
// opening of each window), start-up of the program against a plain copy of its main
// window, an empty window of the same size and one with a label (the ratios within
// rounds of cold starts), its memory at its peak and once it waits, the time of each
// stage including its repaint, class sets of 30 and 100 students against their goals,
// the memory of practice mode after 100 and after many exercises, and the messages a
// second of vic-code-cli --jsonl.
//   vic-bench [--runs N] [--repeats N] [--cycles N]
//             [--only frames|startup|stages|classset|memory|batch] [--stage TEXT]
// Runs on the offscreen platform, on a screen of 1920 x 1080, unless QT_QPA_PLATFORM
// names another platform or gives offscreen options.
#include "batch.h"
#include "class_set.h"
#include "frames.h"
#include "practice_memory.h"
#include "stages.h"
#include "startup.h"

#include "platform/application/offscreen.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Options {
    int runs = 21;      // cold starts of each kind
    int repeats = 9;    // runs of each stage
    int cycles = 10000; // practice-mode exercises in a row
    std::string only;
    std::string stage; // only the stages whose name contains this
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--runs" && hasValue)
            options.runs = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--repeats" && hasValue)
            options.repeats = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--cycles" && hasValue)
            options.cycles = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--only" && hasValue)
            options.only = argv[++i];
        else if (argument == "--stage" && hasValue)
            options.stage = argv[++i];
        else
            return false;
    }
    return options.only.empty() || options.only == "startup" || options.only == "stages" ||
           options.only == "frames" || options.only == "batch" || options.only == "classset" ||
           options.only == "memory";
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return bench::runChild(QString::fromLatin1(argv[2]), argc, argv);

    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: vic-bench [--runs N] [--repeats N] [--cycles N] "
                             "[--only frames|startup|stages|classset|memory|batch] "
                             "[--stage TEXT]\n");
        return 2;
    }
    // The children inherit the platform: offscreen, on a screen where the windows open
    // as designed, unless QT_QPA_PLATFORM names another or gives offscreen options.
    ui::useOffscreenScreen({1920, 1080});
    QApplication qtApplication(argc, argv);
    const auto wanted = [&](const char* part) {
        return options.only.empty() || options.only == part;
    };
    if (wanted("frames"))
        bench::reportFrameGoals(options.repeats, options.runs);
    if (wanted("startup"))
        bench::reportStartup(options.runs);
    if (wanted("stages"))
        bench::reportStages(options.repeats, options.stage);
    // A class set takes seconds: fewer runs than a stage.
    if (wanted("classset"))
        bench::reportClassSets(std::min(options.repeats, 5));
    if (wanted("memory"))
        bench::reportPracticeMemory(options.cycles);
    if (wanted("batch"))
        bench::reportBatch(20000);
    return 0;
}
