#include "exercise_file.h"

#include "cipher/key_schedule.h"
#include "runtime/chars.h"
#include "runtime/codepage.h"
#include "runtime/translate.h"
#include "runtime/utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <string>

namespace exercise {

using Json = nlohmann::ordered_json;

namespace {

// ---- Field names, the file's vocabulary

namespace field {
constexpr const char* Format = "format";
constexpr const char* Version = "version";
constexpr const char* Title = "title";
constexpr const char* Task = "task";
constexpr const char* Student = "student";
constexpr const char* ClassSetSeed = "classSetSeed";
constexpr const char* DateNote = "dateNote";
constexpr const char* Key = "key";
constexpr const char* Keyword = "keyword";
constexpr const char* Blanks = "blanks";
constexpr const char* First = "first";
constexpr const char* Second = "second";
constexpr const char* Automatic = "automatic";
constexpr const char* RestOrder = "restOrder";
constexpr const char* KeyPhrase = "keyPhrase";
constexpr const char* Date = "date";
constexpr const char* Day = "day";
constexpr const char* Month = "month";
constexpr const char* Year = "year";
constexpr const char* RandomNumber = "randomNumber";
constexpr const char* AgentNumber = "agentNumber";
constexpr const char* PlainText = "plainText";
constexpr const char* ReceivedMessage = "receivedMessage";
} // namespace field

constexpr const char* Direct = "direct";
constexpr const char* Reversed = "reversed";

// A refusal while reading, thrown inside this file only and returned as a value.
struct Refused {
    Refusal refusal;
};

[[noreturn]] void refuse(std::string path, std::string message) {
    throw Refused{{std::move(path), std::move(message)}};
}

std::string quoted(const std::string& path) {
    return "Das Feld \"" + fieldName(path) + "\"";
}

// Characters as a user counts them: UTF-8 code points, a "\r\n" as one.
std::size_t characters(std::string_view text) {
    std::size_t lineBreaks = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
         at = text.find("\r\n", at + 2))
        ++lineBreaks;
    return rtl::utf8Length(text) - lineBreaks;
}

// ---- Reading one object's fields

class Reader {
public:
    Reader(const Json& object, std::string path)
        : object_(object)
        , path_(std::move(path)) {}

    [[nodiscard]] std::string pathOf(const char* name) const {
        return path_.empty() ? std::string(name) : path_ + "." + name;
    }

    [[nodiscard]] const Json& required(const char* name) const {
        const auto found = object_.find(name);
        if (found == object_.end())
            refuse(pathOf(name), quoted(pathOf(name)) + " fehlt.");
        return *found;
    }

    [[nodiscard]] Reader object(const char* name) const {
        const Json& value = required(name);
        if (!value.is_object())
            refuse(pathOf(name),
                   quoted(pathOf(name)) + " muss ein Objekt sein (Felder in { und }).");
        return Reader(value, pathOf(name));
    }

    [[nodiscard]] std::string text(const char* name, std::size_t limit) const {
        return textValue(required(name), name, limit);
    }

    // The text of an optional field, the empty text when it is absent.
    [[nodiscard]] std::string optionalText(const char* name, std::size_t limit) const {
        const auto found = object_.find(name);
        return found == object_.end() ? std::string() : textValue(*found, name, limit);
    }

    [[nodiscard]] int number(const char* name, int lowest, int highest) const {
        const Json& value = required(name);
        if (!value.is_number_integer())
            refuse(pathOf(name), quoted(pathOf(name)) + " muss eine ganze Zahl sein.");
        const auto n = value.get<std::int64_t>();
        if (n < lowest || n > highest)
            refuse(pathOf(name), quoted(pathOf(name)) + " hat den Wert " + std::to_string(n) +
                                     "; erlaubt sind " + std::to_string(lowest) + " bis " +
                                     std::to_string(highest) + ".");
        return static_cast<int>(n);
    }

    [[nodiscard]] bool flag(const char* name) const {
        const Json& value = required(name);
        if (!value.is_boolean())
            refuse(pathOf(name), quoted(pathOf(name)) + " muss true oder false sein.");
        return value.get<bool>();
    }

private:
    std::string textValue(const Json& value, const char* name, std::size_t limit) const {
        if (!value.is_string())
            refuse(pathOf(name),
                   quoted(pathOf(name)) + " muss ein Text in Anführungszeichen sein.");
        std::string text = value.get<std::string>();
        if (characters(text) > limit)
            refuse(pathOf(name), quoted(pathOf(name)) + " hat " + std::to_string(characters(text)) +
                                     " Zeichen; das Eingabefeld nimmt höchstens " +
                                     std::to_string(limit) + ".");
        return text;
    }

