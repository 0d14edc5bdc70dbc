#include "derivation.h"

#include "explain_detail.h"

#include "runtime/codepage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace cipher {

using i18n::tr;

// ---------------------------------------------------------------- shared pieces

namespace explain {

std::string utf8(std::string_view ansi) {
    return rtl::utf8Of(ansi);
}

std::string quoted(std::string_view ansi) {
    // TRANSLATORS: a character or a text of the cipher in the language's quotation marks.
    return say(tr("„%1“"), {utf8(ansi)});
}

std::string at(std::string_view text, std::size_t i) {
    return i < text.size() ? std::string(1, text[i]) : std::string();
}

Derivation derived(Ref value, std::string result, Rule rule, std::vector<Operand> operands,
                   std::string name, const std::string& full, const std::string& task) {
    Derivation d;
    d.value = value;
    d.result = std::move(result);
    d.rule = rule;
    d.operands = std::move(operands);
    d.sentence = say(tr("%1: %2"), {name, full});
    d.task = say(tr("%1: %2"), {name, task});
    d.name = std::move(name);
    return d;
}

std::string occurrence(std::size_t n) {
    const std::array<const char*, 10> words{tr("erste"),  tr("zweite"),  tr("dritte"), tr("vierte"),
                                            tr("fünfte"), tr("sechste"), tr("siebte"), tr("achte"),
                                            tr("neunte"), tr("zehnte")};
    return n >= 1 && n <= words.size() ? words[n - 1] : place(n - 1) + ".";
}

} // namespace explain

using namespace explain;

// ---------------------------------------------------------------- the explainer

Explainer::Explainer(Encryption encryption, KeyMaterial key, std::string plainText) {
    auto data = std::make_shared<Data>();
    data->hasSchedule = !encryption.schedule.date.empty();
    data->hasBoard = !encryption.board.sequence.empty();
    data->encryption = std::move(encryption);
    data->key = std::move(key);
    data->plainText = std::move(plainText);
    data_ = std::move(data);
}

Explainer::Explainer(Decryption decryption, KeyMaterial key) {
    auto data = std::make_shared<Data>();
    data->decrypting = true;
    data->hasSchedule = !decryption.schedule.date.empty();
    data->hasBoard = !decryption.board.sequence.empty();
    data->decryption = std::move(decryption);
    data->key = std::move(key);
    data_ = std::move(data);
}

Explainer::Explainer(KeySchedule schedule, KeyMaterial key) {
    Encryption encryption;
    encryption.schedule = std::move(schedule);
    *this = Explainer(std::move(encryption), std::move(key), {});
}

Explainer::Explainer(Checkerboard board, KeyMaterial key, std::optional<BlankRanking> blanks) {
    Encryption encryption;
    encryption.board = std::move(board);
    encryption.blanks = std::move(blanks);
    *this = Explainer(std::move(encryption), std::move(key), {});
}

bool Explainer::isDecryption() const {
    return data_->decrypting;
}

namespace {

std::size_t messageDigits(const std::vector<std::string>& groups) {
    std::size_t digits = 0;
    for (const std::string& group : groups)
        digits += group.size();
    return digits;
}

} // namespace

