#include "key_schedule.h"

#include "digits.h"
#include "normalise.h"
#include "ranking.h"
#include "transposition.h"

#include "runtime/chars.h"
#include "runtime/runtime.h"
#include "runtime/translate.h"

#include <algorithm>
#include <optional>

namespace cipher {

namespace {

// Applies a digit operation pair by pair, handing each result on at once.
template <class Operation>
Digits pairwise(const Digits& a, const Digits& b, const DigitSink& put, Operation operation) {
    Digits results;
    const std::size_t count = std::min(a.size(), b.size());
    results.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        results.push_back(operation(a[i], b[i]));
        if (put)
            put(i, results.back());
    }
    return results;
}

} // namespace

Digits indexDigits() {
    Digits index;
    for (std::size_t i = 1; i <= HalfLetters; ++i)
        index.push_back(orderDigit(static_cast<int>(i)));
    return index;
}

Digits digitsOf(std::string_view text) {
    Digits digits;
    digits.reserve(text.size());
    for (const char c : text)
        digits.emplace_back(1, c);
    return digits;
}

std::string joined(const Digits& digits) {
    std::string text;
    for (const auto& digit : digits)
        text += digit;
    return text;
}

Digits digitwiseDifference(const Digits& a, const Digits& b, const DigitSink& put) {
    return pairwise(a, b, put, SubMod10);
}

Digits digitwiseSum(const Digits& a, const Digits& b, const DigitSink& put) {
    return pairwise(a, b, put, AddMod10);
}

Digits chainAddition(const Digits& seed, std::size_t count, const DigitSink& put) {
    if (seed.empty())
        return {};
    Digits sequence = seed;
    sequence.reserve(seed.size() + count);
    const std::size_t span = seed.size();
    for (std::size_t k = 0; k < count; ++k) {
        const ChainOperands added = chainOperands(k);
        sequence.push_back(AddMod10(sequence[added.first], sequence[added.second]));
        if (put)
            put(k, sequence.back());
    }
    return {sequence.begin() + static_cast<std::ptrdiff_t>(span), sequence.end()};
}

Digits phraseHalf(std::string_view phrase, std::size_t first) {
    Digits half;
    for (std::size_t p = first; p < first + HalfLetters; ++p)
        half.push_back(rtl::Copy(std::string(phrase), static_cast<std::int64_t>(p), 1));
    return half;
}

Digits orderNumbers(const Digits& row, std::string_view order) {
    Digits numbers;
    for (const int n : rank(row, order))
        numbers.push_back(n == 0 ? std::string() : orderDigit(n));
    return numbers;
}

std::optional<std::size_t> substitutionColumn(const std::string& digit, const Digits& index) {
    const auto column = std::find(index.begin(), index.end(), digit);
    if (column == index.end())
        return std::nullopt;
    return static_cast<std::size_t>(column - index.begin());
}

Digits substitute(const Digits& digits, const Digits& index, const Digits& through) {
    Digits substituted;
    for (const auto& digit : digits) {
        const auto j = substitutionColumn(digit, index);
        substituted.push_back(j && *j < through.size() ? through[*j] : std::string());
    }
    return substituted;
}

std::string agentNumber(std::string_view typed) {
    const std::string text(typed);
    return text.size() <= 2 ? text : rtl::Copy(text, 2, 2);
}

std::int64_t transpositionLength(const std::string& agent, const std::string& digit) {
    const std::int64_t a = rtl::StrToInt(agent);
    return a + rtl::StrToInt(digit);
}

TranspositionKeys cutKeys(const std::string& readOut, std::int64_t firstLength,
                          std::int64_t secondLength) {
    return {rtl::Copy(readOut, 1, firstLength), rtl::Copy(readOut, firstLength + 1, secondLength)};
}

std::string dateDigits(std::string_view day, std::string_view month, std::string_view year) {
    return rtl::Copy(std::string(day), 2, 1) + rtl::Copy(std::string(month), 2, 1) +
           std::string(year);
}

std::string twoDigits(int value) {
    return value < 10 ? "0" + rtl::IntToStr(value) : rtl::IntToStr(value);
}

std::string dateDigits(int day, int month, int year) {
    return dateDigits(twoDigits(day), twoDigits(month), rtl::IntToStr(year));
}

std::string_view usedDateDigits(std::string_view date) {
    return date.substr(0, DateDigits);
}

