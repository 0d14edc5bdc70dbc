/*
 * Makes a set of exercises, one for each student, with key material drawn at random from a seed.
 * The request is checked first, then each student gets a generator of their own, and drawing and
 * checking repeat until a draw passes the engine and its key differs from those of the students
 * before. A student for whom no draw succeeds ends the whole set with a message. Since the
 * generator is the only source of chance, the order of the draws decides what a seed yields.
 */
#include "class_set.h"

#include "cipher/decoding.h"
#include "generator.h"
#include "runtime/codepage.h"
#include "runtime/translate.h"
#include "students.h"

#include <algorithm>
#include <charconv>

namespace classroom {

namespace {

// Draws of one student before the set is given up: a draw fails only on key
// material the engine refuses, which a kept agent number or blank positions can
// make likely or certain.
constexpr int MostAttempts = 200;
constexpr int FirstYear = 1950;
constexpr int LastYear = 2030; // the year spinner's end

// The month must be 1 to 12, as it indexes the table. 2000 is a leap year by the rule of 400, 1900
// is none.
int daysIn(int month, int year) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// The engine's messages are in code page 1252, while the refusals given here are UTF-8.
std::string utf8(const std::string& ansi) {
    return rtl::utf8Of(ansi);
}

std::string defaultTask(Kind kind) {
    return kind == Kind::Encryption
               ? i18n::tr("Verschlüssle den Klartext mit deinem Schlüsselmaterial: bereinige den "
                          "Text, leite die Schlüssel ab, baue die VIC-Code-Tabelle, codiere den "
                          "Text, führe beide Transpositionen aus und setze die Kenngruppe ein.")
               : i18n::tr("Entschlüssle die empfangene Nachricht mit deinem Schlüsselmaterial: "
                          "löse die Kenngruppe heraus, leite die Schlüssel ab, mache beide "
                          "Transpositionen rückgängig und lies den Text über die "
                          "VIC-Code-Tabelle.");
}

// What the draws of every student share, checked once.
struct Plan {
    // Only a reference, so the request must outlive the plan.
    const Request& request;
    std::string text; // the text kept for every student, when it is not drawn
    std::string task;
};

// The list must not be empty; listFault has refused a request that draws from an empty one.
const std::string& pick(Generator& draw, const std::vector<std::string>& list) {
    return list[draw.below(list.size())];
}

// One draw of a student's exercise, before the engine has seen it.
exercise::Exercise drawn(const Plan& plan, Generator& draw) {
    const Request& request = plan.request;
    exercise::Exercise e;
    e.title = request.exercise.title;
    e.task = plan.task;
    e.key = request.exercise.key;
    exercise::KeyMaterial& key = e.key;
    // Every draw moves the generator on. Adding, dropping or reordering draws changes all later
    // values, and with them the set that a seed stands for.
    key.year = draw.between(FirstYear, LastYear);
    key.month = draw.between(1, 12);
    // Drawn after month and year, which decide how many days there are.
    key.day = draw.between(1, daysIn(key.month, key.year));
    key.randomNumber = std::to_string(draw.between(0, 99999));
    // Leading zeros keep the length fixed. RandomDigits must be at least 5, the length of 99999,
    // or the unsigned subtraction would wrap around.
    key.randomNumber.insert(0, cipher::RandomDigits - key.randomNumber.size(), '0');
    // What is not varied keeps the value copied from the request's exercise and takes no draw, so
    // the same seed gives other values under other options.
    if (request.vary.keyword)
        key.keyword = pick(draw, request.lists.keywords);
    if (request.vary.phrase)
        key.keyPhrase = pick(draw, request.lists.phrases);
    if (request.vary.blanks == Blanks::Drawn) {
        key.automaticBlanks = false;
        key.firstBlank = draw.between(0, 9);
        // An offset of 1 to 9 modulo 10 can never lead back to the first position: 7 and an offset
        // of 5 give 2. One draw is thus always enough.
        key.secondBlank = (key.firstBlank + draw.between(1, 9)) % 10;
    } else if (request.vary.blanks == Blanks::Automatic) {
        key.automaticBlanks = true;
    }
    e.plainText = request.vary.text ? pick(draw, request.lists.texts) : plan.text;
    return e;
}

// The student with the engine's runs of the drawn exercise, or the engine's refusal
// (UTF-8).
std::variant<Student, std::string> checked(exercise::Exercise e, Kind kind) {
    // Converted before the blank positions in e.key are overwritten, so encryption and decryption
    // work with the same key.
    const cipher::KeyMaterial key = exercise::cipherKeyMaterial(e.key);
    auto encryption = cipher::encrypt(rtl::ansiWithCrLfOfUtf8(e.plainText), key);
    if (!encryption)
        return utf8(encryption.error().message);
    Student student;
    student.encryption = *encryption;
    // The positions the automatic option computed, as the file keeps them.
    e.key.firstBlank = encryption->board.firstBlank;
    e.key.secondBlank = encryption->board.secondBlank;
    // A decoding exercise is deciphered once as the student would do it, so a message that does
    // not lead back to its text is never handed out.
    if (kind == Kind::Decoding) {
        e.receivedMessage = encryption->message.text();
        auto decryption = cipher::decrypt(e.receivedMessage, key);
        if (!decryption)
            return utf8(decryption.error().message);
        if (!cipher::counterCheck(decryption->decoded.text, encryption->cleanText).passed)
            return i18n::tr("Die Gegenprobe gibt den Text nicht zurück.");
        student.decryption = *decryption;
        e.plainText.clear(); // the student's file gives the message, not its solution
    }
    // What the file reader would refuse in the student's file.
    const auto reread = exercise::parse(exercise::serialize(e));
    if (const auto* refusal = std::get_if<exercise::Refusal>(&reread))
        return refusal->message;
    student.exercise = std::move(e);
    return student;
}

// Compares key material alone; two students may well have the same text.
bool taken(const std::vector<Student>& students, const exercise::KeyMaterial& key) {
    return std::any_of(students.begin(), students.end(),
                       [&](const Student& s) { return s.exercise.key == key; });
}

std::optional<std::string> listFault(const Request& request) {
    const std::pair<bool, List> varied[] = {{request.vary.keyword, List::Keywords},
                                            {request.vary.phrase, List::Phrases},
                                            {request.vary.text, List::Texts}};
    // Only lists that are drawn from matter; an empty one that the request does not use is no
    // fault.
    for (const auto& [drawnFrom, list] : varied)
        if (drawnFrom && request.lists.of(list).empty())
            return i18n::format(i18n::tr("Die Liste \u201E%1\u201C enthält keinen brauchbaren "
                                         "Eintrag."),
                                {listFileName(list)});
    return std::nullopt;
}

} // namespace

std::optional<Variation> variationOf(std::string_view list) {
    Variation vary;
    // An empty list varies nothing. The bound includes the end of the list, so "keyword," is read
    // as having an empty second word and is refused.
    for (std::size_t start = 0; !list.empty() && start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view word = list.substr(start, comma - start);
        if (word == "keyword")
            vary.keyword = true;
        else if (word == "phrase")
            vary.phrase = true;
        else if (word == "text")
            vary.text = true;
        else if (word == "blanks")
            vary.blanks = Blanks::Drawn;
        else
            return std::nullopt;
        start = comma + 1;
    }
    return vary;
}

std::variant<ClassSet, std::string> makeClassSet(const Request& request) {
    if (auto fault = namesFault(request.students))
        return *fault;
    if (auto fault = listFault(request))
        return *fault;
    // The exercise's own task fits only a set of the same kind: instructions for encryption would
    // mislead a student who has to decipher.
    const bool sameKind = request.exercise.isDecodingTask() == (request.kind == Kind::Decoding);
    const Plan plan{request, request.exercise.plainText,
                    sameKind && !request.exercise.task.empty() ? request.exercise.task
                                                               : defaultTask(request.kind)};
    // A decoding exercise made by this code is such a case, since its plain text is cleared.
    if (!request.vary.text && plan.text.empty())
        return i18n::tr("Die Übung hat keinen Klartext, den jeder Schüler behalten könnte: "
                        "lassen Sie den Text für jeden Schüler ziehen.");

    ClassSet set{request.seed, request.kind, {}};
    const std::vector<std::string> files = fileNamesFor(request.students);
    for (std::size_t i = 0; i < request.students.size(); ++i) {
        // Seeded by the student's place in the list, so repeated draws for one student do not
        // shift the numbers of the next.
        Generator draw(studentSeed(request.seed, i));
        // Stays in place when the engine accepted every draw but each key was already taken.
        std::string refusal = i18n::tr("jede Ziehung gleicht der eines anderen Schülers.");
        // The size equals i until this student is added, so success ends the loop as well.
        for (int attempt = 0; attempt < MostAttempts && set.students.size() == i; ++attempt) {
            exercise::Exercise e = drawn(plan, draw);
            // Name and seed go in before the check, so that the reread covers them too.
            e.student = request.students[i];
            e.classSetSeed = seedText(request.seed);
            auto student = checked(std::move(e), request.kind);
            if (auto* refused = std::get_if<std::string>(&student)) {
                // Later refusals replace earlier ones; the message at the end names the latest.
                refusal = *refused;
            } else if (!taken(set.students, std::get<Student>(student).exercise.key)) {
                Student& made = std::get<Student>(student);
                made.name = request.students[i];
                made.fileName = files[i];
                set.students.push_back(std::move(made));
            }
        }
        // One student without an exercise gives up the whole set; those already made are dropped.
        if (set.students.size() == i)
            return i18n::format(i18n::tr("Für \u201E%1\u201C findet sich in %2 Versuchen kein "
                                         "Schlüsselmaterial, das das Programm annimmt: %3"),
                                {request.students[i], i18n::number(MostAttempts), refusal});
    }
    return set;
}

std::optional<std::uint64_t> seedOf(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The number must fill the whole text: "12a", "+5", " 7" and "-1" are refused, and so is
    // 18446744073709551616, one more than 64 bits hold.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

// Plain decimal digits, which seedOf reads back to the same value.
std::string seedText(std::uint64_t seed) {
    return std::to_string(seed);
}

} // namespace classroom
