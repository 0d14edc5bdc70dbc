// The text forms: the key derivation, the checkerboard and the worked example.
#include "report.h"

#include "cipher/groups.h"
#include "cipher/ranking.h"
#include "runtime/codepage.h"
#include "runtime/utf8.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace cli {

namespace {

constexpr std::size_t LabelColumn = 36;
constexpr std::size_t LineWidth = 88; // room for a key or a read-out of fifty digits
constexpr std::size_t Room = LineWidth - LabelColumn;

std::string number(std::int64_t value) {
    return std::to_string(value);
}

// The text and blanks after it up to the width, at least one.
std::string padded(std::string_view text, std::size_t width) {
    const std::size_t length = rtl::utf8Length(text);
    return std::string(text) + std::string(width > length ? width - length : 1, ' ');
}

// Blanks before the text up to the width, none when it is wider.
std::string rightAligned(const std::string& text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string trimmedRight(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The value's lines: words as far as the room reaches, a longer word cut.
std::vector<std::string> wrapped(std::string_view value) {
    std::vector<std::string> lines{std::string()};
    std::size_t start = 0;
    while (start < value.size()) {
        const std::size_t end = std::min(value.find(' ', start), value.size());
        std::string_view word = value.substr(start, end - start);
        start = end + 1;
        while (!word.empty()) {
            std::string& line = lines.back();
            const std::size_t used = rtl::utf8Length(line);
            const std::size_t room = used == 0 ? Room : Room - std::min(Room, used + 1);
            const std::size_t fits = rtl::utf8Offset(word, room);
            if (fits < word.size() && used > 0) {
                lines.emplace_back();
                continue;
            }
            if (used > 0)
                line += ' ';
            line += word.substr(0, fits);
            word.remove_prefix(fits);
            if (!word.empty())
                lines.emplace_back();
        }
    }
    return lines;
}

// One line of the listing: the label, then the value from the value column on,
// wrapped under itself. A label too long for its column has the value below it.
void field(std::ostream& out, std::string_view label, std::string_view value) {
    std::string first(label);
    if (rtl::utf8Length(label) + 1 >= LabelColumn) {
        out << first << '\n';
        first.clear();
    }
    first += std::string(LabelColumn - rtl::utf8Length(first), ' ');
    const std::string indent(LabelColumn, ' ');
    const std::vector<std::string> lines = wrapped(value);
    for (std::size_t i = 0; i < lines.size(); ++i)
        out << trimmedRight((i == 0 ? first : indent) + lines[i]) << '\n';
}

// A label over several values, one per line.
void rows(std::ostream& out, std::string_view label, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        field(out, i == 0 ? label : "", values[i]);
}

std::vector<std::string> cut(std::string_view text, std::size_t width) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size(); start += width)
        pieces.emplace_back(text.substr(start, width));
    return pieces;
}

// The digits in groups of five, as the windows' "Fünfer-Gruppen" show them.
std::string groups(std::string_view digits) {
    return cipher::FiveGroups(std::string(digits));
}

// ---- Tables

constexpr std::size_t RowLabel = 10;

// A table of `cells`, row by row, under its key and the key's ranks; the cells
// marked in `triangle` (row by row, may be empty) stand in brackets.
void writeTable(std::ostream& out, std::string_view key, std::string_view cells,
                const std::vector<bool>& triangle = {}) {
    const std::size_t width = key.size();
    if (width == 0)
        return;
    const std::vector<int> ranks = cipher::rankKey(key);
    std::string keyLine = padded("Schlüssel", RowLabel);
    std::string rankLine = padded("Rang", RowLabel);
    for (std::size_t c = 0; c < width; ++c) {
        keyLine += std::string(" ") + key[c] + " ";
        rankLine += rightAligned(number(ranks[c]), 2) + " ";
    }
    out << trimmedRight(keyLine) << '\n' << trimmedRight(rankLine) << '\n';
    for (std::size_t row = 0; row * width < cells.size(); ++row) {
        const std::string label = number(static_cast<std::int64_t>(row + 1));
        std::string line = padded(rightAligned(label, RowLabel - 4), RowLabel);
        for (std::size_t i = row * width; i < std::min(cells.size(), (row + 1) * width); ++i) {
            const bool marked = i < triangle.size() && triangle[i];
            line += (marked ? "[" : " ") + std::string(1, cells[i]) + (marked ? "]" : " ");
        }
        out << trimmedRight(line) << '\n';
    }
}

// The second table under its key, with a line on how its cells were filled.
void writeSecondTable(std::ostream& out, std::string_view filled, std::string_view key,
                      std::string_view cells, const cipher::DisruptedTable& table) {
    field(out, "Dreiecksfelder", "in eckigen Klammern; " + std::string(filled));
    writeTable(out, key, cells, table.triangle);
}

std::string boardRow(std::string_view label, const std::string* cells, std::size_t count) {
    std::string line = padded(label, 5);
    for (std::size_t i = 0; i < count; ++i)
        line += (cells[i].empty() ? std::string(" ") : rtl::utf8Of(cells[i])) + " ";
    return trimmedRight(line);
}

void automaticBlanksLine(std::ostream& out, const std::optional<cipher::BlankRanking>& blanks) {
    if (!blanks)
        return;
    std::string ranks;
    for (const int rank : blanks->ranks)
        ranks += (ranks.empty() ? "" : " ") + number(rank);
    field(out, "Fehlstellen automatisch",
          number(blanks->first) + " und " + number(blanks->second) +
              ": die Rangzahlen der 9. und 10. Ziffer der letzten Blockzeile " +
              rtl::utf8Of(blanks->lastRow) + " (Rangzahlen " + ranks + ", 10 als 0)");
}

// ---- The worked example's sections

class Sections {
public:
    explicit Sections(std::ostream& out)
        : out_(out) {}

