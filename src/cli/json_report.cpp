// The JSON form: every value of the engine's results under a stable name, the
// names of the engine's own fields; the manual page lists them.
#include "report.h"

#include "runtime/codepage.h"

#include <nlohmann/json.hpp>

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

// The key material's fields the command used.
struct KeyFields {
    bool board = true;    // keyword, blanks, order
    bool schedule = true; // phrase, date, agent
    bool random = true;
};

Json keyJson(const cipher::KeyMaterial& key, KeyFields fields) {
    Json json = Json::object();
    if (fields.board) {
        json["keyword"] = rtl::utf8Of(key.keyword);
        json["blanks"] = {{"first", key.firstBlank},
                          {"second", key.secondBlank},
                          {"automatic", key.automaticBlanks}};
        json["restOrder"] = key.restOrder == cipher::RestOrder::Direct ? "direct" : "reversed";
    }
    if (fields.schedule)
        json["keyPhrase"] = rtl::utf8Of(key.phrase);
    if (fields.schedule)
        json["date"] = rtl::utf8Of(key.date);
    if (fields.random)
        json["randomNumber"] = rtl::utf8Of(key.random);
    if (fields.schedule)
        json["agentNumber"] = rtl::utf8Of(key.agent);
    return json;
}

// The key material with the blank positions the board was built with: with
// automatic blanks those follow from the key schedule, not the numbers given.
cipher::KeyMaterial withBlanksOf(cipher::KeyMaterial key, const cipher::Checkerboard& board) {
    key.firstBlank = board.firstBlank;
    key.secondBlank = board.secondBlank;
    return key;
}

Json scheduleFields(const cipher::KeySchedule& s) {
    return {
        {"phrase", rtl::utf8Of(s.phrase)},
        {"date", rtl::utf8Of(s.date)},
        {"random", rtl::utf8Of(s.random)},
        {"difference", s.difference},
        {"extension", s.extension},
        {"firstHalf", rtl::utf8Of(s.firstHalf)},
        {"secondHalf", rtl::utf8Of(s.secondHalf)},
        {"firstOrder", s.firstOrder},
        {"secondOrder", s.secondOrder},
        {"sum", s.sum},
        {"substituted", s.substituted},
        {"order", s.order},
        {"block", s.block},
        {"agent", rtl::utf8Of(s.agent)},
        {"firstLength", s.firstLength},
        {"secondLength", s.secondLength},
        {"readOut", s.readOut},
        {"firstKey", s.firstKey},
        {"secondKey", s.secondKey},
    };
}

Json boardFields(const cipher::Checkerboard& board) {
    Json top = Json::array();
    for (const std::string& cell : board.topRow)
        top.push_back(rtl::utf8Of(cell));
    Json lower = Json::array({Json::array(), Json::array()});
    for (std::size_t i = 0; i < board.lowerRows.size(); ++i)
        lower[i / cipher::BoardColumns].push_back(rtl::utf8Of(board.lowerRows[i]));
    return {
        {"topRow", top},
        {"lowerRows", lower},
        {"firstBlank", board.firstBlank},
        {"secondBlank", board.secondBlank},
        {"keywordLetters", rtl::utf8Of(board.keywordLetters)},
        {"sequence", rtl::utf8Of(board.sequence)},
    };
}

Json blanksFields(const std::optional<cipher::BlankRanking>& blanks) {
    if (!blanks)
        return nullptr;
    return {
        {"lastRow", blanks->lastRow},
        {"ranks", blanks->ranks},
        {"first", blanks->first},
        {"second", blanks->second},
    };
}

// The second table row by row: its digits, and "#" for a triangle cell, "." for
// any other.
Json tableFields(const cipher::DisruptedTable& table, std::string_view cells) {
    Json rows = Json::array();
    Json triangle = Json::array();
    for (int row = 0; row < table.rows; ++row) {
        std::string digits;
        std::string marks;
        for (int column = 0; column < table.width && table.exists(row, column); ++column) {
            const auto cell = static_cast<std::size_t>(row * table.width + column);
            digits.push_back(cell < cells.size() ? cells[cell] : ' ');
            marks.push_back(table.inTriangle(row, column) ? '#' : '.');
        }
        rows.push_back(digits);
        triangle.push_back(marks);
    }
    return {{"width", table.width}, {"rows", rows}, {"triangle", triangle}};
}

