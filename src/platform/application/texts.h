// The program's texts as Qt strings, for the windows: i18n::tr, trc and trn of
// runtime/translate.h, their UTF-8 made a QString. Named as those, they are marked
// as those, and the catalogue holds the windows' texts beside the engine's. Write
// them qualified, ui::tr("…"): inside a QObject a bare tr() is Qt's own, which
// knows nothing of the catalogue.
#pragma once

#include "runtime/translate.h"

#include <QString>

namespace ui {

[[nodiscard]] inline QString tr(const char* text) {
    return QString::fromUtf8(i18n::tr(text));
}

[[nodiscard]] inline QString trc(const char* context, const char* text) {
    return QString::fromUtf8(i18n::trc(context, text));
}

[[nodiscard]] inline QString trn(const char* singular, const char* plural, unsigned long n) {
    return QString::fromUtf8(i18n::trn(singular, plural, n));
}

} // namespace ui
