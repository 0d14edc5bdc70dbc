// The decoding window, driven through the buttons of all three windows: messages
// sent by the program come back as the text that was sent, a message typed by
// hand decodes, and every refusal names its problem and keeps the message.
#include "gui_support.h"
#include "runtime/translate.h"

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
    QString year = {};   // the year of the date; empty keeps the start value
    int order = 1;       // the rest alphabet: 0 reversed, 1 direct
    int firstBlank = 8;
    int secondBlank = 9;
};

void enterKeyMaterial(const KeyMaterial& keys) {
    if (!keys.random.isEmpty())
        typeInto(Form1->ComboBox2, keys.random);
    if (!keys.agent.isEmpty())
        typeInto(Form1->Edit5, keys.agent);
    if (!keys.year.isEmpty())
        typeInto(Form1->Edit9, keys.year);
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
Q_DECLARE_METATYPE(i18n::Language)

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
        // The date 4819577: its first six digits take part on both sides.
        QTest::newRow("year of five digits") << KeyMaterial{.year = "19577"} << true << false;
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
        QCOMPARE(Form3->Label9->text(), Form1->Label7->text());
    }

    // Of a text longer than the text board only its first 625 characters are encoded:
    // the round trip closes on them, and the verdict says that the rest never went out,
    // in the interface's language, one sentence for each case with its number in place.
    void aTextLongerThanTheBoardPassesOnItsEncodedPart_data() {
        QTest::addColumn<i18n::Language>("language");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("German") << i18n::Language::German
                                << QStringLiteral("Gegenprobe bestanden: der decodierte Text ist "
                                                  "der bereinigte Eingabetext bis Zeichen 625")
                                << QStringLiteral(". Das letzte Zeichen fand auf der Texttafel "
                                                  "keinen Platz und wurde nie verschlüsselt.");
        QTest::newRow("English") << i18n::Language::English
                                 << QStringLiteral("Counter-check passed: the decoded text is the "
                                                   "cleaned input text up to character 625")
                                 << QStringLiteral(". The last character found no room on the "
                                                   "text board and was never encrypted.");
    }
    void aTextLongerThanTheBoardPassesOnItsEncodedPart() {
        QFETCH(i18n::Language, language);
        QFETCH(QString, start);
        QFETCH(QString, end);
        Form1->Memo1->setPlainText(QStringLiteral("ABCDEFGHIJ").repeated(62) +
                                   QStringLiteral("ABCDEF"));
        support::runEncryption();
        QCOMPARE(Form1->CleanText.size(), std::size_t{626});
        QCOMPARE(windows->takeMessages().size(), std::size_t{1}); // only 625 fit the board
        const i18n::LanguageScope shown(language);
        support::runCounterCheck();
        QVERIFY(windows->noMessages());
        const QString verdict = Form3->Label4->text();
        QVERIFY2(verdict.startsWith(start), qPrintable(verdict));
        QVERIFY2(verdict.endsWith(end), qPrintable(verdict));
    }

    // The verdict compares with the text that was sent, whatever the main window holds
    // by the time the last step runs.
    void theVerdictComparesWithTheSentText() {
        support::runEncryption();
        Form2->BitBtn7->click();
        Form1->BitBtn3->click(); // "Wiederholen"
        typeInto(Form1->Memo1, QStringLiteral("Ein ganz anderer Text"));
        Form1->BitBtn2->click();
        QCOMPARE(Form1->CleanText, std::string("EIN/GANZ/ANDERER/TEXT"));
        Form1->BitBtn9->click(); // "Nachricht decodieren"
        runStepsUpTo(6);
        QVERIFY(windows->noMessages());
        QVERIFY2(Form3->Label4->text().startsWith(QStringLiteral("Gegenprobe bestanden")),
                 qPrintable(Form3->Label4->text()));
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

    // ---- What the steps work on

    // Editing the message takes every result away at once: no old table, text or
    // verdict stands beside a new message, and the decoding starts anew.
    void editingTheMessageClearsEveryResult_data() {
        QTest::addColumn<int>("stepsRun");
        QTest::newRow("after step 2") << 2;
        QTest::newRow("after the verdict") << 6;
    }
    void editingTheMessageClearsEveryResult() {
        QFETCH(int, stepsRun);
        support::runEncryption();
        Form2->BitBtn7->click();
        runStepsUpTo(stepsRun);
        QVERIFY(windows->noMessages());

        typeInto(Form3->Memo1, QStringLiteral("12345 67890 11111"));
        for (int step = 2; step <= 6; ++step)
            QVERIFY(!stepButton(step)->isEnabled());
        for (const ui::Label* caption :
             {Form3->Label1, Form3->Label12, Form3->Label13, Form3->Label4})
            QCOMPARE(caption->text(), QString());
        for (const ui::Memo* result : {Form3->Memo2, Form3->Memo3, Form3->Memo4, Form3->Memo5})
            QCOMPARE(result->str(), std::string());
        QCOMPARE(Form3->GroupBox1->title(), QStringLiteral("Decodier-Tabelle"));
        QCOMPARE(Form3->IndicatorCells->text(0), std::string("?"));
        QCOMPARE(Form3->Label2->text(), QStringLiteral("???"));

        runStepsUpTo(1);
        QCOMPARE(Form3->Label12->text(),
                 QStringLiteral("Kenngruppe: Gruppe 1 von 3, zu decodieren: 10 Ziffern"));
    }

    // A change in the main window or the message between the steps: the next step
    // refuses and names it, the results so far stay with the key material box that
    // shows what they were made of, and the first step starts anew.
    void aStepRefusesInputsChangedSinceTheFirst_data() {
        QTest::addColumn<int>("changedAfter");
        QTest::addColumn<std::function<void()>>("change");
        QTest::addColumn<QString>("named"); // empty: the same key material, no refusal
        const auto type = [](auto TForm1::*control, const QString& text) {
            return std::function<void()>([=] { typeInto(Form1->*control, text); });
        };
        QTest::newRow("keyword between steps 2 and 3")
            << 2 << type(&TForm1::ComboBox1, "KRIEGSMARINE") << "das Keyword";
        // The phrase box opens again with the main window's reset only.
        const auto phrase = [](const QString& text) {
            return std::function<void()>([=] {
                Form1->BitBtn3->click();
                typeInto(Form1->ComboBox3, text);
                Form1->BitBtn9->click();
            });
        };
        QTest::newRow("key phrase between steps 1 and 2")
            << 1 << phrase("Ein ganz anderer Kennsatz mit vielen Buchstaben") << "der Kennsatz";
        QTest::newRow("date and agent number between steps 4 and 5")
            << 4 << std::function<void()>([] {
                   typeInto(Form1->Edit9, QStringLiteral("1958"));
                   typeInto(Form1->Edit5, QStringLiteral("18"));
               })
            << "das Datum, die Agenten-Kennzahl";
        QTest::newRow("the key phrase spelt anew")
            << 1 << phrase("Am Abend bringt der alte Bote einen dicken Brief aus der kleinen Stadt")
            << "";
    }
    void aStepRefusesInputsChangedSinceTheFirst() {
        QFETCH(int, changedAfter);
        QFETCH(std::function<void()>, change);
        QFETCH(QString, named);
        support::runEncryption();
        Form2->BitBtn7->click();
        runStepsUpTo(changedAfter);
        QVERIFY(windows->noMessages());
        const QString keyword = Form3->Label5->text();
        const QString indicator = Form3->Label12->text();

        change();
        for (int step = changedAfter + 1; step <= 6; ++step)
            stepButton(step)->click();
        const std::vector<ShownMessage> shown = windows->takeMessages();
        if (named.isEmpty()) {
            QVERIFY2(shown.empty(), qPrintable(shown.empty() ? QString() : shown[0].text));
            QVERIFY(Form3->Label4->text().startsWith(QStringLiteral("Gegenprobe bestanden")));
            return;
        }
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(shown[0].caption, QStringLiteral("Achtung"));
        QCOMPARE(shown[0].text,
                 QStringLiteral("Seit \"Kenngruppe herauslösen\" geändert: %1. Die bisherigen "
                                "Ergebnisse passen nicht mehr dazu. \"Kenngruppe herauslösen\" "
                                "beginnt die Decodierung neu.")
                     .arg(named));
        for (int step = 2; step <= 6; ++step)
            QVERIFY(!stepButton(step)->isEnabled());
        QCOMPARE(Form3->Label5->text(), keyword);
        QCOMPARE(Form3->Label12->text(), indicator);
        QCOMPARE(Form3->Memo5->str(), std::string());

        Form3->BitBtn2->click();
        QVERIFY(windows->noMessages());
        QVERIFY(Form3->BitBtn3->isEnabled());
        QCOMPARE(Form3->Label5->str(), Form1->ComboBox1->str());
    }

    // Opened empty, the window waits for a message in its memo; each result memo says
    // what it will hold before its step has run.
    void openedEmptyTheFocusIsInTheMessageBox() {
        Form1->BitBtn9->click();
        QCOMPARE(Form3->focusWidget(), static_cast<QWidget*>(Form3->Memo1));
        for (const ui::Label* caption :
             {Form3->Label14, Form3->Label15, Form3->Label16, Form3->Label17})
            QVERIFY2(!caption->text().isEmpty(), qPrintable(caption->objectName()));
        typeMessage(HandTypedMessage);
        runStepsUpTo(6);
        Form3->BitBtn2->click();
        QCOMPARE(Form3->Label17->text(), QStringLiteral("Klartext"));
    }

    // Return in a read-only box is no key for the window's default button.
    void returnInAResultBoxRunsNoStep_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("result memo") << "Memo2";
        QTest::newRow("key phrase") << "Memo6";
    }
    void returnInAResultBoxRunsNoStep() {
        QFETCH(QString, box);
        support::runEncryption();
        support::runCounterCheck();
        const QString verdict = Form3->Label4->text();
        auto* memo = Form3->findChild<ui::Memo*>(box);
        QVERIFY(memo != nullptr);
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Return);
        QVERIFY(windows->noMessages());
        QCOMPARE(Form3->Label4->text(), verdict);
        QVERIFY(!Form3->Memo5->str().empty());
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
        // Characters as they stand, invisible ones by their code point; a line break
        // counts once.
        QTest::newRow("Arabic-Indic digit")
            << QStringLiteral("12345 \u0661\u06622345") << none << 1
            << QStringLiteral("Unerlaubtes Zeichen \"\u0661\" (U+0661) an Stelle 7 der "
                              "Nachricht!");
        QTest::newRow("emoji") << QStringLiteral("12345 \U0001F600") << none << 1
                               << QStringLiteral("Unerlaubtes Zeichen \"\U0001F600\" (U+1F600) "
                                                 "an Stelle 7 der Nachricht!");
        QTest::newRow("no-break space") << QStringLiteral("12345\u00A067890") << none << 1
                                        << "Unerlaubtes Zeichen U+00A0 an Stelle 6 der Nachricht!";
        QTest::newRow("line breaks before the character")
            << "12345\n12345\n12345\n6789x" << none << 1
            << "Unerlaubtes Zeichen \"x\" an Stelle 23 der Nachricht!";
        QTest::newRow("group of 10,000 digits")
            << QString(10000, QLatin1Char('1')) + " 12345" << none << 1
            << QStringLiteral("Gruppe 1 (\"11111…\") hat 10000 statt fünf Ziffern!");
        QTest::newRow("date") << HandTypedMessage << type(&TForm1::Edit9, "57") << 1
                              << "Das Datum muss mit sechs Ziffern beginnen";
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
        // Kept as typed (toPlainText() would show a no-break space as a blank).
        QCOMPARE(QString::fromStdString(Form3->Memo1->utf8()),
                 QString(message).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
        // The later steps stay disabled, and the focus is on the message box.
        for (int later = step + 1; later <= 6; ++later)
            QVERIFY(!stepButton(later)->isEnabled());
        QCOMPARE(Form3->focusWidget(), static_cast<QWidget*>(Form3->Memo1));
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
