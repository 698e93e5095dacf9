#include "chart/threading_chart.h"

#include "calculation/train_mount.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace chart {

namespace {

std::size_t countExact(const calculation::Result_table &table)
{
    return static_cast<std::size_t>(
        std::count_if(table.trains.begin(), table.trains.end(),
                      [](const calculation::Train &t) { return t.isFilled() && t.exact; }));
}

// A row needs only the best train and the exact ones of those shown. Every train found within
// the whole band and this one, near enough to the lead, is found within this one alone, from the
// same first origin, and stands in the same order among the shown trains as it does there.
constexpr calculation::Tpi_band kFirstBand{0.9995, 1.0005};
// Well inside kFirstBand, beyond what rounding moves a train or its other origins.
constexpr double kFirstBandTrust = 0.00049;

// Whether a search within kFirstBand gives what the whole band gives: its first train lies
// well inside it, so that this train, every exact one, and all shown before them are the
// whole band's too.
bool holdsFirstTrains(const calculation::Result_table &shown)
{
    return !shown.trains.empty() && shown.trains.front().isFilled() &&
           std::fabs(shown.trains.front().Ratio - 1) <= kFirstBandTrust;
}

// A standard size is a short decimal, so the shortest text of its double is the size itself.
std::optional<calculation::Exact_decimal> exactSize(double size)
{
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), size);
    return calculation::Read_exact_decimal(std::string_view(text, written.ptr));
}

} // namespace

double leadErrorUm(const calculation::Train &train)
{
    // The exact arithmetic knows the error of an exact train, which the double ratio misses.
    if (train.exact)
        return 0;
    return calculation::Lead_error_um(train, calculation::kLeadErrorLengthMm);
}

calculation::Calculation_inputs rowInputs(const StandardPitch &thread,
                                          const calculation::Gear_list &gears, double leadScrewIn,
                                          const calculation::Exact_lead_screw &exactLeadScrew,
                                          const calculation::Lathe &lathe)
{
    calculation::Calculation_inputs inputs{gears, leadScrewIn, thread.pitchIsMetric, thread.pitch};
    inputs.lathe = lathe;
    const bool holdsPi = thread.series == Series::Module || thread.series == Series::Dp;
    if (holdsPi)
        return inputs;
    if (const std::optional<calculation::Exact_decimal> size = exactSize(thread.pitch))
        inputs.exact = calculation::Exact_inputs{exactLeadScrew, *size};
    return inputs;
}

calculation::Calculation_inputs
threadInputs(const threads::Thread &thread, const calculation::Gear_list &gears, double leadScrewIn,
             const calculation::Exact_lead_screw &exactLeadScrew, const calculation::Lathe &lathe)
{
    const bool metric = threads::Pitch_is_metric(thread);
    const Series series = thread.series == threads::Series::ModuleWorm ? Series::Module
                          : thread.series == threads::Series::DpWorm   ? Series::Dp
                          : metric                                     ? Series::Metric
                                                                       : Series::Inch;
    return rowInputs({series, thread.pitch, thread.pitch, metric}, gears, leadScrewIn,
                     exactLeadScrew, lathe);
}

std::optional<calculation::Train> bestTrain(const calculation::Result_table &shown)
{
    const auto filled = shown.trains.begin() + static_cast<std::ptrdiff_t>(shown.filledSlots());
    const auto exactShortForm = std::find_if(shown.trains.begin(), filled, [](const auto &t) {
        return t.exact && calculation::Is_short_form(t);
    });
    if (exactShortForm != filled)
        return *exactShortForm;
    const auto exact =
        std::find_if(shown.trains.begin(), filled, [](const auto &t) { return t.exact; });
    if (exact != filled)
        return *exact;
    if (shown.trains.begin() != filled)
        return shown.trains.front();
    return std::nullopt;
}

const ThreadingChart &ChartCalculator::run(const calculation::Gear_list &gears, double leadScrewIn,
                                           const calculation::Exact_lead_screw &exactLeadScrew,
                                           const calculation::Lathe &lathe)
{
    m_chart.clear();
    for (const StandardPitch &thread : standardPitches()) {
        calculation::Calculation_inputs inputs =
            rowInputs(thread, gears, leadScrewIn, exactLeadScrew, lathe);
        inputs.band = kFirstBand;
        inputs.countsUnmounted = false;
        const calculation::Calculation_state *state = &m_calculator.run(inputs);
        if (!holdsFirstTrains(state->results)) {
            inputs.band = calculation::kShownBand;
            state = &m_calculator.run(inputs);
        }
        m_chart.push_back({thread, bestTrain(state->results), countExact(state->results)});
    }
    return m_chart;
}

ThreadingChart makeChart(const calculation::Gear_list &gears, double leadScrewIn,
                         const calculation::Exact_lead_screw &exactLeadScrew,
                         const calculation::Lathe &lathe)
{
    ChartCalculator calculator;
    return calculator.run(gears, leadScrewIn, exactLeadScrew, lathe);
}

bool isClose(const calculation::Train &best)
{
    return best.exact || std::abs(best.Ratio - 1) <= kCloseError;
}

ChartScore scoreChart(const ThreadingChart &chart)
{
    ChartScore score;
    for (std::size_t r = 0; r < chart.size(); ++r) {
        const std::optional<calculation::Train> &best = chart[r].best;
        if (!best)
            continue;
        score.exactRows[r] = best->exact;
        score.close += isClose(*best) ? 1 : 0;
    }
    score.exact = score.exactRows.count();
    return score;
}

} // namespace chart
