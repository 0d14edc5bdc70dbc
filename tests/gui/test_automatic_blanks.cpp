// "Fehlstellen automatisch berechnen": the blank positions taken from the last row
// of each message's block, shown in Form4, used by every later stage, and derived
// again by the decoding window from the indicator group, also in a process of its own.
#include "gui_support.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>

using namespace testing;

namespace {

// The start values' block ends in 1368338435: its ranks give the blanks 5 and 7.
const QStringList StartRow{"1", "3", "6", "8", "3", "3", "8", "4", "3", "5"};
const QStringList StartRanks{"1", "2", "8", "9", "3", "4", "10", "6", "5", "7"};
// The random number 54321 gives the block row 8173908037: the blanks 3 and 5.
const QString OtherRandom = QStringLiteral("54321");

QStringList blankEdits() {
    return {Form1->Edit2->text(), Form1->Edit3->text()};
}

QList<int> spinnerPositions() {
    return {Form1->UpDown1->position(), Form1->UpDown2->position()};
}

// A new message after "Wiederholen": another text and another random number.
void startNextMessage(const QString& random) {
    Form1->BitBtn3->click();
    Form1->Memo1->setPlainText(QStringLiteral("Zweite Nachricht."));
    typeInto(Form1->ComboBox2, random);
}

// The receiver in a process of its own: a fresh window set, the box ticked, the
// message typed into the decoding window and its six steps run. Prints the
// readable text; any message box fails the run.
int receive(int argc, char* argv[], const char* message) {
    QApplication application(argc, argv);
    support::WindowHarness windows;
    Form1->CheckBox1->click();
    Form3->Memo1->setPlainText(QString::fromLatin1(message));
    support::runDecodingSteps();
    std::fputs(Form3->Memo5->toPlainText().toUtf8().constData(), stdout);
    return windows.noMessages() ? 0 : 1;
}

} // namespace

class AutomaticBlanksTest : public support::WindowTest {
    Q_OBJECT

private slots:
    // Ticked before the key derivation, Form4 says where the positions will come
    // from and the spinners stay; ticked after it, they are taken at once. Either
    // way the spinners end frozen on the positions of the block's last row.
    void tickingTakesThePositionsOfTheBlocksLastRow_data() {
        QTest::addColumn<bool>("tickFirst");
        QTest::newRow("ticked, then derived") << true;
        QTest::newRow("derived, then ticked") << false;
    }
    void tickingTakesThePositionsOfTheBlocksLastRow() {
        QFETCH(bool, tickFirst);
        if (tickFirst) {
            Form1->CheckBox1->click();
            QVERIFY(Form4->isVisible());
            QVERIFY(Form4->Label1->text().contains(
                QStringLiteral("\"Datum, Kennsatz Zufallszahl g\u00fcltig?\"")));
            QCOMPARE(cellTexts(Form4->BlankResultCells), QStringList({"?", "?"}));
            QCOMPARE(spinnerPositions(), QList<int>({8, 9}));
            cleanAndDerive();
        } else {
            cleanAndDerive();
            QCOMPARE(spinnerPositions(), QList<int>({8, 9}));
            Form1->CheckBox1->click();
        }
        QVERIFY(windows->noMessages());
        QCOMPARE(spinnerPositions(), QList<int>({5, 7}));
        QCOMPARE(blankEdits(), QStringList({"5", "7"}));
        QVERIFY(!Form1->UpDown1->isEnabled() && !Form1->UpDown2->isEnabled());
        QVERIFY(Form4->isVisible());
        QCOMPARE(cellTexts(Form1->KeyBlockCells, 50, 10), StartRow);
        QCOMPARE(cellTexts(Form4->BlankRankCells, TForm4::DigitSlot, 10), StartRow);
        QCOMPARE(cellTexts(Form4->BlankRankCells, TForm4::RankSlot, 10), StartRanks);
        QCOMPARE(cellTexts(Form4->BlankResultCells), QStringList({"5", "7"}));
        QVERIFY(Form4->Label1->text().startsWith(QStringLiteral("\u00dcbernommen")));

        // The board and the code take them as they take the spinners.
        Form1->Button1->click();
        Form1->Button2->click();
        QVERIFY(windows->noMessages());
        QCOMPARE(cellTexts(Form1->CheckerboardCells, 10, 2), QStringList({"5", "7"}));
        QVERIFY(Form1->BitBtn7->isEnabled());
    }

