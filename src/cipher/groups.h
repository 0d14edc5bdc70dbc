// The five-group view of a text.
#pragma once

#include <string>

namespace cipher {

// The text with one space after every fifth character that has a successor:
// no leading or trailing space, the last group may be shorter.
[[nodiscard]] std::string FiveGroups(const std::string& text);

} // namespace cipher
