// The "Merkblatt" of a task sheet: one page that states every rule the sheet asks
// for, each with a small worked example of its own (never the exercise's values),
// and names every label the sheet uses. The examples are the engine's results for
// a fixed example key material.
#pragma once

#include "page_layout.h"

#include <QString>
#include <memory>

namespace worksheet {

// The page as one block `width` wide and `height` high, in two columns; the text
// takes the largest size at which the whole of it fits. A decoding task's page
// tells the steps backwards.
[[nodiscard]] std::shared_ptr<Block> merkblattBlock(int width, int height, bool decoding);

} // namespace worksheet
