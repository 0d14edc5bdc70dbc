// Explanations for the learner: tooltips set from a window's table, and a help
// page from the program's resources that F1 opens in a dialog of its own.
#pragma once

#include <QString>
#include <QWidget>
#include <span>

namespace ui {

struct ToolTip {
    const char* names; // the object names of the controls that share the text, blank-separated
    const char* text;  // UTF-8, German, marked with i18n::trNoop and translated when set
};

// Gives every control named in the table its tooltip. A name that no control of the
// window carries is a fault of the table and throws std::logic_error.
void setToolTips(QWidget& window, std::span<const ToolTip> table);

// F1 ("Hilfe") in the window opens the help dialog "HelpDialog": the rich text of the
// resource (UTF-8 HTML, e.g. ":/help/Unit1Help.html", in English ":/help/en/Unit1Help.html")
// in a scrollable view, each "<!-- include RESOURCE -->" in it replaced by that resource
// in the same language (a part the pages share). The dialog is not modal, so that the
// steps can be followed while it is open.
void installHelp(QWidget& window, const QString& resource);

// The window's help dialog, or nullptr while F1 has not been pressed.
[[nodiscard]] QWidget* helpDialog(const QWidget& window);

} // namespace ui
