// Class sets through "Klassensatz…" and their files, read back as a teacher reads
// them: every student's file run by the engine against their solution sheets and
// their line of the overview, the same seed the same files, task sheets that give no
// value away; and the sheets' layout: no table head apart from its rows at any text
// length, tables whose size depends on nothing but the given values, and a long
// title that wraps in the heading and in the footer.
#include "gui_support.h"

#include "classroom/students.h"
#include "common/class_set_files.h"
#include "common/exercise_files.h"
#include "main_window/ClassSetDialog.h"
#include "platform/controls/ansi.h"
#include "worksheet/worksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <set>

using namespace testing;

namespace {

// The text of a PDF file as pdftotext extracts it, in the order it was drawn.
QString pdfText(const QString& path, const QStringList& options = {QStringLiteral("-raw")}) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QStringLiteral("pdftotext fehlt");
    QProcess process;
    process.start(tool, QStringList(options) << path << QStringLiteral("-"));
    process.waitForFinished(120000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

exercise::Exercise readBack(const QString& path) {
    auto read = common::readExerciseFile(path);
    if (const QString* refusal = std::get_if<QString>(&read))
        qWarning("%s", qPrintable(*refusal));
    return std::holds_alternative<exercise::Exercise>(read) ? std::get<exercise::Exercise>(read)
                                                            : exercise::Exercise{};
}

worksheet::Run runOf(const exercise::Exercise& exercise) {
    auto run = worksheet::runOf(exercise);
    if (const QString* refusal = std::get_if<QString>(&run))
        qWarning("%s", qPrintable(*refusal));
    return std::get<worksheet::Run>(run);
}

// The pages of a PDF's text that carry the marker in their footer, joined without
// their footers.
QString pagesWith(const QString& text, const QString& marker) {
    QStringList lines;
    for (const QString& page : text.split(QLatin1Char('\f')))
        if (page.contains(marker))
            for (const QString& line : page.split(QLatin1Char('\n')))
                if (!line.contains(marker))
                    lines << line;
    return lines.join(QLatin1Char(' ')).simplified();
}

// What a class set of the dialog is asked for.
struct Asked {
    QString folder;
    int count = 0;
    QStringList names = {};
    bool decoding = false;
    QString seed = QStringLiteral("4711");
    bool rules = true;
};

// A block's height, or -1 for a table head: what a page shows of the sheet's shape.
std::vector<std::vector<int>> shapeOf(const std::vector<worksheet::Page>& pages) {
    std::vector<std::vector<int>> shape;
    for (const worksheet::Page& page : pages) {
        std::vector<int>& heights = shape.emplace_back();
        for (const worksheet::PlacedBlock& placed : page)
            heights.push_back(placed.block->height);
    }
    return shape;
}

// No page ends with a block that keeps with the next (a heading, a table's head, a
// row of the checkerboard or the block), and a page that goes on with a table
// starts with its head.
void checkNoHeadIsAlone(const std::vector<worksheet::Page>& pages, const char* what) {
    std::set<const worksheet::Block*> heads;
    for (const worksheet::Page& page : pages)
        for (const worksheet::PlacedBlock& placed : page)
            if (placed.block->head)
                heads.insert(placed.block->head.get());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        QVERIFY2(!heads.contains(pages[p].back().block.get()), what);
        QVERIFY2(!pages[p].empty(), what);
        if (p + 1 < pages.size())
            QVERIFY2(
                !pages[p].back().block->keepWithNext,
                qPrintable(QStringLiteral("%1: page %2 ends with a head").arg(what).arg(p + 1)));
        const auto& first = pages[p].front().block;
        if (pages[p].size() > 1 && pages[p][1].block->head)
            QVERIFY2(
                first == pages[p][1].block->head,
                qPrintable(
                    QStringLiteral("%1: page %2 lacks the table's head").arg(what).arg(p + 1)));
    }
}

struct Word {
    QRectF box; // in points from the page's top left corner
    QString text;
};

// The words of a PDF's page (from 1) with their boxes, as pdftotext finds them.
std::vector<Word> wordsOf(const QString& pdf, int page) {
    const QString number = QString::number(page);
    const QString boxes = pdfText(
        pdf, {QStringLiteral("-bbox"), QStringLiteral("-f"), number, QStringLiteral("-l"), number});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto m = it.next();
        words.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                         m.captured(5)});
    }
    return words;
}

exercise::Exercise example(const QString& name) {
    return readBack(QStringLiteral(":/examples/") + name);
}

} // namespace

