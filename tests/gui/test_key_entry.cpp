// The key-entry controls of the main window and their companions: the keyword
// filter, the index labels, the spinners with their edits and the six-digit date,
// the check box with the information window, "Eingabetext löschen" and the reset.
#include "gui_support.h"

#include "main_window/presets.h"
#include "runtime/runtime.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace testing;

namespace {

// Sends one typed character to the focused control, as the keyboard does.
void typeCharacter(const QString& character, Qt::Key key = Qt::Key_unknown,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // For Latin-1 letters, digits and punctuation Qt's key code equals the upper-case character
    // code, so "a" is sent as Qt::Key_A (65) while the event's text stays "a". An explicit key
    // skips this, as does an empty text, which has no first character to read.
    if (key == Qt::Key_unknown && !character.isEmpty())
        key = static_cast<Qt::Key>(character.at(0).toUpper().unicode());
    // The target is taken once, so the release goes to the widget that got the press even if the
    // press moves the focus. A widget must hold the focus here: Qt reports none while no window of
    // the program is active, which is why init() waits for activation.
    QWidget* target = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, character);
    // sendEvent() delivers at once and does not take ownership, so the events can live on the
    // stack and their effect is complete when the helper returns.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, character);
    QApplication::sendEvent(target, &release);
}

// Sends one press and release per UTF-16 unit, so a filter sees the characters one at a time and
// never a whole string.
void typeCharacters(const QString& characters) {
    for (const QChar c : characters)
        typeCharacter(QString(c));
}

// The event carries a key code but no text, so the control must act on the code alone, as for
// Backspace or Home.
void pressKey(Qt::Key key) {
    typeCharacter({}, key);
}

// Gives the index of the first match at or after "from", which must not lie beyond the end of the
// list. A keyword that is not found yields the list's size, one past the last valid index. To
// reach the second of two equal entries, pass the first index plus 1.
int presetIndex(std::string_view keyword, int from = 0) {
    const auto& list = presets::Keywords;
    return static_cast<int>(std::find(list.begin() + from, list.end(), keyword) - list.begin());
}

// Chooses a preset from the drop-down list with the mouse.
void choosePreset(ui::ComboBox* box, int index) {
    // The popup has to be open and laid out before the item's rectangle means anything. The macros
    // below return from this helper only, so after a failure the calling test carries on with its
    // next statement.
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    // An entry outside the visible part of the list has a rectangle outside the viewport, where a
    // click would miss it; scrolling comes before the rectangle is read.
    list->scrollTo(box->model()->index(index, 0));
    const QRect item = list->visualRect(box->model()->index(index, 0));
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // view around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    // Waiting for the list to close keeps the caller from reading the box, or opening another
    // list, before the choice is through.
    QTRY_VERIFY(!list->isVisible());
}

// Steps through the spinner's own step() without a mouse event, which keeps thousands of steps
// cheap. A count of zero or less does nothing.
void stepTimes(ui::SpinButton* spinner, ui::SpinButton::Direction direction, int times) {
    for (int i = 0; i < times; ++i)
        spinner->step(direction);
}

// Clicks a spinner's arrow with the mouse.
void clickArrow(ui::SpinButton* spinner, ui::SpinButton::Direction direction) {
    // The arrows are child widgets named after their spinner, so the down arrow of UpDown3 is
    // looked up as "UpDown3Down". Renaming a spinner's object or its arrows breaks this lookup.
    const QString arrow = direction == ui::SpinButton::Direction::Up ? "Up" : "Down";
    auto* button = spinner->findChild<QWidget*>(spinner->objectName() + arrow);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Data rows carry object names instead of pointers because Qt Test runs a _data function before
// init(), so the windows of the coming row cannot be relied on there. A name that does not exist
// gives a null pointer.
ui::SpinButton* spinner(const QString& name) {
    return Form1->findChild<ui::SpinButton*>(name);
}
ui::Edit* edit(const QString& name) {
    return Form1->findChild<ui::Edit*>(name);
}

constexpr auto Up = ui::SpinButton::Direction::Up;
constexpr auto Down = ui::SpinButton::Direction::Down;

} // namespace

