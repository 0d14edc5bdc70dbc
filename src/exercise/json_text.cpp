/*
 * Works on the written text of a JSON document in two steps that share no state. checkText runs
 * nlohmann/json's event parser with a Checker, which keeps a stack of the open objects and arrays
 * and stores the fault that stops the parse. members walks an object with a Cursor that matches
 * brackets and steps over strings but checks no grammar, so it relies on checkText having accepted
 * the text. The views it returns point into the caller's text, which must outlive them.
 */
#include "json_text.h"

#include "runtime/translate.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace exercise::json {

namespace {

using Json = nlohmann::ordered_json;

// A number as a message quotes it: a long one cut, so that the message stays a line.
std::string shortened(const std::string& token) {
    // Counted in bytes, which splits no character because a number token is plain ASCII.
    constexpr std::size_t Shown = 24;
    return token.size() <= Shown ? token : token.substr(0, Shown) + "…";
}

// nlohmann/json's event interface, run over the whole text before any document is
// built: it keeps the path to the value being read, so that a fault names its field.
class Checker : public nlohmann::json_sax<Json> {
public:
    explicit Checker(std::string_view text)
        : text_(text) {}

    [[nodiscard]] std::optional<TextFault> fault() const { return fault_; }

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }

    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t& name) override {
        // A parent's key stays in its level while a child is open, so pathOf can still name the
        // way down.
        levels_.back().key = name;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string& token,
                     const Json::exception& error) override {
        // nlohmann/json reports a number too large for a double through the same handler as a
        // syntax error; the exception's id tells the two apart.
        constexpr int NumberOverflow = 406;
        if (error.id == NumberOverflow) {
            // The number's own event has not come, so value() has not counted it yet: in [1,1e400]
            // entries is 1, and the path with next set is "[1]".
            const std::string field = pathOf(levels_.size(), true);
            fault_ = TextFault{
                field,
                field.empty()
                    ? i18n::format(i18n::tr("Die Datei besteht aus der Zahl %1, die außerhalb "
                                            "des Zahlenbereichs liegt, den das Programm "
                                            "lesen kann."),
                                   {shortened(token)})
                    : i18n::format(i18n::tr("Das Feld \"%1\" enthält die Zahl %2, die "
                                            "außerhalb des Zahlenbereichs liegt, den das "
                                            "Programm lesen kann."),
                                   {field, shortened(token)})};
            return false;
        }
        // The parser's offset is one past the byte it stopped at.
        fault_ = TextFault{{},
                           i18n::format(i18n::tr("Die Datei ist kein gültiges JSON in UTF-8 (%1)."),
                                        {placeOf(text_, position > 0 ? position - 1 : 0)})};
        return false;
    }

private:
    struct Level {
        bool object = true;
        std::string key;         // of an object: the member being read
        std::size_t entries = 0; // of an array: the values begun so far
    };

    // A value begins: in an array it is the next entry.
    bool value() {
        // Counted when the entry begins, so within an entry the count is its index plus one.
        if (!levels_.empty() && !levels_.back().object)
            ++levels_.back().entries;
        return true;
    }

    bool open(bool object) {
        // Must come before the push: the new container is an entry of its parent, not of itself.
        value();
        // 64 levels may be open at once; the 65th opening bracket is refused. The depth given to
        // pathOf is at most 1, so the message names the outermost field and not a path of 64
        // steps.
        if (levels_.size() >= MaxNesting) {
            const std::string field = pathOf(std::min<std::size_t>(levels_.size(), 1), false);
            const std::string levels = i18n::number(static_cast<long long>(MaxNesting));
            fault_ = TextFault{
                field, field.empty()
                           ? i18n::format(i18n::tr("Die Datei ist tiefer verschachtelt, als eine "
                                                   "Übungsdatei es braucht: mehr als %1 Ebenen "
                                                   "aus Objekten und Listen."),
                                          {levels})
                           : i18n::format(i18n::tr("Das Feld \"%1\" ist tiefer verschachtelt, als "
                                                   "eine Übungsdatei es braucht: mehr als %2 "
                                                   "Ebenen aus Objekten und Listen."),
                                          {field, levels})};
            return false;
        }
        levels_.push_back({object, {}, 0});
        return true;
    }

    bool close() {
        levels_.pop_back();
        return true;
    }

    // The path through the first `depth` levels: "key.date.day", "notes[2].page".
    // With `next`, an array's entry is the one that has not begun yet.
    [[nodiscard]] std::string pathOf(std::size_t depth, bool next) const {
        std::string path;
        for (std::size_t i = 0; i < depth; ++i) {
            const Level& level = levels_[i];
            if (level.object) {
                if (!path.empty())
                    path += '.';
                path += level.key;
            } else {
                const bool last = i + 1 == depth;
                // In {"notes":[1,2,{"page":1e400}]} the array has begun 3 entries and is not the
                // last level, so it gives 3 - 1 and the path is "notes[2].page". The subtraction
                // cannot wrap, because value() has counted the entry before anything is opened in
                // it.
                const std::size_t entry = level.entries - (last && next ? 0 : 1);
                path += "[" + std::to_string(entry) + "]";
            }
        }
        return path;
    }

    std::string_view text_;
    std::vector<Level> levels_;
    std::optional<TextFault> fault_;
};

