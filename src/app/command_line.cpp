#include "command_line.h"

#include "classroom/students.h"
#include "platform/application/texts.h"

#include <QCommandLineOption>

namespace {

QCommandLineOption hidden(QCommandLineOption option) {
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// The options QGuiApplication and QApplication take for themselves; they are
// accepted here so that they are no error, and Qt reads them as before.
void addQtOptions(QCommandLineParser& parser) {
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "style",
          "stylesheet", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session"})
        parser.addOption(hidden({QString::fromLatin1(name), {}, QStringLiteral("value")}));
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        parser.addOption(hidden(QCommandLineOption(QString::fromLatin1(name))));
}

// The options of --class-set, by their names.
namespace classset {
const QString Folder = QStringLiteral("class-set");
const QString Count = QStringLiteral("count");
const QString Names = QStringLiteral("names");
const QString Kind = QStringLiteral("kind");
const QString Vary = QStringLiteral("vary");
const QString Lists = QStringLiteral("lists");
const QString Seed = QStringLiteral("seed");
} // namespace classset
const QString NoRules = QStringLiteral("no-rules");

void addClassSetOptions(QCommandLineParser& parser) {
    parser.addOption({classset::Folder,
                      ui::tr("Schreibt einen Klassensatz der Übungsdatei in den Ordner <ORDNER>: "
                             "je Schüler eine Übungsdatei, Aufgaben.pdf, Loesungen.pdf und "
                             "Uebersicht.pdf, und endet, ohne ein Fenster zu öffnen."),
                      ui::tr("ORDNER")});
    parser.addOption({classset::Count,
                      ui::tr("Mit --class-set: so viele Schüler, \"Schüler 1\" "
                             "bis \"Schüler N\"."),
                      QStringLiteral("N")});
    parser.addOption({classset::Names,
                      ui::tr("Mit --class-set: die Namen der Schüler, einer je Zeile (UTF-8)."),
                      ui::tr("DATEI")});
    parser.addOption({classset::Kind,
                      ui::tr("Mit --class-set: encrypt (verschlüsseln) oder decrypt "
                             "(entschlüsseln); ohne diese Angabe die Art der Übungsdatei."),
                      ui::tr("ART")});
    parser.addOption({classset::Vary,
                      ui::tr("Mit --class-set: was außer Datum und Zufallszahl für jeden Schüler "
                             "gezogen wird, durch Kommas getrennt: keyword, phrase, text, blanks."),
                      ui::tr("LISTE")});
    parser.addOption({classset::Lists,
                      ui::tr("Mit --class-set: ein Ordner mit eigenen Listen keywords.txt, "
                             "phrases.txt und texts.txt (je ein Eintrag je Zeile)."),
                      ui::tr("ORDNER")});
    parser.addOption({classset::Seed,
                      ui::tr("Mit --class-set: der Startwert, mit dem derselbe Klassensatz wieder "
                             "entsteht; ohne ihn wird einer gezogen."),
                      QStringLiteral("S")});
    parser.addOption({NoRules, ui::tr("Mit --pdf oder --class-set: das Aufgabenblatt ohne das "
                                      "Merkblatt der Regeln.")});
}

} // namespace

QString VersionText() {
    return QStringLiteral("vic-code " VIC_VERSION);
}

CommandLine::CommandLine(const QStringList& arguments) {
    parser_.setApplicationDescription(
        ui::tr("Lehrprogramm zum VIC-Code: jede Stufe der Verschlüsselung in farbigen Zellen."));
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser_.addHelpOption();
    const QCommandLineOption version = parser_.addVersionOption();
    const QCommandLineOption pdf(QStringLiteral("pdf"),
                                 ui::tr("Schreibt das Aufgabenblatt der Übungsdatei als PDF in "
                                        "<AUSGABE> und endet, ohne ein Fenster zu öffnen."),
                                 ui::tr("AUSGABE"));
    const QCommandLineOption solution(
        QStringLiteral("solution"),
        ui::tr("Mit --pdf: das Lösungsblatt statt des Aufgabenblatts."));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        ui::tr("Die Sprache der Fenster, der Blätter und der Meldungen für diesen Start: de "
               "(Deutsch) oder en (Englisch); ohne diese Angabe die Einstellung \"Sprache / "
               "Language\", sonst die Sprache des Systems."),
        QStringLiteral("de|en"));
    parser_.addOption(pdf);
    parser_.addOption(solution);
    parser_.addOption(language);
    addClassSetOptions(parser_);
    addQtOptions(parser_);
    parser_.addPositionalArgument(
        ui::tr("DATEI"), ui::tr("Eine Übungsdatei (*.vic), die geöffnet wird."), ui::tr("[DATEI]"));

