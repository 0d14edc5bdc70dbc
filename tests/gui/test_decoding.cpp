// The decoding window, driven through the buttons of all three windows: messages
// sent by the program come back as the text that was sent, a message typed by
// hand decodes, and every refusal names its problem and keeps the message.
#include "gui_support.h"

#include <QTest>

using namespace testing;

namespace {

using Direction = ui::SpinButton::Direction;

// A short text sent with the start values, typed in as received: groups split
// over lines and spaced irregularly. Its code digits end with the first blank
// digit alone, which decoding drops.
const QString HandTypedMessage = QStringLiteral("79994 04990  99838\n26980   56940 31121\n"
                                                "  38999 90048 98858 58984 92488 98899 ");
const std::string HandTypedText = "WIR/KOMMEN/MORGEN/AM/BAHNHOF/AN.";

// Types a message into the decoding window's memo key by key, line breaks as the
// Enter key.
void typeMessage(const QString& message) {
    typeInto(Form3->Memo1, {});
    for (const QChar c : message) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(Form3->Memo1, Qt::Key_Return);
        else
            QTest::keyClicks(Form3->Memo1, QString(c));
    }
}

ui::BitButton* stepButton(int step) {
    ui::BitButton* const steps[] = {Form3->BitBtn2, Form3->BitBtn3, Form3->BitBtn4,
                                    Form3->BitBtn5, Form3->BitBtn6, Form3->BitBtn7};
    return steps[step - 1];
}

void runStepsUpTo(int last) {
    for (int step = 1; step <= last; ++step)
        stepButton(step)->click();
}

// The main window's key material before the encryption.
struct KeyMaterial {
    QString random = {}; // the random number; empty keeps the start value
    QString agent = {};  // the agent number; empty keeps the start value
    int order = 1;       // the rest alphabet: 0 reversed, 1 direct
    int firstBlank = 8;
    int secondBlank = 9;
};

void enterKeyMaterial(const KeyMaterial& keys) {
    if (!keys.random.isEmpty())
        typeInto(Form1->ComboBox2, keys.random);
    if (!keys.agent.isEmpty())
        typeInto(Form1->Edit5, keys.agent);
    Form1->RadioGroup1->setItemIndex(keys.order);
    // The second first, so that the two never stand on the same position.
    setPosition(Form1->UpDown2, keys.secondBlank);
    setPosition(Form1->UpDown1, keys.firstBlank);
    setPosition(Form1->UpDown2, keys.secondBlank);
}

int length(ui::Label* label) {
    return label->text().toInt();
}

// The decoded text must be the cleaned text, then at most the fill's full stops.
bool decodesToCleanText() {
    const std::string decoded = Form3->Memo4->str();
    const std::string& sent = Form1->CleanText;
    if (decoded.compare(0, sent.size(), sent) != 0)
        return false;
    const std::string rest = decoded.substr(sent.size());
    return rest.size() <= 2 && rest.find_first_not_of('.') == std::string::npos;
}

std::string readable(std::string text) {
    std::replace(text.begin(), text.end(), '/', ' ');
    return text;
}

} // namespace

Q_DECLARE_METATYPE(KeyMaterial)

class DecodingTest : public support::WindowTest {
    Q_OBJECT

private slots:

    // ---- Round trips

