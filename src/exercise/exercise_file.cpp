#include "exercise_file.h"

#include "json_text.h"

#include "cipher/key_schedule.h"
#include "runtime/chars.h"
#include "runtime/codepage.h"
#include "runtime/translate.h"
#include "runtime/utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// A refusal about the field at `path`, named in `pattern` as %1.
[[noreturn]] void refuseField(const std::string& path, const char* pattern) {
    refuse(path, i18n::format(pattern, {fieldName(path)}));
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
            refuseField(pathOf(name), i18n::tr("Das Feld \"%1\" fehlt."));
        return *found;
    }

    [[nodiscard]] Reader object(const char* name) const {
        const Json& value = required(name);
        if (!value.is_object())
            refuseField(pathOf(name),
                        i18n::tr("Das Feld \"%1\" muss ein Objekt sein (Felder in { und })."));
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
            refuseField(pathOf(name), i18n::tr("Das Feld \"%1\" muss eine ganze Zahl sein."));
        // A number beyond the 64-bit signed range is held unsigned; it is named as written.
        const bool inRange =
            value.is_number_unsigned()
                ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
                : value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest;
        if (!inRange)
            refuse(
                pathOf(name),
                i18n::format(i18n::tr("Das Feld \"%1\" hat den Wert %2; erlaubt sind %3 bis %4."),
                             {fieldName(pathOf(name)), value.dump(), i18n::number(lowest),
                              i18n::number(highest)}));
        return static_cast<int>(value.get<std::int64_t>());
    }

    [[nodiscard]] bool flag(const char* name) const {
        const Json& value = required(name);
        if (!value.is_boolean())
            refuseField(pathOf(name), i18n::tr("Das Feld \"%1\" muss true oder false sein."));
        return value.get<bool>();
    }

    // The text of a one-line field that the window holds in code page 1252: a
    // character the code page lacks would come back from the field as "?".
    [[nodiscard]] std::string codePageText(const char* name, std::size_t limit) const {
        std::string text = this->text(name, limit);
        for (const char32_t c : rtl::codePointsOf(text))
            if (c != U'?' && rtl::byteOf(c) == '?')
                refuse(pathOf(name),
                       i18n::format(i18n::tr("Das Feld \"%1\" enthält das Zeichen %2, das das "
                                             "Eingabefeld nicht aufnehmen kann: es fehlt in der "
                                             "Zeichentabelle Windows-1252 des Programms."),
                                    {pathOf(name), characterName(c)}));
        return text;
    }

private:
    // A character as a refusal names it: in quotation marks with its code point, a
    // control character by its code point alone.
    static std::string characterName(char32_t c) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            return rtl::codePointName(c);
        return "\"" + rtl::utf8Character(c) + "\" (" + rtl::codePointName(c) + ")";
    }

    std::string textValue(const Json& value, const char* name, std::size_t limit) const {
        if (!value.is_string())
            refuseField(pathOf(name),
                        i18n::tr("Das Feld \"%1\" muss ein Text in Anführungszeichen sein."));
        std::string text = value.get<std::string>();
        if (characters(text) > limit)
            refuse(pathOf(name),
                   i18n::format(i18n::tr("Das Feld \"%1\" hat %2 Zeichen; das Eingabefeld nimmt "
                                         "höchstens %3."),
                                {fieldName(pathOf(name)),
                                 i18n::number(static_cast<long long>(characters(text))),
                                 i18n::number(static_cast<long long>(limit))}));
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
            refuseField(key.pathOf(field::Keyword),
                        i18n::tr("Das Feld \"%1\" darf nur die Buchstaben A bis Z enthalten."));
    }
    return keyword;
}

cipher::RestOrder restOrderOf(const Reader& key) {
    const std::string order = key.text(field::RestOrder, FieldCharacters);
    if (order == Direct)
        return cipher::RestOrder::Direct;
    if (order == Reversed)
        return cipher::RestOrder::Reversed;
    refuseField(key.pathOf(field::RestOrder),
                i18n::tr("Das Feld \"%1\" muss \"direct\" oder \"reversed\" lauten."));
}

