// The classroom strip: exercise files saved and opened through the real buttons and
// file dialogs, refused files, a file opened at start, the built-in examples, and the
// worksheets as PDF (their text read back with pdftotext) and through the print dialog.
#include "gui_support.h"

#include "cipher/derivation.h"
#include "runtime/codepage.h"

#include "app/windows.h"
#include "exercise/hostile_files.h"
#include "main_window/SheetDialog.h"
#include "main_window/TitleDialog.h"
#include "platform/controls/ansi.h"
#include "worksheet/worksheet.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/stat.h>

using namespace testing;

namespace {

// Everything the controls hold that a file carries, and what opening shows.
QStringList controlState() {
    return {Form1->ComboBox1->currentText(),
            Form1->Edit2->text(),
            Form1->Edit3->text(),
            QString::number(Form1->UpDown1->position()),
            QString::number(Form1->UpDown2->position()),
            Form1->CheckBox1->isChecked() ? "automatisch" : "von Hand",
            QString::number(Form1->RadioGroup1->itemIndex()),
            Form1->ComboBox3->currentText(),
            Form1->Edit7->text(),
            Form1->Edit8->text(),
            Form1->Edit9->text(),
            Form1->Label7->text(),
            Form1->ComboBox2->currentText(),
            Form1->Edit5->text(),
            Form1->Memo1->toPlainText(),
            Form3->Memo1->toPlainText(),
            Form3->isVisible() ? "Decodierfenster offen" : "Decodierfenster zu",
            Form1->windowTitle()};
}

// What the stages of every window leave: boards, captions and results.
QStringList stageResults() {
    QStringList state;
    for (const ui::CellBoard* board :
         {Form1->CheckerboardCells, Form1->DateDigitCells, Form1->RandomDigitCells,
          Form1->DifferenceDigitCells, Form1->KeyWorkCells, Form1->KeyBlockCells,
          Form2->TranspositionGrid, Form2->TranspositionKeyRow})
        state << cellTexts(board).join(QLatin1Char('|'));
    for (const QLabel* label :
         {Form1->Label3, Form1->Label4, Form1->Label5, Form1->Label6, Form1->Label8, Form2->Label1,
          Form2->Label7, Form3->Label1, Form3->Label2, Form3->Label5, Form3->Label6, Form3->Label9})
        state << label->text();
    for (const QLineEdit* edit : {Form1->Edit1, Form1->Edit4, Form1->Edit6, Form2->Edit1})
        state << edit->text();
    for (const QPlainTextEdit* memo : {Form1->Memo2, Form1->Memo3, Form1->Memo4, Form2->Memo3,
                                       Form3->Memo2, Form3->Memo5, Form3->Memo6})
        state << memo->toPlainText();
    return state;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray ValidFile = R"({
  "format": "vic-code-exercise",
  "version": 1,
  "title": "Treffpunkt",
  "task": "Verschlüssle den Text.",
  "key": {
    "keyword": "WINTERGARTEN",
    "blanks": { "first": 2, "second": 6, "automatic": false },
    "restOrder": "reversed",
    "keyPhrase": "Am Abend bringt der alte Bote einen dicken Brief",
    "date": { "day": 14, "month": 8, "year": 1957 },
    "randomNumber": "31121",
    "agentNumber": 17
  },
  "plainText": "Treffpunkt ist morgen."
})";

QByteArray validWith(const QByteArray& from, const QByteArray& to) {
    QByteArray bytes = ValidFile;
    return bytes.replace(from, to);
}

