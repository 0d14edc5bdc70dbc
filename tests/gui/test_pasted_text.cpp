// Texts that reach the windows through the clipboard, as Ctrl+V brings them: a NUL
// character in a number field, and texts longer than a memo or a field takes.
#include "gui_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

using namespace testing;

namespace {

// Replaces the control's text by the clipboard's: select all, then Ctrl+V.
void pasteInto(QWidget* control, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
}

// Ctrl+V at the cursor, then the event-loop turn that shows what the paste has caused.
void pasteAtCursor(QWidget* control, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

QString repeated(const QString& piece, qsizetype length) {
    QString text;
    while (text.size() < length)
        text += piece;
    return text.left(length);
}

QString memoFullMessage(const QString& pasted, const QString& taken) {
    return QStringLiteral("Das Textfeld nimmt höchstens 10.000 Zeichen auf. Vom eingefügten Text "
                          "(%1 Zeichen) wurden nur die ersten %2 übernommen.")
        .arg(pasted, taken);
}

const QString FieldFullMessage = QStringLiteral(
    "Das Feld nimmt höchstens 1.000 Zeichen auf. Was darüber hinausging, wurde nicht übernommen.");

constexpr int MemoLimit = 10000;
constexpr int FieldLimit = 1000;

// Every one-line field a user can type into, of both windows.
QList<QLineEdit*> editableFields() {
    QList<QLineEdit*> fields;
    for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2)})
        for (QLineEdit* field : window->findChildren<QLineEdit*>())
            if (field->isEnabled() && !field->isReadOnly())
                fields << field;
    return fields;
}

} // namespace

class PastedTextTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Windows> windows;