KeyMaterial keyMaterialOf(const Reader& key) {
    KeyMaterial material;
    material.keyword = keywordOf(key);
    const Reader blanks = key.object(field::Blanks);
    material.firstBlank = blanks.number(field::First, 0, 9);
    material.secondBlank = blanks.number(field::Second, 0, 9);
    material.automaticBlanks = blanks.flag(field::Automatic);
    material.restOrder = restOrderOf(key);
    material.keyPhrase = key.codePageText(field::KeyPhrase, FieldCharacters);
    const Reader date = key.object(field::Date);
    material.day = date.number(field::Day, 1, 31);
    material.month = date.number(field::Month, 1, 12);
    material.year = date.number(field::Year, 0, 2030);
    material.randomNumber = key.codePageText(field::RandomNumber, FieldCharacters);
    material.agentNumber = key.number(field::AgentNumber, 0, 99);
    return material;
}

std::uint64_t versionOf(const Reader& file) {
    const Json& format = file.required(field::Format);
    if (!format.is_string() || format.get<std::string>() != FormatName)
        refuse(field::Format, i18n::format(i18n::tr("Die Datei ist keine Übungsdatei von "
                                                    "VIC-Code: das Feld \"format\" muss \"%1\" "
                                                    "lauten."),
                                           {FormatName}));
    const Json& version = file.required(field::Version);
    if (!version.is_number_unsigned() || version.get<std::uint64_t>() < 1)
        refuse(field::Version, i18n::tr("Das Feld \"version\" muss eine ganze Zahl ab 1 sein."));
    return version.get<std::uint64_t>();
}

Exercise exerciseOf(const Json& document, std::string_view text) {
    if (!document.is_object())
        refuse({}, i18n::tr("Die Datei ist keine Übungsdatei von VIC-Code: sie enthält kein "
                            "JSON-Objekt."));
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
            refused.refusal.message = i18n::format(
                i18n::tr("Die Datei hat das Format in Version %1; dieses Programm kennt Version "
                         "%2 und kann sie nicht öffnen: %3"),
                {std::to_string(exercise.version), std::to_string(FormatVersion),
                 refused.refusal.message});
        throw;
    }
    exercise.original = std::string(text);
    return exercise;
}

// ---- Reading the text

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string tooLarge() {
    return i18n::format(i18n::tr("Die Datei ist größer als %1 MiB, so groß ist keine Übungsdatei."),
                        {i18n::number(static_cast<long long>(MaxFileBytes >> 20))});
}

// The document of a text that nlohmann/json can build safely: within the size limit,
// one byte order mark at most (skipped), no NUL (the parser would end the text there
// and ignore the rest), and what json::checkText accepts.
Json documentOf(std::string_view text) {
    if (text.size() > MaxFileBytes)
        refuse({}, tooLarge());
    if (text.starts_with(ByteOrderMark))
        refuse({}, i18n::tr("Die Datei beginnt mit zwei Byte-Order-Marks (BOM); eine "
                            "Übungsdatei hat höchstens eines."));
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        refuse({}, i18n::format(i18n::tr("Die Datei enthält ein Nullzeichen (%1); in einer "
                                         "Übungsdatei kommt keines vor."),
                                {json::placeOf(text, nul)}));
    if (const auto fault = json::checkText(text))
        refuse(fault->field, fault->message);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception&) {
        refuse({}, i18n::tr("Die Datei ist kein gültiges JSON in UTF-8."));
    }
}

// The text as a message shows it on one line: every control character (a line
// break, ESC, NUL) as its code point in angle brackets, "<U+001B>".
std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const rtl::Utf8Character c = rtl::utf8At(text, i);
        const char32_t code = c.codePoint;
        if (c.valid && (code < 0x20 || (code >= 0x7F && code < 0xA0)))
            shown += "<" + rtl::codePointName(code) + ">";
        else
            shown.append(text.substr(i, c.length));
        i += c.length;
    }
    return shown;
}

Refusal printable(Refusal refusal) {
    refusal.field = printable(refusal.field);
    refusal.message = printable(refusal.message);
    return refusal;
}

// ---- Writing

