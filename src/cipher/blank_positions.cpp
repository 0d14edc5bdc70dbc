#include "blank_positions.h"

#include "ranking.h"

#include "runtime/chars.h"
#include "runtime/translate.h"

namespace cipher {

Result<BlankRanking> automaticBlanks(std::string_view block) {
    if (block.size() != BlockDigits || !rtl::allDigits(block))
        // TRANSLATORS: %1 is the caption of the main window's button.
        return refusal(i18n::format(i18n::tr("Die Fehlstellen folgen aus dem 50-stelligen Block "
                                             "der Schlüsselableitung; \"%1\" hat ihn noch nicht "
                                             "berechnet."),
                                    {i18n::tr("Datum, Kennsatz Zufallszahl gültig?")}));
    BlankRanking ranking;
    ranking.lastRow = std::string(block.substr(BlockDigits - BlockRowDigits));
    ranking.ranks = rankKey(ranking.lastRow);
    ranking.first = ranking.ranks[BlockRowDigits - 2] % 10;
    ranking.second = ranking.ranks[BlockRowDigits - 1] % 10;
    return ranking;
}

BlankRanking automaticBlanks(const KeySchedule& schedule) {
    return automaticBlanks(schedule.block).value();
}

} // namespace cipher