    const Json& object_;
    std::string path_;
};

// The keyword as the keyword box holds it: small letters become capitals, as
// typing makes them; anything but letters it does not take. "J" is taken: typing
// drops it, but one of the box's presets holds it.
std::string keywordOf(const Reader& key) {
    std::string keyword = key.text(field::Keyword, FieldCharacters);
    for (char& c : keyword) {
        c = rtl::upperAscii(c);
        if (!rtl::isUpperAscii(c))
            refuse(key.pathOf(field::Keyword), quoted(key.pathOf(field::Keyword)) +
                                                   " darf nur die Buchstaben A bis Z enthalten.");
    }
    return keyword;
}

cipher::RestOrder restOrderOf(const Reader& key) {
    const std::string order = key.text(field::RestOrder, FieldCharacters);
    if (order == Direct)
        return cipher::RestOrder::Direct;
    if (order == Reversed)
        return cipher::RestOrder::Reversed;
    refuse(key.pathOf(field::RestOrder),
           quoted(key.pathOf(field::RestOrder)) + " muss \"direct\" oder \"reversed\" lauten.");
}

KeyMaterial keyMaterialOf(const Reader& key) {
    KeyMaterial material;
    material.keyword = keywordOf(key);
    const Reader blanks = key.object(field::Blanks);
    material.firstBlank = blanks.number(field::First, 0, 9);
    material.secondBlank = blanks.number(field::Second, 0, 9);
    material.automaticBlanks = blanks.flag(field::Automatic);
    material.restOrder = restOrderOf(key);
    material.keyPhrase = key.text(field::KeyPhrase, FieldCharacters);
    const Reader date = key.object(field::Date);
    material.day = date.number(field::Day, 1, 31);
    material.month = date.number(field::Month, 1, 12);
    material.year = date.number(field::Year, 0, 2030);
    material.randomNumber = key.text(field::RandomNumber, FieldCharacters);
    material.agentNumber = key.number(field::AgentNumber, 0, 99);
    return material;
}

int versionOf(const Reader& file) {
    const Json& format = file.required(field::Format);
    if (!format.is_string() || format.get<std::string>() != FormatName)
        refuse(field::Format, "Die Datei ist keine Übungsdatei von VIC-Code: das Feld \"format\" "
                              "muss \"" +
                                  std::string(FormatName) + "\" lauten.");
    const Json& version = file.required(field::Version);
    if (!version.is_number_integer() || version.get<std::int64_t>() < 1)
        refuse(field::Version, "Das Feld \"version\" muss eine ganze Zahl ab 1 sein.");
    return static_cast<int>(std::min<std::int64_t>(version.get<std::int64_t>(), INT32_MAX));
}

Exercise exerciseOf(const Json& document, std::string_view text) {
    if (!document.is_object())
        refuse({}, "Die Datei ist keine Übungsdatei von VIC-Code: sie enthält kein JSON-Objekt.");
    const Reader file(document, {});
    Exercise exercise;
    exercise.version = versionOf(file);
    try {
        exercise.title = file.optionalText(field::Title, TextCharacters);
        exercise.task = file.optionalText(field::Task, TextCharacters);
        exercise.student = file.optionalText(field::Student, FieldCharacters);
        exercise.classSetSeed = file.optionalText(field::ClassSetSeed, FieldCharacters);
        exercise.dateNote = file.optionalText(field::DateNote, TextCharacters);
        exercise.key = keyMaterialOf(file.object(field::Key));
        exercise.plainText = file.optionalText(field::PlainText, TextCharacters);
        exercise.receivedMessage = file.optionalText(field::ReceivedMessage, TextCharacters);
    } catch (Refused& refused) {
        if (exercise.version > FormatVersion)
            refused.refusal.message =
                "Die Datei hat das Format in Version " + std::to_string(exercise.version) +
                "; dieses Programm kennt Version " + std::to_string(FormatVersion) +
                " und kann sie nicht " + "öffnen: " + refused.refusal.message;
        throw;
    }
    exercise.original = std::string(text);
    return exercise;
}

// Line and column (from 1) of a byte offset, for the message about broken JSON.
std::string placeOf(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "Zeile " + std::to_string(line) + ", Spalte " + std::to_string(column);
}

// ---- Writing

void setOptional(Json& document, const char* name, const std::string& text) {
    if (text.empty())
        document.erase(name);
    else
        document[name] = text;
}

} // namespace

