// The reference the search is held to: every candidate of four distinct slots in turn.
#pragma once

#include "calculation/result_table.h"

namespace calculation::test_support {

// Stores what the search stores, by trying all candidates in enumeration order.
void searchEveryCandidate(Calculation_state &state);

} // namespace calculation::test_support
