// Support for the GUI tests: the shared window harness and stage walk, and the
// small helpers the tests read and type with.
#pragma once

#include "blank_window/Unit4.h"
#include "cipher/derivation.h"
#include "cipher/pipeline.h"
#include "decoding_window/Unit3.h"
#include "main_window/Unit1.h"
#include "platform/application/application.h"
#include "platform/application/offscreen.h"
#include "support/stage_walk.h"
#include "support/window_harness.h"
#include "support/window_test.h"
#include "transposition_window/Unit2.h"

#include <QApplication>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <initializer_list>
#include <string>

namespace testing {

using ShownMessage = support::ShownMessage;
// Creates Form1 to Form4 on construction and destroys them on destruction.
// Use one per test function (in init()/cleanup()), since the windows are globals.
using Windows = support::WindowHarness;
using support::runMainStages;

// A board's cell texts as the board offers them to tools.
QStringList cellTexts(const ui::CellBoard* board);
// The texts of the slots first .. first + count - 1.
QStringList cellTexts(const ui::CellBoard* board, int first, int count);

// The window of that name among Form1 to Form4, or nullptr.
ui::Form* formNamed(const QString& name);

// Steps the spinner as its arrows do until it shows the position.
void setPosition(ui::SpinButton* spinner, int position);

// Shows the window and waits until it is active, so that the keyboard focus moves
// as a user sees it.
void showActive(QWidget* window);

// Replaces a control's text as a user would by select-all and typing it.
void typeInto(QWidget* control, const QString& text);

// Presses the key on the focused control; returns its window's and its own name.
QString pressFocused(Qt::Key key);

// Rests the mouse on a point of the window, as the window system then asks the control
// under it for its tooltip; returns the tooltip shown, which is hidden again.
QString toolTipAt(QWidget* window, QPoint inWindow);

// The enabled flags of the controls, in their order.
QList<bool> enabledFlags(std::initializer_list<const QWidget*> controls);

// The main window's key material as its controls hold it, for the engine's whole run.
cipher::KeyMaterial keyMaterialAsEntered();

// The engine's explanation of the run the windows computed: the encryption of the
// cleaned input under the key material entered, and the decryption of its message.
struct EngineRun {
    cipher::Explainer encryption;
    cipher::Explainer decryption;
};
EngineRun engineRun();

// The standard error box's text for a text that is no integer.
QString conversionMessage(const QString& text);

} // namespace testing

// Text in a test source is UTF-8; the program's strings are code page 1252.
std::string ansi(const char* utf8);

// A failed comparison of the program's 8-bit strings shows them.
template <>
inline char* QTest::toString(const std::string& text) {
    return qstrdup(text.c_str());
}

namespace testing {

// The controls a window names: every descendant with an object name of its own,
// not Qt's parts ("qt_...") and no window of its own.
QList<QWidget*> namedControls(ui::Form* form);

// "Eingabetext bereinigen", then "Datum, Kennsatz Zufallszahl gültig?" in the main window.
void cleanAndDerive();

} // namespace testing

namespace testing {

// Runs the tests of `Test` on an offscreen screen of `screen`, or of the size given
// after --screen, which `screen` then holds: the screen is set before the application
// object exists, whatever platform the environment names.
template <class Test>
int execOnScreen(int argc, char* argv[], QSize& screen) {
    screen = ui::takeScreenOption(argc, argv, screen);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::useOffscreenScreen(screen);
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace testing
