// The rules a train must meet to be mounted, for code outside the calculation that weighs
// trains of its own against them.
#pragma once

#include "calculation/result_table.h"

namespace calculation {

// Which fit rule a train breaks first (1 to 5), or 0 when it meets all five.
int Broken_fit_rule(const Train &train);

} // namespace calculation
