/*
 * Sets a candidate gear against the lathe's limit and the list's widest gear; nothing is kept or
 * changed.
 */
#include "chart/candidate_room.h"

#include <algorithm>
#include <cmath>

namespace chart {

ToothRange offeredTeeth(const ToothRange &asked, const calculation::Lathe &lathe)
{
    if (!lathe.largest)
        return asked;
    // A limit of 80.5 offers up to 80; one below asked.from leaves an empty range.
    return {asked.from, std::min(asked.to, static_cast<int>(std::floor(*lathe.largest)))};
}

std::optional<double> roomNeededMm(double teeth, const calculation::Gear_list &gears,
                                   const calculation::Lathe &lathe)
{
    const double largestOfList = *std::max_element(gears.begin(), gears.end());
    if (teeth <= largestOfList)
        return std::nullopt;
    return lathe.module * (teeth + 2);
}

} // namespace chart