std::size_t Explainer::count(Quantity quantity) const {
    const Data& d = *data_;
    const KeySchedule& s = d.schedule();
    const Encryption& e = d.encryption;
    const Decryption& r = d.decryption;
    const std::size_t scheduled = d.hasSchedule ? 1 : 0;
    const std::size_t board = d.hasBoard ? 1 : 0;
    switch (quantity) {
    case Quantity::Date:
        return s.date.size();
    case Quantity::Random:
        return s.random.size();
    case Quantity::Difference:
        return s.difference.size();
    case Quantity::Extension:
        return s.extension.size();
    case Quantity::FirstHalf:
        return s.firstHalf.size();
    case Quantity::SecondHalf:
        return s.secondHalf.size();
    case Quantity::FirstOrder:
        return s.firstOrder.size();
    case Quantity::SecondOrder:
        return s.secondOrder.size();
    case Quantity::IndexRow:
        return scheduled * HalfLetters;
    case Quantity::Sum:
        return s.sum.size();
    case Quantity::Substituted:
        return s.substituted.size();
    case Quantity::Order:
        return s.order.size();
    case Quantity::Block:
        return s.block.size();
    case Quantity::Agent:
    case Quantity::FirstLength:
    case Quantity::SecondLength:
        return scheduled;
    case Quantity::ReadOut:
        return s.readOut.size();
    case Quantity::FirstKey:
        return s.firstKey.size();
    case Quantity::SecondKey:
        return s.secondKey.size();
    // The ranks belong to the tables: to the transpositions once they have run.
    case Quantity::FirstKeyRanks:
        return d.decrypting || !e.firstTransposition.empty() ? s.firstKey.size() : 0;
    case Quantity::SecondKeyRanks:
        return d.decrypting || !e.secondTableCells.empty() ? s.secondKey.size() : 0;
    case Quantity::KeywordLetters:
        return d.board().keywordLetters.size();
    case Quantity::TopRow:
        return board * BoardColumns;
    case Quantity::RowLabels:
        return board * 2;
    case Quantity::LowerRows:
        return board * 2 * BoardColumns;
    case Quantity::Sequence:
        return d.board().sequence.size();
    case Quantity::CleanText:
        return d.plainText.empty() ? 0 : e.cleanText.size();
    case Quantity::Codes:
        return board * e.encodedText().size();
    case Quantity::CodeText:
        return e.codeText.size();
    case Quantity::FirstTable:
        return d.decrypting ? r.codeDigits.size() : e.codeText.size();
    case Quantity::Fill:
        return e.fill.size();
    case Quantity::FirstTransposition:
        return e.firstTransposition.size();
    case Quantity::SecondTable:
        return d.decrypting ? r.secondTableCells.size() : e.secondTableCells.size();
    case Quantity::Message:
        return messageDigits(e.message.groups);
    case Quantity::Indicator:
        return r.received.indicatorGroup.size();
    case Quantity::AfterSecondTable:
        return r.afterSecondTable.size();
    case Quantity::CodeDigits:
        return r.codeDigits.size();
    case Quantity::Decoded:
        return r.decoded.text.size();
    case Quantity::Readable:
        return r.readable.size();
    case Quantity::PlainText:
    case Quantity::Phrase:
    case Quantity::Keyword:
    case Quantity::ColumnDigits:
    case Quantity::ReceivedMessage:
        return 0;
    }
    return 0;
}

std::optional<Derivation> Explainer::derivation(Ref value) const {
    if (value.index >= count(value.quantity))
        return std::nullopt;
    switch (value.quantity) {
    case Quantity::KeywordLetters:
    case Quantity::TopRow:
    case Quantity::RowLabels:
    case Quantity::LowerRows:
    case Quantity::Sequence:
        return boardValue(*data_, value);
    case Quantity::CleanText:
    case Quantity::Codes:
    case Quantity::CodeText:
        return encodingValue(*data_, value);
    case Quantity::FirstTable:
    case Quantity::Fill:
    case Quantity::FirstKeyRanks:
    case Quantity::FirstTransposition:
    case Quantity::SecondTable:
    case Quantity::SecondKeyRanks:
    case Quantity::Message:
    case Quantity::Indicator:
    case Quantity::AfterSecondTable:
    case Quantity::CodeDigits:
    case Quantity::Decoded:
    case Quantity::Readable:
        return tableValue(*data_, value);
    default:
        return scheduleValue(*data_, value);
    }
}

Line Explainer::line(Quantity quantity) const {
    Line line{quantity, label(quantity), lineRule(quantity), {}};
    const std::size_t values = count(quantity);
    line.values.reserve(values);
    for (std::size_t i = 0; i < values; ++i)
        if (auto found = derivation({quantity, i}))
            line.values.push_back(std::move(*found));
    return line;
}

