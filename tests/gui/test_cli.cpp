// The command-line tool against the windows: the same inputs, typed into the main
// window and given to vic-code-cli as options, give the same cleaned text, the same
// message to send, the same notice for a text longer than the board and the same
// readable text after decoding.
#include "gui_support.h"

#include "cli/cli_run.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace testing;

namespace {

struct ToolOutcome {
    int status = -1;
    QString out;
    QString err;
};

// The tool run on the arguments, its output as Qt strings.
ToolOutcome runTool(const QStringList& arguments) {
    std::vector<std::string> utf8;
    for (const QString& argument : arguments)
        utf8.push_back(argument.toStdString());
    const Outcome outcome = runCli(utf8);
    return {outcome.status, QString::fromStdString(outcome.out),
            QString::fromStdString(outcome.err)};
}

// The key material as the main window's controls hold it, as the tool's options.
QStringList keyOptions() {
    const int order = Form1->RadioGroup1->itemIndex();
    return {QStringLiteral("--keyword"),
            Form1->ComboBox1->currentText(),
            QStringLiteral("--blanks"),
            QStringLiteral("%1,%2").arg(Form1->UpDown1->position()).arg(Form1->UpDown2->position()),
            QStringLiteral("--order"),
            order == 0 ? QStringLiteral("reversed") : QStringLiteral("direct"),
            QStringLiteral("--phrase"),
            Form1->ComboBox3->currentText(),
            QStringLiteral("--date"),
            Form1->Label7->text(),
            QStringLiteral("--agent"),
            Form1->Edit5->text()};
}

QString prose(int length) {
    static const QString piece = QStringLiteral(
        "Die Übergabe findet am 3. Mai um 14 Uhr statt, Treffpunkt ist der alte Bahnhof.\n"
        "Bringen Sie den Koffer mit; größte Vorsicht! ");
    QString text;
    while (text.size() < length)
        text += piece;
    return text.left(length);
}

} // namespace

class CliTest : public support::WindowTest {
    Q_OBJECT

private slots:
    void theToolEncryptsAndDecryptsAsTheWindowsDo_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("agent");

        QTest::newRow("direct") << prose(120) << 8 << 9 << 1 << QStringLiteral("17");
        QTest::newRow("reversed") << prose(120) << 3 << 7 << 0 << QStringLiteral("17");
        QTest::newRow("blanksInEitherOrder") << prose(90) << 6 << 1 << 1 << QStringLiteral("12");
        // Rows of at most eleven digits: a table far longer than the grid's 50 rows.
        QTest::newRow("longTable") << prose(400) << 0 << 5 << 0 << QStringLiteral("2");
        // The first key takes 30 digits or more, so the second gets fewer than its length.
        QTest::newRow("secondKeyCutShort") << prose(200) << 8 << 9 << 1 << QStringLiteral("30");
        QTest::newRow("textLongerThanTheBoard")
            << prose(700) << 8 << 9 << 1 << QStringLiteral("17");
    }

    void theToolEncryptsAndDecryptsAsTheWindowsDo() {
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, order);
        QFETCH(QString, agent);
        Form1->Memo1->setPlainText(text);
        setPosition(Form1->UpDown1, first);
        setPosition(Form1->UpDown2, second);
        Form1->RadioGroup1->setItemIndex(order);
        Form1->Edit5->setText(agent);
        const QStringList key = keyOptions();
        const QString random = Form1->ComboBox2->currentText();

        support::runEncryption();
        const auto warnings = windows->takeMessages();
        const std::string tag = QTest::currentDataTag();
        if (tag == "longTable")
            QVERIFY(Form1->CodeText.size() > 50 * Form1->Label6->str().size() &&
                    Form1->CleanText.size() <= 625);
        if (tag == "secondKeyCutShort")
            QVERIFY(Form1->Label8->str().size() < std::stoul(Form1->Label5->str()));
        const ToolOutcome sent =
            runTool(QStringList{"encrypt", "--random", random, "--text", text} + key);
        QCOMPARE(sent.status, 0);
        QCOMPARE(sent.out, QString::fromStdString(Form2->FinishedMessage) + "\n");
        // The text board's notice is the window's only box.
        QCOMPARE(warnings.size(), sent.err.isEmpty() ? 0u : 1u);
        if (!warnings.empty())
            QCOMPARE(sent.err, "vic-code-cli: " + warnings.front().text + "\n");

        support::runCounterCheck();
        QVERIFY(windows->noMessages());
        const ToolOutcome received = runTool(QStringList{"decrypt", "--text", sent.out} + key);
        QCOMPARE(received.status, 0);
        QCOMPARE(received.out, Form3->Memo5->toPlainText() + "\n");
    }

    // A text pasted into the text box and the same text given to the tool clean alike,
    // whatever their line breaks and characters outside the code page.
    void theToolCleansATextAsTheTextBoxReadsIt_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("lineFeeds") << QStringLiteral("Ein\nZwei\n\nDrei\n");
        QTest::newRow("crLf") << QStringLiteral("Ein\r\nZwei\r\n");
        QTest::newRow("carriageReturns") << QStringLiteral("Ein\rZwei\r\r\nDrei");
        QTest::newRow("separators") << QStringLiteral("Ein\u2028Zwei\u2029Drei");
        QTest::newRow("outsideTheCodePage")
            << QStringLiteral("Grüße\t€ 5 \u0101 \U0001F600 Ende\u0085.");
    }

    void theToolCleansATextAsTheTextBoxReadsIt() {
        QFETCH(QString, text);
        QGuiApplication::clipboard()->setText(text);
        Form1->Memo1->setFocus();
        QTest::keyClick(Form1->Memo1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Form1->Memo1, Qt::Key_V, Qt::ControlModifier);
        Form1->BitBtn2->click();

        const ToolOutcome tool = runTool(
            QStringList{"encrypt", "--json", "--random", "31121", "--text", text} + keyOptions());
        QCOMPARE(tool.status, 0);
        const QString clean = QString::fromStdString(Form1->CleanText);
        QVERIFY2(tool.out.contains(QStringLiteral("\"cleanText\": \"%1\"").arg(clean)),
                 qPrintable(tool.out.left(200)));
    }
};

QTEST_MAIN(CliTest)
#include "test_cli.moc"
