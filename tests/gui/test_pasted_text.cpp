// Texts that reach the windows through the clipboard, as Ctrl+V brings them.
#include "gui_support.h"

#include <QApplication>
#include <QClipboard>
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

} // namespace

class PastedTextTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Windows> windows;

private slots:
    void init() { windows = std::make_unique<Windows>(); }
    void cleanup() { windows.reset(); }

    // A NUL character in a number field reaches the key derivation as it stands; the
    // error box names the text with the NUL written as "\0" and ends with its sentence.
    void aNulCharacterIsNamedWholeInTheErrorBox_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted"); // "#" stands for the NUL character
        QTest::addColumn<QString>("named");
        QTest::newRow("agent number, NUL first") << "Edit5"
                                                 << "#7"
                                                 << "\\07";
        QTest::newRow("agent number, NUL last") << "Edit5"
                                                << "1#"
                                                << "1\\0";
        // The year's characters go one by one into the date cells; the NUL is the fifth.
        QTest::newRow("year, NUL in the middle") << "Edit9"
                                                 << "20#24"
                                                 << "\\0";
    }
    void aNulCharacterIsNamedWholeInTheErrorBox() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, named);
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
        QVERIFY(messages[0].error);
        QCOMPARE(messages[0].text, conversionMessage(named));
    }
};

QTEST_MAIN(PastedTextTest)
#include "test_pasted_text.moc"