std::string Explainer::label(Quantity quantity) const {
    const bool decrypting = data_->decrypting;
    switch (quantity) {
    case Quantity::Date:
        return tr("Datum");
    case Quantity::Random:
        return tr("Zufallszahl");
    case Quantity::Difference:
        return tr("C");
    case Quantity::Extension:
        return tr("F1");
    case Quantity::FirstHalf:
        return tr("1. Hälfte");
    case Quantity::SecondHalf:
        return tr("2. Hälfte");
    case Quantity::FirstOrder:
        return tr("E1");
    case Quantity::SecondOrder:
        return tr("E2");
    case Quantity::IndexRow:
        return tr("Indexzeile");
    case Quantity::Sum:
        return tr("G");
    case Quantity::Substituted:
        return tr("H");
    case Quantity::Order:
        return tr("J");
    case Quantity::Block:
        return tr("K");
    case Quantity::Agent:
        return tr("Agentenkennzahl");
    case Quantity::FirstLength:
        return tr("1. Transpositionslänge");
    case Quantity::SecondLength:
        return tr("2. Transpositionslänge");
    case Quantity::ReadOut:
        return tr("Auslesung");
    case Quantity::FirstKey:
        return tr("1. Schlüssel");
    case Quantity::SecondKey:
        return tr("2. Schlüssel");
    case Quantity::KeywordLetters:
        return tr("Keyword-Buchstaben");
    case Quantity::TopRow:
        return tr("Obere Zeile");
    case Quantity::RowLabels:
        return tr("Zeilenziffern");
    case Quantity::LowerRows:
        return tr("Untere Zeilen");
    case Quantity::Sequence:
        return tr("Platzierungsfolge");
    case Quantity::CleanText:
        return tr("Bereinigter Text");
    case Quantity::Codes:
        return tr("Codes");
    case Quantity::CodeText:
        return tr("Ziffernfolge");
    case Quantity::FirstTable:
        return tr("1. Tabelle");
    case Quantity::Fill:
        return tr("Füllziffern");
    case Quantity::FirstKeyRanks:
        return tr("Rangfolge des 1. Schlüssels");
    case Quantity::FirstTransposition:
        return tr("Spaltentransposition");
    case Quantity::SecondTable:
        return tr("2. Tabelle");
    case Quantity::SecondKeyRanks:
        return tr("Rangfolge des 2. Schlüssels");
    case Quantity::Message:
        return tr("Nachricht");
    case Quantity::Indicator:
        return tr("Kenngruppe");
    case Quantity::AfterSecondTable:
        return tr("Text nach Tausch 2");
    case Quantity::CodeDigits:
        return tr("Codeziffern");
    case Quantity::Decoded:
        return tr("Decodierter Text");
    case Quantity::Readable:
        return tr("Klartext");
    case Quantity::PlainText:
        return tr("Eingabetext");
    case Quantity::Phrase:
        return tr("Kennsatz");
    case Quantity::Keyword:
        return tr("Keyword");
    case Quantity::ColumnDigits:
        return tr("Spaltenziffern");
    case Quantity::ReceivedMessage:
        return decrypting ? tr("Empfangene Nachricht") : tr("Nachricht");
    }
    return {};
}

