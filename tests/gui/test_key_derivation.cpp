// "Datum, Kennsatz Zufallszahl gültig?": the key schedule on the boards and labels.
#include "gui_support.h"

#include <QTest>

using namespace testing;

namespace {

constexpr int WorkColumns = 21;

// Row r of the key work grid, columns first .. first + 9, as one string ("_" for empty cells).
QString workRow(int row, int first) {
    QString digits;
    for (const QString& text : cellTexts(Form1->KeyWorkCells, WorkColumns * row + first, 10))
        digits += text.isEmpty() ? QStringLiteral("_") : text;
    return digits;
}

QString blockRow(int row) {
    return cellTexts(Form1->KeyBlockCells, 10 * row, 10).join(QString());
}

// Everything the key derivation writes: its boards, captions and edits, and the phrase box.
QStringList keyBoards() {
    QStringList state;
    for (const ui::CellBoard* board :
         {Form1->DateDigitCells, Form1->RandomDigitCells, Form1->DifferenceDigitCells,
          Form1->KeyWorkCells, Form1->KeyBlockCells})
        state << cellTexts(board).join(QLatin1Char('|'));
    for (const ui::Label* label :
         {Form1->Label3, Form1->Label4, Form1->Label5, Form1->Label6, Form1->Label8})
        state << label->text();
    return state << Form1->Edit6->text() << Form1->Memo2->toPlainText()
                 << Form1->ComboBox3->currentText();
}

// After a run: the reset, so that the phrase box and the cleaning button are open
// again, and a new text, since the reset empties the input memo.
void resetForNextRun() {
    Form1->BitBtn3->click();
    Form1->Memo1->setPlainText(QStringLiteral("Ein neuer Text"));
}

} // namespace

class KeyDerivationTest : public support::WindowTest {
    Q_OBJECT

private slots:

    // Worked by hand from the defaults: phrase "Am Abend bringt der alte Bote ...",
    // date caption "481957", random number "31121", agent number "17".
    void derivesTheWholeScheduleFromTheDefaults() {
        QCOMPARE(Form1->Label7->text(), QStringLiteral("481957"));
        const QStringList heads = cellTexts(Form1->KeyHeadCells);
        cleanAndDerive();
        QVERIFY(windows->noMessages());

        QCOMPARE(Form1->ComboBox3->currentText(),
                 QStringLiteral("AMABENDBRINGTDERALTEBOTEEINENDICKENBRIEFAUSDERKLEINENSTADT"));
        QCOMPARE(cellTexts(Form1->DateDigitCells).join(QString()), QStringLiteral("481957"));
        QCOMPARE(cellTexts(Form1->RandomDigitCells).join(QString()), QStringLiteral("31121"));
        QCOMPARE(cellTexts(Form1->DifferenceDigitCells).join(QString()), QStringLiteral("93036"));
        QCOMPARE(Form1->Edit6->text(), QStringLiteral("9303623398"));

        QCOMPARE(workRow(0, 0), QStringLiteral("AMABENDBRI"));
        QCOMPARE(workRow(0, 11), QStringLiteral("NGTDERALTE"));
        QCOMPARE(workRow(1, 0), QStringLiteral("1823695407"));  // E1
        QCOMPARE(workRow(1, 11), QStringLiteral("7592381604")); // E2
        QCOMPARE(workRow(2, 0), QStringLiteral("9303623398"));  // F1
        QCOMPARE(workRow(2, 11), QStringLiteral("1234567890")); // F2
        QCOMPARE(workRow(3, 0), QStringLiteral("0126218795"));  // G
        QCOMPARE(workRow(4, 0), QStringLiteral("4758576103"));  // H
        QCOMPARE(workRow(5, 0), QStringLiteral("3749586102"));  // J
        for (int row = 3; row <= 5; ++row)
            QCOMPARE(workRow(row, 11), QStringLiteral("__________"));
        for (int row = 0; row <= 5; ++row)
            QCOMPARE(Form1->KeyWorkCells->text(WorkColumns * row + 10), std::string());
        QCOMPARE(cellTexts(Form1->KeyHeadCells), heads);

        QCOMPARE(blockRow(0), QStringLiteral("3749586102"));
        QCOMPARE(blockRow(1) + blockRow(2) + blockRow(3) + blockRow(4) + blockRow(5),
                 QStringLiteral("12332371343565508477811058214592153035941368338435"));

        QCOMPARE(Form1->Label3->text(), QStringLiteral("17"));
        QCOMPARE(Form1->Label4->text(), QStringLiteral("20"));
        QCOMPARE(Form1->Label5->text(), QStringLiteral("22"));
        QCOMPARE(Form1->Memo2->toPlainText(),
                 QStringLiteral("14154475451389136116255337823825123308033505837493"));
        QCOMPARE(Form1->Label6->text(), QStringLiteral("14154475451389136116"));
        QCOMPARE(Form1->Label8->text(), QStringLiteral("2553378238251233080335"));

        QVERIFY(Form1->Button1->isEnabled());
        QVERIFY(!Form1->BitBtn6->isEnabled());
        QVERIFY(!Form1->ComboBox3->isEnabled());
    }

