#include "blank_positions.h"

#include "ranking.h"

#include "runtime/chars.h"

namespace cipher {

Result<BlankRanking> automaticBlanks(std::string_view block) {
    if (block.size() != BlockDigits || !rtl::allDigits(block))
        return refusal("Die Fehlstellen folgen aus dem 50-stelligen Block der Schl\xFC"
                       "sselableitung; \"Datum, Kennsatz Zufallszahl g\xFCltig?\" hat ihn "
                       "noch nicht berechnet.");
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
