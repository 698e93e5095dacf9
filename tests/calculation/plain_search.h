// The references the search is held to: every candidate of four, then of two, distinct slots
// in turn.
#pragma once

#include "calculation/result_table.h"

namespace calculation::test_support {

// Stores what the search stores, by trying all candidates in enumeration order.
void searchEveryCandidate(Calculation_state &state);

// Appends what the simple-train pass appends, by trying every ordered pair of slots.
void appendEverySimpleCandidate(Calculation_state &state);

} // namespace calculation::test_support