private slots:
    void init() { windows = std::make_unique<Windows>(); }
    void cleanup() { windows.reset(); }

    // A NUL character in a number field reaches the key derivation as it stands; the
    // box names the text with the NUL written as "\0" and ends with its sentence: the
    // refusal of an agent number that is no integer, the date's refusal of a date whose
    // first six characters are not all digits.
    void aNulCharacterIsNamedWholeInTheErrorBox_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted"); // "#" stands for the NUL character
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("error");
        QTest::newRow("agent number, NUL first")
            << "Edit5"
            << "#7" << QStringLiteral("Die Agenten-Kennzahl \"\\07\" ist keine ganze Zahl.")
            << false;
        QTest::newRow("agent number, NUL last")
            << "Edit5"
            << "1#" << QStringLiteral("Die Agenten-Kennzahl \"1\\0\" ist keine ganze Zahl.")
            << false;
        // The NUL is the fifth character of the date.
        QTest::newRow("year, NUL in the middle")
            << "Edit9"
            << "20#24"
            << QStringLiteral("Das Datum muss mit sechs Ziffern beginnen (die ersten fünf gehen in "
                              "die Schlüsselableitung, die sechste gibt die Stelle der "
                              "Kenngruppe), es lautet \"4820\\024\".")
            << false;
    }
    void aNulCharacterIsNamedWholeInTheErrorBox() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        QFETCH(bool, error);
        auto* edit = Form1->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        QString text = pasted;
        text.replace(QLatin1Char('#'), QChar(0));
        pasteInto(edit, text);
        QCOMPARE(edit->text(), text);

        Form1->BitBtn2->click();
        Form1->BitBtn6->click();
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].error, error);
        QCOMPARE(messages[0].text, message);
    }

    // A paste may bring the input memo to 10,000 characters; of a longer one the memo
    // takes what fits, and a box says how much of it was left out.
    void aPasteBeyondTheMemosLimitIsCutWithAWarning_data() {
        QTest::addColumn<int>("before"); // characters in the memo before, cursor at the end
        QTest::addColumn<int>("pasted");
        QTest::addColumn<int>("expected"); // characters afterwards
        QTest::addColumn<QString>("message");
        QTest::newRow("into the empty memo, exactly the limit")
            << 0 << MemoLimit << MemoLimit << "";
        QTest::newRow("into the empty memo, one too many")
            << 0 << MemoLimit + 1 << MemoLimit << memoFullMessage("10.001", "10.000");
        QTest::newRow("into the empty memo, 1 MB")
            << 0 << 1024 * 1024 << MemoLimit << memoFullMessage("1.048.576", "10.000");
        QTest::newRow("after text")
            << 9000 << 2500 << MemoLimit << memoFullMessage("2.500", "1.000");
        QTest::newRow("into a full memo") << MemoLimit << 1 << MemoLimit
                                          << "Das Textfeld nimmt höchstens 10.000 Zeichen auf. "
                                             "Der eingefügte Text (1 Zeichen) wurde nicht "
                                             "übernommen.";
    }
    void aPasteBeyondTheMemosLimitIsCutWithAWarning() {
        QFETCH(int, before);
        QFETCH(int, pasted);
        QFETCH(int, expected);
        QFETCH(QString, message);
        const QString prose = QStringLiteral("Der Kurier wartet am Kiosk.\n");
        Form1->Memo1->setPlainText(repeated(prose, before));
        Form1->Memo1->moveCursor(QTextCursor::End);
        const QString clipboard = repeated(QStringLiteral("Zug um 7 Uhr. "), pasted);
        pasteAtCursor(Form1->Memo1, clipboard);

        const QString text = Form1->Memo1->toPlainText();
        QCOMPARE(text.size(), expected);
        QCOMPARE(text, repeated(prose, before) + clipboard.left(expected - before));
        const auto messages = windows->takeMessages();
        if (message.isEmpty()) {
            QVERIFY(messages.empty());
        } else {
            QCOMPARE(messages.size(), std::size_t{1});
            QCOMPARE(messages[0].caption, QStringLiteral("Achtung"));
            QCOMPARE(messages[0].text, message);
        }
    }

    // A carriage return with its line feed is one line break in the memo and counts
    // as one character of the limit.
    void aLineBreakFromWindowsCountsOnce_data() {
        QTest::addColumn<int>("lines"); // of "Zug" and CR LF each
        QTest::addColumn<QString>("message");
        QTest::newRow("exactly the limit") << MemoLimit / 4 << "";
        QTest::newRow("one line more") << MemoLimit / 4 + 1 << memoFullMessage("10.004", "10.000");
    }
    void aLineBreakFromWindowsCountsOnce() {
        QFETCH(int, lines);
        QFETCH(QString, message);
        Form1->Memo1->clear();
        pasteAtCursor(Form1->Memo1, QStringLiteral("Zug\r\n").repeated(lines));
        QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("Zug\n").repeated(MemoLimit / 4));
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), message.isEmpty() ? std::size_t{0} : std::size_t{1});
        if (!message.isEmpty())
            QCOMPARE(messages[0].text, message);
    }

    // Where the cut falls at a carriage return and line feed, a lone carriage return or
    // a character of two UTF-16 units, the memo takes the text and says what a paste
    // always took and said: the clipboard with each CR LF as one line feed, cut at the
    // room left, never within a character. Up to 10 MB of lines that end in CR LF.
    void aPasteIsCutAtTheSameCharacterWhateverItsLineBreaks_data() {
        QTest::addColumn<int>("before"); // characters in the memo, cursor at the end
        QTest::addColumn<QString>("pasted");
        const auto filler = [](qsizetype length) { return QString(length, QLatin1Char('x')); };
        const QString crLf = QStringLiteral("\r\n");
        QTest::newRow("CR LF the last character taken")
            << 0 << filler(MemoLimit - 1) + crLf + QStringLiteral("Zug");
        QTest::newRow("CR LF the first character left out")
            << 0 << filler(MemoLimit) + crLf + QStringLiteral("Zug");
        QTest::newRow("CR LF at the raw text's limit")
            << 0 << crLf + filler(MemoLimit - 2) + crLf + QStringLiteral("Zug");
        QTest::newRow("lone CR the last character taken")
            << 0 << filler(MemoLimit - 1) + QStringLiteral("\rZug");
        QTest::newRow("two-unit character across the cut")
            << 0 << filler(MemoLimit - 1) + QStringLiteral("\U0001F600Zug");
        QTest::newRow("after text, CR LF at the cut")
            << 9000 << QStringLiteral("Zug\r\n").repeated(249) + crLf + QStringLiteral("Zug");
        QTest::newRow("10 MB of lines in CR LF")
            << 0
            << QStringLiteral("Der Kurier wartet am Kiosk.\r\n").repeated(10 * 1024 * 1024 / 29);
        QTest::newRow("10 MB of lines in LF")
            << 0 << QStringLiteral("Der Kurier wartet am Kiosk.\n").repeated(10 * 1024 * 1024 / 28);
    }
    void aPasteIsCutAtTheSameCharacterWhateverItsLineBreaks() {
        QFETCH(int, before);
        QFETCH(QString, pasted);
        const QString kept = repeated(QStringLiteral("Der Kurier wartet am Kiosk.\n"), before);
        Form1->Memo1->setPlainText(kept);
        Form1->Memo1->moveCursor(QTextCursor::End);
        pasteAtCursor(Form1->Memo1, pasted);

        // The rule as a paste has always applied it.
        QString whole = pasted;
        whole.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        qsizetype room = MemoLimit - before;
        QString message;
        if (whole.size() > room) {
            if (whole[room - 1].isHighSurrogate())
                --room;
            message = memoFullMessage(QLocale(QLocale::German).toString(whole.size()),
                                      QLocale(QLocale::German).toString(room));
            whole = whole.left(room);
        }
        whole.replace(QLatin1Char('\r'), QLatin1Char('\n')); // the memo's line break
        QCOMPARE(Form1->Memo1->toPlainText(), kept + whole);
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), message.isEmpty() ? std::size_t{0} : std::size_t{1});
        if (!message.isEmpty())
            QCOMPARE(messages[0].text, message);
    }

    // What a paste replaces makes room for it, whether pasted by key or by the menu.
    void aPasteReplacingTheWholeTextMayFillTheLimit() {
        Form1->Memo1->setPlainText(repeated(QStringLiteral("x"), MemoLimit));
        Form1->Memo1->selectAll();
        QGuiApplication::clipboard()->setText(repeated(QStringLiteral("7"), MemoLimit + 5));
        Form1->Memo1->paste(); // what the context menu's "Einfügen" calls
        QCoreApplication::processEvents();
        QCOMPARE(Form1->Memo1->toPlainText(), repeated(QStringLiteral("7"), MemoLimit));
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text, memoFullMessage("10.005", "10.000"));
    }

    // The limit binds pastes only: a cleaned text six times as long stands whole in the
    // memo and reads back unchanged; the lines of a text without blanks wrap anywhere,
    // and a text with blanks wraps at word boundaries again.
    void aLongCleanedTextStandsWholeInTheMemo() {
        pasteInto(Form1->Memo1, repeated(QStringLiteral("7"), MemoLimit));
        Form1->BitBtn2->click();
        const std::string sevens = repeated(QStringLiteral("SIEBEN"), 6 * MemoLimit).toStdString();
        QCOMPARE(Form1->CleanText, sevens);
        QCOMPARE(Form1->Memo1->str(), sevens);
        QCOMPARE(Form1->Memo1->wordWrapMode(), QTextOption::WrapAnywhere);

        Form1->BitBtn4->click(); // groups of five
        QCOMPARE(Form1->Memo1->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        Form1->BitBtn4->click(); // and back
        QCOMPARE(Form1->Memo1->str(), sevens);
        QCOMPARE(Form1->Memo1->wordWrapMode(), QTextOption::WrapAnywhere);

        Form1->BitBtn5->click(); // "Eingabetext löschen"
        QCOMPARE(Form1->Memo1->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    // A paste beyond the limit of any one-line field keeps what fits and says so.
    void aPasteBeyondAFieldsLimitIsCutWithAWarning() {
        Form1->BitBtn7->setEnabled(true);
        Form1->BitBtn7->click(); // shows the transposition window with its fields
        const QList<QLineEdit*> fields = editableFields();
        QVERIFY(fields.size() >= 6);
        const QString clipboard = repeated(QStringLiteral("31121"), FieldLimit + 100);
        for (QLineEdit* field : fields) {
            const QString name = field->objectName().isEmpty() ? field->parentWidget()->objectName()
                                                               : field->objectName();
            pasteInto(field, clipboard);
            QCoreApplication::processEvents();
            QVERIFY2(field->text() == clipboard.left(FieldLimit), qPrintable(name));
            const auto messages = windows->takeMessages();
            QVERIFY2(messages.size() == 1, qPrintable(name));
            QCOMPARE(messages[0].caption, QStringLiteral("Achtung"));
            QCOMPARE(messages[0].text, FieldFullMessage);
        }
        // Typing into a full field is refused the same way.
        QTest::keyClick(Form1->Edit5, Qt::Key_End);
        QTest::keyClick(Form1->Edit5, Qt::Key_1);
        QCoreApplication::processEvents();
        QCOMPARE(Form1->Edit5->text(), clipboard.left(FieldLimit));
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text, FieldFullMessage);
    }

    // A text the program sets is never cut: the key phrase of the longest paste the
    // field takes cleans to six times its length and stands whole in the field.
    // Afterwards a shorter text brings the limit back.
    void theProgramsOwnTextIsNeverCutInAField() {
        pasteInto(Form1->ComboBox3, repeated(QStringLiteral("7"), FieldLimit));
        QCoreApplication::processEvents();
        QVERIFY(windows->noMessages());
        Form1->BitBtn2->click();
        Form1->BitBtn6->click();
        windows->takeMessages(); // whatever the derivation says of such a phrase
        const QString phrase = repeated(QStringLiteral("SIEBEN"), 6 * FieldLimit);
        QCOMPARE(Form1->ComboBox3->currentText(), phrase);
        QCOMPARE(Form1->CleanPhrase, phrase.toStdString());

        Form1->BitBtn3->click(); // the reset opens the phrase box again
        Form1->ComboBox3->setStr("Kurz");
        pasteInto(Form1->ComboBox3, repeated(QStringLiteral("7"), FieldLimit + 1));
        QCoreApplication::processEvents();
        QCOMPARE(Form1->ComboBox3->currentText().size(), FieldLimit);
        QCOMPARE(windows->takeMessages().size(), std::size_t{1});
    }
};

QTEST_MAIN(PastedTextTest)
#include "test_pasted_text.moc"
