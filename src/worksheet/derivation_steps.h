// The solution sheet's "Rechenweg": for each line of the key derivation, for the
// board and for each table, the derivation of its first value, in the words the
// windows use when the value is chosen.
#pragma once

#include "blocks.h"
#include "worksheet.h"

namespace worksheet {

void writeDerivationSteps(BlockWriter& out, const Run& run);

} // namespace worksheet
