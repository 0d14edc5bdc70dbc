/*
 * Runs the whole cipher in either direction and keeps each stage's result in one record.
 * Encryption goes from cleaned text through key schedule, checkerboard and two transpositions to a
 * message carrying the random number as its indicator. Decryption first takes that indicator out
 * of the message, since the key schedule needs it, and then undoes the stages in reverse order.
 * Each stage that can refuse ends the run with its error.
 */
#include "pipeline.h"

#include "decoding.h"
#include "normalise.h"

#include "runtime/codepage.h"
#include "runtime/translate.h"

namespace cipher {

Result<Checkerboard> checkerboardFor(const KeyMaterial& key, const KeySchedule& schedule,
                                     std::optional<BlankRanking>& blanks) {
    // Clearing first keeps a ranking from an earlier call from surviving when the blanks are set
    // by hand.
    blanks.reset();
    if (!key.automaticBlanks)
        return buildCheckerboard(key.keyword, key.firstBlank, key.secondBlank, key.restOrder);
    blanks = automaticBlanks(schedule);
    return buildCheckerboard(key.keyword, blanks->first, blanks->second, key.restOrder);
}

Result<Checkerboard> checkerboardFor(const KeyMaterial& key, const KeySchedule& schedule) {
    std::optional<BlankRanking> blanks;
    return checkerboardFor(key, schedule, blanks);
}

std::optional<std::string> textBoardNotice(std::size_t cleanLength) {
    // A text of exactly TextBoardCells characters fits and gives no notice.
    if (cleanLength <= TextBoardCells)
        return std::nullopt;
    return rtl::ansiOfUtf8(
        i18n::format(i18n::tr("Der bereinigte Text hat %1 Zeichen, auf der Texttafel finden aber "
                              "nur %2 Platz. Nur die ersten %2 Zeichen werden codiert."),
                     {i18n::number(static_cast<long long>(cleanLength)),
                      i18n::number(static_cast<long long>(TextBoardCells))}));
}

std::optional<Error> codeTextFault(std::string_view codeText) {
    if (codeText.empty())
        return refusal(i18n::tr("Der Codesatz ist leer: der bereinigte Eingabetext enthält "
                                "nichts, was verschlüsselt werden kann."));
    return std::nullopt;
}

Result<Encryption> encrypt(std::string_view plainText, const KeyMaterial& key) {
    // Only a text with no characters stops here. One such as "!?" cleans to nothing and is refused
    // at the code text, after the key has been checked.
    if (plainText.empty())
        return refusal(i18n::tr("Die Eingabeseite darf nicht leer sein!"));
    Encryption e;
    e.cleanText = NormaliseText(std::string(plainText), NormaliseVariant::Input);

    // The refusals in the order the stages meet them: the key derivation, the
    // checkerboard, then the transposition window with the code text and the keys.
    auto schedule = deriveKeySchedule(key.phrase, key.date, key.random, key.agent);
    if (!schedule)
        return schedule.error();
    e.schedule = *schedule;
    auto board = checkerboardFor(key, e.schedule, e.blanks);
    if (!board)
        return board.error();
    e.board = *board;
    // Only the part that fits the text board is encoded, while cleanText keeps everything so that
    // textWasCut can compare the two.
    e.codeText = encode(e.encodedText(), e.board);
    if (auto fault = codeTextFault(e.codeText))
        return *fault;
    if (auto fault = transpositionFault(e.schedule))
        return *fault;

    // The fill is built from the board's own code for the full stop, or an empty text if it has
    // none, and from the first blank as a character: 8 becomes '8'.
    const auto stop = encodeCharacter(".", e.board);
    e.fill = fillDigits(e.codeText.size(), stop ? stop->digits : std::string(),
                        static_cast<char>('0' + e.board.firstBlank));
    // The fill is appended before transposing, so its digits are scattered along with the text.
    e.firstTransposition = columnarTranspose(e.codeText + e.fill, e.schedule.firstKey);
    // The table's shape follows from the digit count and the second key alone, which lets decrypt
    // rebuild it from the received digits.
    e.secondTable = disruptedTable(e.firstTransposition.size(), e.schedule.secondKey);
    e.secondTableCells = fillDisruptedTable(e.firstTransposition, e.secondTable);
    e.transposed = readColumns(e.secondTableCells, e.schedule.secondKey);
    const int distance = dateIndicatorDistance(e.schedule.date);
    e.message = insertIndicator(e.transposed, e.schedule.random, distance);
    return e;
}

Result<Decryption> decrypt(std::string_view message, const KeyMaterial& key) {
    // The date is checked before the schedule does so, because it is needed at once to locate the
    // indicator group.
    if (auto fault = dateFault(key.date))
        return *fault;
    const int distance = dateIndicatorDistance(key.date);
    auto received = extractIndicator(message, distance);
    if (!received)
        return received.error();
    Decryption d;
    d.received = *received;

    // The indicator group stands in for the random number, and key.random is not read.
    auto schedule = deriveKeySchedule(key.phrase, key.date, d.received.indicatorGroup, key.agent);
    if (!schedule)
        return schedule.error();
    if (auto fault = transpositionFault(*schedule))
        return *fault;
    d.schedule = *schedule;
    auto board = checkerboardFor(key, d.schedule, d.blanks);
    if (!board)
        return board.error();
    d.board = *board;

    const std::string& secondKey = d.schedule.secondKey;
    // The second transposition was applied last, so it is undone first: the digits go down the
    // columns in key order, then come out in the order the disrupted table was filled. Only then
    // can the first key restore the code digits.
    d.secondTable = disruptedTable(d.received.digits.size(), secondKey);
    d.secondTableCells = writeColumns(d.received.digits, secondKey);
    d.afterSecondTable = readDisruptedTable(d.secondTableCells, d.secondTable);
    d.codeDigits = columnarUntranspose(d.afterSecondTable, d.schedule.firstKey);
    auto decoded = decode(d.codeDigits, d.board);
    if (!decoded)
        return decoded.error();
    d.decoded = *decoded;
    d.readable = readableText(d.decoded.text);
    return d;
}

} // namespace cipher