class ClassSetTest : public support::WindowTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QString path(const QString& name) const { return folder->filePath(name); }

    // "Klassensatz…" from the menu, the dialog answered as the teacher fills it in.
    void makeClassSet(const Asked& asked) {
        windows->answerDialogs([asked](QDialog& dialog) {
            auto* set = qobject_cast<TClassSetDialog*>(&dialog);
            if (set == nullptr)
                return false;
            if (asked.names.isEmpty())
                set->SpinBox1->setValue(asked.count);
            else
                set->Memo1->setPlainText(asked.names.join(QLatin1Char('\n')));
            (asked.decoding ? set->RadioButton4 : set->RadioButton3)->setChecked(true);
            set->CheckBox1->setChecked(true);
            set->CheckBox2->setChecked(true);
            set->CheckBox3->setChecked(true);
            set->ComboBox1->setCurrentIndex(1); // the blank positions drawn
            set->Edit2->setText(asked.seed);
            set->CheckBox4->setChecked(asked.rules);
            set->Edit3->setText(asked.folder);
            return true;
        });
        QCOMPARE(Form1->BitBtn19->objectName(), "BitBtn19");
        Form1->BitBtn19->trigger();
    }

    // The students' files in the folder, in the order of the overview.
    std::vector<exercise::Exercise> filesIn(const QString& where) {
        std::vector<exercise::Exercise> files;
        for (const QString& name :
             QDir(where).entryList({QStringLiteral("*.vic")}, QDir::Files, QDir::Name))
            files.push_back(readBack(QDir(where).filePath(name)));
        return files;
    }