    // Unticked, the spinners move again from the computed positions.
    void untickingFreesTheSpinnersOnTheComputedPositions() {
        cleanAndDerive();
        Form1->CheckBox1->click();
        Form1->CheckBox1->click();
        QVERIFY(!Form4->isVisible());
        QVERIFY(Form1->UpDown1->isEnabled() && Form1->UpDown2->isEnabled());
        QCOMPARE(blankEdits(), QStringList({"5", "7"}));
        Form1->UpDown1->step(ui::SpinButton::Direction::Down);
        QCOMPARE(blankEdits(), QStringList({"4", "7"}));
    }

    // After "Wiederholen" the positions stay until the next key derivation, which
    // takes those of the new random number and shows them in the open Form4.
    void theNextMessageWithAnotherRandomNumberGetsOtherPositions() {
        Form1->CheckBox1->click();
        runMainStages();
        QCOMPARE(blankEdits(), QStringList({"5", "7"}));

        startNextMessage(OtherRandom);
        QVERIFY(Form1->CheckBox1->isChecked());
        QVERIFY(!Form4->isVisible());
        QCOMPARE(blankEdits(), QStringList({"5", "7"}));
        Form1->CheckBox1->click(); // unticked and ticked again: Form4 open during the next run
        Form1->CheckBox1->click();
        QVERIFY(Form4->isVisible());
        runMainStages();
        QVERIFY(windows->noMessages());
        QCOMPARE(blankEdits(), QStringList({"3", "5"}));
        QCOMPARE(cellTexts(Form4->BlankRankCells, TForm4::DigitSlot, 10),
                 QStringList({"8", "1", "7", "3", "9", "0", "8", "0", "3", "7"}));
        QCOMPARE(cellTexts(Form4->BlankResultCells), QStringList({"3", "5"}));
        QCOMPARE(cellTexts(Form1->CheckerboardCells, 10, 2), QStringList({"3", "5"}));
        QVERIFY(Form1->BitBtn7->isEnabled());
    }

