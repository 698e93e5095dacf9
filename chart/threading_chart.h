// The threading chart: the best train of one gear list and lead screw for every standard thread.
#pragma once

#include "calculation/result_table.h"
#include "chart/standard_pitches.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace chart {

struct ChartRow
{
    StandardPitch thread;
    std::optional<calculation::Train> best; // the first train shown; none when no train fits
    std::size_t exactTrains = 0;            // shown trains whose Ratio is exactly 1
};

using ThreadingChart = std::vector<ChartRow>;

// Micrometres the best train's lead is off over 25 mm of thread: 25000 x |1/Ratio - 1|.
double leadErrorUm(const calculation::Train &train);

// Runs every row on one Calculator, so that what it keeps of one gear list serves all rows.
class ChartCalculator
{
public:
    const ThreadingChart &run(const calculation::Gear_list &gears, double leadScrewIn);

private:
    calculation::Calculator m_calculator;
    ThreadingChart m_chart;
};

ThreadingChart makeChart(const calculation::Gear_list &gears, double leadScrewIn);

// What a chart offers: rows whose best train is exact, and those within 0.01 % (exact included).
struct ChartScore
{
    std::size_t exact = 0;
    std::size_t close = 0;

    friend bool operator==(const ChartScore &, const ChartScore &) = default;
};

ChartScore scoreChart(const ThreadingChart &chart);

} // namespace chart