    void aSentMessageComesBackAsTheCleanText_data() {
        QTest::addColumn<KeyMaterial>("keys");
        QTest::addColumn<bool>("secondLonger"); // L2 > L1
        QTest::addColumn<bool>("longTable");    // longer than 50 rows of the first key
        QTest::newRow("start values") << KeyMaterial{} << true << false;
        QTest::newRow("L2 < L1") << KeyMaterial{.random = "12345"} << false << false;
        QTest::newRow("rest alphabet reversed") << KeyMaterial{.order = 0} << true << false;
        QTest::newRow("blanks in falling order")
            << KeyMaterial{.firstBlank = 6, .secondBlank = 2} << true << false;
        QTest::newRow("blanks apart, reversed")
            << KeyMaterial{.random = "54321", .order = 0, .firstBlank = 0, .secondBlank = 5} << true
            << false;
        QTest::newRow("text longer than 50 rows") << KeyMaterial{.agent = "1"} << true << true;
    }
    void aSentMessageComesBackAsTheCleanText() {
        QFETCH(KeyMaterial, keys);
        QFETCH(bool, secondLonger);
        QFETCH(bool, longTable);
        enterKeyMaterial(keys);
        support::runEncryption();
        QVERIFY(windows->noMessages());
        QCOMPARE(length(Form1->Label5) > length(Form1->Label4), secondLonger);
        QCOMPARE(static_cast<int>(Form1->CodeText.size()) > 50 * length(Form1->Label4), longTable);

        support::runCounterCheck();
        QVERIFY(windows->noMessages());
        QVERIFY(Form3->isVisible());
        QCOMPARE(Form3->Memo1->str(), Form2->FinishedMessage);
        // The code digits: the code text and its fill of fewer than five digits.
        const std::string code = Form3->Memo3->str();
        QCOMPARE(code.substr(0, Form1->CodeText.size()), Form1->CodeText);
        QVERIFY(code.size() - Form1->CodeText.size() < 5);
        QVERIFY2(decodesToCleanText(), Form3->Memo4->str().c_str());
        QCOMPARE(Form3->Memo5->str(), readable(Form3->Memo4->str()));
        QVERIFY2(Form3->Label4->text().startsWith(QStringLiteral("Gegenprobe bestanden")),
                 qPrintable(Form3->Label4->text()));
        QCOMPARE(Form3->GroupBox1->title().contains(QStringLiteral("gezeigt werden die ersten 50")),
                 longTable);
    }

    // The grid shows the second table with its triangles, then the first table.
    void theGridShowsEachTableUnderItsKey() {
        support::runEncryption();
        Form2->BitBtn7->click();
        runStepsUpTo(3);
        const std::string second = Form1->Label8->str();
        const int width = static_cast<int>(second.size());
        QCOMPARE(Form3->DecodeKeyRow->text(0), second.substr(0, 1));
        QVERIFY(Form3->DecodeKeyRow->isCellVisible(width - 1));
        QVERIFY(!Form3->DecodeKeyRow->isCellVisible(width));
        QVERIFY(!Form3->DecodeGrid->isCellVisible(width));
        // The first triangle starts in row 0 at the column ranked 1.
        const int rankedFirst =
            static_cast<int>(Form3->DecodeRankRow->cellTexts().indexOf(QStringLiteral("1")));
        QCOMPARE(Form3->DecodeGrid->cell(rankedFirst).background, ui::clMaroon);
        QCOMPARE(Form3->DecodeGrid->cell(0).background == ui::clMaroon, rankedFirst == 0);

        stepButton(4)->click();
        const std::string first = Form1->Label6->str();
        QCOMPARE(Form3->DecodeKeyRow->text(0), first.substr(0, 1));
        QVERIFY(!Form3->DecodeKeyRow->isCellVisible(static_cast<int>(first.size())));
        for (int slot : {0, rankedFirst})
            QCOMPARE(Form3->DecodeGrid->cell(slot).background, ui::clSkyBlue);
        // Row by row, the first table holds the code digits.
        QCOMPARE(Form3->DecodeGrid->text(50), Form1->CodeText.substr(first.size(), 1));
    }

    void aMessageTypedByHandDecodes() {
        Form1->BitBtn9->click();
        QVERIFY(Form3->isVisible());
        QVERIFY(!Form3->isModal());
        typeMessage(HandTypedMessage);
        QCOMPARE(Form3->Memo1->toPlainText(), HandTypedMessage);
        runStepsUpTo(6);
        QVERIFY(windows->noMessages());
        QCOMPARE(Form3->Memo4->str(), HandTypedText);
        QCOMPARE(Form3->Memo5->str(), readable(HandTypedText));
        QVERIFY2(Form3->Label16->text().contains(QStringLiteral("weggelassen")),
                 qPrintable(Form3->Label16->text()));
        // Not opened by "Gegenprobe": nothing to compare with.
        QCOMPARE(Form3->Label4->text(), QString());
        // The key material as the steps took it.
        QCOMPARE(Form3->Label5->str(), Form1->ComboBox1->str());
        QCOMPARE(Form3->Label9->str(), Form1->Label7->str());
        QCOMPARE(Form3->Memo6->str(), Form1->ComboBox3->str());
    }