std::string Explainer::lineRule(Quantity quantity) const {
    const bool decrypting = data_->decrypting;
    const bool reversed = data_->board().lowerRows[0] == "/";
    switch (quantity) {
    case Quantity::Date:
        return tr("Zeile Datum: die Einerziffern von Tag und Monat, dann das Jahr; die ersten "
                  "fünf gehen in C ein, die sechste gibt die Stelle der Kenngruppe");
    case Quantity::Random:
        return decrypting ? tr("Zeile Zufallszahl: die Kenngruppe der Nachricht")
                          : tr("Zeile Zufallszahl: die fünf Ziffern der Zufallszahl");
    case Quantity::Difference:
        return tr("Zeile C: Zufallszahl minus Datum, Ziffer für Ziffer, ohne Übertrag");
    case Quantity::Extension:
        return tr("Zeile F1: C, durch Kettenaddition auf zehn Ziffern erweitert: jede neue "
                  "Ziffer ist die Summe der Ziffern 5 und 4 Stellen davor, ohne Übertrag");
    case Quantity::FirstHalf:
        return tr("Zeile 1. Hälfte: die Buchstaben 1 bis 10 des bereinigten Kennsatzes");
    case Quantity::SecondHalf:
        return tr("Zeile 2. Hälfte: die Buchstaben 11 bis 20 des bereinigten Kennsatzes");
    case Quantity::FirstOrder:
        return tr("Zeile E1: die Rangfolge der Buchstaben der 1. Hälfte in alphabetischer "
                  "Folge, gleiche Buchstaben von links nach rechts, 10 als 0");
    case Quantity::SecondOrder:
        return tr("Zeile E2: die Rangfolge der Buchstaben der 2. Hälfte in alphabetischer "
                  "Folge, gleiche Buchstaben von links nach rechts, 10 als 0");
    case Quantity::IndexRow:
        return tr("Indexzeile: die Ziffern 1 bis 9, dann 0, unter der 2. Hälfte");
    case Quantity::Sum:
        return tr("Zeile G: E1 plus F1, Ziffer für Ziffer, ohne Übertrag");
    case Quantity::Substituted:
        return tr("Zeile H: jede Ziffer von G in der Indexzeile suchen; die Ziffer von E2 "
                  "darüber ersetzt sie");
    case Quantity::Order:
        return tr("Zeile J: die Rangfolge der Ziffern von H, 1 bis 9, dann 0, gleiche "
                  "Ziffern von links nach rechts, 10 als 0");
    case Quantity::Block:
        return tr("Zeile K: H durch Kettenaddition um 50 Ziffern erweitert: jede Ziffer ist "
                  "die Summe der Ziffern 10 und 9 Stellen davor, ohne Übertrag");
    case Quantity::Agent:
        return tr("Agentenkennzahl: die eingegebene Agenten-Kennzahl, von einer längeren die "
                  "2. und 3. Ziffer");
    case Quantity::FirstLength:
        return tr("1. Transpositionslänge: Agentenkennzahl plus vorletzte Ziffer von K, "
                  "gewöhnlich addiert, nicht modulo 10");
    case Quantity::SecondLength:
        return tr("2. Transpositionslänge: Agentenkennzahl plus letzte Ziffer von K, "
                  "gewöhnlich addiert, nicht modulo 10");
    case Quantity::ReadOut:
        return tr("Auslesung: die Zeilen von K spaltenweise gelesen, die Spalten in der Folge "
                  "ihres Rangs in J, jede von oben nach unten");
    case Quantity::FirstKey:
        return tr("1. Schlüssel: so viele Ziffern vom Anfang der Auslesung, wie die 1. "
                  "Transpositionslänge sagt");
    case Quantity::SecondKey:
        return tr("2. Schlüssel: so viele Ziffern der Auslesung nach dem 1. Schlüssel, wie "
                  "die 2. Transpositionslänge sagt");
    case Quantity::KeywordLetters:
        return tr("Keyword-Buchstaben: die ersten acht verschiedenen Buchstaben des Keywords");
    case Quantity::TopRow:
        return tr("Obere Zeile: die Keyword-Buchstaben von links nach rechts, die beiden "
                  "Fehlstellen bleiben frei");
    case Quantity::RowLabels:
        return tr("Zeilenziffern: die beiden Fehlstellen stehen vor den unteren Zeilen");
    case Quantity::LowerRows:
        return reversed ? tr("Untere Zeilen: erst „/“ und „.“, dann das Restalphabet (die "
                             "Buchstaben, die nicht im Keyword stehen) rückwärts von Z an")
                        : tr("Untere Zeilen: das Restalphabet (die Buchstaben, die nicht im "
                             "Keyword stehen) von A an, dann „.“ und „/“");
    case Quantity::Sequence:
        return tr("Platzierungsfolge: die Buchstaben und Zeichen in der Folge, in der sie "
                  "eingetragen wurden");
    case Quantity::CleanText:
        return tr("Bereinigter Text: Großbuchstaben und „.“ bleiben, kleine Buchstaben werden "
                  "groß, Umlaute und „ß“ zwei Buchstaben, Ziffern Zahlwörter, jedes "
                  "Leerzeichen und jeder Zeilenumbruch „/“; alles andere fällt weg");
    case Quantity::Codes:
        return tr("Codierung: jedes Zeichen durch seinen Code in der VIC-Code-Tabelle, in der "
                  "oberen Zeile die Spalte, in einer unteren Zeile deren Fehlstelle und dann "
                  "die Spalte");
    case Quantity::CodeText:
        return tr("Ziffernfolge: die Codes der Zeichen hintereinander");
    case Quantity::FirstTable:
        return decrypting ? tr("1. Tabelle: der Text nach Tausch 2 spaltenweise in der Folge "
                               "des Rangs des 1. Schlüssels eingetragen")
                          : tr("1. Tabelle: die Ziffernfolge zeilenweise unter dem 1. "
                               "Schlüssel");
    case Quantity::Fill:
        return tr("Füllziffern: bis zum nächsten Vielfachen von fünf der Code von „.“, so oft "
                  "er passt, eine fehlende letzte Ziffer die 1. Fehlstelle");
    case Quantity::FirstKeyRanks:
        return tr("Rangfolge des 1. Schlüssels: seine Ziffern in der Folge 1 bis 9, dann 0, "
                  "gleiche von links nach rechts");
    case Quantity::FirstTransposition:
        return tr("Spaltentransposition: die Spalten der 1. Tabelle in der Folge ihres Rangs, "
                  "jede von oben nach unten");
    case Quantity::SecondTable:
        return decrypting
                   ? tr("2. Tabelle: die Ziffern der Nachricht ohne die Kenngruppe spaltenweise "
                        "in der Folge des Rangs des 2. Schlüssels eingetragen")
                   : tr("2. Tabelle: der Text der Spaltentransposition zeilenweise, erst in die "
                        "Felder außerhalb der Dreiecke, dann in die Dreiecke");
    case Quantity::SecondKeyRanks:
        return tr("Rangfolge des 2. Schlüssels: seine Ziffern in der Folge 1 bis 9, dann 0, "
                  "gleiche von links nach rechts");
    case Quantity::Message:
        return tr("Nachricht: die Spalten der 2. Tabelle in der Folge ihres Rangs, in "
                  "Fünfergruppen; dazu die Zufallszahl als Kenngruppe, die d-te Gruppe vom "
                  "Ende, d die 6. Ziffer des Datums (0 als 10)");
    case Quantity::Indicator:
        return tr("Kenngruppe: die d-te Gruppe vom Ende der Nachricht, d die 6. Ziffer des "
                  "Datums (0 als 10)");
    case Quantity::AfterSecondTable:
        return tr("Text nach Tausch 2: die 2. Tabelle zeilenweise gelesen, erst außerhalb der "
                  "Dreiecke, dann die Dreiecksfelder");
    case Quantity::CodeDigits:
        return tr("Codeziffern: die 1. Tabelle zeilenweise gelesen");
    case Quantity::Decoded:
        return tr("Decodierter Text: die Codeziffern durch die VIC-Code-Tabelle zurück; eine "
                  "Fehlstelle und die Ziffer danach nennen ein Feld der unteren Zeilen, jede "
                  "andere Ziffer eines der oberen");
    case Quantity::Readable:
        return tr("Klartext: der decodierte Text, „/“ als Leerzeichen");
    case Quantity::PlainText:
    case Quantity::Phrase:
    case Quantity::Keyword:
    case Quantity::ColumnDigits:
    case Quantity::ReceivedMessage:
        return label(quantity);
    }
    return {};
}

