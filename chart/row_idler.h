// The idler of a chart row's two-gear train, as every view of the chart names it.
#pragma once

#include "chart/threading_chart.h"

namespace chart {

enum class IdlerKind {
    NotNeeded, // no train, or one of four gears
    AnyGear,   // the lathe has no distance to choose by
    Chosen,
    NoneFits,
};

struct RowIdler
{
    IdlerKind kind = IdlerKind::NotNeeded;
    double teeth = 0; // of the chosen idler
};

// The idler that calculation::Choose_idler picks from gears on a lathe with a distance.
RowIdler rowIdler(const ChartRow &row, const calculation::Gear_list &gears,
                  const calculation::Lathe &lathe);

} // namespace chart
