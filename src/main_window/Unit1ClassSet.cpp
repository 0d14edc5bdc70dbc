// "Klassensatz…": from the exercise the controls hold, one exercise for every student
// of a class, written into a folder with the task sheets, the solution sheets and the
// overview. The set is the engine's (classroom::makeClassSet); the window asks for
// it in TClassSetDialog and says what came of it.
#include "main_window/Unit1.h"

#include "common/class_set_files.h"
#include "common/warning.h"
#include "main_window/ClassSetDialog.h"
#include "platform/application/application.h"
#include "platform/application/texts.h"

#include <QDir>

using namespace ui;

namespace {

// Returns nothing, so each check in the handler below can report its problem and leave in one
// statement, "return refuse(...)".
void refuse(const QString& problem) {
    common::warn(ui::tr("Der Klassensatz lässt sich nicht erstellen: %1").arg(problem));
}

} // namespace

// Every check returns before the next step, and writeClassSet comes last, so a refusal before it
// leaves the chosen folder as it was.
void TForm1::BitBtn19Click() {
    auto current = CurrentExercise();
    if (const QString* problem = std::get_if<QString>(&current))
        return refuse(*problem);
    classroom::Request request;
    request.exercise = std::get<exercise::Exercise>(std::move(current));
    // The exercise's own type only presets the kind; the dialog's answer is what goes into the
    // request. The proposed folder lies beside the exercise file used last, or in the home
    // directory when there is none.
    TClassSetDialog dialog(this,
                           request.exercise.isDecodingTask() ? classroom::Kind::Decoding
                                                             : classroom::Kind::Encryption,
                           QString::number(common::freshSeed()),
                           QDir(exerciseFolder()).filePath(ui::tr("Klassensatz")));
    if (!ExecDialog(dialog))
        return;
    // The seed comes back as text. By now the dialog has closed, so a refusal here ends the whole
    // action and the user has to start again.
    const auto seed = classroom::seedOf(dialog.seed().toStdString());
    if (!seed)
        return refuse(ui::tr("Der Startwert \u201E%1\u201C ist keine ganze Zahl aus Ziffern.")
                          .arg(dialog.seed()));
    if (dialog.folder().isEmpty())
        return refuse(ui::tr("Es ist kein Zielordner angegeben."));
    request.students = dialog.students();
    request.kind = dialog.kind();
    request.vary = dialog.variation();
    request.seed = *seed;
    // Word lists are optional: with no folder named, request.lists keeps its default.
    if (!dialog.listsFolder().isEmpty()) {
        auto lists = common::listsFrom(dialog.listsFolder());
        if (const QString* problem = std::get_if<QString>(&lists))
            return refuse(*problem);
        request.lists = std::get<classroom::WordLists>(std::move(lists));
    }
    // The engine gives its refusal as a std::string, unlike the QString problems above, hence the
    // conversion.
    auto set = classroom::makeClassSet(request);
    if (const std::string* refusal = std::get_if<std::string>(&set))
        return refuse(QString::fromStdString(*refusal));
    // A reference into set, which must stay alive and unchanged until the message is built.
    const classroom::ClassSet& made = std::get<classroom::ClassSet>(set);
    if (auto problem = common::writeClassSet(dialog.folder(), made, {.rules = dialog.rules()}))
        return refuse(*problem);
    // The first arg fills %1; the second call replaces %2 to %6 in a single pass, so a folder
    // named "Klasse %4" is shown literally. Chained single calls would put a file name into it.
    MessageBox(
        ui::tr("Der Klassensatz für %1 Schüler (Startwert %2) steht im Ordner \u201E%3\u201C: "
               "je Schüler eine Übungsdatei, dazu %4, %5 und %6.")
            .arg(made.students.size())
            .arg(QString::fromStdString(classroom::seedText(made.seed)),
                 QDir::toNativeSeparators(dialog.folder()),
                 QString::fromLatin1(common::TaskSheetsFile),
                 QString::fromLatin1(common::SolutionSheetsFile),
                 QString::fromLatin1(common::OverviewFile)),
        ui::tr("Klassensatz"));
}
