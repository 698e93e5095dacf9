#include "chart/what_if_gains.h"

#include "calculation/train_mount.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace chart {

namespace {

// Equal fractions reached through other gears may differ in the last bits of their ratio; far
// below what the chart shows of a deviation.
constexpr double kSameDeviation = 1e-12;

double deviationOf(const calculation::Train &train)
{
    return std::abs(1 - train.Ratio);
}

// Whether the train's gears are all among gears, each as often as the train takes it.
bool canBeMadeFrom(const calculation::Train &train, const calculation::Gear_list &gears)
{
    std::vector<double> left(gears.begin(), gears.end());
    const bool shortForm = calculation::Is_short_form(train);
    for (double gear : {train.A, train.B, train.C, train.D}) {
        if (shortForm && gear == 0)
            continue;
        const auto found = std::find(left.begin(), left.end(), gear);
        if (found == left.end())
            return false;
        left.erase(found);
    }
    return true;
}

} // namespace

bool gainsOver(const ChartRow &after, const ChartRow &before)
{
    if (!after.best)
        return false;
    if (!before.best)
        return true;
    if (before.best->exact)
        return false;
    if (after.best->exact)
        return true;
    return deviationOf(*after.best) < deviationOf(*before.best) - kSameDeviation;
}

WhatIfChart keepUnlessGained(const ThreadingChart &before, const ThreadingChart &after,
                             const calculation::Gear_list &afterGears)
{
    WhatIfChart whatIf{after, {}};
    for (std::size_t r = 0; r < before.size() && r < after.size(); ++r) {
        whatIf.gained[r] = gainsOver(after[r], before[r]);
        const std::optional<calculation::Train> &kept = before[r].best;
        if (!whatIf.gained[r] && (!kept || canBeMadeFrom(*kept, afterGears)))
            whatIf.rows[r] = before[r];
    }
    return whatIf;
}

} // namespace chart
