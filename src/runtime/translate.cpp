#include "runtime/translate.h"

#include <libintl.h>

#include <array>
#include <atomic>
#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#ifndef VIC_LOCALEDIR
#define VIC_LOCALEDIR "/usr/share/locale"
#endif

namespace i18n {

namespace {

// The program's text domain: the catalogues are <folder>/<code>/LC_MESSAGES/vic-code.mo.
constexpr const char* Domain = "vic-code";

std::atomic<Language> current{Language::German};

bool german() {
    return current.load(std::memory_order_relaxed) == Language::German;
}

// The languages that have a catalogue.
constexpr std::array<Language, 1> Translated{Language::English};

std::filesystem::path catalogueOf(const std::filesystem::path& folder, Language language) {
    return folder / languageCode(language) / "LC_MESSAGES" / (std::string(Domain) + ".mo");
}

// The folder of the catalogues: share/locale in the nearest folder above the running
// program that has one of them, which finds the installed ones (bin/../share/locale)
// as well as the build tree's (the programs and tests in its subfolders); else the
// install's locale folder.
std::string catalogueFolder() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (fs::path folder = program.parent_path(); !folder.empty();
             folder = folder.parent_path()) {
            const fs::path candidate = folder / "share" / "locale";
            for (const Language language : Translated)
                if (fs::is_regular_file(catalogueOf(candidate, language), error))
                    return candidate.string();
            if (folder == folder.root_path())
                break;
        }
    }
    return VIC_LOCALEDIR;
}

void bindCatalogues() {
    static std::once_flag bound;
    std::call_once(bound, [] {
        ::bindtextdomain(Domain, catalogueFolder().c_str());
        ::bind_textdomain_codeset(Domain, "UTF-8");
    });
}

bool isCLocale(const char* name) {
    const std::string_view locale = name == nullptr ? "C" : name;
    return locale == "C" || locale == "POSIX";
}

// gettext translates nothing while the messages' locale is "C": the environment's
// locale then, or C.UTF-8 where that is "C" too or not installed. LANGUAGE chooses
// the catalogue in any locale but "C".
void useMessagesLocale() {
    if (!isCLocale(std::setlocale(LC_MESSAGES, nullptr)))
        return;
    for (const char* name : {"", "C.UTF-8", "C.utf8"})
        if (const char* set = std::setlocale(LC_MESSAGES, name); set && !isCLocale(set))
            return;
}

// "en" of "en_GB.UTF-8@euro".
std::string_view languagePart(std::string_view name) {
    return name.substr(0, name.find_first_of("_.@"));
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The environment as the program found it, before setLanguage() set LANGUAGE.
const LocaleEnvironment& startEnvironment() {
    static const LocaleEnvironment environment = LocaleEnvironment::current();
    return environment;
}

} // namespace

const char* tr(const char* text) {
    if (german() || *text == '\0') // the empty text would be the catalogue's header
        return text;
    return ::dgettext(Domain, text);
}

// The catalogue holds a text with a context as "context\004text".
const char* trc(const char* context, const char* text) {
    if (german())
        return text;
    const std::string key = std::string(context) + '\004' + text;
    const char* translated = ::dgettext(Domain, key.c_str());
    return translated == key.c_str() ? text : translated;
}

const char* trn(const char* singular, const char* plural, unsigned long n) {
    if (german())
        return n == 1 ? singular : plural;
    return ::dngettext(Domain, singular, plural, n);
}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%' || i + 1 == pattern.size()) {
            out += c;
            continue;
        }
        const char next = pattern[i + 1];
        if (next == '%') {
            out += '%';
            ++i;
        } else if (next >= '1' && next <= '9' &&
                   static_cast<std::size_t>(next - '1') < arguments.size()) {
            out += *(arguments.begin() + (next - '1'));
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string number(long long value) {
    return std::to_string(value);
}

LocaleEnvironment LocaleEnvironment::current() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

Language systemLanguage(const LocaleEnvironment& environment) {
    const std::string& locale = !environment.all.empty()        ? environment.all
                                : !environment.messages.empty() ? environment.messages
                                                                : environment.lang;
    if (locale.empty() || isCLocale(locale.c_str()))
        return Language::German;
    std::string_view list = environment.language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (const auto listed = languageOfCode(languagePart(list.substr(0, colon))))
            return *listed;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return languageOfCode(languagePart(locale)).value_or(Language::German);
}

Language languageOf(LanguageChoice choice, const LocaleEnvironment& environment) {
    switch (choice) {
    case LanguageChoice::German:
        return Language::German;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::System:
        break;
    }
    return systemLanguage(environment);
}

const char* languageCode(Language language) {
    return language == Language::English ? "en" : "de";
}

std::optional<Language> languageOfCode(std::string_view code) {
    if (code == "de")
        return Language::German;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

void setLanguage(Language language) {
    static_cast<void>(startEnvironment());
    ::setenv("LANGUAGE", languageCode(language), 1);
    if (language != Language::German) {
        useMessagesLocale();
        bindCatalogues();
    }
    // Setting the domain again also tells gettext to forget the texts it looked up.
    ::textdomain(Domain);
    current.store(language, std::memory_order_relaxed);
}

Language languageOf(LanguageChoice choice) {
    return languageOf(choice, startEnvironment());
}

Language setLanguage(LanguageChoice choice) {
    const Language language = languageOf(choice);
    setLanguage(language);
    return language;
}

Language language() {
    return current.load(std::memory_order_relaxed);
}

LanguageScope::LanguageScope(Language language)
    : previous_(i18n::language()) {
    setLanguage(language);
}

LanguageScope::~LanguageScope() {
    setLanguage(previous_);
}

} // namespace i18n
