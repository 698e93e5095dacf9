// The threading chart: the best train of one gear list and lead screw for every standard thread.
#pragma once

#include "calculation/result_table.h"
#include "chart/standard_pitches.h"
#include "threads/catalogue.h"

#include <bitset>
#include <cstddef>
#include <optional>
#include <vector>

namespace chart {

struct ChartRow
{
    StandardPitch thread;
    // The first exact two-gear train shown, else the first exact one, else the first one;
    // none when no train fits.
    std::optional<calculation::Train> best;
    std::size_t exactTrains = 0; // exact trains among those shown
};

using ThreadingChart = std::vector<ChartRow>;

// Micrometres the train's lead is off over 25 mm of thread, as the chart gives it; 0 for an
// exact train.
double leadErrorUm(const calculation::Train &train);

// What the calculation of one row is given; no exact inputs for a pitch with pi in it.
calculation::Calculation_inputs rowInputs(const StandardPitch &thread,
                                          const calculation::Gear_list &gears, double leadScrewIn,
                                          const calculation::Exact_lead_screw &exactLeadScrew,
                                          const calculation::Lathe &lathe = {});

// The same for a thread of the catalogue, in its own unit.
calculation::Calculation_inputs threadInputs(const threads::Thread &thread,
                                             const calculation::Gear_list &gears,
                                             double leadScrewIn,
                                             const calculation::Exact_lead_screw &exactLeadScrew,
                                             const calculation::Lathe &lathe = {});

// The best train of a table of shown trains, as ChartRow::best says; none for an empty table.
std::optional<calculation::Train> bestTrain(const calculation::Result_table &shown);

// Runs every row on one Calculator, so that what it keeps of one gear list serves all rows.
class ChartCalculator
{
public:
    const ThreadingChart &run(const calculation::Gear_list &gears, double leadScrewIn,
                              const calculation::Exact_lead_screw &exactLeadScrew,
                              const calculation::Lathe &lathe = {});

private:
    calculation::Calculator m_calculator;
    ThreadingChart m_chart;
};

// Where the lathe has a distance, every row shows only trains that mount on it.
ThreadingChart makeChart(const calculation::Gear_list &gears, double leadScrewIn,
                         const calculation::Exact_lead_screw &exactLeadScrew,
                         const calculation::Lathe &lathe = {});

// Rows of a chart, by their place in standardPitches().
using ChartRows = std::bitset<kStandardPitchCount>;

// What a chart offers: rows whose best train is exact, and those within 0.01 % (exact included).
struct ChartScore
{
    std::size_t exact = 0;
    std::size_t close = 0;
    ChartRows exactRows{};

    friend bool operator==(const ChartScore &, const ChartScore &) = default;
};

ChartScore scoreChart(const ThreadingChart &chart);

// Within 0.01 % of the wanted lead a best train counts as close.
inline constexpr double kCloseError = 0.0001;

// Whether a best train counts as close: exact, or within kCloseError.
bool isClose(const calculation::Train &best);

} // namespace chart
