#include "chart/threading_chart.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr double kCloseRatio = 0.0001;

std::size_t countExact(const calculation::Result_table &table)
{
    return static_cast<std::size_t>(
        std::count_if(table.trains.begin(), table.trains.end(),
                      [](const calculation::Train &t) { return t.isFilled() && t.Ratio == 1; }));
}

} // namespace

double leadErrorUm(const calculation::Train &train)
{
    return 25000 * std::abs(1 / train.Ratio - 1);
}

const ThreadingChart &ChartCalculator::run(const calculation::Gear_list &gears, double leadScrewIn)
{
    m_chart.clear();
    for (const StandardPitch &thread : standardPitches()) {
        const calculation::Calculation_state &state =
            m_calculator.run({gears, leadScrewIn, thread.pitchIsMetric, thread.pitch});
        ChartRow row{thread, std::nullopt, countExact(state.results)};
        if (state.results.slot(0).isFilled())
            row.best = state.results.slot(0);
        m_chart.push_back(row);
    }
    return m_chart;
}

ThreadingChart makeChart(const calculation::Gear_list &gears, double leadScrewIn)
{
    ChartCalculator calculator;
    return calculator.run(gears, leadScrewIn);
}

ChartScore scoreChart(const ThreadingChart &chart)
{
    ChartScore score;
    for (const ChartRow &row : chart) {
        if (!row.best)
            continue;
        score.exact += row.best->Ratio == 1 ? 1 : 0;
        score.close += std::abs(row.best->Ratio - 1) <= kCloseRatio ? 1 : 0;
    }
    return score;
}

} // namespace chart