std::string fieldName(std::string_view path) {
    // The captions and names of the controls the fields go into.
    const std::pair<std::string_view, const char*> names[] = {
        {"title", i18n::tr("Titel")},
        {"task", i18n::tr("Aufgabe")},
        {"student", i18n::tr("Name")},
        {"classSetSeed", i18n::tr("Startwert")},
        {"dateNote", i18n::tr("Hinweis zum Datum")},
        {"key.keyword", i18n::tr("Keyword")},
        {"key.blanks.first", i18n::tr("1. Fehlstelle")},
        {"key.blanks.second", i18n::tr("2. Fehlstelle")},
        {"key.blanks.automatic", i18n::tr("Fehlstellen automatisch berechnen")},
        {"key.restOrder", i18n::tr("Arbeitsrichtung")},
        {"key.keyPhrase", i18n::tr("Kennsatz")},
        {"key.date.day", i18n::tr("Tag des Datums")},
        {"key.date.month", i18n::tr("Monat des Datums")},
        {"key.date.year", i18n::tr("Jahr des Datums")},
        {"key.randomNumber", i18n::tr("fünfstellige Zufallszahl")},
        {"key.agentNumber", i18n::tr("Agenten-Kennzahl")},
        {"plainText", i18n::tr("Eingabeseite")},
        {"receivedMessage", i18n::tr("Empfangene Nachricht")},
    };
    for (const auto& [known, name] : names)
        if (known == path)
            return name;
    return std::string(path);
}

cipher::KeyMaterial cipherKeyMaterial(const KeyMaterial& key) {
    cipher::KeyMaterial material;
    material.keyword = rtl::ansiOfUtf8(key.keyword);
    material.firstBlank = key.firstBlank;
    material.secondBlank = key.secondBlank;
    material.automaticBlanks = key.automaticBlanks;
    material.restOrder = key.restOrder;
    material.phrase = rtl::ansiOfUtf8(key.keyPhrase);
    material.date = cipher::dateDigits(key.day, key.month, key.year);
    material.random = rtl::ansiOfUtf8(key.randomNumber);
    material.agent = std::to_string(key.agentNumber);
    return material;
}

std::variant<Exercise, Refusal> parse(std::string_view text) {
    text = rtl::withoutByteOrderMark(text);
    Json document;
    try {
        document = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // The parser's offset is one past the byte it stopped at.
        return Refusal{{},
                       "Die Datei ist kein gültiges JSON in UTF-8 (" +
                           placeOf(text, error.byte > 0 ? error.byte - 1 : 0) + ")."};
    }
    try {
        return exerciseOf(document, text);
    } catch (const Refused& refused) {
        return refused.refusal;
    }
}

std::string serialize(const Exercise& exercise) {
    Json document = Json::object();
    if (!exercise.original.empty()) {
        const std::string_view original = rtl::withoutByteOrderMark(exercise.original);
        document = Json::parse(original.begin(), original.end(), nullptr, false);
        if (!document.is_object())
            document = Json::object();
    }
    const KeyMaterial& key = exercise.key;
    document[field::Format] = FormatName;
    document[field::Version] = std::max(exercise.version, FormatVersion);
    setOptional(document, field::Title, exercise.title);
    setOptional(document, field::Task, exercise.task);
    setOptional(document, field::Student, exercise.student);
    setOptional(document, field::ClassSetSeed, exercise.classSetSeed);
    setOptional(document, field::DateNote, exercise.dateNote);
    Json& material = document[field::Key];
    if (!material.is_object())
        material = Json::object();
    material[field::Keyword] = key.keyword;
    Json& blanks = material[field::Blanks];
    if (!blanks.is_object())
        blanks = Json::object();
    blanks[field::First] = key.firstBlank;
    blanks[field::Second] = key.secondBlank;
    blanks[field::Automatic] = key.automaticBlanks;
    material[field::RestOrder] = key.restOrder == cipher::RestOrder::Direct ? Direct : Reversed;
    material[field::KeyPhrase] = key.keyPhrase;
    Json& date = material[field::Date];
    if (!date.is_object())
        date = Json::object();
    date[field::Day] = key.day;
    date[field::Month] = key.month;
    date[field::Year] = key.year;
    material[field::RandomNumber] = key.randomNumber;
    material[field::AgentNumber] = key.agentNumber;
    setOptional(document, field::PlainText, exercise.plainText);
    setOptional(document, field::ReceivedMessage, exercise.receivedMessage);
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace exercise
