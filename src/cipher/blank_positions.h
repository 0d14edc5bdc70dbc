// The automatic blank positions: the checkerboard's two blank columns (the row
// labels of its lower rows) taken from each message's key, so that the
// substitution changes with every message's random number, as the row labels do
// in the classic cipher.
#pragma once

#include "key_schedule.h"
#include "result.h"

#include <string>
#include <string_view>
#include <vector>

namespace cipher {

inline constexpr std::size_t BlockRowDigits = 10;

struct BlankRanking {
    std::string lastRow;    // the block's last row: its last ten digits
    std::vector<int> ranks; // their ranks 1 to 10: 0 counting as 10, equal digits left to right
    int first = 0;          // the rank of the row's 9th digit, a rank of 10 written 0
    int second = 0;         // the rank of its 10th digit, likewise
};

// The blank positions from the 50-digit block of the key schedule. Refuses a
// block that is not fifty digits. The two positions always differ.
[[nodiscard]] Result<BlankRanking> automaticBlanks(std::string_view block);
[[nodiscard]] BlankRanking automaticBlanks(const KeySchedule& schedule);

} // namespace cipher
