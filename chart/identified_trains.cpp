/*
 * Runs one calculation for each thread that matches the measured pitch and diameter, and keeps of
 * its results just what bestTrain picks.
 */
#include "chart/identified_trains.h"

#include "chart/threading_chart.h"

namespace chart {

std::vector<IdentifiedTrain> identifiedTrains(double pitchMm, std::optional<double> diameterMm,
                                              const calculation::Gear_list &gears,
                                              double leadScrewIn,
                                              const calculation::Exact_lead_screw &exactLeadScrew,
                                              const calculation::Lathe &lathe)
{
    // One calculator serves all the threads in turn; bestTrain takes its pick from a run's results
    // before the next run starts.
    calculation::Calculator calculator;
    std::vector<IdentifiedTrain> rows;
    // Every match gets a row, even one without a train, so rows keep the order and length of the
    // identified list.
    for (const threads::Identified_thread &found : threads::Identify_thread(pitchMm, diameterMm))
        rows.push_back({found, bestTrain(calculator
                                             .run(threadInputs(*found.thread, gears, leadScrewIn,
                                                               exactLeadScrew, lathe))
                                             .results)});
    return rows;
}

} // namespace chart
