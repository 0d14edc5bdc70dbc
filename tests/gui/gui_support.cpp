/*
 * Drives the program's windows as a user would, with clicks, keys and hover events, and reads back
 * what they show. Several helpers work on the globals Form1 to Form4, so those windows must exist
 * first. engineRun takes a second way to the same result: it hands the entered key material and
 * the cleaned input straight to the cipher engine, for tests to compare with the windows.
 */
#include "gui_support.h"

#include "platform/controls/ansi.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace testing {

QStringList cellTexts(const ui::CellBoard* board) {
    return board->property("cellTexts").toStringList();
}

QStringList cellTexts(const ui::CellBoard* board, int first, int count) {
    // A range past the end is cut short, not padded: of 25 texts, first 20 and count 10 give five.
    return cellTexts(board).mid(first, count);
}

QString pressFocused(Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr)
        return {};
    // Taken before the key goes out, since the key may move the focus or close the window.
    const QString name = focused->window()->objectName() + '.' + focused->objectName();
    QTest::keyClick(focused, key);
    return name;
}

QString toolTipAt(QWidget* window, QPoint inWindow) {
    QWidget* under = window->childAt(inWindow);
    if (under == nullptr)
        return {};
    QHelpEvent hover(QEvent::ToolTip, under->mapFrom(window, inWindow),
                     window->mapToGlobal(inWindow));
    QApplication::sendEvent(under, &hover);
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }))
        return {};
    const QString text = QToolTip::text();
    // A tooltip left showing would end the next call's wait at once and hand it the old text.
    QToolTip::hideText();
    return text;
}

QList<bool> enabledFlags(std::initializer_list<const QWidget*> controls) {
    QList<bool> flags;
    for (const QWidget* control : controls)
        flags << control->isEnabled();
    return flags;
}

ui::Form* formNamed(const QString& name) {
    for (ui::Form* form : std::initializer_list<ui::Form*>{Form1, Form2, Form3, Form4})
        if (form->objectName() == name)
            return form;
    return nullptr;
}

void setPosition(ui::SpinButton* spinner, int position) {
    if (spinner->position() != position)
        spinner->stepTo(position);
}

void showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    // On failure QVERIFY leaves only this function; the caller runs on, with its test marked as
    // failed.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void typeInto(QWidget* control, const QString& text) {
    control->setFocus();
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    // Needed when text is empty: keyClicks then sends nothing, and the old text would stay.
    QTest::keyClick(control, Qt::Key_Delete);
    QTest::keyClicks(control, text);
}

cipher::KeyMaterial keyMaterialAsEntered() {
    cipher::KeyMaterial key;
    key.keyword = Form1->ComboBox1->str();
    key.firstBlank = Form1->UpDown1->position();
    key.secondBlank = Form1->UpDown2->position();
    key.automaticBlanks = Form1->CheckBox1->isChecked();
    // The button's index becomes the enum's value, so the buttons must stand in the enumerators'
    // order.
    key.restOrder = static_cast<cipher::RestOrder>(Form1->RadioGroup1->itemIndex());
    key.phrase = Form1->ComboBox3->str();
    key.date = Form1->Label7->str();
    key.random = Form1->ComboBox2->str();
    key.agent = Form1->Edit5->str();
    return key;
}

// Key and cleaned input must be ones the engine accepts, as both results are dereferenced at once.
EngineRun engineRun() {
    const cipher::KeyMaterial key = keyMaterialAsEntered();
    const auto e = cipher::encrypt(Form1->CleanedInput, key);
    const auto d = cipher::decrypt(e->message.text(), key);
    return {cipher::Explainer(*e, key, Form1->CleanedInput), cipher::Explainer(*d, key)};
}

QString conversionMessage(const QString& text) {
    return QStringLiteral("'%1' ist kein g\u00fcltiger Integerwert.").arg(text);
}

} // namespace testing

std::string ansi(const char* utf8) {
    return ui::toAnsi(QString::fromUtf8(utf8));
}

namespace testing {

QList<QWidget*> namedControls(ui::Form* form) {
    QList<QWidget*> controls;
    for (QWidget* control : form->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (!name.isEmpty() && !name.startsWith("qt_") && !control->isWindow())
            controls << control;
    }
    return controls;
}

void cleanAndDerive() {
    Form1->BitBtn2->click();
    Form1->BitBtn6->click();
}

} // namespace testing
