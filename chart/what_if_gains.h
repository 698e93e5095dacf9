// What a chart made with one more gear gains over the chart of the list as it stands.
#pragma once

#include "chart/threading_chart.h"

namespace chart {

// Whether after's best train does better than before's: a thread that had none, an exact train
// where there was none, or a train nearer the lead. An equal train, or another as near, does not.
bool gainsOver(const ChartRow &after, const ChartRow &before);

struct WhatIfChart
{
    // The rows of after that gain, and those whose train of before is gone with a replaced
    // gear; the others as before has them.
    ThreadingChart rows;
    ChartRows gained;
};

// Both charts have a row for every standard thread, in the same order; after is that of
// afterGears.
WhatIfChart keepUnlessGained(const ThreadingChart &before, const ThreadingChart &after,
                             const calculation::Gear_list &afterGears);

} // namespace chart
