// The whole workflow without a mouse: the tab order, Enter and Space on buttons,
// Esc and the access keys.
#include "gui_support.h"

#include <QApplication>
#include <QTest>

using namespace testing;

namespace {

// Presses Tab until the target has the focus; false if it is not reached within a round.
bool tabTo(QWidget* target) {
    for (int presses = 0; presses < 80; ++presses) {
        if (QApplication::focusWidget() == target)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

void press(QWidget* button, Qt::Key key = Qt::Key_Return) {
    QVERIFY2(tabTo(button), qPrintable(button->objectName()));
    QTest::keyClick(button, key);
}

QString focusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

class KeyboardTest : public support::WindowTest {
    Q_OBJECT

private slots:
    void init() {
        WindowTest::init();
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Memo1->setFocus();
    }

    void tabsThroughTheMainWindowInWorkflowOrder() {
        QStringList visited;
        for (int presses = 0; presses < 12; ++presses) {
            visited << focusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Disabled stage buttons are stepped over.
        QCOMPARE(visited.mid(0, 8), QStringList({"Memo1", "BitBtn2", "BitBtn5", "UpDown3",
                                                 "UpDown4", "Edit9", "UpDown5", "ComboBox2"}));
    }

    void runsEveryStageByKeyboardAlone() {
        QTest::keyClick(Form1->Memo1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Form1->Memo1, QStringLiteral("Treffen um 9 Uhr."));
        press(Form1->BitBtn2);
        QCOMPARE(Form1->CleanText, std::string("TREFFEN/UM/NEUN/UHR."));
        press(Form1->UpDown6, Qt::Key_Up);
        QCOMPARE(Form1->Edit5->text(), QStringLiteral("18"));
        press(Form1->BitBtn6, Qt::Key_Space);
        QCOMPARE(Form1->Label4->text(), QStringLiteral("21"));
        press(Form1->Button1);
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("STEINBRU"));
        press(Form1->Button2);
        QVERIFY(!Form1->CodeText.empty());
        press(Form1->BitBtn7);
        QVERIFY(Form2->isVisible());
        QVERIFY(windows->noMessages());

        Form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        for (QWidget* step : {Form2->BitBtn2, Form2->BitBtn3, Form2->BitBtn4, Form2->BitBtn5}) {
            press(step);
            QVERIFY2(!step->isEnabled(), qPrintable(step->objectName()));
            if (step == Form2->BitBtn3)
                QCOMPARE(Form2->Label4->text(), QString::number(Form1->CodeText.size()));
        }
        QTest::keyClick(Form2->BitBtn2, Qt::Key_C, Qt::AltModifier); // "S&chließen"
        QTRY_VERIFY(!Form2->isVisible()); // an access key animates the click first
    }

    void theKeywordBoxTakesTypedCapitalsOnly() {
        QVERIFY(tabTo(Form1->ComboBox1));
        QTest::keyClick(Form1->ComboBox1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Form1->ComboBox1, QStringLiteral("kompass-nadel j"));
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("KOMPASSNADEL"));
    }

    // A focused combo box settles on its preset when the focus leaves it, and reports
    // that as a change; the windows must still be whole when that happens at the end.
    void endsWithTheFocusInAComboBox() {
        typeInto(Form1->ComboBox2, Form1->ComboBox2->itemText(5)); // a preset, typed
        QVERIFY(tabTo(Form1->ComboBox2));
        windows.reset(); // the sanitizer build reports a handler run on a half-destroyed window
        windows = std::make_unique<Windows>();
    }

    void escInAnEditClearsTheInput() {
        Form1->Edit5->setFocus();
        QTest::keyClick(Form1->Edit5, Qt::Key_Escape);
        QCOMPARE(Form1->Memo1->toPlainText(), QString());
        QVERIFY(Form1->BitBtn2->isEnabled());
    }

    void theAccessKeyResets() {
        Form1->BitBtn2->click();
        QVERIFY(Form1->BitBtn6->isEnabled());
        QTest::keyClick(Form1->BitBtn5, Qt::Key_W, Qt::AltModifier); // "&Wiederholen"
        QTRY_VERIFY(!Form1->BitBtn6->isEnabled());
        QVERIFY(Form1->BitBtn2->isEnabled());
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
