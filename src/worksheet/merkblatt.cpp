/*
 * Builds the rules sheet as one Block, with an introduction over two columns of rich text: the key
 * derivation on the left, the board, tables and indicator group on the right. Key rows, codes,
 * fill digits and table readings are computed by the cipher functions from fixed example material,
 * which example() keeps for each phrase. The rule functions return HTML with size placeholders;
 * column() resolves them and lays the text out. columnsThatFit() repeats this at smaller sizes
 * until both columns fit, and merkblattBlock() hands the resulting documents to the block's draw
 * function. The decoding flag selects the rules and their order.
 */
#include "merkblatt.h"

#include "cipher/checkerboard.h"
#include "cipher/key_schedule.h"
#include "cipher/normalise.h"
#include "cipher/ranking.h"
#include "cipher/transposition.h"
#include "platform/application/texts.h"
#include "platform/controls/ansi.h"
#include "platform/look/colors.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <array>
#include <map>

namespace worksheet {

namespace {

// ---- The example key material, the same on every Merkblatt of a language

constexpr int ExampleDay = 23;
constexpr int ExampleMonth = 11;
constexpr int ExampleYear = 1984;
// Less the date digits 31198, place by place, this gives C = 41320. The fourth place is 1 − 9, the
// very case the rule on calculating without a carry spells out as 11 − 9 = 2.
constexpr const char* ExampleRandom = "72418";
constexpr const char* ExampleAgent = "12";
// The first eight letters, KLAVIERS, are all different, so they fill the top row as they stand. T,
// U, N and D fall into the lower rows with the other letters.
constexpr const char* ExampleKeyword = "KLAVIERSTUNDE";
// The two blanks must differ, because each digit introduces a lower row of its own. With 2 and 5
// the top row reads K L _ A V _ I E R S.
constexpr int ExampleFirstBlank = 2;
constexpr int ExampleSecondBlank = 5;
constexpr const char* FirstTableKey = "60425";
// Thirteen digits under a key of five leave a last row of three, so the columns differ in length.
// That is the case in which the rule for undoing the table matters.
constexpr const char* FirstTableDigits = "2718281828459";
constexpr const char* SecondTableKey = "3142";
// Fifteen cells under four columns make three full rows and one of three. secondTableRule() labels
// the cells with letters from a, so the length must not exceed 26.
constexpr std::size_t SecondTableLength = 15;
// Three digits short of 25, so the example shows both kinds of fill: the two-digit code of the
// full stop and one single digit after it.
constexpr std::size_t ExampleCodeLength = 22;
constexpr std::size_t ExampleGroups = 7;

// The example's key phrase and plain text are the language's own; the cipher
// cleans them by its German rules in every language.
QString examplePhrase() {
    // TRANSLATORS: the example key phrase of the rules sheet: at least 20 letters, no
    // characters beyond code page 1252.
    return ui::trc("Merkblatt-Beispiel", "Zwischen Bergen und Seen liegt ein Dorf");
}

QString exampleText() {
    // TRANSLATORS: the example plain text of the rules sheet, with digits in it, which
    // the cleaning writes as German number words.
    return ui::trc("Merkblatt-Beispiel", "Um 9 Uhr, Tor 2.");
}

struct Example {
    std::string date;
    cipher::KeySchedule schedule;
    cipher::Checkerboard board;
};

// One example for each key phrase, made when a sheet first needs it.
const Example& example() {
    // Keyed by the translated phrase, so a change of language gets its own example and an earlier
    // one is found again. References to map elements stay valid when others are added, which is
    // why the function can return one.
    static std::map<QString, Example> made;
    const QString phrase = examplePhrase();
    const auto known = made.find(phrase);
    if (known != made.end())
        return known->second;
    Example e;
    e.date = cipher::dateDigits(ExampleDay, ExampleMonth, ExampleYear);
    // value() takes for granted that the derivation succeeds, so the constants above and each
    // translated phrase must meet its conditions. The phrase goes in as ANSI, the form the cipher
    // code works on.
    e.schedule =
        cipher::deriveKeySchedule(ui::toAnsi(phrase), e.date, ExampleRandom, ExampleAgent).value();
    e.board = cipher::buildCheckerboard(ExampleKeyword, ExampleFirstBlank, ExampleSecondBlank,
                                        cipher::RestOrder::Direct)
                  .value();
    return made.emplace(phrase, std::move(e)).first->second;
}

// ---- Rich text

QString text(const std::string& ansi) {
    // The cipher's strings are ANSI, so they are converted before they are escaped. Escaping here
    // keeps characters such as < or & in an example from being read as markup.
    return ui::fromAnsi(ansi).toHtmlEscaped();
}

QString digitsText(const std::string& digits) {
    return QStringLiteral("<b>%1</b>").arg(text(digits));
}

// A character the board cannot encode gives an empty string, so the rule text would show a gap in
// its place. On the example board K gives 0, B gives 20, the full stop 58 and the slash 59.
QString codeOf(const char* character) {
    const auto code = cipher::encodeCharacter(character, example().board);
    return code ? text(code->digits) : QString();
}

// A paragraph that starts with the rule's name.
QString rule(const QString& name, const QString& body) {
    return QStringLiteral("<p><b><font color=\"#800000\">%1</font></b> %2</p>").arg(name, body);
}

struct TableCell {
    QString text;
    QString background; // empty for white
    bool white = false; // white text, on a dark cell
    bool label = false; // a row's label, as wide as its text
};
using TableRow = std::vector<TableCell>;

// The sizes are not known yet, so the markup carries @cell and @gap, which column() replaces for
// each text size it tries. Cell texts are inserted as they are and must already be escaped.
QString table(const std::vector<TableRow>& rows) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" "
                                  "style=\"border-collapse: collapse; margin-bottom: @gappx\">");
    for (const TableRow& row : rows) {
        html += QStringLiteral("<tr>");
        for (const TableCell& cell : row) {
            const QString colour = cell.background.isEmpty()
                                       ? QString()
                                       : QStringLiteral(" bgcolor=\"%1\"").arg(cell.background);
            const QString content =
                cell.white ? QStringLiteral("<font color=\"white\">%1</font>").arg(cell.text)
                           : cell.text;
            // Digit cells share one fixed width so that the columns line up evenly. A label cell
            // has no width and grows with its word, which differs between languages.
            const QString width = cell.label ? QString() : QStringLiteral(" width=\"@cell\"");
            // All three values go into one arg() call, so a percent sign in a cell's text is not
            // taken for a placeholder. An empty cell gets a non-breaking space to keep its height
            // and frame.
            html += QStringLiteral("<td align=\"center\"%1%2>%3</td>")
                        .arg(width, colour, content.isEmpty() ? QStringLiteral("&nbsp;") : content);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

const QString Given = QStringLiteral("#ebebeb");
// name() gives the colour in the #rrggbb form that the bgcolor attribute takes, so the sheet's
// cells follow the colour constants of the windows.
const QString Triangle = QColor(ui::clMaroon).name();
const QString KeyColour = QColor(ui::clSkyBlue).name();

// One cell for each byte, which is one character in a single-byte ANSI string. UTF-8 text would be
// cut apart here.
TableRow rowOf(const std::string& characters, const QString& background = {}) {
    TableRow row;
    for (const char c : characters)
        row.push_back({text(std::string(1, c)), background});
    return row;
}

TableRow labelled(const QString& label, TableRow row) {
    row.insert(row.begin(), {label, Given, false, true});
    return row;
}

// The result has one digit for each key character, so it lines up with the key when keyTable()
// puts it underneath. For 60425 the order is 2, 4, 5, 6, then 0 as the highest, which gives 45213.
QString ranksOf(const std::string& key) {
    std::string ranks;
    for (const int rank : cipher::rankKey(key))
        ranks += cipher::orderDigit(rank);
    return QString::fromStdString(ranks);
}

// ---- The rules of the key derivation (left column)

QString keyDerivationRules() {
    // The paragraphs build on one another and print values from a single schedule, so a result in
    // one rule reappears as an operand in a later one. The phrase is translated, so the rows from
    // E1 on differ between languages, while the date, C and F1 do not.
    const Example& e = example();
    const cipher::KeySchedule& s = e.schedule;
    QString html;
    html += rule(ui::tr("Datum, sechs Ziffern:"),
                 ui::tr("die Einerziffer des Tages, die Einerziffer des Monats, dann das Jahr: "
                        "%1.%2.%3 → %4. Die ersten fünf Ziffern werden von der Zufallszahl "
                        "abgezogen, die sechste gibt den Platz der Kenngruppe.")
                     .arg(ExampleDay)
                     .arg(ExampleMonth)
                     .arg(ExampleYear)
                     .arg(digitsText(e.date)));
    html += rule(ui::tr("Ohne Übertrag:"),
                 ui::tr("gerechnet wird Ziffer für Ziffer, ein Übertrag fällt weg: 8 + 5 = 13 → "
                        "3; bei 1 − 9 rechnet man 11 − 9 = 2."));
    html += rule(ui::tr("C, Differenz:"),
                 ui::tr("Zufallszahl minus die ersten fünf Ziffern des "
                        "Datums, ohne Übertrag: %1 − %2 = %3.")
                     .arg(text(s.random), text(s.date.substr(0, 5)), digitsText(s.difference)));
    // The substr() positions show the first two steps of the chain: places 0 and 1 give place 5,
    // places 1 and 2 give place 6. With C = 41320 these are 4 + 1 = 5 and 1 + 3 = 4, and F1
    // becomes 4132054525.
    html += rule(ui::tr("F1, C erweitert (Kettenaddition):"),
                 ui::tr("jede neue Ziffer ist die Summe (ohne Übertrag) der Ziffer fünf Stellen "
                        "vor ihr und der Ziffer danach: %1 + %2 = %3, %2 + %4 = %5 … So wird C "
                        "zehnstellig: %6. Neben F1 steht die Indexzeile 1 2 3 4 5 6 7 8 9 0.")
                     .arg(text(s.extension.substr(0, 1)), text(s.extension.substr(1, 1)),
                          text(s.extension.substr(5, 1)), text(s.extension.substr(2, 1)),
                          text(s.extension.substr(6, 1)), digitsText(s.extension)));
    html += rule(ui::tr("Kennsatz, Hälften:"),
                 ui::tr("seine Buchstaben ohne Leer- und Satzzeichen, Umlaute als zwei "
                        "Buchstaben; die ersten 20 bilden zwei Hälften zu zehn: „%1“ gibt %2 und "
                        "%3.")
                     .arg(examplePhrase().toHtmlEscaped(), text(s.firstHalf), text(s.secondHalf)));
    html += rule(ui::tr("Rangfolge (E1, E2, J):"),
                 ui::tr("die Zeichen werden der Größe nach nummeriert, Buchstaben nach dem "
                        "Alphabet, Ziffern von 1 bis 9 und die 0 zuletzt; gleiche Zeichen von "
                        "links nach rechts. Die Rangzahl 10 schreibt man 0. %1 gibt E1 = %2, "
                        "%3 gibt E2 = %4.")
                     .arg(text(s.firstHalf), digitsText(s.firstOrder), text(s.secondHalf),
                          digitsText(s.secondOrder)));
    html += rule(ui::tr("G, E1 + F1:"),
                 ui::tr("Ziffer für Ziffer ohne Übertrag: %1 + %2 = %3.")
                     .arg(text(s.firstOrder), text(s.extension), digitsText(s.sum)));
    // With the German phrase G begins with 4. The index digit 4 stands over the fourth digit of E2
    // = 8526071934, which is 6, so H begins with 6. The table added below lets the reader repeat
    // this.
    html += rule(ui::tr("H, G über Index in E2:"),
                 ui::tr("jede Ziffer von G wird in der Indexzeile gesucht; die Ziffer von E2 in "
                        "derselben Spalte ist die Ziffer von H. Aus G = %1 wird H = %2:")
                     .arg(text(s.sum), digitsText(s.substituted)));
    html += table({labelled(ui::tr("Index"), rowOf(cipher::joined(cipher::indexDigits()), Given)),
                   labelled(QStringLiteral("E2"), rowOf(s.secondOrder))});
    // The tenth new digit already needs the first new one. With the German phrase H is 6434541523,
    // the first new digit is 6 + 4 = 0 and the tenth is 3 + 0 = 3, giving the row 0779956753.
    html += rule(ui::tr("K, Block aus H:"),
                 ui::tr("Kettenaddition wie bei F1, aber über zehn Stellen: jede neue Ziffer ist "
                        "die Summe der Ziffer zehn Stellen vor ihr und der Ziffer danach. H "
                        "selbst gehört nicht dazu; 50 neue Ziffern bilden fünf Zeilen zu zehn. "
                        "Die erste Zeile hier: %1.")
                     .arg(digitsText(s.block.substr(0, 10))));
    // Ten of the 50 digits are shown, which are two whole columns of five. With the German phrase
    // J is 0536871924, so the seventh column is read first and the ninth after it: 63553 58891.
    html += rule(ui::tr("J und „nach J ausgelesen“:"),
                 ui::tr("J ist die Rangfolge von H, hier %1. Die Spalten des Blocks K werden in "
                        "der Reihenfolge von J gelesen, die Spalte mit dem Rang 1 zuerst, jede von "
                        "oben nach unten: %2 … (50 Ziffern).")
                     .arg(digitsText(s.order), text(s.readOut.substr(0, 10))));
    // The sums are not reduced to one digit: with the German phrase K ends in 17, so agent 12
    // gives 12 + 1 = 13 and 12 + 7 = 19. The chained arg() calls fill the lowest number still
    // open, so their order must follow %1 to %5.
    html += rule(ui::tr("Transpositionslängen:"),
                 ui::tr("die Agenten-Kennzahl plus die vorletzte Ziffer von K und plus die letzte "
                        "Ziffer, gewöhnlich gerechnet: %1 + %2 = %3 und %1 + %4 = %5.")
                     .arg(text(s.agent), text(s.block.substr(cipher::BlockDigits - 2, 1)))
                     .arg(s.firstLength)
                     .arg(text(s.block.substr(cipher::BlockDigits - 1, 1)))
                     .arg(s.secondLength));
    html += rule(ui::tr("1. und 2. Schlüssel:"),
                 ui::tr("der 1. Schlüssel sind die ersten %1 ausgelesenen Ziffern (die 1. Länge), "
                        "der 2. Schlüssel die %2 Ziffern danach.")
                     .arg(s.firstLength)
                     .arg(s.secondLength));
    return html;
}

// ---- The rules of the checkerboard and the tables (right column)

QString boardTable() {
    const cipher::Checkerboard& b = example().board;
    std::vector<TableRow> rows;
    TableRow head{{QString(), Given}};
    for (int c = 0; c < cipher::BoardColumns; ++c)
        head.push_back({QString::number(c), Given});
    rows.push_back(head);
    // Adds one row of the board: the label in the grey of given cells, then the characters from
    // first up to last. The label is the digit that begins the codes of that row, and is empty for
    // the top row with its one-digit codes.
    const auto row = [&](const QString& label, auto first, auto last) {
        TableRow cells{{label, Given}};
        for (auto it = first; it != last; ++it)
            cells.push_back({text(*it), {}});
        rows.push_back(cells);
    };
    row(QString(), b.topRow.begin(), b.topRow.end());
    // The lower rows are stored one after the other, so the first ten characters belong to the
    // first blank and the rest to the second. Swapping the labels would contradict the codes that
    // boardRules() prints under the table.
    row(QString::number(b.firstBlank), b.lowerRows.begin(), b.lowerRows.begin() + 10);
    row(QString::number(b.secondBlank), b.lowerRows.begin() + 10, b.lowerRows.end());
    return table(rows);
}

// A table under a key: the key, its ranks and the cells row by row, marked where
// `marked` says.
QString keyTable(const std::string& key, const std::string& cells,
                 const std::vector<bool>& marked = {}) {
    std::vector<TableRow> rows{rowOf(key, KeyColour)};
    TableRow ranks;
    for (const QChar c : ranksOf(key))
        ranks.push_back({QString(c), {}});
    rows.push_back(ranks);
    // Cuts the cells into rows as wide as the key, so the key must not be empty. The last row may
    // be shorter, as with 13 digits under five columns: 5, 5 and 3.
    for (std::size_t start = 0; start < cells.size(); start += key.size()) {
        TableRow row;
        for (std::size_t i = start; i < std::min(start + key.size(), cells.size()); ++i) {
            // `marked` runs parallel to `cells`, counted row by row. Cells beyond its end count as
            // unmarked, so the first table can leave it out.
            const bool triangle = i < marked.size() && marked[i];
            row.push_back({text(cells.substr(i, 1)), triangle ? Triangle : QString(), triangle});
        }
        rows.push_back(row);
    }
    return table(rows);
}

QString cleaningRule() {
    // The example runs through the cleaning for typed input. By the rules printed beside it, the
    // German text becomes UM/NEUN/UHR/TOR/ZWO. with the comma dropped and the full stop kept.
    const std::string cleaned =
        cipher::NormaliseText(ui::toAnsi(exampleText()), cipher::NormaliseVariant::Input);
    return rule(ui::tr("Bereinigter Text:"),
                ui::tr("Großbuchstaben; Ä, Ö, Ü werden AE, OE, UE, ß wird SZ; jede Ziffer wird ihr "
                       "Zahlwort (0 NULL, 1 EINS, 2 ZWO, 3 DREI … 9 NEUN); jedes Leerzeichen und "
                       "jeder Zeilenumbruch wird „/“; der Punkt bleibt, alles andere fällt weg. "
                       "Aus „%1“ wird %2")
                    .arg(exampleText().toHtmlEscaped(), digitsText(cleaned)));
}

QString boardRules() {
    const cipher::Checkerboard& b = example().board;
    QString html = rule(
        ui::tr("VIC-Code-Tabelle:"),
        ui::tr("in die obere Zeile kommen die ersten acht verschiedenen Buchstaben des Keywords "
               "von links nach rechts; die Spalten der 1. und der 2. Fehlstelle bleiben frei. "
               "Die übrigen Buchstaben, „.“ und „/“ füllen die zwei Zeilen darunter, die erste "
               "mit der Ziffer der 1. Fehlstelle davor, die zweite mit der der 2. Fehlstelle: "
               "direkt A bis Z, dann „.“ und „/“; revers zuerst „/“ und „.“, dann Z bis A. "
               "Keyword %1, Fehlstellen %2 und %3, direkt:")
            .arg(QString::fromLatin1(ExampleKeyword))
            .arg(b.firstBlank)
            .arg(b.secondBlank));
    html += boardTable();
    html += rule(ui::tr("Codieren:"),
                 ui::tr("ein Buchstabe der oberen Zeile wird seine Spaltenziffer (K → %1), jedes "
                        "andere Zeichen zwei Ziffern, erst die seiner Zeile, dann die seiner "
                        "Spalte (B → %2, „.“ → %3, „/“ → %4).")
                     .arg(codeOf("K"), codeOf("B"), codeOf("."), codeOf("/")));
    return html;
}

QString fillRule() {
    const cipher::Checkerboard& b = example().board;
    const auto stop = cipher::encodeCharacter(".", b);
    // The fill for 22 digits must reach 25. The full stop's code 58 fits once, and the digit still
    // missing is the first blank, so the fill is 582. The blank is stored as a number and is
    // turned into its digit character here.
    const std::string fill = cipher::fillDigits(ExampleCodeLength, stop ? stop->digits : "",
                                                static_cast<char>('0' + b.firstBlank));
    return rule(ui::tr("Füllziffern:"),
                ui::tr("vor der ersten Tabelle wird die Ziffernfolge auf ein Vielfaches von fünf "
                       "ergänzt: mit dem Code von „.“, so oft er ganz passt, eine dann noch "
                       "fehlende Ziffer mit der Ziffer der 1. Fehlstelle. %1 Ziffern, „.“ = %2, "
                       "1. Fehlstelle %3: Füllziffern %4.")
                    .arg(ExampleCodeLength)
                    .arg(codeOf("."))
                    .arg(b.firstBlank)
                    .arg(digitsText(fill)));
}

QString firstTableRule(bool decoding) {
    // The ranks under the key are 45213, so the fourth column is read first, then the third,
    // fifth, first and second: 82, 189, 28, 284, 715. Joined, that is the printed result
    // 8218928284715.
    const std::string read = cipher::columnarTranspose(FirstTableDigits, FirstTableKey);
    QString html = rule(
        ui::tr("Erste Tabelle, Spalten-Transposition:"),
        ui::tr("die Ziffern Zeile für Zeile unter den 1. Schlüssel schreiben, darunter die "
               "Rangfolge des Schlüssels (wie J). Die Spalten werden in der Reihenfolge der Ränge "
               "gelesen, jede von oben nach unten („spaltenweise gelesen“): %1 unter %2 gibt "
               "%3.")
            .arg(text(FirstTableDigits), text(FirstTableKey), digitsText(read)));
    html += keyTable(FirstTableKey, FirstTableDigits);
    if (decoding)
        html +=
            rule(ui::tr("Rückgängig:"),
                 ui::tr("jede Spalte bekommt so viele Ziffern, wie sie Zeilen hat; die Ziffern "
                        "werden in der Reihenfolge der Ränge spaltenweise eingetragen und Zeile "
                        "für Zeile gelesen."));
    return html;
}

QString secondTableRule(bool decoding) {
    const cipher::DisruptedTable shape = cipher::disruptedTable(SecondTableLength, SecondTableKey);
    std::string outside;
    // Letters in alphabetical order stand in for digits, so each one shows when its cell is
    // filled. The triangle under key 3142 starts in the second column and covers 3, 2 and 1 cells,
    // leaving the fourth row free. The rows therefore read ajkl, bcmn, defo and ghi, with j to o
    // in the triangle.
    for (std::size_t i = 0; i < SecondTableLength; ++i)
        outside += static_cast<char>('a' + i);
    const std::string cells = cipher::fillDisruptedTable(outside, shape);
    QString html = rule(
        ui::tr("Zweite Tabelle, Dreiecks-Spaltentausch:"),
        ui::tr("so breit wie der 2. Schlüssel. Das erste Dreieck beginnt in der ersten Zeile in "
               "der Spalte mit Rang 1 und reicht bis zum rechten Rand; jede Zeile darunter "
               "beginnt eine Spalte weiter rechts, bis nur die letzte Spalte bleibt. Nach einer "
               "Zeile ohne Dreieck beginnt das nächste in der Spalte mit Rang 2, dann 3 und so "
               "fort. Die Ziffern füllen zuerst die Felder außerhalb der Dreiecke Zeile für "
               "Zeile, danach die Dreiecksfelder (dunkel) Zeile für Zeile; gelesen wird wie in "
               "der ersten Tabelle. Die Buchstaben a, b, c … zeigen die Reihenfolge des "
               "Füllens:"));
    // The shape's flags count the same cells in the same order as the filled string, so the dark
    // cells fall exactly on the triangle.
    html += keyTable(SecondTableKey, cells, shape.triangle);
    if (decoding)
        html += rule(ui::tr("Rückgängig:"),
                     ui::tr("die Dreiecke einzeichnen, die Ziffern in der Reihenfolge der Ränge "
                            "spaltenweise eintragen, dann außerhalb der Dreiecke Zeile für Zeile "
                            "lesen, danach in den Dreiecken („außerhalb, dann in den Dreiecken "
                            "gelesen“)."));
    return html;
}

QString indicatorRule(bool decoding) {
    const Example& e = example();
    const int distance = cipher::indicatorDistance(e.date[5]);
    // The place depends on the number of groups and the distance, not on the digits, so zeros will
    // do for the message. The date 311984 ends in 4: with seven groups and the indicator, the
    // fourth from the end is place 5 of 8.
    const cipher::Message message =
        cipher::insertIndicator(std::string(ExampleGroups * 5, '0'), ExampleRandom, distance);
    const QString place = ui::tr("Datum %1 → d = %2: bei %3 Gruppen und der Kenngruppe steht sie "
                                 "an Stelle %4 von %5.")
                              .arg(text(e.date))
                              .arg(distance)
                              .arg(ExampleGroups)
                              .arg(message.indicator + 1)
                              .arg(message.groups.size());
    // Both directions share the worked place but need different advice: encrypting inserts the
    // group, decrypting finds it and takes it out. Decrypting also gets the way back over the
    // board, which has no rule of its own elsewhere.
    if (!decoding)
        return rule(ui::tr("Kenngruppe:"),
                    ui::tr("die gelesenen Ziffern in Fünfergruppen; die Zufallszahl wird als "
                           "Kenngruppe eingefügt, als d-te Gruppe vom Ende, d = die sechste "
                           "Ziffer des Datums (0 zählt als 10). %1")
                        .arg(place));
    return rule(ui::tr("Kenngruppe:"),
                ui::tr("die d-te Gruppe vom Ende der Nachricht, d = die sechste Ziffer des Datums "
                       "(0 zählt als 10). %1 Sie ist die Zufallszahl der Schlüsselableitung; die "
                       "übrigen Gruppen sind die Ziffern, die rückwärts durch die Tabellen gehen.")
                    .arg(place)) +
           rule(ui::tr("Zurück über die VIC-Code-Tabelle:"),
                ui::tr("eine Ziffer einer Fehlstelle und die Ziffer danach ergeben ein Zeichen "
                       "der unteren Zeilen, jede andere Ziffer ein Zeichen der oberen Zeile. "
                       "Eine letzte Fehlstellen-Ziffer ohne Ziffer danach ist Füllung; „/“ ist "
                       "ein Leerzeichen („lesbar“)."));
}

// The rules follow the order of the work. Encrypting goes from the board over the fill digits and
// both tables to the indicator group. Decrypting takes the indicator group out first and then
// undoes the second table before the first. The board leads in both cases, since the code rules
// refer to it.
QString tableRules(bool decoding) {
    QString html = boardRules();
    if (!decoding)
        html += fillRule();
    if (decoding)
        html += indicatorRule(true);
    html += decoding ? secondTableRule(true) + firstTableRule(true)
                     : firstTableRule(false) + secondTableRule(false);
    if (!decoding)
        html += indicatorRule(false);
    return html;
}

// ---- The page

QString headingText() {
    return ui::tr("Merkblatt: die Regeln des Aufgabenblatts");
}

QString introText() {
    return ui::tr("Jede Regel mit einem kleinen Beispiel, das nicht zu deiner Aufgabe gehört. "
                  "Die Namen C, E1, E2, F1, G, H, J und K sind die der Zeilen der "
                  "Schlüsselableitung.");
}

// The space kept free above the columns. columnsThatFit() subtracts it from the height and the
// draw function moves down by it, so both must use the same value.
constexpr int HeadingHeight = 500;
constexpr int ColumnGap = 200;

struct Columns {
    std::shared_ptr<QTextDocument> left;
    std::shared_ptr<QTextDocument> right;
};

// Lays out one column at a given text size. Cells are one and a half times and gaps half the font
// size, in whole pixels: 150 and 50 at size 100, 82 and 27 at size 55. The HTML is copied before
// the placeholders are replaced, so the same text serves for the next size.
std::shared_ptr<QTextDocument> column(const QString& html, int fontSize, qreal width) {
    auto document = std::make_shared<QTextDocument>();
    QFont font(QStringLiteral("Arial"));
    // A size in pixels ties the text to the units of the page, whereas points would make the
    // layout depend on the device's resolution.
    font.setPixelSize(fontSize);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    // The style sheet has to be set before the HTML, because Qt applies it while the HTML is read
    // in and not to content already there.
    document->setDefaultStyleSheet(
        QStringLiteral("p { margin-top: 0px; margin-bottom: %1px; }").arg(fontSize / 2));
    // The tables' cells and gaps in proportion to the text.
    document->setHtml(QString(html)
                          .replace(QStringLiteral("@cell"), QString::number(fontSize * 3 / 2))
                          .replace(QStringLiteral("@gap"), QString::number(fontSize / 2)));
    document->setTextWidth(width);
    return document;
}

// The two columns at the largest text size at which both fit the height.
Columns columnsThatFit(int width, int height, bool decoding) {
    const qreal columnWidth = (width - ColumnGap) / 2.0;
    // The cleaning, which an encryption begins with, fills the shorter column.
    const QString left = keyDerivationRules() + (decoding ? QString() : cleaningRule());
    const QString right = tableRules(decoding);
    Columns columns;
    // Tries sizes from 100 down to 50 in steps of 5 and stops at the first that fits. Both columns
    // are laid out anew each time, because line breaks change with the size and the height cannot
    // simply be scaled. If no size fits, the columns of size 50 are returned.
    for (int size = 100; size >= 50; size -= 5) {
        columns = {column(left, size, columnWidth), column(right, size, columnWidth)};
        const qreal tallest =
            std::max(columns.left->size().height(), columns.right->size().height());
        if (tallest <= height - HeadingHeight)
            break;
    }
    return columns;
}

} // namespace

std::shared_ptr<Block> merkblattBlock(int width, int height, bool decoding) {
    auto block = std::make_shared<Block>();
    block->height = height;
    const Columns columns = columnsThatFit(width, height, decoding);
    // The lambda holds its own shared pointers to the two documents, so they live as long as the
    // block can be drawn. The columns keep the language they were built in, while heading and
    // introduction are translated at drawing time.
    block->draw = [columns, width](QPainter& painter) {
        QFont heading(QStringLiteral("Arial"));
        heading.setPixelSize(160);
        heading.setBold(true);
        painter.setFont(heading);
        painter.setPen(QColor(ui::clMaroon));
        painter.drawText(QRectF(0, 0, width, 220), Qt::AlignLeft | Qt::AlignVCenter, headingText());
        QFont intro(QStringLiteral("Arial"));
        intro.setPixelSize(90);
        painter.setFont(intro);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 220, width, 240),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, introText());
        // The same formula as in columnsThatFit(); a different width here would put the right
        // column out of place.
        const qreal columnWidth = (width - ColumnGap) / 2.0;
        painter.save();
        painter.translate(0, HeadingHeight);
        columns.left->drawContents(&painter);
        // This move is relative to the left column, which already lies HeadingHeight down the
        // page. The restore() below takes back both moves for whatever is drawn next.
        painter.translate(columnWidth + ColumnGap, 0);
        columns.right->drawContents(&painter);
        painter.restore();
    };
    return block;
}

} // namespace worksheet
