#include "platform/application/settings.h"

#include <QLatin1String>
#include <array>
#include <utility>

namespace ui {

namespace {

const QString LanguageKey = QStringLiteral("interface/language");
const QString HighContrastKey = QStringLiteral("view/highContrast");

// How a choice stands in the file: the language's code, or "system".
constexpr std::array<std::pair<i18n::LanguageChoice, const char*>, 3> LanguageValues{{
    {i18n::LanguageChoice::German, "de"},
    {i18n::LanguageChoice::English, "en"},
    {i18n::LanguageChoice::System, "system"},
}};

} // namespace

Settings::Settings()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vic-code"),
                QStringLiteral("vic-code")) {}

// A value the program does not know (a hand-edited file) counts as the default.
i18n::LanguageChoice Settings::language() const {
    const QString value = settings_.value(LanguageKey).toString();
    for (const auto& [choice, text] : LanguageValues)
        if (value == QLatin1String(text))
            return choice;
    return i18n::LanguageChoice::System;
}

void Settings::setLanguage(i18n::LanguageChoice choice) {
    for (const auto& [known, text] : LanguageValues)
        if (known == choice)
            settings_.setValue(LanguageKey, QLatin1String(text));
    settings_.sync();
}

bool Settings::highContrast() const {
    return settings_.value(HighContrastKey, false).toBool();
}

void Settings::setHighContrast(bool on) {
    settings_.setValue(HighContrastKey, on);
    settings_.sync();
}

} // namespace ui