    void colorsTheCellsItComputes() {
        cleanAndDerive();
        const auto work = [](int row, int column) {
            return Form1->KeyWorkCells->cell(WorkColumns * row + column).fontColor;
        };
        QCOMPARE(work(1, 0), ui::clRed);
        QCOMPARE(work(1, 20), ui::clRed);
        QCOMPARE(work(2, 0), ui::clYellow); // F1 keeps its creation colour
        QCOMPARE(work(3, 9), ui::clGreen);
        QCOMPARE(work(4, 0), ui::clWhite);
        QCOMPARE(work(5, 5), ui::clRed);
        QCOMPARE(Form1->KeyBlockCells->cell(0).fontColor, ui::clGreen);
        QCOMPARE(Form1->KeyBlockCells->cell(19).fontColor, ui::clBlack); // row 1 is not recoloured
        QCOMPARE(Form1->KeyBlockCells->cell(20).fontColor, ui::clRed);
        QCOMPARE(Form1->KeyBlockCells->cell(59).fontColor, ui::clRed);
    }

    void repeatsItselfWithTheSameInputs() {
        cleanAndDerive();
        const QStringList work = cellTexts(Form1->KeyWorkCells);
        const QStringList block = cellTexts(Form1->KeyBlockCells);
        resetForNextRun();
        cleanAndDerive();
        QCOMPARE(cellTexts(Form1->KeyWorkCells), work);
        QCOMPARE(cellTexts(Form1->KeyBlockCells), block);
        QVERIFY(windows->noMessages());
    }

