/*
 * Numbers items by scanning the row once per character of the order, with one counter running
 * throughout.
 */
#include "ranking.h"

namespace cipher {

std::vector<int> rank(const std::vector<std::string>& items, std::string_view order) {
    std::vector<int> ranks(items.size(), 0);
    int next = 1;
    for (const char wanted : order)
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].size() == 1 && items[i][0] == wanted)
                ranks[i] = next++;
    return ranks;
}

// Key "3031" gives 2, 4, 3, 1.
std::vector<int> rankKey(std::string_view key) {
    std::vector<std::string> digits;
    digits.reserve(key.size());
    for (const char c : key)
        digits.emplace_back(1, c);
    return rank(digits, DigitOrder);
}

// An unranked 0 also gives "0", so callers must sort it out beforehand.
std::string orderDigit(int number) {
    return std::to_string(number % 10);
}

} // namespace cipher
