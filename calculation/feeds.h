// The finest feeds the change gears give, on a lathe whose carriage only the lead screw drives.
#pragma once

#include "calculation/lathe.h"
#include "calculation/result_table.h"

#include <cstddef>
#include <vector>

namespace calculation {

struct Feed
{
    Train train; // a short form carries its idler where the lathe has a distance
    double mmPerTurn = 0;
    double inchesPerTurn = 0;
};

inline constexpr std::size_t kFeedsShown = 10;

// The smallest distinct ratios of the list's trains that mount, finest first: on the lathe
// where it has a distance, else by the built-in fit rules. A train whose B and C are equal is
// its short form, as the calculation has it; of trains of one ratio the first in tooth order.
std::vector<Feed> Finest_feeds(const Gear_list &gears, double leadScrewIn, const Lathe &lathe,
                               std::size_t count = kFeedsShown);

} // namespace calculation