Json derivationsFields(const cipher::Explainer& explainer) {
    Json lines = Json::array();
    for (const cipher::Line& line : explainer.lines()) {
        Json values = Json::array();
        for (const cipher::Derivation& value : line.values) {
            Json operands = Json::array();
            for (const cipher::Operand& operand : value.operands)
                operands.push_back({{"quantity", cipher::quantityName(operand.ref.quantity)},
                                    {"index", operand.ref.index},
                                    {"text", operand.text}});
            values.push_back({{"index", value.value.index},
                              {"result", value.result},
                              {"rule", cipher::ruleName(value.rule)},
                              {"operands", operands},
                              {"sentence", value.sentence}});
        }
        lines.push_back({{"quantity", cipher::quantityName(line.quantity)},
                         {"label", line.label},
                         {"rule", line.rule},
                         {"values", values}});
    }
    return lines;
}

// The object as text in the layout, with a line break at the end; with an explainer,
// its derivations as the last field.
struct Text {
    JsonLayout layout;
    const cipher::Explainer* explained;
    std::string operator()(Json json) const {
        if (explained != nullptr)
            json["derivations"] = derivationsFields(*explained);
        return json.dump(layout == JsonLayout::OneLine ? -1 : 2) + "\n";
    }
};

} // namespace

std::string encryptionJson(const cipher::KeyMaterial& key, const cipher::Encryption& e,
                           JsonLayout layout, const cipher::Explainer* explained) {
    const Text text{layout, explained};
    return text({
        {"command", "encrypt"},
        {"key", keyJson(withBlanksOf(key, e.board), {})},
        {"cleanText", rtl::utf8Of(e.cleanText)},
        {"encodedText", rtl::utf8Of(e.encodedText())},
        {"textWasCut", e.textWasCut()},
        {"schedule", scheduleFields(e.schedule)},
        {"automaticBlanks", blanksFields(e.blanks)},
        {"checkerboard", boardFields(e.board)},
        {"codeText", e.codeText},
        {"fill", e.fill},
        {"firstTransposition", e.firstTransposition},
        {"secondTable", tableFields(e.secondTable, e.secondTableCells)},
        {"transposed", e.transposed},
        {"message",
         {{"groups", e.message.groups},
          {"indicatorIndex", e.message.indicator},
          {"text", e.message.text()}}},
    });
}

std::string decryptionJson(const cipher::KeyMaterial& key, const cipher::Decryption& d,
                           JsonLayout layout, const cipher::Explainer* explained) {
    const Text text{layout, explained};
    return text({
        {"command", "decrypt"},
        {"key", keyJson(withBlanksOf(key, d.board), {.random = false})},
        {"received",
         {{"groups", d.received.groups},
          {"indicatorIndex", d.received.indicator},
          {"indicatorGroup", d.received.indicatorGroup},
          {"digits", d.received.digits}}},
        {"schedule", scheduleFields(d.schedule)},
        {"automaticBlanks", blanksFields(d.blanks)},
        {"checkerboard", boardFields(d.board)},
        {"secondTable", tableFields(d.secondTable, d.secondTableCells)},
        {"afterSecondTable", d.afterSecondTable},
        {"codeDigits", d.codeDigits},
        {"decoded",
         {{"text", rtl::utf8Of(d.decoded.text)}, {"droppedRowDigit", d.decoded.droppedRowDigit}}},
        {"readable", rtl::utf8Of(d.readable)},
    });
}

std::string scheduleJson(const cipher::KeyMaterial& key, const cipher::KeySchedule& schedule,
                         JsonLayout layout, const cipher::Explainer* explained) {
    const Text text{layout, explained};
    return text({
        {"command", "schedule"},
        {"key", keyJson(key, {.board = false})},
        {"schedule", scheduleFields(schedule)},
    });
}

std::string checkerboardJson(const cipher::KeyMaterial& key, const cipher::Checkerboard& board,
                             const std::optional<cipher::BlankRanking>& blanks,
                             const cipher::Explainer* explained) {
    const bool automatic = key.automaticBlanks;
    const Text text{JsonLayout::Indented, explained};
    return text({
        {"command", "checkerboard"},
        {"key", keyJson(withBlanksOf(key, board), {.schedule = automatic, .random = automatic})},
        {"automaticBlanks", blanksFields(blanks)},
        {"checkerboard", boardFields(board)},
    });
}

} // namespace cli
