// The text forms: the key derivation, the checkerboard and the worked example.
#include "report.h"

#include "cipher/groups.h"
#include "cipher/ranking.h"
#include "runtime/codepage.h"
#include "runtime/translate.h"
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
    std::string keyLine = padded(i18n::tr("Schlüssel"), RowLabel);
    std::string rankLine = padded(i18n::tr("Rang"), RowLabel);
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
    field(out, i18n::tr("Dreiecksfelder"),
          i18n::format(i18n::tr("in eckigen Klammern; %1"), {filled}));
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
    field(out, i18n::tr("Fehlstellen automatisch"),
          i18n::format(i18n::tr("%1 und %2: die Rangzahlen der 9. und 10. Ziffer der letzten "
                                "Blockzeile %3 (Rangzahlen %4, 10 als 0)"),
                       {number(blanks->first), number(blanks->second), rtl::utf8Of(blanks->lastRow),
                        ranks}));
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
    field(out, i18n::tr("Keyword-Buchstaben"), rtl::utf8Of(board.keywordLetters));
    field(out, i18n::tr("Platzierungsfolge"), rtl::utf8Of(board.sequence));
    out << '\n';
    writeCheckerboard(out, board, std::nullopt);
}

// A label that gives the length of its value: `pattern`, the form of trn for that
// length, with the length for %1.
std::string withLength(const char* pattern, std::size_t length) {
    return i18n::format(pattern, {number(static_cast<std::int64_t>(length))});
}

// The indicator group and where it stands: the d-th group from the end, d the
// sixth date digit.
void indicatorLines(std::ostream& out, const std::vector<std::string>& groupList,
                    std::size_t indicator, const std::string& date) {
    const auto fromEnd = static_cast<std::int64_t>(groupList.size() - indicator);
    field(out, i18n::tr("Kenngruppe"),
          i18n::format(i18n::tr("%1 als Gruppe %2 von %3"),
                       {groupList[indicator], number(static_cast<std::int64_t>(indicator + 1)),
                        number(static_cast<std::int64_t>(groupList.size()))}));
    field(out, i18n::tr("ihre Stelle"),
          i18n::format(i18n::tr("%1. von hinten: die 6. Datumsziffer %2, 0 als 10"),
                       {number(fromEnd), rtl::utf8Of(date.substr(date.size() - 1))}));
}

} // namespace

void writeSchedule(std::ostream& out, const cipher::KeySchedule& s) {
    field(out, i18n::tr("Kennsatz, bereinigt"), rtl::utf8Of(s.phrase));
    field(out, i18n::tr("sechstelliges Datum"), rtl::utf8Of(s.date));
    field(out, i18n::tr("Zufallszahl"), rtl::utf8Of(s.random));
    field(out, i18n::tr("Modulo-Differenz"), s.difference);
    field(out, i18n::tr("... erweitert auf 10 Stellen"), s.extension);
    field(out, i18n::tr("Kennsatz, 1. Hälfte"), rtl::utf8Of(s.firstHalf));
    field(out, i18n::tr("Rangzahlen der 1. Hälfte"), s.firstOrder);
    field(out, i18n::tr("Kennsatz, 2. Hälfte"), rtl::utf8Of(s.secondHalf));
    field(out, i18n::tr("Rangzahlen der 2. Hälfte"), s.secondOrder);
    field(out, i18n::tr("Summe mit der Erweiterung"), s.sum);
    field(out, i18n::tr("Ersetzung durch die 2. Hälfte"), s.substituted);
    field(out, i18n::tr("Rangzahlen der Ersetzung"), s.order);
    rows(out, i18n::tr("Zahlenschlüssel, 50 Ziffern"), cut(s.block, cipher::BlockRowDigits));
    field(out, i18n::tr("Zweistellige Agentenkennzahl"), rtl::utf8Of(s.agent));
    field(out, i18n::tr("1. Transpositionslänge"), number(s.firstLength));
    field(out, i18n::tr("2. Transpositionslänge"), number(s.secondLength));
    field(out, i18n::tr("ausgelesene Ziffernfolge (0 = 10)"), s.readOut);
    field(out, i18n::tr("erster Transpositionsschlüssel"), s.firstKey);
    field(out, i18n::tr("zweiter Transpositionsschlüssel"), s.secondKey);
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
    // The sections are named as the windows' buttons of their stages.
    Sections sections(out);
    sections.begin(i18n::tr("Eingabetext bereinigen"));
    const std::size_t clean = e.cleanText.size();
    field(out,
          withLength(
              i18n::trn("Bereinigter Text (%1 Zeichen)", "Bereinigter Text (%1 Zeichen)", clean),
              clean),
          rtl::utf8Of(e.cleanText));
    if (const auto notice = cipher::textBoardNotice(e.cleanText.size()))
        field(out, i18n::tr("Texttafel"), rtl::utf8Of(*notice));

    sections.begin(i18n::tr("Datum, Kennsatz Zufallszahl gültig?"));
    writeSchedule(out, e.schedule);

    sections.begin(i18n::tr("Keyword anwenden"));
    boardSection(out, e.board, e.blanks);

    sections.begin(i18n::tr("ENCODING"));
    field(out, i18n::tr("Zeichen und Codes"), codesOf(e.encodedText(), e.board));
    const std::size_t coded = e.codeText.size();
    field(out,
          withLength(i18n::trn("Eingabetext codiert (%1 Ziffern)",
                               "Eingabetext codiert (%1 Ziffern)", coded),
                     coded),
          groups(e.codeText));

    sections.begin(i18n::tr("Spalten-Transposition"));
    field(out, i18n::tr("Füllziffern nach dem Codesatz"),
          e.fill.empty() ? i18n::tr("keine") : e.fill);
    writeTable(out, e.schedule.firstKey, e.codeText + e.fill);
    field(out, i18n::tr("Spalten nach ihrem Rang gelesen"), groups(e.firstTransposition));

    sections.begin(i18n::tr("Dreiecks-Spaltentausch"));
    writeSecondTable(
        out, i18n::tr("erst die Felder außerhalb, dann die Dreiecksfelder zeilenweise gefüllt"),
        e.schedule.secondKey, e.secondTableCells, e.secondTable);
    field(out, i18n::tr("Spalten nach ihrem Rang gelesen"), groups(e.transposed));

    sections.begin(i18n::tr("Encription-Code"));
    const cipher::Message& m = e.message;
    indicatorLines(out, m.groups, m.indicator, e.schedule.date);
    field(out, i18n::tr("Nachricht zum Absenden"), m.text());
}