private slots:
    void init() {
        WindowTest::init();
        folder = std::make_unique<QTemporaryDir>();
    }

    // ---------------------------------------------------------------- the set

    void aClassSetOfThirtyIsTheEnginesForEveryStudentsFile() {
        openExampleForTheSet();
        const QString where = path("9b");
        makeClassSet({.folder = where, .count = 30});
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, "Klassensatz");
        QVERIFY2(messages[0].text.contains("30 Schüler (Startwert 4711)"),
                 qPrintable(messages[0].text));
        for (const char* pdf : {"Aufgaben.pdf", "Loesungen.pdf", "Uebersicht.pdf"})
            QVERIFY2(QFile::exists(QDir(where).filePath(pdf)), pdf);

        const std::vector<exercise::Exercise> files = filesIn(where);
        QCOMPARE(files.size(), std::size_t{30});
        const QString solutions = pdfText(QDir(where).filePath("Loesungen.pdf"));
        const QString overview = pdfText(QDir(where).filePath("Uebersicht.pdf")).simplified();
        std::set<std::string> keys;
        for (const exercise::Exercise& file : files) {
            const worksheet::Run run = runOf(file);
            QVERIFY(!run.isDecoding());
            const cipher::Encryption& e = *run.encryption;
            exercise::Exercise keyOnly;
            keyOnly.key = file.key;
            keys.insert(exercise::serialize(keyOnly));
            const QString name = QString::fromStdString(file.student);
            QCOMPARE(QString::fromStdString(file.classSetSeed), "4711");
            // The student's solution sheet: the pages whose footer names them.
            const QString sheet = pagesWith(solutions, QStringLiteral("– %1 –").arg(name));
            for (const std::string& value :
                 {e.schedule.firstKey, e.schedule.secondKey, e.message.text()})
                QVERIFY2(sheet.contains(ui::fromAnsi(value)),
                         qPrintable(name + ": " + ui::fromAnsi(value)));
            // The student's line of the overview.
            const QString indicator = QStringLiteral("%1 an Stelle %2 von %3")
                                          .arg(ui::fromAnsi(e.message.groups[e.message.indicator]))
                                          .arg(e.message.indicator + 1)
                                          .arg(e.message.groups.size());
            QVERIFY2(
                overview.contains(
                    QStringLiteral("%1 %2 · ").arg(name, QString::fromStdString(file.key.keyword))),
                qPrintable(name));
            QVERIFY2(
                overview.contains(ui::fromAnsi(e.message.text()) + QLatin1Char(' ') + indicator),
                qPrintable(name + ": " + indicator));
        }
        QCOMPARE(keys.size(), std::size_t{30});
    }

    void theSameSeedMakesTheSameFilesByteForByte() {
        openExampleForTheSet();
        makeClassSet({.folder = path("erste"), .count = 12, .seed = "20260901"});
        makeClassSet({.folder = path("zweite"), .count = 12, .seed = "20260901"});
        makeClassSet({.folder = path("andere"), .count = 12, .seed = "20260902"});
        const QStringList names =
            QDir(path("erste")).entryList({QStringLiteral("*.vic")}, QDir::Files);
        QCOMPARE(names.size(), 12);
        int differing = 0;
        for (const QString& name : names) {
            QCOMPARE(bytesOf(QDir(path("zweite")).filePath(name)),
                     bytesOf(QDir(path("erste")).filePath(name)));
            differing += bytesOf(QDir(path("andere")).filePath(name)) !=
                         bytesOf(QDir(path("erste")).filePath(name));
        }
        QCOMPARE(differing, 12);
    }

    void namesGiveDistinctSafeFileNamesAndStandOnTheSheets() {
        openExampleForTheSet();
        const QStringList names = {QStringLiteral("Jürgen Groß"), QStringLiteral("Ayşe/Nur"),
                                   QStringLiteral("Jürgen Groß"), QStringLiteral("..\\con")};
        makeClassSet({.folder = path("namen"), .names = names});
        QVERIFY(windows->takeMessages().at(0).caption == "Klassensatz");
        QCOMPARE(
            QDir(path("namen")).entryList({QStringLiteral("*.vic")}, QDir::Files, QDir::Name),
            (QStringList{"Ay_e_Nur.vic", "Juergen_Gross-2.vic", "Juergen_Gross.vic", "con_.vic"}));
        const QString tasks = pdfText(QDir(path("namen")).filePath("Aufgaben.pdf"));
        for (const QString& name : names)
            QVERIFY2(tasks.contains(QStringLiteral("Name: ") + name), qPrintable(name));
    }

    // Nothing of a student's solution stands on their task sheets.
    void theTaskSheetsCarryNoValueOfTheSolution() {
        for (const bool decoding : {false, true}) {
            openExampleForTheSet();
            const QString where = path(decoding ? "ent" : "ver");
            makeClassSet({.folder = where, .count = 8, .decoding = decoding});
            const QString tasks =
                pdfText(QDir(where).filePath("Aufgaben.pdf"), {QStringLiteral("-layout")});
            for (const exercise::Exercise& file : filesIn(where)) {
                const QString name = QString::fromStdString(file.student);
                // The student's pages without the Merkblatt, whose examples are its own.
                QStringList pages;
                for (const QString& page : tasks.split(QLatin1Char('\f')))
                    if (page.contains(QStringLiteral("– %1 –").arg(name)) &&
                        !page.contains(QStringLiteral("Merkblatt")))
                        pages << page;
                const QString sheet = pages.join(QLatin1Char(' '));
                const QString flat =
                    QString(sheet).remove(QRegularExpression(QStringLiteral("\\s")));
                QVERIFY2(!pages.isEmpty(), qPrintable(name));
                const worksheet::Run run = runOf(file);
                const cipher::KeySchedule& s =
                    decoding ? run.decryption->schedule : run.encryption->schedule;
                std::vector<std::string> solution = {
                    s.date,        s.difference, s.extension, s.firstOrder, s.sum,
                    s.substituted, s.order,      s.firstKey,  s.secondKey,  s.block.substr(0, 10)};
                if (decoding) {
                    solution.push_back(run.decryption->readable);
                    solution.push_back(run.decryption->codeDigits.substr(0, 10));
                } else {
                    const cipher::Encryption& e = *run.encryption;
                    solution.push_back(e.codeText.substr(0, 10));
                    solution.push_back(e.cleanText);
                    for (std::size_t i = 0; i < e.message.groups.size(); ++i)
                        if (i != e.message.indicator) // the indicator is the random number given
                            solution.push_back(e.message.groups[i]);
                }
                for (const std::string& value : solution) {
                    QString shown = ui::fromAnsi(value);
                    shown.remove(QLatin1Char(' '));
                    QVERIFY2(!flat.contains(shown), qPrintable(name + ": " + shown));
                }
            }
        }
    }

    void aSetThatCannotBeMadeIsNamedAndWritesNothing() {
        typeInto(Form1->Edit5, "55"); // every second key empty
        makeClassSet({.folder = path("nichts"), .count = 3});
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, "Achtung");
        QVERIFY2(messages[0].text.startsWith(
                     QStringLiteral("Der Klassensatz lässt sich nicht erstellen: Für „Schüler 1“")),
                 qPrintable(messages[0].text));
        QVERIFY(!QFileInfo::exists(path("nichts")));
    }

    // ---------------------------------------------------------------- the sheets' layout

    // The sheets of texts from a few characters to more than a page of table rows, both
    // tasks, both sheets: no head ever ends a page.
    void noTableHeadIsSeparatedFromItsRows() {
        const exercise::Exercise base = example("kurze-nachricht.vic");
        const QString words = QStringLiteral("Treffpunkt morgen frueh am alten Bahnhof gleich "
                                             "hinter der Bruecke ");
        for (int length = 5; length <= 620; length += 9) {
            exercise::Exercise e = base;
            e.plainText = words.repeated(20).left(length).toStdString();
            const worksheet::Run encryption = runOf(e);
            exercise::Exercise d = base;
            d.plainText.clear();
            d.receivedMessage = encryption.encryption->message.text();
            const worksheet::Run decryption = runOf(d);
            for (const worksheet::Run* run : {&encryption, &decryption})
                for (const auto sheet : {worksheet::Sheet::Task, worksheet::Sheet::Solution}) {
                    const QString what = QStringLiteral("%1 characters, %2 of %3")
                                             .arg(length)
                                             .arg(worksheet::sheetName(sheet),
                                                  run->isDecoding() ? "decoding" : "encryption");
                    checkNoHeadIsAlone(worksheet::pagesOf(*run, sheet), qPrintable(what));
                }
        }
    }

    // Two key materials that differ in everything the student works out give task
    // sheets of the very same shape: the tables' widths and rows, the lines and the
    // message's groups depend on the given values alone.
    void theEmptyTablesGiveNothingAway() {
        exercise::Exercise first = example("kurze-nachricht.vic");
        exercise::Exercise second = first;
        second.key.randomNumber = "90817";
        second.key.keyword = "SCHREIBTISCH";
        const worksheet::Run a = runOf(first);
        const worksheet::Run b = runOf(second);
        QVERIFY(a.encryption->schedule.firstKey.size() != b.encryption->schedule.firstKey.size() ||
                a.encryption->schedule.secondKey.size() != b.encryption->schedule.secondKey.size());
        QVERIFY(a.encryption->message.groups.size() != b.encryption->message.groups.size());
        QCOMPARE(shapeOf(worksheet::pagesOf(a, worksheet::Sheet::Task)),
                 shapeOf(worksheet::pagesOf(b, worksheet::Sheet::Task)));
    }

    // A label longer than its column wraps in it and never runs into the value beside it.
    void noCaptionIsClipped() {
        exercise::Exercise e = example("nachricht-entschluesseln.vic");
        const QString pdf = path("ent.pdf");
        QVERIFY(!worksheet::writePdf(pdf, e, worksheet::Sheet::Solution));
        const qreal valueColumn = (worksheet::PageMargin + 1750) / 10.0; // points
        bool seen = false;
        for (int page = 1; page <= 4; ++page)
            for (const Word& w : wordsOf(pdf, page))
                if (w.text == QStringLiteral("Dreiecken") || w.text == QStringLiteral("gelesen")) {
                    if (w.box.left() < valueColumn)
                        QVERIFY2(w.box.right() < valueColumn, qPrintable(w.text));
                    seen = true;
                }
        QVERIFY(seen);
    }

    // A title of 119 characters wraps in the heading and in the footer, beside the page
    // number and never over it.
    void aLongTitleWrapsAndNeverRunsIntoTheFooter() {
        exercise::Exercise e = example("kurze-nachricht.vic");
        e.title = "Eine ziemlich lange Überschrift für eine Übung, die die Lehrerin genau "
                  "beschreiben wollte, mit allen Einzelheiten dabei";
        QCOMPARE(QString::fromStdString(e.title).size(), 119);
        const QString pdf = path("lang.pdf");
        QVERIFY(!worksheet::writePdf(pdf, e, worksheet::Sheet::Task));
        const std::vector<Word> words = wordsOf(pdf, 1);
        QVERIFY(!words.empty());
        const qreal pageWidth = 595.0; // A4 in points
        std::set<int> headingLines;
        std::set<int> footerLines;
        QRectF pageNumber;
        for (const Word& w : words) {
            QVERIFY2(w.box.right() <= pageWidth - 40, qPrintable(w.text)); // within the margin
            if (w.text == QStringLiteral("Seite"))
                pageNumber = w.box;
        }
        QVERIFY(!pageNumber.isNull());
        const auto inFooter = [&](const Word& w) { return w.box.top() > pageNumber.top() - 12; };
        for (const Word& w : words) {
            // The title's first and last words in the heading, the title's first word and
            // the sheet's name in the footer: each pair on two lines.
            if (w.text == QStringLiteral("ziemlich"))
                (inFooter(w) ? footerLines : headingLines).insert(qRound(w.box.top()));
            if (w.text == QStringLiteral("Einzelheiten") && !inFooter(w))
                headingLines.insert(qRound(w.box.top()));
            if (w.text == QStringLiteral("Aufgabenblatt") && inFooter(w))
                footerLines.insert(qRound(w.box.top()));
            // Nothing of the footer stands in the page number's place.
            static const QRegularExpression pageNumberWords(QStringLiteral("^(Seite|von|\\d+)$"));
            if (inFooter(w) && !pageNumberWords.match(w.text).hasMatch())
                QVERIFY2(w.box.right() < pageNumber.left(), qPrintable(w.text));
        }
        QCOMPARE(headingLines.size(), std::size_t{2});
        QCOMPARE(footerLines.size(), std::size_t{2});
    }

private:
    void openExampleForTheSet() {
        const int index =
            Form1->ComboBox4->findData(QStringLiteral(":/examples/kurze-nachricht.vic"));
        Form1->ComboBox4->activated(index);
    }
};

QTEST_MAIN(ClassSetTest)
#include "test_class_set.moc"