// ---------------------------------------------------------------- stages

namespace {

std::vector<Quantity> stageQuantities(Stage stage) {
    using enum Quantity;
    switch (stage) {
    case Stage::Cleaning:
        return {CleanText};
    case Stage::KeyDerivation:
        return {Date,         Random,     Difference,  Extension, FirstHalf,
                SecondHalf,   FirstOrder, SecondOrder, IndexRow,  Sum,
                Substituted,  Order,      Block,       Agent,     FirstLength,
                SecondLength, ReadOut,    FirstKey,    SecondKey};
    case Stage::Checkerboard:
        return {KeywordLetters, TopRow, RowLabels, LowerRows, Sequence};
    case Stage::Encoding:
        return {Codes, CodeText};
    case Stage::KeysFetched:
        return {FirstLength, FirstKey, SecondLength, SecondKey};
    case Stage::CodeTextFetched:
        return {CodeText, FirstTable};
    case Stage::ColumnarTransposition:
        return {Fill, FirstKeyRanks, FirstTransposition};
    case Stage::DisruptedTransposition:
        return {SecondLength, SecondKey, SecondKeyRanks, SecondTable, Message};
    case Stage::IndicatorGroup:
        return {Indicator};
    case Stage::DecodingKeys:
        return {FirstLength,    SecondLength, FirstKey,  FirstKeyRanks, SecondKey,
                SecondKeyRanks, TopRow,       RowLabels, LowerRows};
    case Stage::SecondTableUndone:
        return {SecondKey, SecondKeyRanks, SecondTable, AfterSecondTable};
    case Stage::FirstTableUndone:
        return {FirstKey, FirstKeyRanks, FirstTable, CodeDigits};
    case Stage::BoardReversed:
        return {Decoded};
    case Stage::PlainText:
        return {Readable};
    }
    return {};
}

// Whether a stage belongs to the decryption (else to the encryption); the key
// derivation and the board belong to both.
bool decodingStage(Stage stage) {
    return stage >= Stage::IndicatorGroup;
}
bool sharedStage(Stage stage) {
    return stage == Stage::KeyDerivation || stage == Stage::Checkerboard;
}

constexpr Stage EncryptionStages[] = {Stage::Cleaning,
                                      Stage::KeyDerivation,
                                      Stage::Checkerboard,
                                      Stage::Encoding,
                                      Stage::CodeTextFetched,
                                      Stage::ColumnarTransposition,
                                      Stage::DisruptedTransposition};
constexpr Stage DecryptionStages[] = {
    Stage::IndicatorGroup,    Stage::KeyDerivation,    Stage::Checkerboard,  Stage::DecodingKeys,
    Stage::SecondTableUndone, Stage::FirstTableUndone, Stage::BoardReversed, Stage::PlainText};

} // namespace

