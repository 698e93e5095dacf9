// The threads named from a measurement, each with the best train of a gear list, as both the
// window and gearcalc list them.
#pragma once

#include "calculation/result_table.h"
#include "threads/identify.h"

#include <optional>
#include <vector>

namespace chart {

struct IdentifiedTrain
{
    threads::Identified_thread identified;
    // As a chart row's best train; none when no train of the list cuts the thread.
    std::optional<calculation::Train> best;
};

// threads::Identify_thread's list, best first, each thread calculated in its own unit.
std::vector<IdentifiedTrain> identifiedTrains(double pitchMm, std::optional<double> diameterMm,
                                              const calculation::Gear_list &gears,
                                              double leadScrewIn,
                                              const calculation::Exact_lead_screw &exactLeadScrew,
                                              const calculation::Lathe &lathe = {});

} // namespace chart
