#include "startup.h"

#include "measure.h"

#include "app/windows.h"
#include "blank_window/Unit4.h"
#include "decoding_window/Unit3.h"
#include "main_window/Unit1.h"
#include "transposition_window/Unit2.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProcess>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <map>

namespace bench {

namespace {

// Taken while the process initialises, just before main(): the child's own start.
const std::int64_t processMain = nowNs();

// The main window's designed size less the window frame: its client area.
const QSize MainWindowSize(1448 - ui::FrameWidth, 957 - ui::FrameHeight);

// Calls `then` with the time once the first paint of a window (any window, or the
// one given) is complete: the paint posts an event, which is delivered after the
// whole window has been painted and flushed.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void(std::int64_t)> then, QWidget* window = nullptr)
        : then_(std::move(then))
        , window_(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !posted_) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow() &&
                (window_ == nullptr || widget == window_)) {
                posted_ = true;
                qApp->removeEventFilter(this);
                QMetaObject::invokeMethod(
                    this, [this] { then_(nowNs()); }, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(std::int64_t)> then_;
    QWidget* window_;
    bool posted_ = false;
};

// Calls `then` once the events queued so far have been delivered: the program has
// nothing more to do and waits.
void whenIdle(std::function<void()> then) {
    struct Call : QObject {
        explicit Call(std::function<void()> function)
            : then(std::move(function)) {}
        bool event(QEvent* event) override {
            if (event->type() != QEvent::User)
                return QObject::event(event);
            then();
            deleteLater();
            return true;
        }
        std::function<void()> then;
    };
    QCoreApplication::postEvent(new Call(std::move(then)), new QEvent(QEvent::User),
                                Qt::LowEventPriority);
}

using Marks = std::vector<std::pair<QString, std::int64_t>>;

void printMarks(const Marks& marks) {
    // main=<ns> <name>=<ns> ... idle=<KiB> rss=<KiB>
    std::printf("main=%lld", static_cast<long long>(processMain));
    for (const auto& [name, ns] : marks)
        std::printf(" %s=%lld", qPrintable(name), static_cast<long long>(ns));
    std::printf(" rss=%ld\n", peakResidentKiB());
    std::fflush(stdout);
}

// Ends the event loop with the resident memory marked, once the process is idle.
void endWhenIdle(Marks& marks) {
    whenIdle([&marks] {
        marks.emplace_back("idle", residentKiB());
        QCoreApplication::exit(0);
    });
}

// The program's start-up as main() runs it: the first frame, the start-up completed
// after it, and the memory once it waits.
int program(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    Marks marks;
    const FirstPaint painted([&](std::int64_t ns) { marks.emplace_back("painted", ns); });
    ui::Application::AfterStartup([&] {
        marks.emplace_back("started", nowNs());
        endWhenIdle(marks);
    });
    RunProgram();
    printMarks(marks);
    return 0;
}

// The program started, then one window opened the way a user opens it.
int openWindow(int argc, char** argv, const QString& mode) {
    QApplication qtApplication(argc, argv);
    Marks marks;
    std::unique_ptr<FirstPaint> opened;
    ui::Application::AfterStartup([&] {
        whenIdle([&] {
            QWidget* window = nullptr;
            std::function<void()> open;
            if (mode == ChildOpenForm2) {
                window = Form2;
                open = [] {
                    Form1->BitBtn7->setEnabled(true);
                    Form1->BitBtn7->click();
                };
            } else if (mode == ChildOpenForm3) {
                window = Form3;
                open = [] { Form1->BitBtn9->click(); };
            } else {
                window = Form4;
                open = [] { Form1->CheckBox1->click(); };
            }
            opened = std::make_unique<FirstPaint>(
                [&](std::int64_t ns) {
                    marks.emplace_back("opened", ns);
                    QCoreApplication::exit(0);
                },
                window);
            marks.emplace_back("open", nowNs());
            open();
        });
    });
    RunProgram();
    printMarks(marks);
    return 0;
}

// An empty window of the main window's size, shown the same way; with a label,
// the fixed cost of the first text (the font system's start) shows as well.
int empty(int argc, char** argv, bool withLabel) {
    QApplication qtApplication(argc, argv);
    Marks marks;
    const FirstPaint painted([&](std::int64_t ns) {
        marks.emplace_back("painted", ns);
        endWhenIdle(marks);
    });
    QWidget window;
    if (withLabel)
        new QLabel(QStringLiteral("DER VIC-Code - Encoding"), &window);
    window.setWindowTitle(QStringLiteral("leer"));
    window.move(226, 82);
    window.resize(MainWindowSize);
    window.show();
    QApplication::exec();
    printMarks(marks);
    return 0;
}

// The program's start-up with a mark after each step: the main window, its first
// frame, then the windows built after it in the order of CreateWindows.
int phases(int argc, char** argv) {
    Marks marks;
    const auto mark = [&](const char* name) { marks.emplace_back(name, nowNs()); };
    QApplication qtApplication(argc, argv);
    mark("QApplication");
    ui::Application application(QString::fromLatin1(ApplicationTitle));
    mark("ui::Application");
    const FirstPaint painted([&](std::int64_t ns) { marks.emplace_back("show+paint", ns); });
    CreateWindows(application, [&](const char* name) { mark(name); });
    ui::Application::AfterStartup([&] {
        mark("started");
        QCoreApplication::exit(0);
    });
    application.Run();
    printMarks(marks);
    return 0;
}

struct ChildRun {
    std::int64_t spawnNs = 0;
    std::map<QString, std::int64_t> marks; // main, painted or the phases, rss, idle
    [[nodiscard]] bool has(const char* name) const { return marks.contains(name); }
    [[nodiscard]] std::int64_t at(const char* name) const { return marks.at(name); }
};

// Starts a child and waits for its end.
ChildRun startChild(const QString& mode) {
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    ChildRun run;
    run.spawnNs = nowNs();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        std::fprintf(stderr, "vic-bench: the %s child failed\n", qPrintable(mode));
        return run;
    }
    const QString line = QString::fromLatin1(child.readAllStandardOutput()).trimmed();
    for (const QString& field : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto parts = field.split(QLatin1Char('='));
        if (parts.size() == 2)
            run.marks[parts[0]] = parts[1].toLongLong();
    }
    return run;
}

double msBetween(std::int64_t from, std::int64_t to) {
    return static_cast<double>(to - from) / 1e6;
}

double mib(std::int64_t kib) {
    return static_cast<double>(kib) / 1024.0;
}

struct Summary {
    std::vector<double> spawnToPaint, mainToPaint, rssMiB, idleMiB;
    std::vector<double> paintToStarted; // the program's: the other windows built
    [[nodiscard]] bool add(const ChildRun& run) {
        if (!run.has("painted") || !run.has("idle"))
            return false;
        spawnToPaint.push_back(msBetween(run.spawnNs, run.at("painted")));
        mainToPaint.push_back(msBetween(run.at("main"), run.at("painted")));
        rssMiB.push_back(mib(run.at("rss")));
        idleMiB.push_back(mib(run.at("idle")));
        if (run.has("started"))
            paintToStarted.push_back(msBetween(run.at("painted"), run.at("started")));
        return true;
    }
};

// A median with its quartiles: "12.3 (11.9-12.8)".
std::string spread(const std::vector<double>& values, const char* format) {
    const Quartiles q = quartiles(values);
    char text[96];
    const std::string f = std::string(format) + " (" + format + "-" + format + ")";
    std::snprintf(text, sizeof text, f.c_str(), q.median, q.lower, q.upper);
    return text;
}

void printPhases(int runs) {
    const QStringList names{"QApplication", "ui::Application", "Form1", "show+paint",
                            "Form2",        "Form3",           "Form4", "started"};
    std::map<QString, std::vector<double>> steps;
    for (int i = 0; i < runs; ++i) {
        const ChildRun run = startChild(ChildPhases);
        if (!run.has("started"))
            continue;
        steps["process start to main()"].push_back(msBetween(run.spawnNs, run.at("main")));
        std::int64_t previous = run.at("main");
        for (const QString& name : names) {
            steps[name].push_back(msBetween(previous, run.marks.at(name)));
            previous = run.marks.at(name);
        }
    }
    std::printf("\nWhere the program's start-up goes (median of %d cold runs; the first frame\n"
                "is on the screen after show+paint, the other windows are built after it)\n",
                runs);
    std::printf("  %-28s %9.1f ms\n", "process start to main()",
                median(steps["process start to main()"]));
    for (const QString& name : names)
        std::printf("  %-28s %9.1f ms\n", qPrintable(name), median(steps[name]));
}

} // namespace

