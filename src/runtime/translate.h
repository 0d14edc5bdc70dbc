// The program's texts in the interface's language. Every text the program shows or
// writes is written in German, the program's own language, and passed through tr()
// (or trc() where one German text has two meanings), which looks it up in the
// catalogue of the chosen language; a text the catalogue lacks stays German. The
// texts are UTF-8. A text with numbers or names in it is one message with the
// placeholders %1 to %9, filled by format() (or QString::arg in the windows), so
// that a translation can order them.
//
// The marks tr, trc, trn and trNoop are what the catalogue's extraction looks for: pass them
// string literals, never a variable.
//
// The catalogues are GNU gettext's, one per language besides German, in the text
// domain "vic-code". Until a language is set the interface is German.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace i18n {

// The text in the interface's language.
[[nodiscard]] const char* tr(const char* text);
// The same for a German text that means two things: `context` tells them apart.
[[nodiscard]] const char* trc(const char* context, const char* text);
// The singular or the plural form for the count `n`.
[[nodiscard]] const char* trn(const char* singular, const char* plural, unsigned long n);
// Marks a text for the catalogue without translating it, for a table of texts that
// are translated with tr() where they are shown.
[[nodiscard]] constexpr const char* trNoop(const char* text) {
    return text;
}

// The pattern with %1 .. %9 replaced by the arguments in order; "%%" is one "%". A
// placeholder without its argument stays as it stands.
[[nodiscard]] std::string format(std::string_view pattern,
                                 std::initializer_list<std::string_view> arguments);

// A number as format() takes it.
[[nodiscard]] std::string number(long long value);

// ---- The interface's language

// German is the program's own language; English has a catalogue.
enum class Language { German, English };

// The setting "Sprache / Language": one of the languages, or the system's.
enum class LanguageChoice { German, English, System };

// The variables of the environment that name the language of the messages.
struct LocaleEnvironment {
    std::string language; // LANGUAGE, a list such as "en_GB:en"
    std::string all;      // LC_ALL
    std::string messages; // LC_MESSAGES
    std::string lang;     // LANG

    // The process's environment as it stands.
    [[nodiscard]] static LocaleEnvironment current();
};

// The language the environment asks for, as gettext reads it: the locale is the
// first of LC_ALL, LC_MESSAGES and LANG that is set. In the locale "C" (or none) the
// texts stay German. Otherwise the first language of LANGUAGE that the program has
// decides, else the locale's own language. English for English, German for German
// and for every language the program has no catalogue for.
[[nodiscard]] Language systemLanguage(const LocaleEnvironment& environment);

// The language a choice means in the environment; without one, in the environment as
// the program found it, before setLanguage() changed LANGUAGE.
[[nodiscard]] Language languageOf(LanguageChoice choice, const LocaleEnvironment& environment);
[[nodiscard]] Language languageOf(LanguageChoice choice);

// The language's code, "de" or "en"; and the language of such a code.
[[nodiscard]] const char* languageCode(Language language);
[[nodiscard]] std::optional<Language> languageOfCode(std::string_view code);

// Makes `language` the interface's language from now on. For English it binds the
// catalogues' folder, steers gettext through LANGUAGE and gives the messages a
// locale other than "C" (C.UTF-8 where the environment's one is not installed), so
// that it works also where no English locale is; the other categories, LC_NUMERIC
// among them, stay as they are. Call it at start-up, while no other thread reads the
// environment or the locale; in a Qt program after the QApplication exists, since
// that sets the locale anew.
void setLanguage(Language language);
// The same for a choice, the system's language read from the environment as it was
// before the first language was set; gives the language set.
Language setLanguage(LanguageChoice choice);

// The interface's language: German until another is set.
[[nodiscard]] Language language();

// Sets a language for as long as it lives, then the one before (a command with its
// own --lang, a test).
class LanguageScope {
public:
    explicit LanguageScope(Language language);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    Language previous_;
};

} // namespace i18n
