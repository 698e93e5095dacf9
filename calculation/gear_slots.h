// The slots of a gear list as bits of a mask, and which of them hold a gear.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace calculation {

// Bit s stands for slot s of the gear list.
using Slot_mask = std::uint32_t;

inline Slot_mask bitOf(std::size_t slot)
{
    return Slot_mask{1} << slot;
}

// A train with a NaN count never lies in a band, so such a slot counts as empty.
inline bool holdsGear(double teeth)
{
    return teeth != 0 && !std::isnan(teeth);
}

} // namespace calculation
