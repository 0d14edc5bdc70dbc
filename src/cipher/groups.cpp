#include "groups.h"

namespace cipher {

std::string FiveGroups(const std::string& text) {
    constexpr std::size_t GroupSize = 5;
    std::string grouped;
    grouped.reserve(text.size() + text.size() / GroupSize);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A space goes before the first character of every group after the first.
        if (i > 0 && i % GroupSize == 0)
            grouped.push_back(' ');
        grouped.push_back(text[i]);
    }
    return grouped;
}

} // namespace cipher
