#include "transposition.h"

#include "ranking.h"

#include <algorithm>
#include <numeric>

namespace cipher {

namespace {

// The key's columns in rank order.
std::vector<std::size_t> columnsInRankOrder(std::string_view key) {
    const std::vector<int> ranks = rankKey(key);
    std::vector<std::size_t> columns(key.size());
    std::iota(columns.begin(), columns.end(), std::size_t{0});
    std::stable_sort(columns.begin(), columns.end(),
                     [&](std::size_t a, std::size_t b) { return ranks[a] < ranks[b]; });
    return columns;
}

} // namespace

std::string readColumns(std::string_view table, std::string_view key) {
    std::string text;
    text.reserve(table.size());
    const std::size_t width = key.size();
    if (width == 0)
        return text;
    for (const std::size_t column : columnsInRankOrder(key))
        for (std::size_t i = column; i < table.size(); i += width)
            text.push_back(table[i]);
    return text;
}

std::string writeColumns(std::string_view text, std::string_view key) {
    const std::size_t width = key.size();
    if (width == 0)
        return {};
    std::string table(text.size(), '\0');
    std::size_t next = 0;
    for (const std::size_t column : columnsInRankOrder(key))
        for (std::size_t i = column; i < table.size(); i += width)
            table[i] = text[next++];
    return table;
}

} // namespace cipher