// Reads through a text that checkText accepted, never past its end.
class Cursor {
public:
    explicit Cursor(std::string_view text)
        : text_(text) {}

    [[nodiscard]] bool at(char c) const { return at_ < text_.size() && text_[at_] == c; }
    void skip() { at_ = std::min(at_ + 1, text_.size()); }

    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    // A string with its quotation marks.
    std::string_view string() {
        const std::size_t start = at_;
        skip();
        // A backslash takes the next character with it, so an escaped quotation mark does not end
        // the string. The clamp holds the position at the end when the text breaks off after a
        // backslash.
        while (at_ < text_.size() && text_[at_] != '"')
            at_ = std::min(at_ + (text_[at_] == '\\' ? 2 : 1), text_.size());
        skip();
        return text_.substr(start, at_ - start);
    }

    // One value: a string, an object or an array with all it holds, or a word or number.
    std::string_view value() {
        const std::size_t start = at_;
        if (at('"'))
            return string();
        std::size_t depth = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            // Strings are stepped over whole, so a bracket inside one leaves the depth alone:
            // [1,"]"] is read to its last bracket.
            if (c == '"') {
                string();
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                // This bracket closes the container around the value and is left for the caller:
                // "1.50}" gives "1.50", digits as written.
                if (depth == 0)
                    break;
                if (--depth == 0) {
                    skip();
                    break;
                }
            } else if (depth == 0 &&
                       (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
                break;
            }
            ++at_;
        }
        return text_.substr(start, at_ - start);
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

std::string decodedKey(std::string_view key) {
    const Json name = Json::parse(key.begin(), key.end(), nullptr, false);
    return name.is_string() ? name.get<std::string>() : std::string(key);
}

} // namespace

std::optional<TextFault> checkText(std::string_view text) {
    Checker checker(text);
    // The result can be dropped, since each handler that returns false has set the fault first.
    Json::sax_parse(text.begin(), text.end(), &checker);
    return checker.fault();
}

// A repeated key gives a member each time. A value that is an object keeps its braces, so it can
// be passed to members again.
std::vector<RawMember> members(std::string_view object) {
    std::vector<RawMember> found;
    Cursor cursor(object);
    cursor.skipSpace();
    if (!cursor.at('{'))
        return found;
    cursor.skip();
    cursor.skipSpace();
    while (cursor.at('"')) {
        const std::string_view key = cursor.string();
        cursor.skipSpace();
        if (!cursor.at(':'))
            break;
        cursor.skip();
        cursor.skipSpace();
        found.push_back({decodedKey(key), key, cursor.value()});
        cursor.skipSpace();
        if (!cursor.at(','))
            break;
        cursor.skip();
        cursor.skipSpace();
    }
    return found;
}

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
    return i18n::format(i18n::tr("Zeile %1, Spalte %2"),
                        {std::to_string(line), std::to_string(column)});
}

} // namespace exercise::json