    // Key material the engine refuses is refused before the stage changes anything,
    // with the engine's message naming the field and its value: on a first run the
    // boards keep their creation texts, after a complete run that run's values. The
    // stage stays ready, and the focus goes to the field at fault.
    void keyMaterialTheEngineRefusesLeavesEveryBoard_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("secondRun");
        QTest::addColumn<QString>("message");
        const QString random = QStringLiteral("Die Zufallszahl muss aus fünf Ziffern bestehen, "
                                              "sie lautet \"%1\".");
        const QString phrase =
            QStringLiteral("Der Kennsatz muss mindestens 20 Buchstaben haben, er hat nur %1.");
        const QString agent = QStringLiteral("Die Agenten-Kennzahl \"%1\" ist keine ganze Zahl.");
        for (const bool second : {false, true}) {
            const char* run = second ? ", after a run" : "";
            // The row's name lives until the end of the statement that adds the row.
            const auto row = [&](const char* name) { return QByteArray(name) + run; };
            QTest::newRow(row("random number of four digits").constData())
                << "ComboBox2"
                << "3112" << second << random.arg("3112");
            QTest::newRow(row("random number with a letter").constData())
                << "ComboBox2"
                << "31x21" << second << random.arg("31x21");
            QTest::newRow(row("phrase of eight letters").constData())
                << "ComboBox3"
                << "Kennsatz" << second << phrase.arg(8);
            QTest::newRow(row("phrase of fourteen letters").constData())
                << "ComboBox3"
                << "Kurzer Kennsatz" << second << phrase.arg(14);
            QTest::newRow(row("phrase of eighteen letters").constData())
                << "ComboBox3"
                << "Neunzehn Buchstaben" << second << phrase.arg(18);
            QTest::newRow(row("empty agent number").constData()) << "Edit5"
                                                                 << "" << second << agent.arg("");
            QTest::newRow(row("agent number with a letter").constData())
                << "Edit5"
                << "x5" << second << agent.arg("x5");
            QTest::newRow(row("agent number with a blank").constData())
                << "Edit5"
                << " 5" << second << agent.arg(" 5");
        }
    }
    void keyMaterialTheEngineRefusesLeavesEveryBoard() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, secondRun);
        QFETCH(QString, message);
        if (secondRun) {
            cleanAndDerive();
            QVERIFY(windows->noMessages());
            resetForNextRun();
        }
        auto* control = Form1->findChild<QWidget*>(field);
        QVERIFY(control);
        if (field == QLatin1String("ComboBox3"))
            Form1->ComboBox3->setEditText(typed);
        else
            typeInto(control, typed);
        const QStringList before = keyBoards();
        cleanAndDerive();
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, QStringLiteral("Achtung"));
        QVERIFY(!messages[0].error);
        QCOMPARE(messages[0].text, message);
        QCOMPARE(keyBoards(), before);
        QVERIFY(Form1->BitBtn6->isEnabled());
        QVERIFY(!Form1->Button1->isEnabled());
        QVERIFY(Form1->ComboBox3->isEnabled());
        QWidget* focus = Form1->focusWidget();
        QVERIFY(focus == control || control->isAncestorOf(focus));
    }

    // The date takes part with its first six characters: the first five go into the
    // difference, the sixth places the indicator group. A date without six digits there
    // is refused before the stage changes anything, on a first run as on a later one;
    // the stage stays ready for the corrected year.
    void aDateWithoutSixDigitsIsRefusedBeforeTheStage_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("secondRun");
        QTest::newRow("four characters") << "19" << false;
        QTest::newRow("five characters") << "195" << false;
        QTest::newRow("five characters, second run") << "195" << true;
        QTest::newRow("a letter among the first six") << "19x7" << false;
    }
    void aDateWithoutSixDigitsIsRefusedBeforeTheStage() {
        QFETCH(QString, year);
        QFETCH(bool, secondRun);
        if (secondRun) {
            cleanAndDerive();
            resetForNextRun();
        }
        const QStringList dateCells = cellTexts(Form1->DateDigitCells);
        const QString firstKey = Form1->Label6->text();
        typeInto(Form1->Edit9, year);
        cleanAndDerive();
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, QStringLiteral("Achtung"));
        QVERIFY(!messages[0].error);
        QCOMPARE(messages[0].text, QStringLiteral("Das Datum muss mit sechs Ziffern beginnen (die "
                                                  "ersten fünf gehen in die Schlüsselableitung, "
                                                  "die sechste gibt die Stelle der Kenngruppe), "
                                                  "es lautet \"48%1\".")
                                       .arg(year));
        QVERIFY(Form1->BitBtn6->isEnabled());
        QVERIFY(!Form1->Button1->isEnabled());
        QVERIFY(Form1->ComboBox3->isEnabled());
        QCOMPARE(cellTexts(Form1->DateDigitCells), dateCells);
        QCOMPARE(Form1->Label6->text(), firstKey);
        QCOMPARE(Form1->focusWidget(), static_cast<QWidget*>(Form1->Edit9));

        typeInto(Form1->Edit9, QStringLiteral("1957"));
        Form1->BitBtn6->click();
        QVERIFY(windows->noMessages());
        QCOMPARE(Form1->Label6->text(), QStringLiteral("14154475451389136116"));
    }

    // Characters after the sixth take no part: a year of five digits derives the keys
    // of its first four.
    void aDateOfSevenDigitsTakesItsFirstSix() {
        typeInto(Form1->Edit9, QStringLiteral("19577"));
        QCOMPARE(Form1->Label7->text(), QStringLiteral("4819577"));
        cleanAndDerive();
        QVERIFY(windows->noMessages());
        QCOMPARE(cellTexts(Form1->DateDigitCells).join(QString()), QStringLiteral("481957"));
        QCOMPARE(Form1->Label6->text(), QStringLiteral("14154475451389136116"));
    }

    // The agent number: cut to two characters, then added to the last two block digits
    // (3 and 5 on the defaults); the keys are cut from the read-out with clamping.
    void takesTheAgentNumberForTheLengths_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("lengths");
        QTest::addColumn<QString>("firstKey");
        QTest::addColumn<QString>("secondKey");
        const QString readOut =
            QStringLiteral("14154475451389136116255337823825123308033505837493");
        QTest::newRow("one character") << "7"
                                       << "7"
                                       << "10 12" << readOut.left(10) << readOut.mid(10, 12);
        QTest::newRow("three characters") << "123"
                                          << "23"
                                          << "26 28" << readOut.left(26) << readOut.mid(26);
        QTest::newRow("five characters") << "12345"
                                         << "23"
                                         << "26 28" << readOut.left(26) << readOut.mid(26);
        QTest::newRow("L1 of 0") << "-3"
                                 << "-3"
                                 << "0 2" << QString() << readOut.left(2);
        QTest::newRow("L1 of 50") << "47"
                                  << "47"
                                  << "50 52" << readOut << QString();
        QTest::newRow("L1 above 50") << "60"
                                     << "60"
                                     << "63 65" << readOut << QString();
    }
    void takesTheAgentNumberForTheLengths() {
        QFETCH(QString, typed);
        QFETCH(QString, used);
        QFETCH(QString, lengths);
        QFETCH(QString, firstKey);
        QFETCH(QString, secondKey);
        typeInto(Form1->Edit5, typed);
        cleanAndDerive();
        QVERIFY(windows->noMessages());
        QCOMPARE(Form1->Label3->text(), used);
        QCOMPARE(Form1->Label4->text() + ' ' + Form1->Label5->text(), lengths);
        QCOMPARE(Form1->Label6->text(), firstKey);
        QCOMPARE(Form1->Label8->text(), secondKey);
    }
};

QTEST_MAIN(KeyDerivationTest)
#include "test_key_derivation.moc"