    void begin(std::string_view title) {
        const std::string heading = number(++count_) + ". " + std::string(title);
        out_ << (count_ > 1 ? "\n" : "") << heading << '\n'
             << std::string(rtl::utf8Length(heading), '-') << '\n';
    }

private:
    std::ostream& out_;
    int count_ = 0;
};

// "T=1 R=6 ...": each character of the text with its code.
std::string codesOf(std::string_view text, const cipher::Checkerboard& board) {
    std::string codes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string character = rtl::utf8Of(text.substr(i, 1));
        const auto code = cipher::encodeCharacter(text.substr(i, 1), board);
        codes += (codes.empty() ? "" : " ") + character + "=" + (code ? code->digits : "?");
    }
    return codes;
}

void boardSection(std::ostream& out, const cipher::Checkerboard& board,
                  const std::optional<cipher::BlankRanking>& blanks) {
    automaticBlanksLine(out, blanks);
    field(out, "Keyword-Buchstaben", rtl::utf8Of(board.keywordLetters));
    field(out, "Platzierungsfolge", rtl::utf8Of(board.sequence));
    out << '\n';
    writeCheckerboard(out, board, std::nullopt);
}

// " (n Ziffern)": the length of a text of the cipher alphabet or of digits.
std::string count(std::string_view text, std::string_view unit) {
    return " (" + number(static_cast<std::int64_t>(text.size())) + " " + std::string(unit) + ")";
}

// The indicator group and where it stands: the d-th group from the end, d the
// sixth date digit.
void indicatorLines(std::ostream& out, const std::vector<std::string>& groupList,
                    std::size_t indicator, const std::string& date) {
    const auto fromEnd = static_cast<std::int64_t>(groupList.size() - indicator);
    field(out, "Kenngruppe",
          groupList[indicator] + " als Gruppe " + number(static_cast<std::int64_t>(indicator + 1)) +
              " von " + number(static_cast<std::int64_t>(groupList.size())));
    field(out, "ihre Stelle",
          number(fromEnd) + ". von hinten: die 6. Datumsziffer " +
              rtl::utf8Of(date.substr(date.size() - 1)) + ", 0 als 10");
}

} // namespace

void writeSchedule(std::ostream& out, const cipher::KeySchedule& s) {
    field(out, "Kennsatz, bereinigt", rtl::utf8Of(s.phrase));
    field(out, "sechstelliges Datum", rtl::utf8Of(s.date));
    field(out, "Zufallszahl", rtl::utf8Of(s.random));
    field(out, "Modulo-Differenz", s.difference);
    field(out, "... erweitert auf 10 Stellen", s.extension);
    field(out, "Kennsatz, 1. Hälfte", rtl::utf8Of(s.firstHalf));
    field(out, "Rangzahlen der 1. Hälfte", s.firstOrder);
    field(out, "Kennsatz, 2. Hälfte", rtl::utf8Of(s.secondHalf));
    field(out, "Rangzahlen der 2. Hälfte", s.secondOrder);
    field(out, "Summe mit der Erweiterung", s.sum);
    field(out, "Ersetzung durch die 2. Hälfte", s.substituted);
    field(out, "Rangzahlen der Ersetzung", s.order);
    rows(out, "Zahlenschlüssel, 50 Ziffern", cut(s.block, cipher::BlockRowDigits));
    field(out, "Zweistellige Agentenkennzahl", rtl::utf8Of(s.agent));
    field(out, "1. Transpositionslänge", number(s.firstLength));
    field(out, "2. Transpositionslänge", number(s.secondLength));
    field(out, "ausgelesene Ziffernfolge (0 = 10)", s.readOut);
    field(out, "erster Transpositionsschlüssel", s.firstKey);
    field(out, "zweiter Transpositionsschlüssel", s.secondKey);
}

