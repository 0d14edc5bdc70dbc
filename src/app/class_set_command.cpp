#include "app/class_set_command.h"

#include "common/class_set_files.h"
#include "common/exercise_files.h"
#include "platform/application/texts.h"

#include <QFileInfo>

namespace {

ClassSetOutcome fail(const QString& message) {
    return {false, message};
}

// The request's students: counted, or the names of its file.
std::variant<std::vector<std::string>, QString> studentsOf(const CommandLine::ClassSetRequest& r) {
    if (r.names.isEmpty())
        return classroom::numberedStudents(static_cast<std::size_t>(r.count));
    return common::namesFrom(r.names);
}

} // namespace

ClassSetOutcome RunClassSetCommand(const CommandLine& line) {
    const CommandLine::ClassSetRequest& asked = line.classSet();
    auto read = common::readExerciseFile(line.file());
    if (const QString* refusal = std::get_if<QString>(&read))
        return fail(*refusal);
    classroom::Request request;
    request.exercise = std::get<exercise::Exercise>(std::move(read));
    auto students = studentsOf(asked);
    if (const QString* problem = std::get_if<QString>(&students))
        return fail(*problem);
    request.students = std::get<std::vector<std::string>>(std::move(students));
    request.kind =
        asked.kind.value_or(request.exercise.isDecodingTask() ? classroom::Kind::Decoding
                                                              : classroom::Kind::Encryption);
    request.vary = asked.vary;
    if (!asked.lists.isEmpty()) {
        auto lists = common::listsFrom(asked.lists);
        if (const QString* problem = std::get_if<QString>(&lists))
            return fail(*problem);
        request.lists = std::get<classroom::WordLists>(std::move(lists));
    }
    request.seed = asked.seed.value_or(common::freshSeed());
    auto set = classroom::makeClassSet(request);
    if (const std::string* refusal = std::get_if<std::string>(&set))
        return fail(ui::tr("Aus der Datei \u201E%1\u201C entsteht kein Klassensatz: %2")
                        .arg(QFileInfo(line.file()).fileName(), QString::fromStdString(*refusal)));
    const classroom::ClassSet& made = std::get<classroom::ClassSet>(set);
    if (auto problem = common::writeClassSet(asked.folder, made, {.rules = line.rules()}))
        return fail(*problem);
    return {true, ui::trn("Klassensatz für %1 Schüler mit Startwert %2 in \u201E%3\u201C "
                          "geschrieben: %1 Übungsdateien, %4, %5 und %6.",
                          "Klassensatz für %1 Schüler mit Startwert %2 in \u201E%3\u201C "
                          "geschrieben: %1 Übungsdateien, %4, %5 und %6.",
                          made.students.size())
                      .arg(made.students.size())
                      .arg(QString::fromStdString(classroom::seedText(made.seed)), asked.folder,
                           QString::fromLatin1(common::TaskSheetsFile),
                           QString::fromLatin1(common::SolutionSheetsFile),
                           QString::fromLatin1(common::OverviewFile))};
}