std::vector<Line> Explainer::lines(Stage stage) const {
    std::vector<Line> found;
    if (!sharedStage(stage) && decodingStage(stage) != data_->decrypting)
        return found;
    for (const Quantity quantity : stageQuantities(stage))
        if (count(quantity) > 0)
            found.push_back(line(quantity));
    return found;
}

std::vector<Line> Explainer::linesAsComputed(Stage stage) const {
    std::vector<Line> found = lines(stage);
    for (Line& line : found) {
        const auto order = explain::writingOrder(*data_, line.quantity);
        if (!order)
            continue;
        const std::vector<std::size_t> written = explain::inverse(*order);
        const auto when = [&written](const Derivation& d) {
            return d.value.index < written.size() ? written[d.value.index] : d.value.index;
        };
        std::stable_sort(
            line.values.begin(), line.values.end(),
            [&](const Derivation& a, const Derivation& b) { return when(a) < when(b); });
    }
    return found;
}

std::vector<Line> Explainer::lines() const {
    std::vector<Line> all;
    std::vector<Quantity> listed;
    const auto add = [&](Stage stage) {
        for (const Quantity quantity : stageQuantities(stage)) {
            if (count(quantity) == 0 ||
                std::find(listed.begin(), listed.end(), quantity) != listed.end())
                continue;
            listed.push_back(quantity);
            all.push_back(line(quantity));
        }
    };
    if (data_->decrypting)
        std::for_each(std::begin(DecryptionStages), std::end(DecryptionStages), add);
    else
        std::for_each(std::begin(EncryptionStages), std::end(EncryptionStages), add);
    return all;
}

// ---------------------------------------------------------------- practice mode

namespace {

// Values whose task always says the line's rule: where the task's wording would
// tell what the values before it are (which code a digit belongs to, where a code
// begins) or where the indicator group goes, which practice mode conceals.
bool taskIsTheLineRule(Quantity quantity) {
    return quantity == Quantity::CodeText || quantity == Quantity::Decoded ||
           quantity == Quantity::Message;
}

} // namespace

std::string Explainer::exerciseText(const Derivation& derivation,
                                    const std::function<bool(const Ref&)>& shown) const {
    const bool hidden = std::any_of(
        derivation.operands.begin(), derivation.operands.end(),
        [&](const Operand& operand) { return !operand.lookedUp && !shown(operand.ref); });
    if (!hidden && !taskIsTheLineRule(derivation.value.quantity))
        return derivation.task;
    return say(tr("%1 – %2"), {derivation.name, lineRule(derivation.value.quantity)});
}

// ---------------------------------------------------------------- names