std::vector<std::pair<QString, const char*>> windowOpenings() {
    return {{ChildOpenForm2, "Form2 (Transpositionstabelle erstellen)"},
            {ChildOpenForm3, "Form3 (Nachricht decodieren)"},
            {ChildOpenForm4, "Form4 (Fehlstellen automatisch berechnen)"}};
}

std::vector<double> firstOpeningTimes(const QString& mode, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const ChildRun run = startChild(mode);
        if (run.has("open") && run.has("opened"))
            times.push_back(msBetween(run.at("open"), run.at("opened")));
    }
    return times;
}

int runChild(const QString& mode, int argc, char** argv) {
    if (mode == ChildProgram)
        return program(argc, argv);
    if (mode == ChildEmpty || mode == ChildLabel)
        return empty(argc, argv, mode == ChildLabel);
    if (mode == ChildPhases)
        return phases(argc, argv);
    if (mode == ChildOpenForm2 || mode == ChildOpenForm3 || mode == ChildOpenForm4)
        return openWindow(argc, argv, mode);
    std::fprintf(stderr, "vic-bench: unknown child mode %s\n", qPrintable(mode));
    return 2;
}

void reportStartup(int runs) {
    // One start of each to fill the file cache; not counted.
    startChild(ChildEmpty);
    startChild(ChildProgram);
    // Each pair runs one child after the other, in alternating order, so that both
    // see the same state of the machine; the ratio is taken within the pair.
    Summary emptyWindow, labelWindow, mainWindow;
    std::vector<double> ratios;
    for (int i = 0; i < runs; ++i) {
        const bool programFirst = i % 2 == 1;
        const ChildRun first = startChild(programFirst ? ChildProgram : ChildEmpty);
        const ChildRun second = startChild(programFirst ? ChildEmpty : ChildProgram);
        const ChildRun& programRun = programFirst ? first : second;
        const ChildRun& emptyRun = programFirst ? second : first;
        if (mainWindow.add(programRun) && emptyWindow.add(emptyRun))
            ratios.push_back(mainWindow.spawnToPaint.back() / emptyWindow.spawnToPaint.back());
        static_cast<void>(labelWindow.add(startChild(ChildLabel)));
    }

    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    std::printf("Start-up to the first painted frame (platform %s, %d pairs of cold starts, each\n"
                "child waited for to its end; median and quartiles)\n",
                qPrintable(QGuiApplication::platformName()), runs);
    std::printf("  %-32s %22s %14s %10s %10s\n", "", "start->paint", "main()->paint", "peak RSS",
                "idle RSS");
    const auto row = [](const char* name, const Summary& summary) {
        std::printf("  %-32s %19s ms %11.1f ms %6.1f MiB %6.1f MiB\n", name,
                    spread(summary.spawnToPaint, "%.1f").c_str(), median(summary.mainToPaint),
                    median(summary.rssMiB), median(summary.idleMiB));
    };
    row(qPrintable(QStringLiteral("empty QWidget %1 x %2")
                       .arg(MainWindowSize.width())
                       .arg(MainWindowSize.height())),
        emptyWindow);
    row("the same with one QLabel", labelWindow);
    row("main window (vic-code start-up)", mainWindow);
    std::printf("  %-32s %22s %14s %+6.1f MiB %+6.1f MiB\n",
                offscreen ? "paired ratio to it (<= 2.5)" : "paired ratio to it (<= 1.6)",
                spread(ratios, "%.2f").c_str(), "",
                median(mainWindow.rssMiB) - median(emptyWindow.rssMiB),
                median(mainWindow.idleMiB) - median(emptyWindow.idleMiB));
    std::printf("  %-32s %19s ms\n", "after it, the other windows built",
                spread(mainWindow.paintToStarted, "%.1f").c_str());
    printPhases(runs);
}

} // namespace bench