std::string quotedText(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string indentation(int depth) {
    return std::string(static_cast<std::size_t>(2 * depth), ' ');
}

// A field the exercise owns: its value's text at a depth, written over the member's
// text in the file (empty when the file has none); nothing when it is left out.
struct Owned {
    const char* name;
    std::function<std::optional<std::string>(std::string_view file, int depth)> value;
};

// An object of owned fields over the members of the file's object: the file's
// members in their order, an owned one with its new value (once, where it first
// stands), any other exactly as written; then the owned fields the file lacks.
std::string objectText(std::string_view file, const std::vector<Owned>& owned, int depth) {
    std::vector<std::string> lines;
    std::vector<bool> written(owned.size(), false);
    const auto writeOwned = [&](std::size_t i, std::string_view fileValue) {
        written[i] = true;
        if (auto value = owned[i].value(fileValue, depth + 1))
            lines.push_back(quotedText(owned[i].name) + ": " + *value);
    };
    for (const json::RawMember& member : json::members(file)) {
        const auto known = std::find_if(owned.begin(), owned.end(),
                                        [&](const Owned& o) { return member.name == o.name; });
        if (known == owned.end())
            lines.push_back(std::string(member.key) + ": " + std::string(member.value));
        else if (const auto i = static_cast<std::size_t>(known - owned.begin()); !written[i])
            writeOwned(i, member.value);
    }
    for (std::size_t i = 0; i < owned.size(); ++i)
        if (!written[i])
            writeOwned(i, {});
    if (lines.empty())
        return "{}";
    std::string text = "{\n";
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += indentation(depth + 1) + lines[i] + (i + 1 < lines.size() ? ",\n" : "\n");
    return text + indentation(depth) + "}";
}

Owned always(const char* name, std::string value) {
    return {name, [value = std::move(value)](std::string_view, int) { return value; }};
}

Owned number(const char* name, std::uint64_t n) {
    return always(name, std::to_string(n));
}

Owned number(const char* name, int n) {
    return always(name, std::to_string(n));
}

// A text field that an empty text leaves out.
Owned optionalText(const char* name, const std::string& text) {
    return {name, [&text](std::string_view, int) -> std::optional<std::string> {
                if (text.empty())
                    return std::nullopt;
                return quotedText(text);
            }};
}

Owned object(const char* name, std::vector<Owned> fields) {
    return {name, [fields = std::move(fields)](std::string_view file, int depth) {
                return objectText(file, fields, depth);
            }};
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
    try {
        return exerciseOf(documentOf(text), text);
    } catch (const Refused& refused) {
        return printable(refused.refusal);
    }
}

std::string serialize(const Exercise& exercise) {
    const KeyMaterial& key = exercise.key;
    const std::vector<Owned> fields{
        always(field::Format, quotedText(std::string(FormatName))),
        number(field::Version, std::max<std::uint64_t>(exercise.version, FormatVersion)),
        optionalText(field::Title, exercise.title),
        optionalText(field::Task, exercise.task),
        optionalText(field::Student, exercise.student),
        optionalText(field::ClassSetSeed, exercise.classSetSeed),
        optionalText(field::DateNote, exercise.dateNote),
        object(
            field::Key,
            {always(field::Keyword, quotedText(key.keyword)),
             object(field::Blanks,
                    {number(field::First, key.firstBlank), number(field::Second, key.secondBlank),
                     always(field::Automatic, key.automaticBlanks ? "true" : "false")}),
             always(field::RestOrder,
                    quotedText(key.restOrder == cipher::RestOrder::Direct ? Direct : Reversed)),
             always(field::KeyPhrase, quotedText(key.keyPhrase)),
             object(field::Date, {number(field::Day, key.day), number(field::Month, key.month),
                                  number(field::Year, key.year)}),
             always(field::RandomNumber, quotedText(key.randomNumber)),
             number(field::AgentNumber, key.agentNumber)}),
        optionalText(field::PlainText, exercise.plainText),
        optionalText(field::ReceivedMessage, exercise.receivedMessage),
    };
    return objectText(rtl::withoutByteOrderMark(exercise.original), fields, 0) + "\n";
}

} // namespace exercise