// The text of a PDF file as pdftotext extracts it.
QString pdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QStringLiteral("pdftotext fehlt");
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class ClassroomTest : public support::WindowTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QString path(const QString& name) const { return folder->filePath(name); }

    // The file dialogs answered with the path, the sheet dialog with the sheet.
    void answerWith(const QString& file, worksheet::Sheet sheet = worksheet::Sheet::Task) {
        windows->answerDialogs([file, sheet](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                files->selectFile(file);
            if (auto* choice = qobject_cast<TSheetDialog*>(&dialog))
                choice->setSheet(sheet);
            if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
                print->printer()->setOutputFormat(QPrinter::PdfFormat);
                print->printer()->setOutputFileName(file);
            }
            return true;
        });
    }

    void saveAs(const QString& file) {
        answerWith(file);
        Form1->BitBtn12->click();
    }

    void open(const QString& file) {
        answerWith(file);
        Form1->BitBtn13->click();
    }

    void openExample(const QString& name) {
        const int index = Form1->ComboBox4->findData(QStringLiteral(":/examples/") + name);
        QVERIFY2(index >= 0, qPrintable(name));
        Form1->ComboBox4->activated(index);
        QCOMPARE(Form1->ComboBox4->currentIndex(), -1);
    }

    // The sheet of the exercise the controls hold, as "Als PDF speichern…" writes it.
    QString sheetText(worksheet::Sheet sheet) {
        const QString pdf = path(worksheet::sheetName(sheet) + ".pdf");
        answerWith(pdf, sheet);
        Form1->BitBtn15->click();
        [&] { QVERIFY2(QFile::exists(pdf), qPrintable(pdf)); }();
        return pdfText(pdf);
    }