void writeCheckerboard(std::ostream& out, const cipher::Checkerboard& board,
                       const std::optional<cipher::BlankRanking>& blanks) {
    automaticBlanksLine(out, blanks);
    out << "     0 1 2 3 4 5 6 7 8 9\n"
        << boardRow("", board.topRow.data(), board.topRow.size()) << '\n'
        << boardRow("  " + number(board.firstBlank), board.lowerRows.data(), cipher::BoardColumns)
        << '\n'
        << boardRow("  " + number(board.secondBlank), board.lowerRows.data() + cipher::BoardColumns,
                    cipher::BoardColumns)
        << '\n';
}

void writeEncryptionSteps(std::ostream& out, const cipher::Encryption& e) {
    Sections sections(out);
    sections.begin("Eingabetext bereinigen");
    field(out, "Bereinigter Text" + count(e.cleanText, "Zeichen"), rtl::utf8Of(e.cleanText));
    if (const auto notice = cipher::textBoardNotice(e.cleanText.size()))
        field(out, "Texttafel", rtl::utf8Of(*notice));

    sections.begin("Datum, Kennsatz Zufallszahl gültig?");
    writeSchedule(out, e.schedule);

    sections.begin("Keyword anwenden");
    boardSection(out, e.board, e.blanks);

    sections.begin("ENCODING");
    field(out, "Zeichen und Codes", codesOf(e.encodedText(), e.board));
    field(out, "Eingabetext codiert" + count(e.codeText, "Ziffern"), groups(e.codeText));

    sections.begin("Spalten-Transposition");
    field(out, "Füllziffern nach dem Codesatz", e.fill.empty() ? "keine" : e.fill);
    writeTable(out, e.schedule.firstKey, e.codeText + e.fill);
    field(out, "Spalten nach ihrem Rang gelesen", groups(e.firstTransposition));

    sections.begin("Dreiecks-Spaltentausch");
    writeSecondTable(out, "erst die Felder außerhalb, dann die Dreiecksfelder zeilenweise gefüllt",
                     e.schedule.secondKey, e.secondTableCells, e.secondTable);
    field(out, "Spalten nach ihrem Rang gelesen", groups(e.transposed));

    sections.begin("Encription-Code");
    const cipher::Message& m = e.message;
    indicatorLines(out, m.groups, m.indicator, e.schedule.date);
    field(out, "Nachricht zum Absenden", m.text());
}

void writeDecryptionSteps(std::ostream& out, const cipher::Decryption& d) {
    Sections sections(out);
    const cipher::ReceivedMessage& r = d.received;
    sections.begin("Kenngruppe herauslösen");
    field(out, "Empfangene Nachricht", cipher::Message{r.groups, r.indicator}.text());
    indicatorLines(out, r.groups, r.indicator, d.schedule.date);
    field(out, "zu decodieren" + count(r.digits, "Ziffern"), groups(r.digits));

    sections.begin("Schlüssel ableiten");
    writeSchedule(out, d.schedule);
    out << '\n';
    boardSection(out, d.board, d.blanks);

    sections.begin("Tausch 2 rückgängig");
    writeSecondTable(out, "die Ziffern spaltenweise nach dem Rang eingetragen",
                     d.schedule.secondKey, d.secondTableCells, d.secondTable);
    field(out, "außerhalb, dann Dreiecksfelder", groups(d.afterSecondTable));

    sections.begin("Spalten-Transposition rückgängig");
    writeTable(out, d.schedule.firstKey, d.codeDigits);
    field(out, "zeilenweise gelesen" + count(d.codeDigits, "Ziffern"), groups(d.codeDigits));

    sections.begin("Tabelle rückwärts anwenden");
    field(out, "im Chiffrier-Alphabet" + count(d.decoded.text, "Zeichen"),
          rtl::utf8Of(d.decoded.text));
    if (d.decoded.droppedRowDigit)
        field(out, "Füllziffer",
              std::string("die letzte Ziffer ") + d.codeDigits.back() +
                  " ist eine Zeilenziffer ohne Spaltenziffer und wurde weggelassen");

    sections.begin("Klartext");
    field(out, "Klartext, \"/\" als Leerzeichen", rtl::utf8Of(d.readable));
}

void writeExplanation(std::ostream& out, const cipher::Explainer& explainer) {
    bool first = true;
    for (const cipher::Line& line : explainer.lines()) {
        out << (first ? "" : "\n") << line.rule << '\n';
        for (const cipher::Derivation& value : line.values)
            out << "  " << value.sentence << '\n';
        first = false;
    }
}

} // namespace cli