std::optional<Error> dateFault(std::string_view date) {
    const std::string_view used = usedDateDigits(date);
    if (used.size() != DateDigits || !rtl::allDigits(used))
        return refusal(i18n::format(
            i18n::tr("Das Datum muss mit sechs Ziffern beginnen (die ersten fünf gehen in die "
                     "Schlüsselableitung, die sechste gibt die Stelle der Kenngruppe), es "
                     "lautet \"%1\"."),
            {inputNamed(date)}));
    return std::nullopt;
}

namespace {

std::optional<KeyInputFault> refuseInputs(const std::string& phrase, std::string_view date,
                                          std::string_view random, const std::string& agent) {
    if (auto fault = dateFault(date))
        return KeyInputFault{KeyInput::Date, *fault};
    if (random.size() != RandomDigits || !rtl::allDigits(random))
        return KeyInputFault{KeyInput::Random,
                             refusal(i18n::format(i18n::tr("Die Zufallszahl muss aus fünf "
                                                           "Ziffern bestehen, sie lautet \"%1\"."),
                                                  {inputNamed(random)}))};
    if (phrase.size() < PhraseLetters)
        return KeyInputFault{
            KeyInput::Phrase,
            refusal(i18n::format(i18n::tr("Der Kennsatz muss mindestens 20 Buchstaben haben, er "
                                          "hat nur %1."),
                                 {i18n::number(static_cast<long long>(phrase.size()))}))};
    try {
        (void)rtl::StrToInt(agent);
    } catch (const rtl::ConvertError&) {
        return KeyInputFault{KeyInput::Agent,
                             refusal(i18n::format(i18n::tr("Die Agenten-Kennzahl \"%1\" ist "
                                                           "keine ganze Zahl."),
                                                  {inputNamed(agent)}))};
    }
    return std::nullopt;
}

KeySchedule derive(std::string phrase, std::string_view date, std::string_view random,
                   std::string agent) {
    KeySchedule s;
    s.phrase = std::move(phrase);
    s.date = std::string(usedDateDigits(date));
    s.random = std::string(random);
    const Digits c = digitwiseDifference(digitsOf(random), digitsOf(date.substr(0, RandomDigits)));
    Digits f1 = c;
    const Digits chain = chainAddition(c, HalfLetters - RandomDigits);
    f1.insert(f1.end(), chain.begin(), chain.end());
    const Digits firstHalf = phraseHalf(s.phrase, 1);
    const Digits secondHalf = phraseHalf(s.phrase, HalfLetters + 1);
    const Digits e1 = orderNumbers(firstHalf, LetterOrder);
    const Digits e2 = orderNumbers(secondHalf, LetterOrder);
    const Digits g = digitwiseSum(e1, f1);
    const Digits h = substitute(g, indexDigits(), e2);
    const Digits j = orderNumbers(h, DigitOrder);
    const Digits k = chainAddition(h, BlockDigits);

    s.difference = joined(c);
    s.extension = joined(f1);
    s.firstHalf = joined(firstHalf);
    s.secondHalf = joined(secondHalf);
    s.firstOrder = joined(e1);
    s.secondOrder = joined(e2);
    s.sum = joined(g);
    s.substituted = joined(h);
    s.order = joined(j);
    s.block = joined(k);
    s.agent = std::move(agent);
    s.firstLength = transpositionLength(s.agent, k[BlockDigits - 2]);
    s.secondLength = transpositionLength(s.agent, k[BlockDigits - 1]);
    s.readOut = readColumns(s.block, s.order);
    const TranspositionKeys keys = cutKeys(s.readOut, s.firstLength, s.secondLength);
    s.firstKey = keys.first;
    s.secondKey = keys.second;
    return s;
}

} // namespace

std::optional<KeyInputFault> keyInputFault(std::string_view phrase, std::string_view date,
                                           std::string_view random, std::string_view agent) {
    return refuseInputs(NormaliseText(std::string(phrase), NormaliseVariant::KeyPhrase), date,
                        random, agentNumber(agent));
}

Result<KeySchedule> deriveKeySchedule(std::string_view phrase, std::string_view date,
                                      std::string_view random, std::string_view agent) {
    std::string cleanPhrase = NormaliseText(std::string(phrase), NormaliseVariant::KeyPhrase);
    std::string usedAgent = agentNumber(agent);
    if (auto refused = refuseInputs(cleanPhrase, date, random, usedAgent))
        return refused->error;
    try {
        return derive(std::move(cleanPhrase), date, random, std::move(usedAgent));
    } catch (const rtl::ConvertError& error) {
        return Error{Error::Kind::Conversion, error.what()};
    }
}

} // namespace cipher
