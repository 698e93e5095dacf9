/*
 * Gathers how near the fit trains come to one standard thread's lead and whether one is exact,
 * without running the search. rowTarget sets up the thread, then weighAlike folds train after
 * train into a RowFacts. scoreRowOnChart instead runs the calculation for the row and adds
 * straight to a ChartScore.
 */
#include "chart/row_facts.h"

#include "calculation/fit_rules.h"
#include "calculation/train_mount.h"

#include <cmath>

namespace chart {

namespace {

constexpr double kFewestTeethByDifference = 1.0 / 1024;
constexpr double kMostTeethByDifference = 1e6;

} // namespace

bool isScoredByDifference(double teeth)
{
    return teeth >= kFewestTeethByDifference && teeth <= kMostTeethByDifference;
}

bool isFit(const calculation::Train &train, const calculation::Lathe &lathe)
{
    if (lathe.distance)
        return calculation::Mount_gears(train, lathe).status == calculation::Mount_status::Mounts;
    return calculation::Broken_fit_rule(train) == 0;
}

void RowTarget::weighAlike(const calculation::Train *first, const calculation::Train *second,
                           const calculation::Lathe &lathe, RowFacts &facts) const
{
    const calculation::Train &some = first ? *first : *second;
    const double error = std::fabs(some.Ratio - 1);
    // Negated so that a NaN error is dropped too.
    if (!(error <= kLooked))
        return;
    // One fit train speaks for both, since they share Ratio and exactness; second is tried only
    // when first is null or does not fit.
    const calculation::Train *fit = first && isFit(*first, lathe) ? first : nullptr;
    if (!fit && second && isFit(*second, lathe))
        fit = second;
    if (!fit)
        return;
    facts.leastError = std::min(facts.leastError, error);
    if (exactLead && error <= kNearExact) {
        if (exactLead->holds(*fit))
            facts.exact = true;
        else
            facts.nearInexact = true;
    }
}

RowTarget rowTarget(std::size_t row, double leadScrewIn,
                    const calculation::Exact_lead_screw &exactLeadScrew, bool withExactLead)
{
    // The gear list can stay empty, as only the target and the exact inputs are read.
    const calculation::Calculation_inputs inputs =
        rowInputs(standardPitches()[row], calculation::Gear_list{}, leadScrewIn, exactLeadScrew);
    RowTarget target;
    target.targetTpi = calculation::Target_tpi_of(inputs);
    target.looked = {target.targetTpi, leadScrewIn, kLooked};
    // Module and DP rows have no exact inputs, so exactLead stays empty and weighAlike finds only
    // leastError for them.
    if (withExactLead && inputs.exact)
        target.exactLead.emplace(*inputs.exact, inputs.pitchIsMetric, inputs.starts);
    return target;
}

void scoreRowOnChart(std::size_t row, const calculation::Gear_list &gears, double leadScrewIn,
                     const calculation::Exact_lead_screw &exactLeadScrew,
                     const calculation::Lathe &lathe, ChartScore &score,
                     std::optional<calculation::Calculator> &calculator)
{
    if (!calculator)
        calculator.emplace();
    const calculation::Calculation_state &state = calculator->run(
        rowInputs(standardPitches()[row], gears, leadScrewIn, exactLeadScrew, lathe));
    if (const std::optional<calculation::Train> best = bestTrain(state.results)) {
        score.exactRows[row] = best->exact;
        // A close row scored twice into one score would count twice; score.exact is left as it
        // was.
        score.close += isClose(*best) ? 1 : 0;
    }
}

} // namespace chart
