#include "app/class_set_command.h"
#include "app/command_line.h"
#include "app/windows.h"
#include "common/exercise_files.h"
#include "platform/application/texts.h"
#include "platform/look/fonts.h"
#include "worksheet/worksheet.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// ---- Start-up without a graphical display
//
// Without a display Qt's platform plugin ends the process with an abort and a
// page of plugin details. The program says instead in one line what is missing
// and ends with status 1.

// The language --lang names, for what is told before the application exists.
std::optional<i18n::Language>& chosenLanguage() {
    static std::optional<i18n::Language> chosen;
    return chosen;
}

// The cause is told in the interface's language, which is chosen here: the program
// ends before it would be otherwise.
[[noreturn]] void endWithoutDisplay(const std::function<QString()>& cause) {
    SetInterfaceLanguage(chosenLanguage());
    const QString whatToDo = ui::tr("Starten Sie das Programm auf einem Desktop, oder zeichnen Sie "
                                    "seine Fenster mit \"bash scripts/screenshots\" als Bilder.");
    std::fprintf(stderr, "vic-code: %s %s\n", cause().toUtf8().constData(),
                 whatToDo.toUtf8().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

QString displayNamed() {
    const QByteArray x11 = qgetenv("DISPLAY");
    return QString::fromLocal8Bit(x11.isEmpty() ? qgetenv("WAYLAND_DISPLAY") : x11);
}

// The obvious case, told before Qt tries: the platform is one of the desktop
// platforms (as by default) and no display is named at all.
void checkDisplayIsNamed(int argc, char* argv[]) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return; // a platform of the caller's choice
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool desktopPlatform =
        platform.isEmpty() || platform == "xcb" || platform.startsWith("wayland");
    if (desktopPlatform && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        endWithoutDisplay([] {
            return ui::tr("Keine grafische Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist "
                          "gesetzt.");
        });
#else
    static_cast<void>(argc);
    static_cast<void>(argv);
#endif
}

// While the QApplication is being created, Qt's messages are held back: if the
// platform plugin fails, its fatal message becomes the one line above and the rest
// is dropped; otherwise they are passed on unchanged once the application stands.
class PlatformStartWatch {
public:
    PlatformStartWatch() { previous_ = qInstallMessageHandler(&PlatformStartWatch::hold); }
    ~PlatformStartWatch() {
        qInstallMessageHandler(previous_);
        passHeld();
    }
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

private:
    struct Held {
        QtMsgType type;
        std::string category;
        QString text;
    };

    static void passHeld() {
        for (const Held& message : held_) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
            previous_(message.type, context, message.text);
        }
        held_.clear();
    }

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type != QtFatalMsg) {
            held_.push_back({type, context.category ? context.category : "default", text});
            return;
        }
        if (text.contains(QLatin1String("no Qt platform plugin could be initialized")))
            endWithoutDisplay(&PlatformStartWatch::platformFailure);
        // Any other fatal error: what was held back first, then Qt's own ending.
        passHeld();
        previous_(type, context, text);
    }

    // Either the platform plugin is missing (a platform named that does not exist)
    // or it found no display to connect to.
    static QString platformFailure() {
        for (const Held& message : held_) {
            if (message.text.contains(QLatin1String("Could not find the Qt platform plugin")))
                return ui::tr("Das Qt-Plattformmodul \"%1\" fehlt.")
                    .arg(message.text.section(QLatin1Char('"'), 1, 1));
        }
        return ui::tr("Die grafische Anzeige \"%1\" ist nicht erreichbar.").arg(displayNamed());
    }

    static inline QtMessageHandler previous_ = nullptr; // Qt's default one unless set
    static inline std::vector<Held> held_;
};

// ---- What the command line does without a window

void printLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}

int fail(const QString& message) {
    printLine(stderr, QStringLiteral("vic-code: ") + message);
    return 1;
}

// The worksheet of the exercise file as a PDF file.
int writeSheet(const CommandLine& line) {
    auto read = common::readExerciseFile(line.file());
    if (const QString* refusal = std::get_if<QString>(&read))
        return fail(*refusal);
    const auto sheet = line.solution() ? worksheet::Sheet::Solution : worksheet::Sheet::Task;
    if (auto problem = worksheet::writePdf(line.pdf(), std::get<exercise::Exercise>(read), sheet,
                                           {.rules = line.rules()}))
        return fail((sheet == worksheet::Sheet::Task
                         ? ui::tr("Aus der Datei \u201E%1\u201C entsteht kein Aufgabenblatt in "
                                  "\u201E%2\u201C: %3")
                         : ui::tr("Aus der Datei \u201E%1\u201C entsteht kein Lösungsblatt in "
                                  "\u201E%2\u201C: %3"))
                        .arg(QFileInfo(line.file()).fileName(), line.pdf(), *problem));
    return 0;
}

// The class set of the exercise file in a folder.
int writeClassSet(const CommandLine& line) {
    const ClassSetOutcome outcome = RunClassSetCommand(line);
    if (!outcome.written)
        return fail(outcome.text);
    printLine(stdout, outcome.text);
    return 0;
}

// --help, --version, --pdf, --class-set and a wrong command line need no display:
// the PDF files are painted on the offscreen platform, the rest needs no platform.
int runWithoutWindow(const CommandLine& line, int argc, char* argv[]) {
    if (line.action() == CommandLine::Action::Pdf ||
        line.action() == CommandLine::Action::ClassSet) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        UseInterfaceLanguage(line.language());
        return line.action() == CommandLine::Action::Pdf ? writeSheet(line) : writeClassSet(line);
    }
    const QCoreApplication application(argc, argv);
    UseInterfaceLanguage(line.language());
    // Parsed again, now that Qt's own messages speak the interface's language.
    const CommandLine translated(QCoreApplication::arguments());
    switch (translated.action()) {
    case CommandLine::Action::Help:
        printLine(stdout, translated.helpText().trimmed());
        return 0;
    case CommandLine::Action::Version:
        printLine(stdout, VersionText());
        return 0;
    default:
        return fail(
            ui::tr("%1 \"vic-code --help\" nennt die Aufrufarten.").arg(translated.error()));
    }
}

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine line(argumentsOf(argc, argv));
    if (line.action() != CommandLine::Action::Window)
        return runWithoutWindow(line, argc, argv);
    chosenLanguage() = line.language();
    checkDisplayIsNamed(argc, argv);
    UseExactScreenScaling();
    std::unique_ptr<QApplication> qtApplication;
    {
        const PlatformStartWatch watch;
        qtApplication = std::make_unique<QApplication>(argc, argv);
    }
    return RunProgram(line.file(), line.language());
}
