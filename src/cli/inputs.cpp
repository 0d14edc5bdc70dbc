#include "inputs.h"

#include "quoted.h"

#include "runtime/chars.h"
#include "runtime/codepage.h"
#include "runtime/limits.h"
#include "runtime/translate.h"
#include "runtime/utf8.h"

#include <array>
#include <cstdio>
#include <istream>

namespace cli {

namespace {

// The refusal of a text that is not UTF-8, naming its source ("Die Standardeingabe")
// and its first wrong byte.
std::optional<Failure> utf8Failure(std::string_view text, const std::string& source) {
    const auto at = rtl::utf8Fault(text);
    if (!at)
        return std::nullopt;
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[*at]));
    // TRANSLATORS: %1 is "Die Standardeingabe" or "Die Option %1", translated alike.
    return Failure{Refused,
                   i18n::format(i18n::tr("%1 ist kein gültiges UTF-8: das Byte %2 an Stelle %3 "
                                         "beginnt kein gültiges Zeichen."),
                                {source, byte, i18n::number(static_cast<long long>(*at + 1))})};
}

// An option as the source of a text.
std::string optionSource(std::string_view option) {
    return i18n::format(i18n::tr("Die Option %1"), {option});
}

// The keyword as its box takes typed letters: small ones become capitals.
std::string asKeyword(std::string text) {
    for (char& c : text)
        c = rtl::upperAscii(c);
    return text;
}

struct TextField {
    std::string_view option;
    const std::optional<std::string>* given;
    std::string cipher::KeyMaterial::*member;
};

// Whether the command works with the field: one whose option the command takes,
// except that the checkerboard needs the schedule's fields only for automatic blanks.
bool needs(const Options& o, std::string_view option) {
    if (!optionApplies(o.command, option))
        return false;
    return o.command != Command::Checkerboard || option == "--keyword" || o.automaticBlanks;
}

std::optional<Failure> takeText(cipher::KeyMaterial& key, const TextField& field, bool inFile,
                                const Options& o) {
    if (*field.given) {
        const std::string& value = **field.given;
        if (auto fault = utf8Failure(value, optionSource(field.option)))
            return fault;
        key.*field.member = rtl::ansiOfUtf8(value);
        return std::nullopt;
    }
    if (!inFile && needs(o, field.option))
        return Failure{UsageError,
                       i18n::format(i18n::tr("Es fehlt die Option %1 (oder eine Übungsdatei "
                                             "mit --file)."),
                                    {field.option})};
    return std::nullopt;
}

// Standard input whole, up to the limit of every input: reading stops one chunk
// past it, however much more follows. A byte order mark before it is skipped, and
// the line break at its end closes its last line, as in every text file, and is
// not part of the text.
OrFailure<std::string> readAll(std::istream& in) {
    std::string all;
    std::array<char, 1 << 16> chunk;
    while (all.size() <= rtl::InputBytes &&
           (in.read(chunk.data(), chunk.size()) || in.gcount() > 0))
        all.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (all.size() > rtl::InputBytes)
        return Failure{Refused,
                       i18n::format(i18n::tr("Die Standardeingabe ist größer als %1 "
                                             "MiB, so viel nimmt vic-code-cli nicht an."),
                                    {i18n::number(static_cast<long long>(rtl::InputBytes >> 20))})};
    std::string text(rtl::withoutByteOrderMark(all));
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    else if (text.ends_with('\n'))
        text.pop_back();
    if (auto fault = utf8Failure(text, i18n::tr("Die Standardeingabe")))
        return *fault;
    return text;
}

// --text, else the file's text when it has one, else standard input; UTF-8.
OrFailure<std::string> inputText(const Options& o, const std::string* fromFile, std::istream& in) {
    if (o.text) {
        if (auto fault = utf8Failure(*o.text, optionSource("--text")))
            return *fault;
        return *o.text;
    }
    if (fromFile && !fromFile->empty())
        return *fromFile;
    return readAll(in);
}

} // namespace

OrFailure<exercise::Exercise> readExercise(const std::string& path) {
    auto read = exercise::readFile(path);
    if (const auto* refusal = std::get_if<exercise::Refusal>(&read))
        return Failure{Refused,
                       i18n::format(refusal->unreadable
                                        ? i18n::tr("Die Übungsdatei %1 lässt sich nicht öffnen: %2")
                                        : i18n::tr("Die Übungsdatei %1 lässt sich nicht "
                                                   "verwenden: %2"),
                                    {quoted(path), refusal->message})};
    return std::get<exercise::Exercise>(std::move(read));
}

OrFailure<cipher::KeyMaterial> keyMaterial(const Options& o, const exercise::Exercise* file) {
    cipher::KeyMaterial key = file ? exercise::cipherKeyMaterial(file->key) : cipher::KeyMaterial{};
    const std::array<TextField, 5> fields{{
        {"--keyword", &o.keyword, &cipher::KeyMaterial::keyword},
        {"--phrase", &o.phrase, &cipher::KeyMaterial::phrase},
        {"--date", &o.date, &cipher::KeyMaterial::date},
        {"--random", &o.random, &cipher::KeyMaterial::random},
        {"--agent", &o.agent, &cipher::KeyMaterial::agent},
    }};
    for (const TextField& field : fields)
        if (auto failure = takeText(key, field, file != nullptr, o))
            return *failure;
    if (o.keyword)
        key.keyword = asKeyword(key.keyword);
    if (o.blanks) {
        key.firstBlank = o.blanks->first;
        key.secondBlank = o.blanks->second;
        key.automaticBlanks = false;
    }
    if (o.automaticBlanks)
        key.automaticBlanks = true;
    if (o.restOrder)
        key.restOrder = *o.restOrder;
    return key;
}

OrFailure<std::string> plainText(const Options& o, const exercise::Exercise* file,
                                 std::istream& in) {
    auto text = inputText(o, file ? &file->plainText : nullptr, in);
    if (const auto* failure = std::get_if<Failure>(&text))
        return *failure;
    return rtl::ansiWithCrLfOfUtf8(std::get<std::string>(text));
}

OrFailure<std::string> receivedMessage(const Options& o, const exercise::Exercise* file,
                                       std::istream& in) {
    auto text = inputText(o, file ? &file->receivedMessage : nullptr, in);
    if (const auto* failure = std::get_if<Failure>(&text))
        return *failure;
    return rtl::utf8WithCrLf(std::get<std::string>(text));
}

} // namespace cli
