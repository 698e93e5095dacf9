// The gear to buy by difference: what one more gear does to the threading chart, from the
// trains of the list without the slot it takes and the trains through the new gear alone.
#pragma once

#include "chart/threading_chart.h"

#include <cstddef>
#include <memory>

namespace chart {

// Scores placements as scoreChart(makeChart(...)) of the changed list would, without a whole
// chart for each. A row's score only asks whether its best train is exact and whether the
// first train shown lies within 0.01 %, so only trains near the wanted lead are looked at.
// Where rounding could tip either answer, that row is worked out by the chart's calculation.
class PlacementScorer
{
public:
    // On a lathe with a distance, whether a train mounts hangs on the whole list, its idler
    // among it: every placement is then scored on a whole chart.
    PlacementScorer(const calculation::Gear_list &gears, double leadScrewIn,
                    const calculation::Exact_lead_screw &exactLeadScrew,
                    const calculation::Lathe &lathe = {});
    ~PlacementScorer();
    PlacementScorer(const PlacementScorer &) = delete;
    PlacementScorer &operator=(const PlacementScorer &) = delete;

    // The score of the chart of the list with teeth in slot; several threads may ask at once.
    ChartScore score(std::size_t slot, double teeth) const;

private:
    struct Tables;
    std::unique_ptr<const Tables> m_tables;
};

} // namespace chart