    // The language counts also on a faulty command line, for the message that tells it.
    const bool parsed = parser_.parse(arguments);
    takeLanguage(language);
    if (!parsed) {
        fail(parser_.errorText());
        return;
    }
    if (parser_.isSet(help))
        action_ = Action::Help;
    else if (parser_.isSet(version))
        action_ = Action::Version;
    else if (action_ != Action::Error)
        takeFiles(parser_.isSet(pdf) ? std::optional(parser_.value(pdf)) : std::nullopt,
                  parser_.isSet(solution));
}

// A language the program does not have is an error, after --help and --version.
void CommandLine::takeLanguage(const QCommandLineOption& option) {
    if (!parser_.isSet(option))
        return;
    const QString code = parser_.value(option);
    language_ = i18n::languageOfCode(code.toStdString());
    if (!language_)
        fail(ui::tr("--lang erwartet de oder en, angegeben ist %1.")
                 .arg(QLatin1Char('"') + code + QLatin1Char('"')));
}

void CommandLine::takeFiles(const std::optional<QString>& pdf, bool solution) {
    const QStringList files = parser_.positionalArguments();
    if (files.size() > 1)
        return fail(
            ui::tr("Nur eine Übungsdatei kann angegeben werden, nicht %1.").arg(files.size()));
    file_ = files.value(0);
    solution_ = solution;
    rules_ = !parser_.isSet(NoRules);
    if (solution_ && !pdf)
        return fail(ui::tr("--solution gilt nur mit --pdf."));
    if (parser_.isSet(classset::Folder))
        return pdf ? fail(ui::tr("--pdf und --class-set schließen einander aus.")) : takeClassSet();
    for (const QString& option : {classset::Count, classset::Names, classset::Kind, classset::Vary,
                                  classset::Lists, classset::Seed})
        if (parser_.isSet(option))
            return fail(ui::tr("--%1 gilt nur mit --class-set.").arg(option));
    if (!rules_ && !pdf)
        return fail(ui::tr("--no-rules gilt nur mit --pdf oder --class-set."));
    if (pdf) {
        if (file_.isEmpty())
            return fail(ui::tr("--pdf braucht eine Übungsdatei, aus der das Blatt entsteht."));
        pdf_ = *pdf;
        action_ = Action::Pdf;
    }
}

void CommandLine::takeClassSet() {
    if (file_.isEmpty())
        return fail(ui::tr("--class-set braucht eine Übungsdatei, aus der der Klassensatz "
                           "entsteht."));
    ClassSetRequest& request = classSet_;
    request.folder = parser_.value(classset::Folder);
    if (parser_.isSet(classset::Count) == parser_.isSet(classset::Names))
        return fail(ui::tr("--class-set braucht entweder --count oder --names."));
    if (parser_.isSet(classset::Count)) {
        const QString count = parser_.value(classset::Count);
        bool number = false;
        request.count = count.toInt(&number);
        if (!number || request.count < 1 ||
            request.count > static_cast<int>(classroom::MostStudents))
            return fail(ui::tr("--count nimmt eine Zahl von 1 bis %1, nicht \u201E%2\u201C.")
                            .arg(classroom::MostStudents)
                            .arg(count));
    }
    request.names = parser_.value(classset::Names);
    if (parser_.isSet(classset::Kind)) {
        const QString kind = parser_.value(classset::Kind);
        if (kind == QLatin1String("encrypt"))
            request.kind = classroom::Kind::Encryption;
        else if (kind == QLatin1String("decrypt"))
            request.kind = classroom::Kind::Decoding;
        else
            return fail(
                ui::tr("--kind nimmt encrypt oder decrypt, nicht \u201E%1\u201C.").arg(kind));
    }
    const QString vary = parser_.value(classset::Vary);
    const auto variation = classroom::variationOf(vary.toStdString());
    if (!variation)
        return fail(ui::tr("--vary nimmt eine Liste aus keyword, phrase, text und blanks, durch "
                           "Kommas getrennt, nicht \u201E%1\u201C.")
                        .arg(vary));
    request.vary = *variation;
    request.lists = parser_.value(classset::Lists);
    if (parser_.isSet(classset::Seed)) {
        request.seed = classroom::seedOf(parser_.value(classset::Seed).toStdString());
        if (!request.seed)
            return fail(ui::tr("--seed nimmt eine ganze Zahl aus Ziffern, nicht \u201E%1\u201C.")
                            .arg(parser_.value(classset::Seed)));
    }
    action_ = Action::ClassSet;
}

void CommandLine::fail(const QString& message) {
    action_ = Action::Error;
    error_ = message;
}
