/*
 * Reads a teacher's lists and names from text files and writes a finished class set into a folder.
 * listsFrom() and namesFrom() share textOf() for the reading and leave the parsing to the
 * classroom functions. writeClassSet() first writes the exercise files and gathers a worksheet run
 * from each, then prints the PDF files. Problems come back as text ready to show, and the first
 * one ends the work; files written before it stay on disk.
 */
#include "class_set_files.h"

#include "common/exercise_files.h"
#include "platform/application/texts.h"
#include "worksheet/overview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <random>

namespace common {

namespace {

// Larger than any list a teacher writes by hand.
constexpr qint64 LargestList = 1024 * 1024;

// The text of a small UTF-8 file, or why it cannot be read.
std::variant<std::string, QString> textOf(const QString& path) {
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    // Both values go into one arg() call, so a "%2" inside the file name is not taken for a
    // placeholder.
    if (!file.open(QIODevice::ReadOnly))
        return ui::tr("Die Datei \u201E%1\u201C kann nicht gelesen werden: %2.")
            .arg(name, file.errorString());
    // Checked before reading, so an oversized file is never loaded. Exactly 1048576 bytes still
    // pass; one more is refused.
    if (file.size() > LargestList)
        return ui::tr("Die Datei \u201E%1\u201C ist mit %2 Bytes zu groß für eine Liste.")
            .arg(name)
            .arg(file.size());
    const QByteArray bytes = file.readAll();
    // The length is passed along, so a zero byte in the file does not cut the text short.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString fileNamed(const char* name) {
    return QString::fromLatin1(name);
}

} // namespace

std::variant<classroom::WordLists, QString> listsFrom(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        return ui::tr("Den Ordner \u201E%1\u201C mit den eigenen Listen gibt es nicht.")
            .arg(folder);
    // Starts from the built-in lists and replaces only those the folder has: with keywords.txt
    // alone, the phrases and texts stay built in.
    classroom::WordLists lists = classroom::builtInLists();
    bool found = false;
    for (const classroom::List list : classroom::AllLists) {
        const QString name = QString::fromStdString(std::string(classroom::listFileName(list)));
        const QString path = QDir(folder).filePath(name);
        // A missing file is fine, but one that exists and cannot be read ends the call with a
        // message.
        if (!QFileInfo::exists(path))
            continue;
        found = true;
        auto text = textOf(path);
        if (const QString* problem = std::get_if<QString>(&text))
            return *problem;
        // The text is split into entries, then those unusable for this kind of list are dropped.
        // If none remain, the call fails rather than quietly keeping the built-in list.
        lists.of(list) =
            classroom::usableEntries(list, classroom::entriesOf(std::get<std::string>(text)));
        if (lists.of(list).empty())
            return ui::tr("Die Liste \u201E%1\u201C enthält keinen brauchbaren Eintrag.").arg(name);
    }
    if (!found)
        return ui::tr("Der Ordner \u201E%1\u201C enthält keine der Listen keywords.txt, "
                      "phrases.txt und texts.txt.")
            .arg(folder);
    return lists;
}

std::variant<std::vector<std::string>, QString> namesFrom(const QString& path) {
    auto text = textOf(path);
    if (const QString* problem = std::get_if<QString>(&text))
        return *problem;
    // An empty list of names is not treated as an error here; callers have to expect one.
    return classroom::namesOf(std::get<std::string>(text));
}

std::optional<QString> writeClassSet(const QString& folder, const classroom::ClassSet& set,
                                     const worksheet::SheetOptions& options, QStringList* written) {
    QDir dir(folder);
    // Creates missing parent folders as well, and succeeds if the folder already exists.
    if (!dir.mkpath(QStringLiteral(".")))
        return ui::tr("Der Ordner \u201E%1\u201C kann nicht angelegt werden.").arg(folder);
    QStringList files;
    std::vector<worksheet::Run> runs;
    for (const classroom::Student& student : set.students) {
        // The path depends on the student's fileName alone, so these must differ within a set; two
        // equal ones would lead to the same file.
        const QString name = QString::fromStdString(student.fileName) + exerciseSuffix();
        if (auto problem = writeExerciseFile(dir.filePath(name), student.exercise))
            return problem;
        files << name;
        auto run = worksheet::runOf(student.exercise);
        if (const QString* refusal = std::get_if<QString>(&run))
            return *refusal;
        // Kept in the order of the students, which both sheet files below receive.
        runs.push_back(std::get<worksheet::Run>(std::move(run)));
    }
    const QString title = worksheet::overviewTitle(set);
    const struct {
        const char* file;
        worksheet::Sheet sheet;
    } sheets[] = {{TaskSheetsFile, worksheet::Sheet::Task},
                  {SolutionSheetsFile, worksheet::Sheet::Solution}};
    for (const auto& [file, sheet] : sheets) {
        const QString name = fileNamed(file);
        if (auto problem = worksheet::writePdf(dir.filePath(name), runs, sheet,
                                               worksheet::sheetName(sheet), options))
            return ui::tr("Die Datei \u201E%1\u201C kann nicht gespeichert werden: %2")
                .arg(name, *problem);
        files << name;
    }
    // Built from the set itself, not from the runs gathered above.
    if (auto problem = worksheet::writeOverviewPdf(dir.filePath(fileNamed(OverviewFile)), set))
        return ui::tr("Die Datei \u201E%1\u201C kann nicht gespeichert werden: %2")
            .arg(fileNamed(OverviewFile), *problem);
    files << fileNamed(OverviewFile);
    // Filled only after everything has been written; on failure the caller's list is left as it
    // was.
    if (written)
        *written = files;
    return std::nullopt;
}

std::uint64_t freshSeed() {
    std::mt19937_64 engine(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        std::random_device{}());
    // The remainder lies between 0 and 899999, so the seed lies between 100000 and 999999. A draw
    // of 1234567 leaves 334567 and gives 434567.
    return 100000 + engine() % 900000;
}

} // namespace common