private slots:
    void init() {
        WindowTest::init();
        folder = std::make_unique<QTemporaryDir>();
    }

    // ---------------------------------------------------------------- save and open

    void savingAndOpeningKeepsEveryControl_data() {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("agent");
        QTest::newRow("own blank positions, agent number on the spinner") << false << 22;
        QTest::newRow("automatic blanks, agent number typed beside the spinner") << true << 8;
    }

    void savingAndOpeningKeepsEveryControl() {
        QFETCH(bool, automatic);
        QFETCH(int, agent);
        typeInto(Form1->ComboBox1, "KLAVIERSTUNDE");
        setPosition(Form1->UpDown1, 3);
        setPosition(Form1->UpDown2, 0);
        Form1->RadioGroup1->setItemIndex(0);
        typeInto(Form1->ComboBox3, QStringLiteral("Über allen Gipfeln ist Ruh, in allen Wipfeln"));
        setPosition(Form1->UpDown3, 3);
        setPosition(Form1->UpDown4, 10);
        setPosition(Form1->UpDown5, 1990);
        typeInto(Form1->ComboBox2, "68217");
        if (agent >= 10 && agent <= 25)
            setPosition(Form1->UpDown6, agent);
        else
            typeInto(Form1->Edit5, QString::number(agent));
        Form1->Memo1->setPlainText(QStringLiteral("Grüße aus Köln.\nZweite Zeile"));
        Form1->CheckBox1->setChecked(automatic);
        Form3->Memo1->setPlainText("12345 67890 11111");
        const QString file = path("runde.vic");
        saveAs(file);
        QVERIFY(windows->noMessages());
        QCOMPARE(Form1->windowTitle(), QStringLiteral("DER VIC-Code - Encoding - runde.vic"));
        QStringList saved = controlState();
        saved[16] = "Decodierfenster offen"; // opening a decoding task shows the window

        // A fresh program opens the file with every control as it was.
        windows.reset();
        windows = std::make_unique<support::WindowHarness>();
        open(file);
        QVERIFY(windows->noMessages());
        QCOMPARE(controlState(), saved);
        QCOMPARE(Form4->isVisible(), automatic);
    }

    void openingStartsFromTheReset() {
        support::runMainStages();
        Form1->CheckBox1->setChecked(true);
        const QString file = path("neu.vic");
        writeFile(file, ValidFile);
        open(file);
        QVERIFY(Form1->BitBtn2->isEnabled());
        QVERIFY(!Form1->Button1->isEnabled());
        QVERIFY(Form1->ComboBox3->isEnabled());
        QVERIFY(!Form1->CheckBox1->isChecked()); // the file's own blank positions
        QVERIFY(Form1->UpDown1->isEnabled());
        QCOMPARE(Form1->Edit2->text(), "2");
        QCOMPARE(Form1->Label7->text(), "481957");
        QCOMPARE(Form1->RadioGroup1->itemIndex(), 0);
        QVERIFY(!Form3->isVisible()); // no received message
    }

    // After a whole run and its counter-check, opening another exercise leaves nothing
    // of it in any window; ticking the automatic blanks then finds no block to take
    // them from, rather than an old one.
    void openingStartsACleanExerciseInEveryWindow() {
        const QStringList fresh = stageResults();
        openExample("kurze-nachricht.vic");
        support::runEncryption();
        support::runCounterCheck();
        QVERIFY(windows->noMessages());
        QVERIFY(stageResults() != fresh);
        openExample("lehrbuch-schluesselableitung.vic");
        QCOMPARE(stageResults(), fresh);
        QVERIFY(!Form3->BitBtn3->isEnabled());
        Form1->CheckBox1->setChecked(true);
        QCOMPARE(Form1->Edit2->text() + Form1->Edit3->text(), "26"); // the file's own
    }

    void unknownFieldsAndTheTaskAreKeptWhenSavedAgain() {
        const QString file = path("alt.vic");
        writeFile(file, validWith(R"("title")", R"("lehrer": {"klasse": "9b"}, "title")")
                            .replace(R"("randomNumber")", R"("notiz": [1, 2], "randomNumber")"));
        open(file);
        typeInto(Form1->ComboBox2, "99999");
        const QString again = path("neu.vic");
        saveAs(again);
        const QByteArray written = readAll(again);
        for (const char* kept :
             {R"("klasse": "9b")", R"("notiz")", R"("task": "Verschlüssle den Text.")",
              R"("title": "Treffpunkt")", R"("randomNumber": "99999")"})
            QVERIFY2(written.contains(kept), kept);
    }

    void aSaveNamesWhatNoFileCanTake() {
        typeInto(Form1->Edit9, "19x7");
        saveAs(path("x.vic"));
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, "Achtung");
        QVERIFY2(messages[0].text.contains(QStringLiteral("Das Jahr \u201E19x7\u201C")),
                 qPrintable(messages[0].text));
        QVERIFY(!QFile::exists(path("x.vic")));
    }

    void refusedFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("named");
        QTest::newRow("not JSON") << QByteArray("{ \"format\": ") << "kein gültiges JSON";
        QTest::newRow("another format") << validWith("vic-code-exercise", "notes") << "\"format\"";
        // A known field by the name the window gives it, an object by its path.
        QTest::newRow("a field missing")
            << validWith(R"("day": 14, )", "") << "Das Feld \"Tag des Datums\" fehlt";
        QTest::newRow("a day no spinner takes")
            << validWith(R"("day": 14)", R"("day": 32)") << "Das Feld \"Tag des Datums\" hat";
        QTest::newRow("a number in quotes")
            << validWith(R"("agentNumber": 17)", R"("agentNumber": "17")")
            << "Das Feld \"Agenten-Kennzahl\"";
        QTest::newRow("a keyword with a digit")
            << validWith("WINTERGARTEN", "WINTER7") << "Das Feld \"Keyword\"";
        QTest::newRow("the key material no object")
            << validWith(R"("key": {)", R"("key": 3, "x": {)") << "Das Feld \"key\"";
        QTest::newRow("a newer version without a field")
            << validWith(R"("version": 1)", R"("version": 7)")
                   .replace(R"("restOrder": "reversed",)", "")
            << "Version 7";
        QTest::newRow("no file at all") << QByteArray() << "kann nicht geöffnet werden";
        QTest::newRow("a key phrase beyond the code page")
            << validWith("Am Abend bringt", "Am Abend 日本語 bringt")
            << QStringLiteral("\"key.keyPhrase\" enthält das Zeichen \"日\" (U+65E5)");
        for (const hostile::File& file : hostile::files())
            QTest::newRow(file.name)
                << QByteArray::fromStdString(file.content) << QString::fromUtf8(file.named);
    }

    void refusedFilesChangeNothing() {
        QFETCH(QByteArray, content);
        QFETCH(QString, named);
        const QString file = path("kaputt.vic");
        if (!content.isEmpty())
            writeFile(file, content);
        const QStringList before = controlState();
        open(file);
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, "Achtung");
        QVERIFY2(messages[0].text.contains(QStringLiteral("\u201Ekaputt.vic\u201C")),
                 qPrintable(messages[0].text));
        QVERIFY2(messages[0].text.contains(named), qPrintable(messages[0].text));
        QCOMPARE(controlState(), before);
    }

    // A pipe without a writer and an endless device are refused at once; nothing waits.
    void whatIsNoRegularFileIsRefusedWithoutWaiting() {
        const QString pipe = path("pipe.vic");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QStringList before = controlState();
        for (const auto& [file, reason] :
             {std::pair{pipe, QStringLiteral("eine Pipe (FIFO)")},
              std::pair{QStringLiteral("/dev/zero"), QStringLiteral("ein Gerät")}}) {
            QVERIFY(!Form1->OpenFile(file));
            const auto messages = windows->takeMessages();
            QCOMPARE(messages.size(), std::size_t{1});
            QVERIFY2(messages[0].text.contains(reason), qPrintable(messages[0].text));
        }
        QCOMPARE(controlState(), before);
    }

    // A file in the program's own layout comes back byte for byte after a whole run:
    // the unknown fields as written, the text and the key phrase as typed, not as the
    // stages cleaned them. The task sheet gives the typed text too, not the first step.
    void openRunAndSaveGivesBackTheFileByteForByte() {
        const QByteArray original = R"({
  "format": "vic-code-exercise",
  "version": 1,
  "title": "Treffpunkt",
  "lehrer": {"name": "Frau Berg", "gross": 123456789012345678901234567890},
  "key": {
    "keyword": "WINTERGARTEN",
    "blanks": {
      "first": 2,
      "second": 6,
      "automatic": false
    },
    "restOrder": "reversed",
    "keyPhrase": "Über allen Gipfeln ist Ruh, in allen Wipfeln",
    "date": {
      "day": 14,
      "month": 8,
      "year": 1957
    },
    "randomNumber": "31121",
    "agentNumber": 17,
    "notiz": [1.50, 1E2, -0]
  },
  "plainText": "Grüße aus Köln 日本語.\nZweite Zeile"
}
)";
        const QString file = path("alt.vic");
        writeFile(file, original);
        open(file);
        QVERIFY(windows->noMessages());
        support::runEncryption();
        QCOMPARE(Form1->Memo1->toPlainText(), ui::fromAnsi(Form1->CleanText));
        Form1->BitBtn4->click(); // the cleaned text in groups of five
        const QString again = path("neu.vic");
        saveAs(again);
        QVERIFY(windows->noMessages());
        QCOMPARE(readAll(again), original);
        const QString task = sheetText(worksheet::Sheet::Task);
        QVERIFY2(task.contains(QStringLiteral("Grüße aus Köln")), qPrintable(task));
        QVERIFY2(!task.contains(ui::fromAnsi(Form1->CleanText.substr(0, 12))), qPrintable(task));
    }

    void aFileGivenAtStartOpensOnceTheEventLoopRuns() {
        const QString file = path("start.vic");
        writeFile(file, ValidFile);
        OpenAtStart(file);
        QVERIFY(Form1->ComboBox1->currentText() != "WINTERGARTEN"); // not yet
        QStringList seen;
        QTimer::singleShot(0, Form1, [&] {
            seen = controlState();
            Form1->close();
        });
        QCOMPARE(windows->application().Run(), 0);
        QCOMPARE(seen.value(0), "WINTERGARTEN");
        QCOMPARE(seen.value(17), QStringLiteral("DER VIC-Code - Encoding - start.vic"));
        QVERIFY(windows->noMessages());
    }

    // ---------------------------------------------------------------- title and task

    // "Titel und Aufgabe…" in the menu: the dialog's Edit10 and Edit11.
    void setTitle(const QString& title, const QString& task) {
        windows->answerDialogs([title, task](QDialog& dialog) {
            auto* edits = qobject_cast<TTitleDialog*>(&dialog);
            if (edits == nullptr)
                return false;
            edits->Edit10->setText(title);
            edits->Edit11->setPlainText(task);
            return true;
        });
        windows->takeDialogs();
        Form1->TitleAction->trigger();
        QCOMPARE(windows->takeDialogs(), std::vector<QString>{"TitleDialog"});
    }

    void titleAndTaskAreEditedInTheMainWindowAndSaved() {
        QCOMPARE(Form1->TitleAction->objectName(), "TitleAction");
        QVERIFY(Form1->FileMenu->actions().contains(Form1->TitleAction));
        setTitle("Geheime Post", QStringLiteral("Verschlüssle den Brief."));
        QCOMPARE(Form1->Label9->text(), "Geheime Post");
        QVERIFY(Form1->Label9->toolTip().contains(QStringLiteral("Verschlüssle den Brief.")));
        const QString file = path("post.vic");
        saveAs(file);
        const QByteArray written = readAll(file);
        QVERIFY(written.contains(R"("title": "Geheime Post")"));
        QVERIFY(written.contains(R"("task": "Verschlüssle den Brief.")"));
        QVERIFY(sheetText(worksheet::Sheet::Task).contains("Geheime Post"));
    }

    // A new exercise never carries the last one's title; the file's own fields stay.
    void repeatClearsTitleAndTaskButKeepsTheFilesUnknownFields() {
        const QString file = path("alt.vic");
        writeFile(file, validWith(R"("title")", R"("lehrer": {"klasse": "9b"}, "title")"));
        open(file);
        QCOMPARE(Form1->Label9->text(), "Treffpunkt");
        Form1->BitBtn3->click();
        QVERIFY(Form1->Label9->text().isEmpty());
        QVERIFY(Form1->Label9->toolTip().isEmpty());
        saveAs(path("neu.vic"));
        const QByteArray written = readAll(path("neu.vic"));
        QVERIFY(written.contains(R"("klasse": "9b")"));
        QVERIFY(!written.contains(R"("title")"));
        QVERIFY(!written.contains(R"("task")"));
        // Opening an example replaces a title of one's own.
        setTitle("Eigener Titel", "Eigene Aufgabe");
        openExample("kurze-nachricht.vic");
        QCOMPARE(Form1->Exercise.title, std::string("Eine kurze Nachricht verschlüsseln"));
        QVERIFY(Form1->Exercise.task.find("Eigene") == std::string::npos);
    }

    // ---------------------------------------------------------------- examples

    // Every line of the published worked key derivation (key phrase "I dream of
    // Jeannie with t", 4 July 1776 written month first, random number 77651, agent
    // number 8), down to the first row of the block that chain addition continues.
    void theTextbookExampleReproducesThePublishedLines() {
        openExample("lehrbuch-schluesselableitung.vic");
        QCOMPARE(Form1->Edit5->text(), "8");
        QCOMPARE(Form1->Label7->text(), "741776");
        support::runMainStages();
        QVERIFY(windows->noMessages());
        const auto row = [](int line, int column) {
            return cellTexts(Form1->KeyWorkCells, 21 * line + column, 10).join("");
        };
        QCOMPARE(cellTexts(Form1->RandomDigitCells).join(""), "77651");
        QCOMPARE(cellTexts(Form1->DateDigitCells).join(""), "741776");
        QCOMPARE(cellTexts(Form1->DifferenceDigitCells).join(""), "03584"); // C
        QCOMPARE(row(0, 0), "IDREAMOFJE");
        QCOMPARE(row(0, 11), "ANNIEWITHT");
        QCOMPARE(row(1, 0), "6203189574");            // E1
        QCOMPARE(row(1, 11), "1674205839");           // E2
        QCOMPARE(Form1->Edit6->text(), "0358438327"); // F1
        QCOMPARE(row(3, 0), "6551517891");            // G
        QCOMPARE(row(4, 0), "0221215831");            // H
        QCOMPARE(cellTexts(Form1->KeyBlockCells, 10, 10).join(""), "2433363143");
    }

    void eachExampleHasATitleATaskAndRunsThroughTheWindows_data() {
        QTest::addColumn<QString>("name");
        for (const QString& file : QDir(":/examples").entryList({"*.vic"}))
            QTest::newRow(qPrintable(file)) << file;
    }

    void eachExampleHasATitleATaskAndRunsThroughTheWindows() {
        QFETCH(QString, name);
        openExample(name);
        QVERIFY(!Form1->Exercise.title.empty());
        QVERIFY(!Form1->Exercise.task.empty());
        QVERIFY(Form1->Label9->toolTip().contains(QString::fromStdString(Form1->Exercise.task)));
        auto run = worksheet::runOf(Form1->Exercise);
        QVERIFY(std::holds_alternative<worksheet::Run>(run));
        const worksheet::Run& engine = std::get<worksheet::Run>(run);
        if (engine.isDecoding()) {
            QVERIFY(Form3->isVisible());
            support::runDecodingSteps();
            QCOMPARE(Form3->Memo5->str(), engine.decryption->readable);
        } else {
            support::runEncryption();
            QCOMPARE(Form2->FinishedMessage, engine.encryption->message.text());
        }
        QVERIFY(windows->noMessages());
    }

    void theLongExampleHasATableOfMoreThanFiftyRows() {
        openExample("lange-nachricht.vic");
        support::runEncryption();
        const auto run = std::get<worksheet::Run>(worksheet::runOf(Form1->Exercise));
        const cipher::Encryption& e = *run.encryption;
        QVERIFY(!e.textWasCut());
        QVERIFY(e.secondTable.rows > 50);
        QCOMPARE(Form2->Label7->text(),
                 QStringLiteral("zweite Tabelle: %1 Zeilen, gezeigt werden die ersten 50")
                     .arg(e.secondTable.rows));
    }

    // ---------------------------------------------------------------- worksheets

    void theSheetsOfAnEncryptionTask() {
        openExample("kurze-nachricht.vic");
        const auto run = std::get<worksheet::Run>(worksheet::runOf(Form1->Exercise));
        const cipher::Encryption& e = *run.encryption;
        const QString solution = sheetText(worksheet::Sheet::Solution);
        const QString task = sheetText(worksheet::Sheet::Task);
        QVERIFY(windows->noMessages());
        const QStringList values = {ui::fromAnsi(e.schedule.firstKey),
                                    ui::fromAnsi(e.schedule.secondKey),
                                    ui::fromAnsi(e.message.text())};
        for (const QString& value : values) {
            QVERIFY2(solution.simplified().contains(value), qPrintable(value));
            QVERIFY2(!task.contains(value), qPrintable(value));
        }
        // Every group of the message but the indicator, which is the random number given.
        for (std::size_t i = 0; i < e.message.groups.size(); ++i)
            if (i != e.message.indicator)
                QVERIFY2(!task.contains(ui::fromAnsi(e.message.groups[i])),
                         e.message.groups[i].c_str());
        for (const QString& given :
             {QStringLiteral("STEINBRUCH"), QStringLiteral("31121"),
              QStringLiteral("Aufgabenblatt"), QStringLiteral("Treffpunkt morgen um neun Uhr")})
            QVERIFY2(task.contains(given), qPrintable(given));
        // The "Rechenweg": each line's first computed value in the windows' words.
        const cipher::Explainer explainer(e, run.key,
                                          rtl::ansiWithCrLfOfUtf8(run.exercise.plainText));
        for (const auto& [quantity, index] : {std::pair{cipher::Quantity::Difference, 0},
                                              {cipher::Quantity::Extension, 5},
                                              {cipher::Quantity::Substituted, 0},
                                              {cipher::Quantity::SecondTable, 0},
                                              {cipher::Quantity::Message, 0}}) {
            const QString sentence = QString::fromStdString(
                explainer.derivation({quantity, static_cast<std::size_t>(index)})->sentence);
            QVERIFY2(solution.simplified().contains(sentence), qPrintable(sentence));
        }
        QVERIFY(solution.contains(QStringLiteral("Rechenweg")));
        QVERIFY(!task.contains(QStringLiteral("Rechenweg")));
    }

    void theSheetsOfADecodingTask() {
        openExample("nachricht-entschluesseln.vic");
        const auto run = std::get<worksheet::Run>(worksheet::runOf(Form1->Exercise));
        const cipher::Decryption& d = *run.decryption;
        const QString solution = sheetText(worksheet::Sheet::Solution).simplified();
        const QString task = sheetText(worksheet::Sheet::Task).simplified();
        for (const QString& value :
             {ui::fromAnsi(d.schedule.firstKey), ui::fromAnsi(d.schedule.secondKey),
              QStringLiteral("DIE LIEFERUNG KOMMT AM FREITAG"), QStringLiteral("WARTE AM KIOSK")}) {
            QVERIFY2(solution.contains(value), qPrintable(value));
            QVERIFY2(!task.contains(value), qPrintable(value));
        }
        QVERIFY(task.contains("07463 45647 01044")); // the received message is the task
        QVERIFY(solution.contains("Kenngruppe 68217 an Stelle 13 von 22"));
    }

    // The sheets stand alone: a line for the name, the Merkblatt on a page of its own
    // (which the teacher can leave out), the lengths with their numbers, the fill
    // named when there is none, and the textbook's date explained where it stands.
    void theTaskSheetCarriesANameLineAndTheMerkblatt() {
        openExample("kurze-nachricht.vic");
        const QString task = sheetText(worksheet::Sheet::Task);
        for (const char* part : {"Name:", "Klasse:", "Datum:"})
            QVERIFY2(task.contains(part), part);
        const QStringList pages = task.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY(pages.constLast().contains(QStringLiteral("Merkblatt")));
        QCOMPARE(task.count(QStringLiteral("Merkblatt: die Regeln")), 1);
        const QString rules = pages.constLast().simplified();
        for (const char* label : {"C, Differenz", "E1, E2", "F1, C erweitert", "G, E1 + F1",
                                  "H, G über Index in E2", "K, Block aus H", "nach J ausgelesen",
                                  "Füllziffern", "Kenngruppe", "Dreiecks-Spaltentausch"})
            QVERIFY2(rules.contains(QString::fromUtf8(label)), label);

        windows->answerDialogs([this](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                files->selectFile(path("ohne.pdf"));
            if (auto* choice = qobject_cast<TSheetDialog*>(&dialog))
                choice->CheckBox1->setChecked(false);
            return true;
        });
        Form1->BitBtn15->click();
        const QString without = pdfText(path("ohne.pdf"));
        QVERIFY(!without.contains(QStringLiteral("Merkblatt")));
        QCOMPARE(without.count(QLatin1Char('\f')), task.count(QLatin1Char('\f')) - 1);
    }

    void theSolutionSheetNamesTheLengthsAndTheFill() {
        openExample("kurze-nachricht.vic");
        QVERIFY(sheetText(worksheet::Sheet::Solution)
                    .simplified()
                    .contains("17 + 3 = 20 und 17 + 5 = 22"));
        openExample("lehrbuch-schluesselableitung.vic");
        const QString solution = sheetText(worksheet::Sheet::Solution).simplified();
        QVERIFY(solution.contains("8 + 6 = 14 und 8 + 9 = 17"));
        QVERIFY(solution.contains(QStringLiteral("Füllziffern keine")));
        const QString note = QStringLiteral("schreibt den Monat zuerst: 7 = Juli, 4 = Tag.");
        QCOMPARE(solution.count(note), 1);
        QCOMPARE(sheetText(worksheet::Sheet::Task).simplified().count(note), 1);
    }

    void printingGoesThroughTheSheetAndPrintDialogs() {
        openExample("kurze-nachricht.vic");
        const QString printed = path("gedruckt.pdf");
        answerWith(printed, worksheet::Sheet::Solution);
        Form1->BitBtn14->click();
        QCOMPARE(windows->takeDialogs(), (std::vector<QString>{"SheetDialog", "PrintDialog"}));
        QVERIFY(pdfText(printed).contains(QStringLiteral("Lösungsblatt")));
    }

    void aSheetThatTheEngineRefusesIsNotMade() {
        typeInto(Form1->ComboBox2, "123"); // no five-digit random number
        answerWith(path("nichts.pdf"));
        Form1->BitBtn15->click();
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY2(messages[0].text.startsWith(QStringLiteral("Das Aufgabenblatt lässt sich nicht")),
                 qPrintable(messages[0].text));
        QVERIFY(!QFile::exists(path("nichts.pdf")));
    }

    // ---------------------------------------------------------------- Qt's own texts

    void qtsOwnTextsSpeakGerman() {
        LoadQtTranslations();
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Rückgängig"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    }
};

QTEST_MAIN(ClassroomTest)
#include "test_classroom.moc"
