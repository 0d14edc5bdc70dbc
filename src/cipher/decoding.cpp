#include "decoding.h"

#include "checkerboard.h"

#include "runtime/translate.h"

#include <algorithm>

namespace cipher {

std::optional<Error> transpositionFault(const KeySchedule& schedule) {
    if (schedule.firstLength <= 0)
        return refusal(i18n::format(i18n::tr("Die 1. Transpositionslänge ist %1, eine Tabelle "
                                             "braucht mindestens eine Spalte!"),
                                    {i18n::number(schedule.firstLength)}));
    if (schedule.secondLength <= 0)
        return refusal(i18n::format(i18n::tr("Die 2. Transpositionslänge ist %1, eine Tabelle "
                                             "braucht mindestens eine Spalte!"),
                                    {i18n::number(schedule.secondLength)}));
    if (schedule.secondKey.empty())
        return refusal(i18n::format(i18n::tr("Der zweite Transpositionsschlüssel ist leer: der "
                                             "erste nimmt schon alle %1 Ziffern der Auslesung!"),
                                    {i18n::number(static_cast<long long>(BlockDigits))}));
    return std::nullopt;
}

std::string readableText(std::string_view text) {
    std::string readable(text);
    std::replace(readable.begin(), readable.end(), '/', ' ');
    return readable;
}

CounterCheck counterCheck(std::string_view decoded, std::string_view sentText) {
    CounterCheck check;
    const std::string_view sent = encodedPart(sentText);
    check.notEncoded = sentText.size() - sent.size();
    const auto [inDecoded, inSent] =
        std::mismatch(decoded.begin(), decoded.end(), sent.begin(), sent.end());
    check.matching = static_cast<std::size_t>(inDecoded - decoded.begin());
    if (inSent != sent.end())
        return check;
    const std::string_view rest = decoded.substr(check.matching);
    check.passed = rest.size() <= MaxFillStops &&
                   std::all_of(rest.begin(), rest.end(), [](char c) { return c == '.'; });
    if (check.passed)
        check.fillStops = rest.size();
    return check;
}

} // namespace cipher
