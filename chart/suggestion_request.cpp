/*
 * Names only the first fault of a tooth range: 500 to 10 is PastMost, 5 to 0 Backwards.
 */
#include "chart/suggestion_request.h"

namespace chart {

std::optional<ToothRangeFault> toothRangeFault(long long from, long long to)
{
    if (from > kMostTeeth || to > kMostTeeth)
        return ToothRangeFault::PastMost;
    if (from < 1)
        return ToothRangeFault::NoTeeth;
    if (from > to)
        return ToothRangeFault::Backwards;
    return std::nullopt;
}

} // namespace chart
