// A test oracle: the calculation done the slow way, on 101 fixed slots with the fixed passes
// of the original design (the search stops storing at 101, three removal and fit passes,
// one hundred bubble passes per ordering).
#pragma once

#include "calculation/result_table.h"

#include <array>

namespace calculation::test_support {

struct SlotBySlotResult
{
    std::array<Train, kResultSlots> slots;
    std::size_t searchCount = 0; // trains counted by the search, at most 101
    bool passesComplete = false; // no slot left that a further pass would remove
};

SlotBySlotResult calculateSlotBySlot(const Calculation_inputs &inputs);

} // namespace calculation::test_support
