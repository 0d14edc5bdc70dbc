// The program's command line: vic-code [FILE], vic-code --pdf OUT.pdf [--solution]
// [--no-rules] FILE, vic-code --class-set FOLDER (--count N | --names FILE) [--kind
// encrypt|decrypt] [--vary LIST] [--lists FOLDER] [--seed S] [--no-rules] FILE,
// --help and --version, each with --lang de|en. Qt's own options (-platform, -style,
// ...) are taken as well and left to Qt.
#pragma once

#include "classroom/class_set.h"
#include "runtime/translate.h"

#include <QCommandLineParser>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class CommandLine {
public:
    enum class Action {
        Window,   // open the windows, with FILE when given
        Pdf,      // write the sheet of FILE and end
        ClassSet, // write a class set of FILE into a folder and end
        Help,
        Version,
        Error,
    };

    // Parses the arguments, the program's name first. Needs no application object.
    explicit CommandLine(const QStringList& arguments);

    [[nodiscard]] Action action() const { return action_; }
    [[nodiscard]] QString file() const { return file_; }
    [[nodiscard]] QString pdf() const { return pdf_; }
    [[nodiscard]] bool solution() const { return solution_; }
    [[nodiscard]] bool rules() const { return rules_; }
    // The language --lang names for this start, or nothing for the setting's.
    [[nodiscard]] std::optional<i18n::Language> language() const { return language_; }

    // What --class-set asks for.
    struct ClassSetRequest {
        QString folder;
        int count = 0;                       // or
        QString names;                       // a file of names
        std::optional<classroom::Kind> kind; // the exercise's own when not given
        classroom::Variation vary;
        QString lists; // a folder of lists, or empty for the built-in ones
        std::optional<std::uint64_t> seed;
    };
    [[nodiscard]] const ClassSetRequest& classSet() const { return classSet_; }
    // What went wrong, for Action::Error, in one line.
    [[nodiscard]] QString error() const { return error_; }
    // The help text; needs the application object.
    [[nodiscard]] QString helpText() const { return parser_.helpText(); }

private:
    void takeLanguage(const QCommandLineOption& option);
    void takeFiles(const std::optional<QString>& pdf, bool solution);
    void takeClassSet();
    void fail(const QString& message);

    QCommandLineParser parser_;
    Action action_ = Action::Window;
    QString file_;
    QString pdf_;
    bool solution_ = false;
    bool rules_ = true;
    std::optional<i18n::Language> language_;
    ClassSetRequest classSet_;
    QString error_;
};

// "vic-code 1.0.0"
[[nodiscard]] QString VersionText();