void writeDecryptionSteps(std::ostream& out, const cipher::Decryption& d) {
    Sections sections(out);
    const cipher::ReceivedMessage& r = d.received;
    sections.begin(i18n::tr("Kenngruppe herauslösen"));
    field(out, i18n::tr("Empfangene Nachricht"), cipher::Message{r.groups, r.indicator}.text());
    indicatorLines(out, r.groups, r.indicator, d.schedule.date);
    const std::size_t received = r.digits.size();
    field(
        out,
        withLength(i18n::trn("zu decodieren (%1 Ziffern)", "zu decodieren (%1 Ziffern)", received),
                   received),
        groups(r.digits));

    sections.begin(i18n::tr("Schlüssel ableiten"));
    writeSchedule(out, d.schedule);
    out << '\n';
    boardSection(out, d.board, d.blanks);

    sections.begin(i18n::tr("Tausch 2 rückgängig"));
    writeSecondTable(out, i18n::tr("die Ziffern spaltenweise nach dem Rang eingetragen"),
                     d.schedule.secondKey, d.secondTableCells, d.secondTable);
    field(out, i18n::tr("außerhalb, dann Dreiecksfelder"), groups(d.afterSecondTable));

    sections.begin(i18n::tr("Spalten-Transposition rückgängig"));
    writeTable(out, d.schedule.firstKey, d.codeDigits);
    const std::size_t read = d.codeDigits.size();
    field(out,
          withLength(i18n::trn("zeilenweise gelesen (%1 Ziffern)",
                               "zeilenweise gelesen (%1 Ziffern)", read),
                     read),
          groups(d.codeDigits));

    sections.begin(i18n::tr("Tabelle rückwärts anwenden"));
    const std::size_t decoded = d.decoded.text.size();
    field(out,
          withLength(i18n::trn("im Chiffrier-Alphabet (%1 Zeichen)",
                               "im Chiffrier-Alphabet (%1 Zeichen)", decoded),
                     decoded),
          rtl::utf8Of(d.decoded.text));
    if (d.decoded.droppedRowDigit)
        field(out, i18n::tr("Füllziffer"),
              i18n::format(i18n::tr("die letzte Ziffer %1 ist eine Zeilenziffer ohne "
                                    "Spaltenziffer und wurde weggelassen"),
                           {std::string(1, d.codeDigits.back())}));

    sections.begin(i18n::tr("Klartext"));
    field(out, i18n::tr("Klartext, \"/\" als Leerzeichen"), rtl::utf8Of(d.readable));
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
