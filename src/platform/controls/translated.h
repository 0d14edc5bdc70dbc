// The program's texts for Qt's controls: i18n::tr's text in the interface's
// language as a QString. Always called as ui::tr, since within a QObject class an
// unqualified tr() is Qt's own.
#pragma once

#include "runtime/translate.h"

#include <QString>

namespace ui {

[[nodiscard]] inline QString tr(const char* text) {
    return QString::fromUtf8(i18n::tr(text));
}

} // namespace ui
