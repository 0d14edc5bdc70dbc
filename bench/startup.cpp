#include "startup.h"

#include "measure.h"
#include "plain_copy.h"

#include "app/windows.h"
#include "blank_window/Unit4.h"
#include "decoding_window/Unit3.h"
#include "main_window/Unit1.h"
#include "transposition_window/Unit2.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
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

// The main window's designed size less the window frame: its client area without the
// menu bar. The children take the main window's real size from the parent.
const QSize DesignedClientSize(1448 - ui::FrameWidth, 957 - ui::FrameHeight);

QSize sizeOf(const char* text) {
    const QStringList parts = QString::fromLatin1(text).split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : DesignedClientSize;
}

QString textOf(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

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

// An empty window of the main window's size (the child's argument, "1432x942"),
// shown the same way; with a label, the fixed cost of the first text (the font
// system's start) shows as well.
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
    window.resize(argc > 3 ? sizeOf(argv[3]) : DesignedClientSize);
    window.show();
    QApplication::exec();
    printMarks(marks);
    return 0;
}

// The plain copy of the main window (the child's argument names the description),
// shown as the program shows its window. The description is read first; its reading
// is marked, as it is no part of the floor.
int plainCopy(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    Marks marks;
    marks.emplace_back("reading", nowNs());
    const auto description = argc > 3 ? readDescription(QString::fromLocal8Bit(argv[3]))
                                      : std::optional<WindowDescription>();
    if (!description) {
        std::fprintf(stderr, "vic-bench: the plain copy has no description\n");
        return 2;
    }
    marks.emplace_back("read", nowNs());
    const FirstPaint painted([&](std::int64_t ns) {
        marks.emplace_back("painted", ns);
        endWhenIdle(marks);
    });
    const std::unique_ptr<QWidget> window = buildPlainCopy(*description);
    window->show();
    QApplication::exec();
    printMarks(marks);
    return 0;
}

// Describes the main window for the plain copy into the file the argument names.
int describe(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    if (argc < 4 || !writeDescription(describeMainWindow(), QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "vic-bench: cannot describe the main window\n");
        return 2;
    }
    std::printf("described\n");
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
ChildRun startChild(const QString& mode, const QStringList& arguments = {}) {
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    ChildRun run;
    run.spawnNs = nowNs();
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--child"), mode} + arguments);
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
        // The plain copy's reading of its description is no part of its start-up.
        const double reading = run.has("read") ? msBetween(run.at("reading"), run.at("read")) : 0;
        spawnToPaint.push_back(msBetween(run.spawnNs, run.at("painted")) - reading);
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

void printStartup(const Summary (&summaries)[4], const std::vector<double> (&ratios)[4], QSize size,
                  int runs) {
    std::printf("Start-up to the first painted frame (platform %s%s, %d rounds of cold starts,\n"
                "each child waited for to its end; median and quartiles)\n",
                qPrintable(QGuiApplication::platformName()),
                qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ? ", session bus" : "", runs);
    std::printf("  %-40s %22s %14s %10s %10s\n", "", "start->paint", "main()->paint", "peak RSS",
                "idle RSS");
    const auto row = [](const std::string& name, const Summary& summary) {
        std::printf("  %-40s %19s ms %11.1f ms %6.1f MiB %6.1f MiB\n", name.c_str(),
                    spread(summary.spawnToPaint, "%.1f").c_str(), median(summary.mainToPaint),
                    median(summary.rssMiB), median(summary.idleMiB));
    };
    const std::string measures =
        QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString();
    row("main window (vic-code start-up)", summaries[0]);
    row("plain copy of its widget tree", summaries[1]);
    row("empty QWidget " + measures, summaries[2]);
    row("the same with one QLabel", summaries[3]);
    const char* names[] = {"", "plain copy", "empty window", "one-label window"};
    for (int kind = 1; kind < 4; ++kind) {
        const Quartiles q = quartiles(ratios[kind]);
        std::printf("  %-40s %22s %14s %+6.1f MiB %+6.1f MiB%s\n",
                    (std::string("paired ratio to the ") + names[kind]).c_str(),
                    spread(ratios[kind], "%.2f").c_str(), "",
                    median(summaries[0].rssMiB) - median(summaries[kind].rssMiB),
                    median(summaries[0].idleMiB) - median(summaries[kind].idleMiB),
                    kind == 1 ? (q.median <= 1.05 ? "  within 1.05" : "  OVER 1.05") : "");
    }
    std::printf("  %-40s %19s ms\n", "after it, the other windows built",
                spread(summaries[0].paintToStarted, "%.1f").c_str());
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
    if (mode == ChildCopy)
        return plainCopy(argc, argv);
    if (mode == ChildDescribe)
        return describe(argc, argv);
    if (mode == ChildPhases)
        return phases(argc, argv);
    if (mode == ChildOpenForm2 || mode == ChildOpenForm3 || mode == ChildOpenForm4)
        return openWindow(argc, argv, mode);
    std::fprintf(stderr, "vic-bench: unknown child mode %s\n", qPrintable(mode));
    return 2;
}

void reportStartup(int runs) {
    // The main window as the program shows it: its size for the empty windows, its
    // widget tree for the plain copy.
    // It is described by a child, so that this process stays as small as the children
    // it starts, which inherit its peak of memory.
    const QString path = QDir::temp().filePath(
        QStringLiteral("vic-bench-main-window-%1.bin").arg(QCoreApplication::applicationPid()));
    startChild(ChildDescribe, {path});
    const WindowDescription description = readDescription(path).value_or(WindowDescription{});
    const QStringList size{textOf(description.geometry.size())};
    const std::pair<QString, QStringList> kinds[] = {
        {ChildProgram, {}}, {ChildCopy, {path}}, {ChildEmpty, size}, {ChildLabel, size}};
    // One start of each to fill the file cache; not counted.
    for (const auto& [mode, arguments] : kinds)
        startChild(mode, arguments);
    // Each round starts the four one after the other, in turns beginning with another,
    // so that all see the same state of the machine; the ratios are taken within the
    // round.
    Summary summaries[4];
    std::vector<double> ratios[4]; // the program's to each, the first its own
    for (int i = 0; i < runs; ++i) {
        ChildRun round[4];
        for (int k = 0; k < 4; ++k) {
            const int kind = (i + k) % 4;
            round[kind] = startChild(kinds[kind].first, kinds[kind].second);
        }
        bool complete = true;
        for (int kind = 0; kind < 4; ++kind)
            complete = summaries[kind].add(round[kind]) && complete;
        if (!complete)
            continue;
        for (int kind = 1; kind < 4; ++kind)
            ratios[kind].push_back(summaries[0].spawnToPaint.back() /
                                   summaries[kind].spawnToPaint.back());
    }
    QFile::remove(path);
    printStartup(summaries, ratios, description.geometry.size(), runs);
    printPhases(runs);
}

} // namespace bench
