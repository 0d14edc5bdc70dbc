// The whole workflow without a mouse: the tab order, the focus passed from stage to
// stage and onto the result after the last, Enter and Space on buttons, Esc and the
// access keys.
#include "gui_support.h"

#include "platform/controls/tab_order.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QMap>
#include <QMessageBox>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace testing;

namespace {

QString nameOf(const QWidget* widget) {
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

QStringList names(const QList<QWidget*>& widgets) {
    QStringList found;
    for (const QWidget* widget : widgets)
        found << nameOf(widget);
    return found;
}

// The controls the focus visits from `start` on with the key until it comes round to
// `start` again.
QList<QWidget*> tabChain(QWidget* start, Qt::Key key) {
    start->setFocus(Qt::OtherFocusReason);
    QList<QWidget*> visited{start};
    for (int presses = 0; presses < 200; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        if (QApplication::focusWidget() == start)
            return visited;
        visited << QApplication::focusWidget();
    }
    return visited; // no round: the comparison shows where it went
}

// A group of radio buttons is one stop, at its first button, as Qt makes it.
bool isTabStop(const QWidget* widget) {
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget);
        radio && radio->autoExclusive())
        if (radio->parentWidget()->findChildren<QRadioButton*>().front() != radio)
            return false;
    return ui::takesTab(widget) && widget->isVisible() && widget->isEnabled();
}

// The window's order as it should be now: its list, with what is shown and enabled.
QList<QWidget*> orderOf(const ui::Form& form) {
    QList<QWidget*> order;
    for (QWidget* widget : form.tabOrderList())
        if (isTabStop(widget))
            order << widget;
    return order;
}

// Every control of the window that Tab may stop at now.
QSet<QWidget*> tabStopsOf(const ui::Form& form) {
    QSet<QWidget*> stops;
    for (QWidget* widget : form.findChildren<QWidget*>())
        if (widget->window() == &form && isTabStop(widget))
            stops.insert(widget);
    return stops;
}

QList<QWidget*> rotatedTo(QList<QWidget*> order, QWidget* first) {
    const qsizetype at = order.indexOf(first);
    if (at > 0)
        std::rotate(order.begin(), order.begin() + at, order.end());
    return order;
}

// The states of the practice mode the tab order is walked in.
enum class State { Start, Cleaning, KeyDerivation, Checked, Solved, Columnar, Indicator };

void reachState(State state) {
    if (state == State::Start)
        return;
    if (state == State::Columnar || state == State::Indicator) {
        runMainStages();
        Form1->CheckBox2->click();
        Form1->BitBtn7->click();
        Form2->BitBtn2->click();
        Form2->BitBtn3->click();
        Form2->BitBtn4->click();
        if (state == State::Columnar)
            return;
        Form2->BitBtn9->click();
        Form2->BitBtn5->click();
        Form2->BitBtn9->click();
        Form2->BitBtn7->click();
        Form3->BitBtn2->click();
        return;
    }
    Form1->CheckBox2->click();
    Form1->BitBtn2->click();
    if (state == State::Cleaning)
        return;
    Form1->BitBtn11->click();
    Form1->BitBtn6->click();
    if (state == State::KeyDerivation)
        return;
    Form1->BitBtn10->click();
    if (state == State::Checked)
        return;
    Form1->BitBtn11->click();
}