    // Wrong keys give nonsense, which is no error: every step runs.
    void wrongKeysDecodeToNonsenseWithoutAMessage() {
        support::runEncryption();
        Form2->BitBtn7->click();
        typeInto(Form1->ComboBox1, QStringLiteral("KRIEGSMARINE"));
        runStepsUpTo(6);
        QVERIFY(windows->noMessages());
        QVERIFY(!Form3->Memo5->str().empty());
        QVERIFY(!decodesToCleanText());
        QVERIFY2(Form3->Label4->text().startsWith(QStringLiteral("Gegenprobe nicht bestanden")),
                 qPrintable(Form3->Label4->text()));
    }

    // ---- Steps

    void eachStepEnablesTheNextAndTheFirstStartsAfresh() {
        support::runEncryption();
        Form2->BitBtn7->click();
        const auto later = [] {
            return enabledFlags(
                {Form3->BitBtn3, Form3->BitBtn4, Form3->BitBtn5, Form3->BitBtn6, Form3->BitBtn7});
        };
        QCOMPARE(later(), (QList<bool>{false, false, false, false, false}));
        for (int step = 1; step <= 6; ++step) {
            stepButton(step)->click();
            QVERIFY(Form3->BitBtn2->isEnabled());
            QList<bool> expected{false, false, false, false, false};
            if (step < 6)
                expected[step - 1] = true;
            QCOMPARE(later(), expected);
        }
        Form3->BitBtn2->click();
        QCOMPARE(later(), (QList<bool>{true, false, false, false, false}));
        for (const ui::Memo* result : {Form3->Memo2, Form3->Memo3, Form3->Memo4, Form3->Memo5})
            QCOMPARE(result->str(), std::string());
        QCOMPARE(Form3->Label4->text(), QString());
        QCOMPARE(Form3->GroupBox1->title(), QStringLiteral("Decodier-Tabelle"));
    }

    // A second message in the memo: step 1 starts over on it, and the counter-check
    // belongs to the sent message only.
    void aSecondDecodingAfterEditingTheMessage() {
        support::runEncryption();
        support::runCounterCheck();
        const std::string first = Form3->Memo5->str();
        typeMessage(HandTypedMessage);
        runStepsUpTo(6);
        const auto shown = windows->takeMessages();
        QVERIFY2(shown.empty(), qPrintable(shown.empty() ? QString() : shown.front().text));
        QCOMPARE(Form3->Memo4->str(), HandTypedText);
        QVERIFY(Form3->Memo5->str() != first);
        QCOMPARE(Form3->Label4->text(), QString());
    }

    // ---- Refusals

