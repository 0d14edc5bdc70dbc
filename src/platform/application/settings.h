// The program's settings, the one store the windows keep between runs: QSettings in
// the user's configuration (~/.config/vic-code/vic-code.conf). It holds the
// interface language and the high-contrast setting, nothing else. The tests and tools
// keep theirs apart, in QStandardPaths' test mode (see support/window_harness.cpp).
#pragma once

#include "runtime/translate.h"

#include <QSettings>
#include <QString>

namespace ui {

class Settings {
public:
    Settings();

    // "Sprache / Language": Deutsch, English or the system's language (the default).
    [[nodiscard]] i18n::LanguageChoice language() const;
    void setLanguage(i18n::LanguageChoice choice);

    // "Hoher Kontrast": off by default.
    [[nodiscard]] bool highContrast() const;
    void setHighContrast(bool on);

    // The file the settings are kept in.
    [[nodiscard]] QString fileName() const { return settings_.fileName(); }

private:
    QSettings settings_;
};

} // namespace ui