    // A key derivation that changes the positions after the board was built leaves
    // a board that no longer fits: ENCODING refuses until it is built again.
    void aNewKeyDerivationAfterTheBoardRefusesTheEncoding() {
        Form1->CheckBox1->click();
        cleanAndDerive();
        Form1->Button1->click();
        QVERIFY(Form1->Button2->isEnabled());
        Form1->BitBtn5->click(); // "Eingabetext löschen" opens the cleaning again
        Form1->Memo1->setPlainText(QStringLiteral("Zweite Nachricht."));
        typeInto(Form1->ComboBox2, OtherRandom);
        cleanAndDerive();
        QCOMPARE(blankEdits(), QStringList({"3", "5"}));

        Form1->Button2->click();
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, QStringLiteral("Achtung"));
        QVERIFY2(messages[0].text.contains(QStringLiteral("Fehlstellen 5 und 7 gebaut, "
                                                          "eingestellt sind jetzt 3 und 5")),
                 qPrintable(messages[0].text));
        QVERIFY(!Form1->BitBtn7->isEnabled());
        QVERIFY(Form1->Button1->isEnabled());
        Form1->Button1->click();
        Form1->Button2->click();
        QVERIFY(windows->noMessages());
        QVERIFY(Form1->BitBtn7->isEnabled());
    }

    // The whole encryption with the box ticked; "Gegenprobe: decodieren" derives the
    // same positions from the indicator group and closes the round trip. Unticked,
    // the decoding window reads the spinners again.
    void theCounterCheckDerivesThePositionsFromTheIndicator() {
        Form1->CheckBox1->click();
        support::runEncryption();
        QVERIFY(windows->noMessages());
        Form2->BitBtn7->click();
        Form3->BitBtn2->click();
        QCOMPARE(Form3->Label6->text(), QStringLiteral("automatisch"));
        for (ui::BitButton* step :
             {Form3->BitBtn3, Form3->BitBtn4, Form3->BitBtn5, Form3->BitBtn6, Form3->BitBtn7})
            step->click();
        QVERIFY(windows->noMessages());
        QCOMPARE(Form3->Label6->text(), QStringLiteral("5 (automatisch)"));
        QCOMPARE(Form3->Label7->text(), QStringLiteral("7 (automatisch)"));
        QCOMPARE(cellTexts(Form3->CheckerboardCells, 10, 2), QStringList({"5", "7"}));
        QVERIFY2(Form3->Label4->text().startsWith(QStringLiteral("Gegenprobe bestanden")),
                 qPrintable(Form3->Label4->text()));
        const QString decoded = Form3->Memo5->toPlainText();

        Form1->CheckBox1->click();
        setPosition(Form1->UpDown1, 8);
        setPosition(Form1->UpDown2, 9);
        support::runDecodingSteps();
        windows->takeMessages(); // the other board may name an empty cell
        QCOMPARE(Form3->Label6->text(), QStringLiteral("8"));
        QVERIFY(Form3->Memo5->toPlainText() != decoded);
    }

    // With the box ticked the decoding takes no part of the spinners: the sender's next
    // key derivation moves them between two decoding steps, and the decoding goes on.
    void theDecodingIgnoresSpinnersMovedByTheNextKeyDerivation() {
        Form1->CheckBox1->click();
        support::runEncryption();
        Form2->BitBtn7->click();
        Form3->BitBtn2->click();
        startNextMessage(OtherRandom);
        cleanAndDerive();
        QCOMPARE(blankEdits(), QStringList({"3", "5"}));
        for (ui::BitButton* step :
             {Form3->BitBtn3, Form3->BitBtn4, Form3->BitBtn5, Form3->BitBtn6, Form3->BitBtn7})
            step->click();
        QVERIFY(windows->noMessages());
        QCOMPARE(Form3->Label6->text(), QStringLiteral("5 (automatisch)"));
        QVERIFY2(Form3->Label4->text().startsWith(QStringLiteral("Gegenprobe bestanden")),
                 qPrintable(Form3->Label4->text()));

        // Unticking it between two steps is a change of the key material.
        Form3->BitBtn2->click();
        Form1->CheckBox1->click();
        Form3->BitBtn3->click();
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY2(messages[0].text.contains(QStringLiteral("\"Fehlstellen automatisch berechnen\"")),
                 qPrintable(messages[0].text));
    }

    // The receiver needs nothing of the sender's run but the message: a process of
    // its own, with the same key material and the box ticked, reads it.
    void aMessageMadeWithTheBoxTickedDecodesInAFreshProcess() {
        Form1->CheckBox1->click();
        support::runEncryption();
        QVERIFY(windows->noMessages());
        const QString expected = QString::fromStdString(Form1->CleanText).replace('/', ' ');

        QProcess receiver;
        receiver.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--receive"), QString::fromStdString(Form2->FinishedMessage)});
        QVERIFY(receiver.waitForFinished(60000));
        QCOMPARE(receiver.exitCode(), 0);
        const QString readable = QString::fromUtf8(receiver.readAllStandardOutput());
        QVERIFY2(readable.startsWith(expected), qPrintable(readable));
        QVERIFY(readable.size() - expected.size() < 3); // at most the fill's full stops
    }
};

// "--receive MESSAGE" runs the receiver of the fresh-process test instead of the tests.
int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "--receive") == 0)
        return receive(argc, argv, argv[2]);
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    AutomaticBlanksTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_automatic_blanks.moc"
