// The warning box every window shows when a stage refuses its input.
#pragma once

#include "cipher/result.h"
#include "platform/application/application.h"
#include "platform/application/texts.h"
#include "platform/controls/ansi.h"

#include <QString>

namespace common {

// The caption of every refusal, in the interface's language.
inline QString warningCaption() {
    return ui::tr("Achtung");
}

// A modal message box with the text, the caption "Achtung" and an OK button.
inline void warn(const QString& text) {
    ui::MessageBox(text, warningCaption());
}

// The engine's refusal (its text is code page 1252) in the warning box.
inline void warn(const cipher::Error& error) {
    warn(ui::fromAnsi(error.message));
}

} // namespace common