std::string_view quantityName(Quantity quantity) {
    using enum Quantity;
    switch (quantity) {
    case Date:
        return "date";
    case Random:
        return "random";
    case Difference:
        return "difference";
    case Extension:
        return "extension";
    case FirstHalf:
        return "firstHalf";
    case SecondHalf:
        return "secondHalf";
    case FirstOrder:
        return "firstOrder";
    case SecondOrder:
        return "secondOrder";
    case IndexRow:
        return "indexRow";
    case Sum:
        return "sum";
    case Substituted:
        return "substituted";
    case Order:
        return "order";
    case Block:
        return "block";
    case Agent:
        return "agent";
    case FirstLength:
        return "firstLength";
    case SecondLength:
        return "secondLength";
    case ReadOut:
        return "readOut";
    case FirstKey:
        return "firstKey";
    case SecondKey:
        return "secondKey";
    case KeywordLetters:
        return "keywordLetters";
    case TopRow:
        return "topRow";
    case RowLabels:
        return "rowLabels";
    case LowerRows:
        return "lowerRows";
    case Sequence:
        return "sequence";
    case CleanText:
        return "cleanText";
    case Codes:
        return "codes";
    case CodeText:
        return "codeText";
    case FirstTable:
        return "firstTable";
    case Fill:
        return "fill";
    case FirstKeyRanks:
        return "firstKeyRanks";
    case FirstTransposition:
        return "firstTransposition";
    case SecondTable:
        return "secondTable";
    case SecondKeyRanks:
        return "secondKeyRanks";
    case Message:
        return "message";
    case Indicator:
        return "indicator";
    case AfterSecondTable:
        return "afterSecondTable";
    case CodeDigits:
        return "codeDigits";
    case Decoded:
        return "decoded";
    case Readable:
        return "readable";
    case PlainText:
        return "plainText";
    case Phrase:
        return "phrase";
    case Keyword:
        return "keyword";
    case ColumnDigits:
        return "columnDigits";
    case ReceivedMessage:
        return "receivedMessage";
    }
    return {};
}

std::string_view ruleName(Rule rule) {
    switch (rule) {
    case Rule::DateDigit:
        return "dateDigit";
    case Rule::RandomDigit:
        return "randomDigit";
    case Rule::Copy:
        return "copy";
    case Rule::Subtraction:
        return "subtraction";
    case Rule::Addition:
        return "addition";
    case Rule::ChainAddition:
        return "chainAddition";
    case Rule::PhraseLetter:
        return "phraseLetter";
    case Rule::Rank:
        return "rank";
    case Rule::IndexDigit:
        return "indexDigit";
    case Rule::Substitution:
        return "substitution";
    case Rule::AgentNumber:
        return "agentNumber";
    case Rule::Length:
        return "length";
    case Rule::ReadColumns:
        return "readColumns";
    case Rule::KeyCut:
        return "keyCut";
    case Rule::KeywordLetter:
        return "keywordLetter";
    case Rule::TopRowLetter:
        return "topRowLetter";
    case Rule::BlankColumn:
        return "blankColumn";
    case Rule::BlankPosition:
        return "blankPosition";
    case Rule::AutomaticBlank:
        return "automaticBlank";
    case Rule::RestAlphabet:
        return "restAlphabet";
    case Rule::PlacingOrder:
        return "placingOrder";
    case Rule::Cleaning:
        return "cleaning";
    case Rule::TopRowCode:
        return "topRowCode";
    case Rule::LowerRowCode:
        return "lowerRowCode";
    case Rule::CodeDigit:
        return "codeDigit";
    case Rule::RowsLaidOut:
        return "rowsLaidOut";
    case Rule::Fill:
        return "fill";
    case Rule::DisruptedFill:
        return "disruptedFill";
    case Rule::IndicatorGroup:
        return "indicatorGroup";
    case Rule::IndicatorTaken:
        return "indicatorTaken";
    case Rule::ColumnsWritten:
        return "columnsWritten";
    case Rule::DisruptedRead:
        return "disruptedRead";
    case Rule::RowsRead:
        return "rowsRead";
    case Rule::TopRowDecoded:
        return "topRowDecoded";
    case Rule::LowerRowDecoded:
        return "lowerRowDecoded";
    case Rule::Readable:
        return "readable";
    }
    return {};
}

} // namespace cipher
