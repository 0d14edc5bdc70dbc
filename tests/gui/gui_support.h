// Support for the GUI tests: the real window set, created as the program
// creates it, with every message box recorded instead of shown.
#pragma once

#include "app/Unit3.h"
#include "app/Unit4.h"
#include "app/windows.h"
#include "main_window/Unit1.h"
#include "platform/application.h"
#include "transposition_window/Unit2.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace testing {

struct ShownMessage {
    QString caption;
    QString text;
    bool error = false; // the standard error box
};

// Creates Form1 to Form4 on construction and destroys them on destruction.
// Use one per test function (in init()/cleanup()), since the windows are globals.
class Windows {
public:
    Windows();
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // The boxes shown since the last take, oldest first; clears the record.
    std::vector<ShownMessage> takeMessages();
    [[nodiscard]] bool noMessages() const { return messages_.empty(); }
    // The application object, for Run().
    [[nodiscard]] ui::Application& application() { return windows_->application(); }

private:
    std::unique_ptr<WindowSet> windows_;
    std::vector<ShownMessage> messages_;
};

// A board's cell texts as the board offers them to tools.
QStringList cellTexts(const ui::CellBoard* board);
// The texts of the slots first .. first + count - 1.
QStringList cellTexts(const ui::CellBoard* board, int first, int count);

// Replaces a control's text as a user would by select-all and typing it.
void typeInto(QWidget* control, const QString& text);

// The enabled flags of the controls, in their order.
QList<bool> enabledFlags(std::initializer_list<const QWidget*> controls);

// Runs the main window's stages on its current input: clean, derive, build, encode.
void runMainStages();

// The standard error box's text for a text that is no integer.
QString conversionMessage(const QString& text);

} // namespace testing

// Text in a test source is UTF-8; the program's strings are code page 1252.
std::string ansi(const char* utf8);
