// The gear to buy by difference: what one more gear does to the threading chart, from the
// trains of the list without the slot it takes and the trains through the new gear alone.
#pragma once

#include "chart/granted_threads.h"
#include "chart/threading_chart.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace chart {

// Scores placements as scoreChart(makeChart(...)) of the changed list would, without a whole
// chart for each. A row's score only asks whether its best train is exact and whether the
// first train shown lies within 0.01 %, so only trains near the wanted lead are looked at.
// Where rounding could tip either answer, that row is worked out by the chart's calculation.
// On a lathe with a distance, a short form mounts only with an idler among the other gears: each
// short form of the list keeps the slots that can serve, and the new gear may serve too.
class PlacementScorer
{
public:
    // The trains of the list are weighed on the threads.
    PlacementScorer(const calculation::Gear_list &gears, double leadScrewIn,
                    const calculation::Exact_lead_screw &exactLeadScrew,
                    const calculation::Lathe &lathe, GrantedThreads &threads);
    ~PlacementScorer();
    PlacementScorer(const PlacementScorer &) = delete;
    PlacementScorer &operator=(const PlacementScorer &) = delete;

    // The scores of the charts of the list with teeth in each of slotsOfTeeth, in their order;
    // several threads may ask at once. The trains through the new gear are found once for all.
    std::vector<ChartScore> scores(double teeth,
                                   const std::vector<std::size_t> &slotsOfTeeth) const;
    // The score of the chart of the list as it stands.
    ChartScore scoreOfList() const;

private:
    struct Tables;
    std::unique_ptr<const Tables> m_tables;
};

} // namespace chart