// Presses Tab until the target has the focus; false if it is not reached within a round.
bool tabTo(QWidget* target) {
    for (int presses = 0; presses < 80; ++presses) {
        if (QApplication::focusWidget() == target)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

// Closes the next modal message box by pressing Enter on it, as a keyboard user
// would, and keeps its text.
void closeNextBoxWithEnter(QString& text) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
        poll->deleteLater();
    });
    poll->start(10);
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

    // Group box after group box, each left to right and top to bottom, every board one
    // stop; disabled controls are stepped over. Tab comes round to the start. The
    // transposition window keeps its control box's designed order after its boards;
    // the decoding window reads its control box column by column.
    void everyWindowTabsThroughItsControlsInVisualOrder_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        const QStringList inputSide{"Memo1",   "BitBtn2",   "UpDown1", "CheckBox1", "BitBtn5",
                                    "UpDown2", "ComboBox2", "Edit5",   "UpDown6"};
        const QStringList textBoard{"TextBoardColumnHeads", "TextBoardRowLabels", "TextBoard"};
        const QStringList controlSide{"ComboBox1",
                                      "UpDown3",
                                      "UpDown4",
                                      "Edit9",
                                      "UpDown5",
                                      "BitBtn3",
                                      "BitBtn1",
                                      "RadioGroup1Item0",
                                      "ComboBox3",
                                      "KeyHeadCells",
                                      "KeyWorkCells",
                                      "Edit4",
                                      "BoardDigitHeads",
                                      "Memo3",
                                      "CheckerboardCells",
                                      "RandomDigitCells",
                                      "DateDigitCells",
                                      "DifferenceDigitCells",
                                      "Edit6"};
        const QStringList outputSide{"KeyBlockCells", "Memo2", "BitBtn8", "Memo4", "BitBtn9"};
        // Files, sheets and examples, then practice mode ("Prüfen" and "Lösung zeigen"
        // wait for an exercise).
        const QStringList classroomStrip{"BitBtn13", "BitBtn12",  "BitBtn14",
                                         "BitBtn15", "ComboBox4", "CheckBox2"};
        // The demonstration ("Tipp" and "Abspielen" wait for an exercise and a stage).
        const QStringList explanationStrip{"CheckBox3", "ComboBox6", "BitBtn18"};
        QTest::newRow("Form1") << "Form1"
                               << inputSide + textBoard + controlSide + outputSide +
                                      classroomStrip + explanationStrip;
        QTest::newRow("Form2") << "Form2"
                               << QStringList{"TranspositionColumnHeads",
                                              "TranspositionKeyRow",
                                              "TranspositionRowHeads",
                                              "TranspositionGrid",
                                              "BitBtn1",
                                              "BitBtn2",
                                              "Edit1",
                                              "Edit2",
                                              "Memo1",
                                              "Edit3",
                                              "Memo3",
                                              "Memo2",
                                              "Edit4",
                                              "BitBtn12",
                                              "CheckBox1",
                                              "CheckBox2",
                                              "ComboBox1"};
        QTest::newRow("Form3") << "Form3"
                               << QStringList{"DecodeColumnHeads",
                                              "DecodeKeyRow",
                                              "DecodeRankRow",
                                              "DecodeRowHeads",
                                              "DecodeGrid",
                                              "Memo1",
                                              "Memo6",
                                              "FirstKeyCells",
                                              "SecondKeyCells",
                                              "BoardDigitHeads",
                                              "CheckerboardCells",
                                              "CheckBox1",
                                              "CheckBox2",
                                              "ComboBox1",
                                              "BitBtn1",
                                              "BitBtn12",
                                              "BitBtn2",
                                              "IndicatorCells",
                                              "Memo2",
                                              "Memo3",
                                              "Memo4",
                                              "Memo5"};
        QTest::newRow("Form4") << "Form4" << QStringList{"BlankRankCells", "BlankResultCells"};
    }
    void everyWindowTabsThroughItsControlsInVisualOrder() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        ui::Form* form = formNamed(window);
        showActive(form);
        QCOMPARE(names(tabChain(form->findChild<QWidget*>(order.front()), Qt::Key_Tab)), order);
    }

    // In every state of a window, before and after a zoom, Tab reaches every enabled
    // control once in the window's order, a stand-in where its control stands, and
    // Shift+Tab goes the same way back.
    void theTabChainHoldsEveryEnabledControlOnceInEveryState_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("reached"); // among them
        QTest::newRow("main window at start") << "Form1" << int(State::Start) << QStringList{};
        QTest::newRow("exercise of the cleaning")
            << "Form1" << int(State::Cleaning)
            << QStringList{"Memo1Before", "TextBoard", "BitBtn10", "BitBtn11", "BitBtn16"};
        QTest::newRow("exercise of the key derivation")
            << "Form1" << int(State::KeyDerivation)
            << QStringList{"Edit6Exercise", "Memo2Exercise", "Label4Exercise", "BitBtn11"};
        QTest::newRow("checked exercise")
            << "Form1" << int(State::Checked) << QStringList{"Memo2Exercise", "BitBtn11"};
        QTest::newRow("solved exercise")
            << "Form1" << int(State::Solved) << QStringList{"Memo2Exercise", "Button1"};
        QTest::newRow("exercise of the columnar transposition")
            << "Form2" << int(State::Columnar)
            << QStringList{"TranspositionColumnHeads", "Memo2Exercise", "BitBtn8", "BitBtn9",
                           "BitBtn10"};
        QTest::newRow("exercise of the indicator group")
            << "Form3" << int(State::Indicator)
            << QStringList{"Label1Exercise", "BitBtn8", "BitBtn9", "BitBtn10"};
    }
    void theTabChainHoldsEveryEnabledControlOnceInEveryState() {
        QFETCH(QString, window);
        QFETCH(int, state);
        QFETCH(QStringList, reached);
        reachState(static_cast<State>(state));
        ui::Form* form = formNamed(window);
        showActive(form);
        QWidget* start = QApplication::focusWidget();
        QVERIFY(start != nullptr && start->window() == form);
        const QList<QWidget*> expected = rotatedTo(orderOf(*form), start);
        QCOMPARE(QSet<QWidget*>(expected.begin(), expected.end()), tabStopsOf(*form));
        for (const int zoom : {100, 110, 100}) {
            if (zoom != form->zoom())
                QTest::keyClick(QApplication::focusWidget(),
                                zoom > form->zoom() ? Qt::Key_Plus : Qt::Key_0,
                                Qt::ControlModifier);
            QCOMPARE(form->zoom(), zoom);
            start->setFocus(Qt::OtherFocusReason);
            const QList<QWidget*> forward = tabChain(start, Qt::Key_Tab);
            QCOMPARE(names(forward), names(expected));
            QList<QWidget*> backward = tabChain(start, Qt::Key_Backtab);
            std::reverse(backward.begin() + 1, backward.end());
            QCOMPARE(names(backward), names(expected));
        }
        for (const QString& name : reached)
            QVERIFY2(names(expected).contains(name), qPrintable(name));
    }

    // The order comes from where the controls stand, not from when they were made
    // or whose children they are: a control added later takes its place.
    void theTabOrderFollowsTheLayout() {
        ui::Form form("Layout", "Layout", {100, 100, 440, 260});
        const auto box = [&form](const char* name, QRect place) {
            auto* group = new ui::GroupBox(&form, name, place, name);
            return group;
        };
        const auto button = [](QWidget* parent, const char* name, QPoint at) {
            return new ui::Button(parent, name, {at, QSize(60, 24)}, name);
        };
        ui::GroupBox* left = box("Left", {8, 8, 200, 200});
        ui::GroupBox* right = box("Right", {216, 8, 200, 200});
        button(right, "R2", {8, 100});
        button(right, "R1", {8, 20});
        button(left, "L3", {8, 150});
        button(left, "L2", {100, 22}); // two pixels lower, still in the first row
        button(left, "L1", {8, 20});
        button(&form, "OnLeft", {8 + 100, 8 + 150}); // on the window, over the left box
        ui::GroupBox* inner = box("Inner", {16, 60, 180, 60});
        inner->setParent(left);
        inner->move(8, 52);
        button(inner, "I1", {8, 20});
        ui::setTabOrderByLayout(form);
        const auto chain = [&form] {
            QStringList names;
            QWidget* widget = form.findChild<QWidget*>("L1");
            do {
                if (widget->focusPolicy() & Qt::TabFocus)
                    names << widget->objectName();
                widget = widget->nextInFocusChain();
            } while (widget->objectName() != "L1");
            return names;
        };
        QCOMPARE(chain(), QStringList({"L1", "L2", "I1", "L3", "OnLeft", "R1", "R2"}));

        button(right, "R0", {100, 20}); // added later, beside R1
        ui::setTabOrderByLayout(form);
        QCOMPARE(chain(), QStringList({"L1", "L2", "I1", "L3", "OnLeft", "R1", "R0", "R2"}));
    }

    // A stage button that disables itself hands the focus straight to the next
    // stage: no control in between takes it on the way, as a screen reader would
    // announce it.
    void theFocusMovesStraightFromStageToStage() {
        QStringList moves;
        QObject scope; // ends the recording with the test
        QObject::connect(qApp, &QApplication::focusChanged, &scope,
                         [&moves](QWidget* from, QWidget* to) {
                             moves << (from ? from->objectName() : QString()) + " > " +
                                          (to ? to->objectName() : QString());
                         });
        QVERIFY(tabTo(Form1->BitBtn2));
        moves.clear();
        for (int stage = 0; stage < 4; ++stage)
            pressFocused(stage % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
        QCOMPARE(moves, QStringList({"BitBtn2 > BitBtn6", "BitBtn6 > Button1", "Button1 > Button2",
                                     "Button2 > BitBtn7"}));
    }

    // After the inputs are typed, Enter and Space alone run the whole encryption: each
    // stage hands the focus to the next, into the transposition window and on through
    // the counter-check's decoding.
    void runsEveryStageByKeyboardAlone() {
        QTest::keyClick(Form1->Memo1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Form1->Memo1, QStringLiteral("Treffen um 9 Uhr."));
        QVERIFY(tabTo(Form1->UpDown6));
        QTest::keyClick(Form1->UpDown6, Qt::Key_Up);
        QCOMPARE(Form1->Edit5->text(), QStringLiteral("18"));

        QTest::keyClick(Form1->UpDown6, Qt::Key_Return); // the default button
        QCOMPARE(Form1->CleanText, std::string("TREFFEN/UM/NEUN/UHR."));
        QCOMPARE(pressFocused(Qt::Key_Space), QStringLiteral("Form1.BitBtn6"));
        QCOMPARE(Form1->Label4->text(), QStringLiteral("21"));
        QCOMPARE(pressFocused(Qt::Key_Return), QStringLiteral("Form1.Button1"));
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("STEINBRU"));
        QCOMPARE(pressFocused(Qt::Key_Space), QStringLiteral("Form1.Button2"));
        QVERIFY(!Form1->CodeText.empty());
        QCOMPARE(pressFocused(Qt::Key_Return), QStringLiteral("Form1.BitBtn7"));
        QVERIFY(QTest::qWaitForWindowActive(Form2));

        QStringList pressed;
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Return, Qt::Key_Space}) {
            pressed << pressFocused(key);
            if (pressed.size() == 2)
                QCOMPARE(Form2->Label4->text(), QString::number(Form1->CodeText.size()));
        }
        QCOMPARE(pressed,
                 QStringList({"Form2.BitBtn2", "Form2.BitBtn3", "Form2.BitBtn4", "Form2.BitBtn5"}));
        QVERIFY(!Form2->FinishedMessage.empty());
        QCOMPARE(pressFocused(Qt::Key_Return), QStringLiteral("Form2.BitBtn7"));
        QVERIFY(QTest::qWaitForWindowActive(Form3));

        pressed.clear();
        for (int step = 0; step < 6; ++step)
            pressed << pressFocused(step % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
        QCOMPARE(pressed, QStringList({"Form3.BitBtn2", "Form3.BitBtn3", "Form3.BitBtn4",
                                       "Form3.BitBtn5", "Form3.BitBtn6", "Form3.BitBtn7"}));
        QVERIFY(Form3->Memo5->toPlainText().startsWith(QStringLiteral("TREFFEN UM NEUN UHR.")));
        QVERIFY(Form3->Label4->text().startsWith(QStringLiteral("Gegenprobe bestanden")));
        // The decoded text to read, with the verdict heard as its description.
        QCOMPARE(focusName(), QStringLiteral("Memo5"));
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(Form3->Memo5);
        QCOMPARE(text->text(QAccessible::Description), Form3->Label4->text());
        QVERIFY(windows->noMessages());

        Form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QTest::keyClick(Form2->BitBtn7, Qt::Key_C, Qt::AltModifier); // "S&chließen"
        QTRY_VERIFY(!Form2->isVisible()); // an access key animates the click first
    }

    // A stage that stops with a message box still hands the focus on, once the box
    // is closed with Enter, to the stage it enabled.
    void aStageStoppedByAMessageHandsTheFocusOn_data() {
        QTest::addColumn<bool>("emptyText");
        QTest::addColumn<bool>("equalBlanks");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("empty text")
            << true << false << 1 << "Die Eingabeseite darf nicht leer sein!"
            << "BitBtn6";
        QTest::newRow("equal blank positions")
            << false << true << 3
            << QStringLiteral("... die Felstellenpositionen dürfen nicht gleich sein!")
            << "Button2";
    }
    void aStageStoppedByAMessageHandsTheFocusOn() {
        QFETCH(bool, emptyText);
        QFETCH(bool, equalBlanks);
        QFETCH(int, presses);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        if (emptyText)
            Form1->Memo1->clear();
        if (equalBlanks) {
            QVERIFY(tabTo(Form1->UpDown1));
            QTest::keyClick(Form1->UpDown1, Qt::Key_Up);
            QCOMPARE(Form1->Edit2->text(), QStringLiteral("9"));
        }
        QVERIFY(tabTo(Form1->BitBtn2));
        ui::setMessageBoxObserver({}); // the box goes to the screen
        QString shown;
        closeNextBoxWithEnter(shown);
        for (int i = 0; i < presses; ++i)
            pressFocused(i % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
        QCOMPARE(shown, message);
        // The control that takes the focus when the window is active again.
        QVERIFY(Form1->focusWidget() != nullptr);
        QCOMPARE(Form1->focusWidget()->objectName(), focus);
    }

    // A refused ENCODING sends the learner back to "Keyword anwenden", also while the
    // key derivation stands open again for a new text.
    void aRefusedEncodingHandsTheFocusBackToKeywordAnwenden() {
        for (QAbstractButton* stage : std::initializer_list<QAbstractButton*>{
                 Form1->BitBtn2, Form1->BitBtn6, Form1->Button1})
            stage->click();
        Form1->BitBtn5->click();
        Form1->Memo1->setPlainText(QStringLiteral("Neuer Text."));
        Form1->BitBtn2->click();
        QVERIFY(Form1->BitBtn6->isEnabled());
        Form1->UpDown1->step(ui::SpinButton::Direction::Down);
        Form1->Button2->click();
        QCOMPARE(windows->takeMessages().size(), std::size_t{1});
        QCOMPARE(focusName(), QStringLiteral("Button1"));
        QCOMPARE(pressFocused(Qt::Key_Return), QStringLiteral("Form1.Button1"));
        QCOMPARE(focusName(), QStringLiteral("Button2"));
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

    // Every stage button and practice control has an access key of its own, in German
    // and in English: no two controls of a window share one, none takes one of the menu
    // bar's, and "&Wiederholen" and "S&chließen" keep theirs.
    void accessKeysDoNotClash_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<i18n::Language>("language");
        QTest::addColumn<QStringList>("keyed"); // the controls that must have one
        const QStringList practice{"CheckBox1", "BitBtn8", "BitBtn9", "BitBtn10"};
        const QStringList main{"BitBtn2",  "BitBtn6",   "Button1",  "Button2",
                               "BitBtn7",  "CheckBox2", "BitBtn10", "BitBtn11",
                               "BitBtn16", "BitBtn3",   "BitBtn1"};
        const QStringList transposition =
            QStringList{"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn7", "BitBtn1"} +
            practice;
        const QStringList decoding = QStringList{"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5",
                                                 "BitBtn6", "BitBtn7", "BitBtn1"} +
                                     practice;
        for (const auto& [language, name] : {std::pair{i18n::Language::German, "Deutsch"},
                                             std::pair{i18n::Language::English, "English"}}) {
            QTest::addRow("Form1, %s", name) << "Form1" << language << main;
            QTest::addRow("Form2, %s", name) << "Form2" << language << transposition;
            QTest::addRow("Form3, %s", name) << "Form3" << language << decoding;
        }
    }
    void accessKeysDoNotClash() {
        QFETCH(QString, window);
        QFETCH(i18n::Language, language);
        QFETCH(QStringList, keyed);
        windows.reset();
        const i18n::LanguageScope scope(language); // the windows built in it
        windows = std::make_unique<support::WindowHarness>();
        ui::Form* form = formNamed(window);
        QMap<QString, QString> owners; // key, control
        const auto claim = [&owners](const QString& text, const QString& owner) {
            const QString key = QKeySequence::mnemonic(text).toString();
            if (key.isEmpty())
                return true;
            const bool free = !owners.contains(key);
            owners.insert(key, owner);
            return free;
        };
        for (const QAction* menu : Form1->MainMenu->actions())
            QVERIFY(claim(menu->text(), QStringLiteral("menu bar")));
        for (const QAbstractButton* button : form->findChildren<QAbstractButton*>())
            QVERIFY2(claim(button->text(), button->objectName()),
                     qPrintable(button->objectName() + QStringLiteral(": ") + button->text() +
                                QStringLiteral(" (") +
                                owners.value(QKeySequence::mnemonic(button->text()).toString()) +
                                QStringLiteral(")")));
        for (const QString& name : keyed)
            QVERIFY2(owners.values().contains(name), qPrintable(name));
        windows.reset(); // before the language goes back
        if (language != i18n::Language::German)
            return;
        QCOMPARE(owners.value(QStringLiteral("Alt+C")), QStringLiteral("BitBtn1"));
        if (window == QLatin1String("Form1"))
            QCOMPARE(owners.value(QStringLiteral("Alt+W")), QStringLiteral("BitBtn3"));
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
