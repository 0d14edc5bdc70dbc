// The reset button "&Wiederholen": what it returns to the start and what it
// leaves exactly as it was.
#include "gui_support.h"

#include "runtime/runtime.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace testing;

namespace {

QString boardState(const ui::CellBoard* board) {
    QStringList cells;
    for (int slot = 0; slot < board->count(); ++slot) {
        const ui::Cell& cell = board->cell(slot);
        cells << QStringLiteral("%1/%2/%3/%4")
                     .arg(cellTexts(board).at(slot))
                     .arg(cell.background, 0, 16)
                     .arg(cell.fontColor, 0, 16)
                     .arg(cell.visible);
    }
    return cells.join(QLatin1Char(' '));
}

QString controlState(const QWidget* widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text() + (button->isCheckable() && button->isChecked() ? "[x]" : "");
    else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        text = edit->text();
    else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        text = combo->currentText();
    else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        text = memo->toPlainText();
    else if (const auto* spinner = qobject_cast<const ui::SpinButton*>(widget))
        text = QString::number(spinner->position());
    return QStringLiteral("%1 %2 %3").arg(text).arg(widget->isEnabled()).arg(widget->isVisible());
}

// Everything the reset must not touch, one line per item.
QStringList untouchedState() {
    TForm1* f = Form1;
    QStringList state;
    const std::initializer_list<QWidget*> controls = {
        // key entry
        f->ComboBox1, f->Label1, f->ComboBox2, f->Label2, f->Edit2, f->UpDown1, f->Edit3,
        f->UpDown2, f->CheckBox1, f->Edit7, f->UpDown3, f->Edit8, f->UpDown4, f->Edit9, f->UpDown5,
        f->Label7, f->Edit5, f->UpDown6,
        // the output side and the results of the stages
        f->BitBtn8, f->Memo3, f->Memo4, f->Edit1, f->Edit4, f->Label3, f->Label4, f->Label5,
        f->Label6, f->Label8, f->findChild<QWidget*>("RadioGroup1Item0"),
        f->findChild<QWidget*>("RadioGroup1Item1")};
    for (const QWidget* control : controls)
        state << control->objectName() + ": " + controlState(control);
    for (const ui::CellBoard* board :
         {f->TextBoardRowLabels, f->TextBoardColumnHeads, f->BoardDigitHeads, f->CheckerboardCells,
          f->DateDigitCells, f->RandomDigitCells, f->DifferenceDigitCells, f->KeyHeadCells,
          f->KeyWorkCells, f->KeyBlockCells})
        state << board->objectName() + ": " + boardState(board);
    state << "status bar: " + f->StatusBar1->panelTexts().join('|');
    state << QStringLiteral("strings: %1|%2|%3|%4|%5|%6|%7")
                 .arg(f->InputLength)
                 .arg(QString::fromLatin1(f->CleanText), QString::fromLatin1(f->KeywordText),
                      QString::fromLatin1(f->CodeText), QString::fromLatin1(f->CleanPhrase),
                      QString::fromLatin1(f->KeywordLetters),
                      QString::fromLatin1(f->BoardSequence));
    // The transposition window, whole.
    state << QStringLiteral("Form2 visible: %1").arg(Form2->isVisible());
    for (const QWidget* control : Form2->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
            continue;
        if (const auto* board = qobject_cast<const ui::CellBoard*>(control))
            state << "Form2." + board->objectName() + ": " + boardState(board);
        else
            state << "Form2." + control->objectName() + ": " + controlState(control);
    }
    state << QStringLiteral("Form2 strings: %1|%2")
                 .arg(QString::fromLatin1(Form2->TranspositionText))
                 .arg(Form2->PlacedCount);
    return state;
}

QList<bool> stageButtons() {
    TForm1* f = Form1;
    return enabledFlags(
        {f->BitBtn2, f->BitBtn4, f->BitBtn6, f->Button1, f->Button2, f->BitBtn7, f->ComboBox3});
}

} // namespace