// Each data row runs between init() and cleanup(), which drops the windows again, so no row builds
// on another. The expected values rest on the start state: day 14, month 08, year 1957, blank
// positions 8 and 9. cleanup() insists that no message is left over, so a test that provokes one
// has to fetch it with takeMessages().
class KeyEntryTest : public support::WindowTest {
    Q_OBJECT

private slots:
    void init() {
        // This init() hides the one of the base class, so the base's set-up has to be called by
        // hand, and first, since the lines below use Form1.
        WindowTest::init();
        Form1->show();
        // The keyboard helpers send to QApplication::focusWidget(), which is null until a window
        // is active; being visible is not enough.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }
    void cleanup() {
        // The question about messages has to come before the reset, which gives up the very object
        // that is asked.
        QVERIFY(windows->noMessages());
        windows.reset();
    }

    // ---------------------------------------------------------------- keyword filter

    void theKeywordFilterDecidesEveryCharacter() {
        // Runs the handler over every value of a byte, without widgets or focus, so the rule is
        // checked apart from the way Qt delivers keys.
        for (int code = 0; code < 256; ++code) {
            // Where char is signed, codes from 128 up become negative here. The ranges below are
            // therefore tested on the int "code" and not on "typed".
            const char typed = static_cast<char>(code);
            const bool capital = code >= 'A' && code <= 'Z' && code != 'J';
            const bool small = code >= 'a' && code <= 'z' && code != 'j';
            // Backspace (8) and the capitals without J pass unchanged, small letters without j are
            // raised by 32, as "k" (107) to "K" (75), and everything else becomes the null
            // character, which stands for "swallowed".
            const char expected = code == 8 || capital ? typed
                                  : small              ? static_cast<char>(code - 32)
                                                       : '\0';
            // The handler takes the character by reference and answers by changing it, so it gets
            // a copy and "typed" keeps the original.
            char key = typed;
            Form1->ComboBox1KeyPress(key);
            QVERIFY2(key == expected, qPrintable(QStringLiteral("character %1").arg(code)));
        }
    }

    void typingIntoTheKeywordBoxPassesTheFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("small letter") << "k"
                                      << "K";
        QTest::newRow("capital") << "K"
                                 << "K";
        QTest::newRow("both ends of the alphabet") << "aAzZ"
                                                   << "AAZZ";
        QTest::newRow("the letters round J") << "iIkK"
                                             << "IIKK";
        QTest::newRow("j and J") << "jJ"
                                 << "";
        QTest::newRow("umlauts and sharp s") << QStringLiteral("äÄöÖüÜß") << "";
        QTest::newRow("other letters of the code page") << QStringLiteral("éÉçñ") << "";
        QTest::newRow("digits") << "0123456789"
                                << "";
        QTest::newRow("space and punctuation") << " .,-;:!?/()'\""
                                               << "";
        QTest::newRow("a character the code page lacks") << QStringLiteral("€Ω") << "";
        // J, the blanks and the 7 drop out and the rest is raised: "Geheim" gives GEHEIM, "Jahr"
        // gives AHR, "7x" gives X.
        QTest::newRow("mixed") << "Geheim Jahr 7x"
                               << "GEHEIMAHRX";
    }
    void typingIntoTheKeywordBoxPassesTheFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Form1->ComboBox1->setEditText({});
        Form1->ComboBox1->setFocus();
        // The box itself holds the focus, not its inner line edit, so the characters arrive by the
        // same way as real typing.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->ComboBox1));
        typeCharacters(typed);
        QCOMPARE(Form1->ComboBox1->currentText(), shown);
        // Typed text must not be added to the drop-down list, which keeps its 50 presets.
        QCOMPARE(Form1->ComboBox1->count(), 50);
    }

    void editingKeysWorkAsUsualInTheKeywordBox() {
        Form1->ComboBox1->setEditText(QStringLiteral("ABC"));
        Form1->ComboBox1->setFocus();
        // Puts the cursor behind the C without a selection. With the text selected, Backspace
        // would delete all three letters instead of one.
        Form1->ComboBox1->lineEdit()->end(false);
        pressKey(Qt::Key_Backspace);
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("AB"));
        // The cursor now stands between A and B, so the small x is both raised to a capital and
        // inserted in the middle, giving AXB; Home and Delete then take the A away.
        pressKey(Qt::Key_Left);
        typeCharacter("x");
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("AXB"));
        pressKey(Qt::Key_Home);
        pressKey(Qt::Key_Delete);
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("XB"));
    }

    void textThatIsNotTypedIsNotFiltered() {
        // This preset begins with J, a letter the filter would swallow if the text came from the
        // keyboard.
        choosePreset(Form1->ComboBox1, presetIndex("JAHRMARKTSBUDE"));
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("JAHRMARKTSBUDE"));

        QApplication::clipboard()->setText(QStringLiteral("jJ 1ä"));
        Form1->ComboBox1->setFocus();
        Form1->ComboBox1->lineEdit()->end(false);
        // Ctrl+V carries no text of its own; the line edit recognises it as the paste shortcut and
        // inserts the clipboard in one go, so j, J, the blank, the digit and the umlaut stay.
        typeCharacter({}, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("JAHRMARKTSBUDEjJ 1ä"));
    }

    void theRandomNumberBoxTakesWhatIsTyped() {
        Form1->ComboBox2->setEditText({});
        Form1->ComboBox2->setFocus();
        // The keyword filter belongs to the first box alone: a small letter, a blank and an umlaut
        // all stay as typed here.
        typeCharacters(QStringLiteral("1x ä"));
        QCOMPARE(Form1->ComboBox2->currentText(), QStringLiteral("1x ä"));
    }

    // ---------------------------------------------------------------- index labels

    void theIndexLabelsKeepTheirStartUntilTheFirstChange() {
        QCOMPARE(Form1->Label1->text(), QStringLiteral("1"));
        QCOMPARE(Form1->Label2->text(), QStringLiteral("1"));
        Form1->ComboBox1->setFocus();
        typeCharacter("a");
        // An edited text is no longer a chosen preset, so the index becomes -1. The other label
        // still shows its start value, because a change in one box leaves the other's label alone.
        QCOMPARE(Form1->Label1->text(), QStringLiteral("-1"));
        QCOMPARE(Form1->Label2->text(), QStringLiteral("1"));
        Form1->ComboBox2->setFocus();
        typeCharacter("1");
        QCOMPARE(Form1->Label2->text(), QStringLiteral("-1"));
    }

    void theIndexLabelsShowTheChosenPreset_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        // The entries are chosen in turn within one row, so a row can also check the move from one
        // preset to the next.
        QTest::addColumn<QList<int>>("chosen"); // one after the other
        const int first = presetIndex("LEUCHTTURMWAECHTER");
        // The search starts behind the first hit, which leads to the second entry of the same
        // text.
        const int second = presetIndex("LEUCHTTURMWAECHTER", first + 1);
        QTest::newRow("first keyword") << "ComboBox1"
                                       << "Label1" << QList<int>{0};
        QTest::newRow("last keyword") << "ComboBox1"
                                      << "Label1" << QList<int>{49};
        // Both entries show the same text, so moving between them changes the index but not the
        // text. The label has to follow the index; an update tied to a change of text would leave
        // the old number standing.
        QTest::newRow("the keyword listed twice, first then second occurrence")
            << "ComboBox1"
            << "Label1" << QList<int>{first, second};
        QTest::newRow("the keyword listed twice, second then first occurrence")
            << "ComboBox1"
            << "Label1" << QList<int>{second, first};
        QTest::newRow("first random number") << "ComboBox2"
                                             << "Label2" << QList<int>{0};
        QTest::newRow("two random numbers") << "ComboBox2"
                                            << "Label2" << QList<int>{57, 101};
    }
    void theIndexLabelsShowTheChosenPreset() {
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(QList<int>, chosen);
        auto* combo = Form1->findChild<ui::ComboBox*>(box);
        auto* index = Form1->findChild<ui::Label*>(label);
        for (const int item : chosen) {
            choosePreset(combo, item);
            // The text alone cannot tell the two equal keywords apart, hence the index check that
            // follows it.
            QCOMPARE(combo->currentText(), combo->itemText(item));
            QCOMPARE(index->text(), QString::number(item));
        }
        // Typing after a choice leaves no preset selected.
        combo->setFocus();
        combo->lineEdit()->end(false);
        // A capital K serves both boxes: it passes the keyword filter, and the random number box
        // takes any character.
        typeCharacter("K");
        QCOMPARE(index->text(), QStringLiteral("-1"));
    }

    void theArrowKeysChooseTheNextPreset() {
        Form1->ComboBox1->setFocus();
        pressKey(Qt::Key_Down);
        // The preset reached depends on where the box starts, so the test asks only that some
        // preset is chosen and that text and label agree with it.
        const int index = Form1->ComboBox1->itemIndex();
        QVERIFY(index >= 0);
        QCOMPARE(Form1->ComboBox1->currentText(), Form1->ComboBox1->itemText(index));
        QCOMPARE(Form1->Label1->text(), QString::number(index));
    }

    // ---------------------------------------------------------------- spinners and the date

    void theDateRuleFormsLabel7_data() {
        QTest::addColumn<QString>("spinner");
        QTest::addColumn<int>("steps"); // positive up, negative down
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        // The label is made of the last digit of the day, the last digit of the month and the
        // whole year. Here 14 - 9 gives day "05", so 5, 8 and 1957 make "581957".
        QTest::newRow("day below 10 with its leading zero") << "UpDown3" << -9 << "05"
                                                            << "581957";
        QTest::newRow("day 1") << "UpDown3" << -13 << "01"
                               << "181957";
        // Only the units digit counts, so day 10 contributes 0, and days 1 and 31 give the same
        // label.
        QTest::newRow("day 10 gives its units digit") << "UpDown3" << -4 << "10"
                                                      << "081957";
        QTest::newRow("day 31") << "UpDown3" << 17 << "31"
                                << "181957";
        QTest::newRow("month 1") << "UpDown4" << -7 << "01"
                                 << "411957";
        QTest::newRow("month 10") << "UpDown4" << 2 << "10"
                                  << "401957";
        QTest::newRow("month 12") << "UpDown4" << 4 << "12"
                                  << "421957";
        // The year is neither padded nor cut: 1957 - 958 = 999 leaves a label of five characters,
        // and year 0 one of three.
        QTest::newRow("year of three digits") << "UpDown5" << -958 << "999"
                                              << "48999";
        QTest::newRow("year 0") << "UpDown5" << -1957 << "0"
                                << "480";
        QTest::newRow("year 2030") << "UpDown5" << 73 << "2030"
                                   << "482030";
    }
    void theDateRuleFormsLabel7() {
        QFETCH(QString, spinner);
        QFETCH(int, steps);
        QFETCH(QString, field);
        QFETCH(QString, label);
        const QString editOf = spinner == "UpDown3"   ? "Edit7"
                               : spinner == "UpDown4" ? "Edit8"
                                                      : "Edit9";
        // The "::" is needed because the local string "spinner" hides the helper of that name. The
        // sign of the steps picks the direction, their absolute value the count.
        stepTimes(::spinner(spinner), steps > 0 ? Up : Down, std::abs(steps));
        QCOMPARE(edit(editOf)->text(), field);
        QCOMPARE(Form1->Label7->text(), label);
    }

    void theArrowsOfTheDateSpinnersRespondToTheMouse() {
        clickArrow(Form1->UpDown3, Down);
        QCOMPARE(Form1->Edit7->text(), QStringLiteral("13"));
        clickArrow(Form1->UpDown4, Up);
        QCOMPARE(Form1->Edit8->text(), QStringLiteral("09"));
        clickArrow(Form1->UpDown5, Up);
        QCOMPARE(Form1->Edit9->text(), QStringLiteral("1958"));
        // After the three clicks the date is 13, 09 and 1958, so the label joins 3, 9 and 1958.
        QCOMPARE(Form1->Label7->text(), QStringLiteral("391958"));
    }

    void aTypedYearGoesIntoLabel7Unchanged_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        QTest::newRow("four digits") << "2024"
                                     << "482024";
        // The label takes the year edit as plain text; neither letters nor length are checked
        // while typing.
        QTest::newRow("letters") << "19a7"
                                 << "4819a7";
        QTest::newRow("longer") << "123456"
                                << "48123456";
        QTest::newRow("empty") << ""
                               << "48";
    }
    void aTypedYearGoesIntoLabel7Unchanged() {
        QFETCH(QString, typed);
        QFETCH(QString, label);
        typeInto(Form1->Edit9, typed);
        QCOMPARE(Form1->Edit9->text(), typed);
        QCOMPARE(Form1->Label7->text(), label);
        // Typing did not move the spinner: its next click replaces the typed year.
        QCOMPARE(Form1->UpDown5->position(), presets::DefaultYear);
        // The spinner still stands at its default of 1957, so after a typed 2024 the click gives
        // 1958 and not 2025.
        Form1->UpDown5->step(Up);
        QCOMPARE(Form1->Edit9->text(), QString::number(presets::DefaultYear + 1));
        QCOMPARE(Form1->Label7->text(), "48" + QString::number(presets::DefaultYear + 1));
    }

    void spinnersStopAtTheirEnds_data() {
        QTest::addColumn<QString>("spinner");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UpDown1 top") << "UpDown1"
                                     << "Edit2" << true << 9 << "9";
        QTest::newRow("UpDown1 bottom") << "UpDown1"
                                        << "Edit2" << false << 0 << "0";
        QTest::newRow("UpDown2 top") << "UpDown2"
                                     << "Edit3" << true << 9 << "9";
        QTest::newRow("UpDown2 bottom") << "UpDown2"
                                        << "Edit3" << false << 0 << "0";
        QTest::newRow("UpDown3 top") << "UpDown3"
                                     << "Edit7" << true << 31 << "31";
        QTest::newRow("UpDown3 bottom") << "UpDown3"
                                        << "Edit7" << false << 1 << "01";
        QTest::newRow("UpDown4 top") << "UpDown4"
                                     << "Edit8" << true << 12 << "12";
        QTest::newRow("UpDown4 bottom") << "UpDown4"
                                        << "Edit8" << false << 1 << "01";
        QTest::newRow("UpDown5 top") << "UpDown5"
                                     << "Edit9" << true << 2030 << "2030";
        QTest::newRow("UpDown5 bottom") << "UpDown5"
                                        << "Edit9" << false << 0 << "0";
        QTest::newRow("UpDown6 top") << "UpDown6"
                                     << "Edit5" << true << 25 << "25";
        QTest::newRow("UpDown6 bottom") << "UpDown6"
                                        << "Edit5" << false << 10 << "10";
    }
    void spinnersStopAtTheirEnds() {
        QFETCH(QString, spinner);
        QFETCH(QString, field);
        QFETCH(bool, up);
        QFETCH(int, end);
        QFETCH(QString, shown);
        ui::SpinButton* s = ::spinner(spinner);
        const int range = s->maximum() - s->minimum();
        // The full range plus three steps reaches the end from any start and pushes against it.
        // For the day, 31 - 1 + 3 makes 33 steps.
        stepTimes(s, up ? Up : Down, range + 3);
        QCOMPARE(s->position(), end);
        QCOMPARE(edit(field)->text(), shown);
        // No wrap-around: a click at the end leaves position and edit as they are.
        clickArrow(s, up ? Up : Down);
        QCOMPARE(s->position(), end);
        QCOMPARE(edit(field)->text(), shown);
    }

    // Page Up and Page Down are ten clicks, each running the spinner's click handler,
    // Home and End clicks to the end; at the end a click still runs the handler.
    void thePageKeysAndHomeAndEndClickTheSpinner_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("date");
        // From 14, ten days back or forth give 04 or 24. Both end in 4, so the date label stays
        // "481957" although the day changed; Home and End reach 01 and 31, which both put a 1 in
        // front.
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 10 << "04"
                                   << "481957";
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 10 << "24"
                                 << "481957";
        QTest::newRow("Home") << int(Qt::Key_Home) << 13 << "01"
                              << "181957";
        QTest::newRow("End") << int(Qt::Key_End) << 17 << "31"
                             << "181957";
    }
    void thePageKeysAndHomeAndEndClickTheSpinner() {
        QFETCH(int, key);
        QFETCH(int, clicks);
        QFETCH(QString, day);
        QFETCH(QString, date);
        QSignalSpy clicked(Form1->UpDown3, &ui::SpinButton::clicked);
        // textChanged is emitted only when the text really differs. On the first press every click
        // moves the day, so there must be as many entries here as clicks.
        QStringList written; // what the click handler wrote into the day, click by click
        connect(Form1->Edit7, &QLineEdit::textChanged, this,
                [&written](const QString& text) { written << text; });
        QTest::keyClick(Form1->UpDown3, static_cast<Qt::Key>(key));
        QCOMPARE(clicked.size(), clicks);
        QCOMPARE(written.size(), clicks);
        QCOMPARE(Form1->Edit7->text(), day);
        QCOMPARE(Form1->Label7->text(), date);
        // At the end ten clicks change nothing, and each one still runs the handler.
        clicked.clear();
        QTest::keyClick(Form1->UpDown3, static_cast<Qt::Key>(key));
        // The page keys make ten clicks even when fewer are left: from 04 three clicks reach day 1
        // and the other seven push against the end. Home and End, already at their end, make a
        // single click.
        QCOMPARE(clicked.size(), key == Qt::Key_PageDown || key == Qt::Key_PageUp ? 10 : 1);
        QCOMPARE(Form1->UpDown3->position(), key == Qt::Key_PageDown ? 1
                                             : key == Qt::Key_PageUp ? 31
                                                                     : day.toInt());
        // The lambda holds a reference to the local list, while the test object it is tied to
        // outlives this function. Without the disconnect, a later change of the edit would write
        // into a list that is gone.
        disconnect(Form1->Edit7, nullptr, this, nullptr);
    }

    void theBlankPositionsAndTheAgentNumberFollowTheirSpinners() {
        Form1->UpDown1->step(Down);
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("7"));
        Form1->UpDown2->step(Down);
        QCOMPARE(Form1->Edit3->text(), QStringLiteral("8"));
        Form1->UpDown6->step(Up);
        QCOMPARE(Form1->Edit5->text(), QString::number(presets::DefaultAgentNumber + 1));
    }

    void aTypedAgentNumberIsReplacedByTheNextClick() {
        typeInto(Form1->Edit5, QStringLiteral("9x"));
        QCOMPARE(Form1->Edit5->text(), QStringLiteral("9x"));
        QCOMPARE(Form1->UpDown6->position(), presets::DefaultAgentNumber);
        // The typed text never reached the spinner's position, so the step counts down from the
        // default and overwrites "9x".
        Form1->UpDown6->step(Down);
        QCOMPARE(Form1->Edit5->text(), QString::number(presets::DefaultAgentNumber - 1));
    }

    void noKeyEntryHandlerWritesTheStatusBar() {
        const QStringList panels = Form1->StatusBar1->panelTexts();
        // Steps, typed text, choices from both lists and both states of the check box are tried
        // one after the other, so a single comparison at the end covers them together.
        for (auto* s : {Form1->UpDown1, Form1->UpDown2, Form1->UpDown3, Form1->UpDown4,
                        Form1->UpDown5, Form1->UpDown6})
            s->step(Down);
        typeInto(Form1->Edit9, QStringLiteral("1800"));
        typeInto(Form1->Edit5, QStringLiteral("21"));
        choosePreset(Form1->ComboBox1, 3);
        choosePreset(Form1->ComboBox2, 3);
        Form1->CheckBox1->click();
        Form1->CheckBox1->click();
        QCOMPARE(Form1->StatusBar1->panelTexts(), panels);
    }

    // ---------------------------------------------------------------- check box and Form4

    void theCheckBoxFreezesTheBlankPositionsAndShowsForm4() {
        Form1->CheckBox1->click();
        QVERIFY(Form1->CheckBox1->isChecked());
        QVERIFY(!Form1->UpDown1->isEnabled());
        QVERIFY(!Form1->UpDown2->isEnabled());
        QVERIFY(Form4->isVisible());
        QVERIFY(!Form4->isModal());
        // Form4 is shown beside the main window and must not block it; the remaining steps click
        // in Form1 while Form4 is open.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(Form1->isEnabled());

        // The frozen spinners do not react; the edits keep their values.
        clickArrow(Form1->UpDown1, Down);
        // A disabled spinner must refuse a step asked for in code as well as a click on its arrow.
        Form1->UpDown2->step(Down);
        QCOMPARE(Form1->UpDown1->position(), 8);
        QCOMPARE(Form1->UpDown2->position(), 9);
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("8"));
        QCOMPARE(Form1->Edit3->text(), QStringLiteral("9"));

        Form1->CheckBox1->click();
        QVERIFY(!Form1->CheckBox1->isChecked());
        QVERIFY(Form1->UpDown1->isEnabled());
        QVERIFY(Form1->UpDown2->isEnabled());
        QVERIFY(!Form4->isVisible());
        clickArrow(Form1->UpDown1, Down);
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("7"));
    }

    // Ticked from the keyboard, the box hands the keyboard to Form4, on its first table;
    // Tab goes on to the blank positions and Esc closes the window. Ticked with the
    // mouse, the keyboard stays in the main window.
    void tickedFromTheKeyboardForm4TakesTheKeyboard() {
        showActive(Form1);
        Form1->CheckBox1->setFocus(Qt::TabFocusReason);
        // The space bar ticks the box as a user without a mouse would. The focus was set with the
        // Tab reason, as if reached by tabbing.
        QTest::keyClick(Form1->CheckBox1, Qt::Key_Space);
        QVERIFY(Form1->CheckBox1->isChecked());
        QVERIFY(QTest::qWaitForWindowActive(Form4));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form4->BlankRankCells));
        QTest::keyClick(Form4->BlankRankCells, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form4->BlankResultCells));
        QTest::keyClick(Form4->BlankResultCells, Qt::Key_Escape);
        QVERIFY(!Form4->isVisible());
        // Esc hides the window but does not clear the box, so the two can disagree.
        QVERIFY(Form1->CheckBox1->isChecked());

        showActive(Form1);
        QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
        // The box is still ticked from the keyboard part, so the first click clears it and this
        // second one ticks it again, now by mouse.
        QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
        QVERIFY(Form4->isVisible());
        QVERIFY(Form1->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->CheckBox1));
    }

    void closingForm4LeavesTheBoxTickedUntilItIsCleared() {
        Form1->CheckBox1->click();
        QVERIFY(Form4->isVisible());
        Form4->close();
        QVERIFY(!Form4->isVisible());
        QVERIFY(Form1->CheckBox1->isChecked());
        // The spinners follow the check box and not the window, so closing the window does not
        // release them.
        QVERIFY(!Form1->UpDown1->isEnabled());
        QVERIFY(!Form1->UpDown2->isEnabled());
        // Clearing the box hides the already hidden window without complaint.
        Form1->CheckBox1->click();
        QVERIFY(!Form4->isVisible());
        QVERIFY(Form1->UpDown1->isEnabled());
        QVERIFY(Form1->UpDown2->isEnabled());
        // And ticking it again shows the window again.
        Form1->CheckBox1->click();
        QVERIFY(Form4->isVisible());
    }

    // ---------------------------------------------------------------- "Eingabetext löschen"

    void deletingTheInputTextSwitchesOnlyTwoButtons_data() {
        QTest::addColumn<bool>("before"); // every workflow button enabled, or none
        QTest::newRow("all enabled") << true;
        QTest::newRow("all disabled") << false;
    }
    void deletingTheInputTextSwitchesOnlyTwoButtons() {
        QFETCH(bool, before);
        TForm1* f = Form1;
        // The explicit element type turns the buttons, whatever their own classes, into one list
        // of QWidget pointers.
        for (QWidget* button : std::initializer_list<QWidget*>{f->BitBtn2, f->BitBtn4, f->BitBtn6,
                                                               f->Button1, f->Button2, f->BitBtn7})
            button->setEnabled(before);
        // These values are planted by hand and need not fit the memo. They only have to differ
        // from what a reset would leave, so that any clearing by the button shows.
        f->CleanText = "ABC";
        f->InputLength = 3;
        f->Edit1->setText(QStringLiteral("3"));
        f->StatusBar1->setPanelText(1, QStringLiteral("3"));
        const QStringList board = cellTexts(f->TextBoard);

        f->BitBtn5->click();

        QCOMPARE(f->Memo1->toPlainText(), QString());
        // Two flags are fixed, BitBtn2 on and Button1 off; the other four must equal "before".
        // Running the test with both start states tells "left alone" apart from "set to the same
        // value by chance".
        QCOMPARE(
            enabledFlags({f->BitBtn2, f->BitBtn4, f->BitBtn6, f->Button1, f->Button2, f->BitBtn7}),
            (QList<bool>{true, before, before, false, before, before}));
        QCOMPARE(f->CleanText, std::string("ABC"));
        QCOMPARE(f->InputLength, 3);
        QCOMPARE(f->Edit1->text(), QStringLiteral("3"));
        QCOMPARE(f->StatusBar1->panelText(1), QStringLiteral("3"));
        QCOMPARE(cellTexts(f->TextBoard), board);
    }

    void afterDeletingTheTextTheCleaningStepMeetsAnEmptyInput() {
        Form1->BitBtn2->click();
        // Empties the message list, so that the count further down sees only what the second
        // cleaning step reports.
        windows->takeMessages();
        QVERIFY(Form1->BitBtn6->isEnabled());
        Form1->BitBtn5->click();
        QVERIFY(Form1->BitBtn2->isEnabled());
        // Deleting the text does not take back the first cleaning step, which had opened the key
        // derivation.
        QVERIFY(Form1->BitBtn6->isEnabled()); // the key derivation stays available
        QVERIFY(!Form1->Button1->isEnabled());
        Form1->BitBtn2->click();
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, QStringLiteral("Achtung"));
        QCOMPARE(messages[0].text, QStringLiteral("Die Eingabeseite darf nicht leer sein!"));
        QVERIFY(!messages[0].error);
    }
};

// Supplies main() with the application object and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(KeyEntryTest)
#include "test_key_entry.moc"