    void refusalsNameTheProblemAndKeepTheMessage_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<std::function<void()>>("change"); // in the main window
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        const std::function<void()> none = [] {};
        // The windows exist only while a test function runs.
        const auto type = [](auto TForm1::*control, const QString& text) {
            return std::function<void()>([=] { typeInto(Form1->*control, text); });
        };
        QTest::newRow("empty") << QString() << none << 1 << "Die Nachricht ist leer!";
        QTest::newRow("white space only") << " \n\t " << none << 1 << "Die Nachricht ist leer!";
        QTest::newRow("letter") << "12345 1234a 12345" << none << 1
                                << "Unerlaubtes Zeichen \"a\" an Stelle 11 der Nachricht!";
        QTest::newRow("short group")
            << "12345 1234 12345" << none << 1
            << QStringLiteral("Gruppe 2 (\"1234\") hat 4 statt fünf Ziffern!");
        QTest::newRow("long group")
            << "123456 12345" << none << 1
            << QStringLiteral("Gruppe 1 (\"123456\") hat 6 statt fünf Ziffern!");
        QTest::newRow("one group")
            << "12345" << none << 1 << "Die Nachricht hat weniger als zwei Gruppen!";
        QTest::newRow("date") << HandTypedMessage << type(&TForm1::Edit9, "57") << 1
                              << "Das Datum muss aus sechs Ziffern bestehen, es lautet \"4857\".";
        QTest::newRow("key phrase")
            << HandTypedMessage << type(&TForm1::ComboBox3, "Kurzer Satz") << 2
            << "Der Kennsatz muss mindestens 20 Buchstaben haben, er hat nur 10.";
        QTest::newRow("agent number") << HandTypedMessage << type(&TForm1::Edit5, "1x") << 2
                                      << "Die Agenten-Kennzahl \"1x\" ist keine ganze Zahl.";
        QTest::newRow("length below 1")
            << HandTypedMessage << type(&TForm1::Edit5, "-9") << 2 << "Die 1. Transpositionslänge";
        QTest::newRow("first key takes the whole read-out")
            << HandTypedMessage << type(&TForm1::Edit5, "50") << 2
            << QStringLiteral("Der zweite Transpositionsschlüssel ist leer");
        QTest::newRow("empty keyword")
            << HandTypedMessage << type(&TForm1::ComboBox1, {}) << 2
            << "Das Keyword ist leer! Es muss mindestens acht verschiedene Buchstaben von A bis Z "
               "enthalten.";
        QTest::newRow("few keyword letters")
            << HandTypedMessage << type(&TForm1::ComboBox1, "ABCABC") << 2
            << QStringLiteral("Das Keyword enthält nur 3 verschiedene Buchstaben, die "
                              "VIC-Code-Tabelle braucht mindestens acht!");
        QTest::newRow("equal blanks") << HandTypedMessage << std::function<void()>([] {
            Form1->UpDown2->step(Direction::Down);
        }) << 2 << QStringLiteral("... die Felstellenpositionen dürfen nicht gleich sein!");
    }
    void refusalsNameTheProblemAndKeepTheMessage() {
        QFETCH(QString, message);
        QFETCH(std::function<void()>, change);
        QFETCH(int, step);
        QFETCH(QString, text);
        change();
        Form1->BitBtn9->click();
        Form3->Memo1->setPlainText(message);
        runStepsUpTo(step);

        const std::vector<ShownMessage> shown = windows->takeMessages();
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(shown[0].caption, QStringLiteral("Achtung"));
        QVERIFY2(shown[0].text.startsWith(text), qPrintable(shown[0].text));
        QVERIFY(!shown[0].error);
        QCOMPARE(Form3->Memo1->toPlainText(), message);
        // The next step is enabled, but finds nothing to work on.
        QVERIFY(stepButton(step + 1)->isEnabled());
        stepButton(step + 1)->click();
        const std::vector<ShownMessage> next = windows->takeMessages();
        QCOMPARE(next.size(), std::size_t{1});
        QVERIFY2(next[0].text.contains(QStringLiteral("hat kein Ergebnis")),
                 qPrintable(next[0].text));
        QCOMPARE(Form3->Memo2->str(), std::string());
    }

    // ---- The main window

    void theResetHidesTheWindowAndKeepsItsContents() {
        support::runEncryption();
        support::runCounterCheck();
        const std::string readableText = Form3->Memo5->str();
        Form1->BitBtn3->click();
        QVERIFY(!Form3->isVisible());
        Form1->BitBtn9->click();
        QVERIFY(Form3->isVisible());
        QCOMPARE(Form3->Memo5->str(), readableText);
        QCOMPARE(Form3->Memo1->str(), Form2->FinishedMessage);
    }
};

QTEST_MAIN(DecodingTest)
#include "test_decoding.moc"