class ResetTest : public support::WindowTest {
    Q_OBJECT

private slots:
    void init() {
        WindowTest::init();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void theResetReturnsTheStageButtonsAndTheTextBoardToTheirStart() {
        TForm1* f = Form1;
        runMainStages();
        windows->takeMessages();
        f->BitBtn4->setEnabled(true);
        f->BitBtn4->setText(QStringLiteral("Fünfer-Gruppen anzeigen"));
        f->BitBtn6->setEnabled(true);
        f->Button1->setEnabled(true);
        f->Edit6->setText(QStringLiteral("9303623398"));
        f->Memo2->setPlainText(QStringLiteral("1415"));
        Form3->show();
        f->CheckBox1->click();
        QVERIFY(Form4->isVisible());

        f->BitBtn3->click();

        QCOMPARE(stageButtons(), (QList<bool>{true, false, false, false, false, false, true}));
        QCOMPARE(f->BitBtn4->text(), QStringLiteral("Fünfer-Gruppen schalten"));
        QCOMPARE(f->Edit6->text(), QString());
        QCOMPARE(f->Memo1->toPlainText(), QString());
        QCOMPARE(f->Memo2->toPlainText(), QString());
        QVERIFY(!Form3->isVisible());
        QVERIFY(!Form4->isVisible());
        for (int k = 0; k < 625; ++k) {
            const ui::Cell& cell = f->TextBoard->cell(k);
            QVERIFY(cell.text.size() == 1 && cell.text[0] >= 'A' && cell.text[0] <= 'Z');
            QCOMPARE(cell.background, ui::clSkyBlue);
            QCOMPARE(cell.fontColor, ui::clBlack);
        }
        QVERIFY(windows->noMessages());
    }

    // After a full run with the transposition window open and the check box ticked.
    void theResetLeavesEverythingElseAsItWas() {
        TForm1* f = Form1;
        runMainStages();
        f->BitBtn7->click();
        QVERIFY(Form2->isVisible());
        Form2->BitBtn2->click();
        f->CheckBox1->click();
        f->Label3->setText(QStringLiteral("21"));
        windows->takeMessages();
        const QStringList before = untouchedState();

        f->BitBtn3->click();

        QCOMPARE(untouchedState(), before);
        QVERIFY(Form2->isVisible());
        QVERIFY(f->CheckBox1->isChecked());
        QVERIFY(!f->UpDown1->isEnabled());
        QVERIFY(!f->UpDown2->isEnabled());
        QVERIFY(!f->BitBtn7->isEnabled());
        QVERIFY(windows->noMessages());
    }

    // Each cell from 0 to 624 draws one letter from the program's generator; the
    // reset does not seed it again. Font and visibility stay as created.
    void theResetDrawsTheLettersFromTheRunningGenerator() {
        const QFont font = Form1->TextBoard->cell(0).font;
        rtl::RandSeed(20240229);
        Form1->BitBtn3->click();
        const QStringList first = cellTexts(Form1->TextBoard);
        Form1->BitBtn3->click();
        const QStringList second = cellTexts(Form1->TextBoard);

        rtl::RandSeed(20240229);
        QStringList expected;
        for (int k = 0; k < 2 * 625; ++k)
            expected << QString(QChar(65 + rtl::Random(26)));
        QCOMPARE(first, expected.mid(0, 625));
        QCOMPARE(second, expected.mid(625));
        for (int k = 0; k < 625; ++k) {
            QCOMPARE(Form1->TextBoard->cell(k).font, font);
            QVERIFY(Form1->TextBoard->isCellVisible(k));
        }
    }

    void afterTheResetTheCleaningStepMeetsAnEmptyInput() {
        Form1->BitBtn3->click();
        Form1->BitBtn2->click();
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, QStringLiteral("Achtung"));
        QCOMPARE(messages[0].text, QStringLiteral("Die Eingabeseite darf nicht leer sein!"));
    }

    void theResetAtStartChangesOnlyTheTextBoardAndTheMemo() {
        const QStringList before = untouchedState();
        const QList<bool> buttons = stageButtons();
        Form1->BitBtn3->click();
        QCOMPARE(untouchedState(), before);
        QCOMPARE(stageButtons(), buttons);
        QVERIFY(!Form2->isVisible());
    }
};

QTEST_MAIN(ResetTest)
#include "test_reset.moc"
