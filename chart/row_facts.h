// What the trains near a standard thread's lead tell of its chart row, for the scorers that
// work by difference rather than by whole charts.
#pragma once

#include "calculation/exact_lead.h"
#include "calculation/result_table.h"
#include "chart/threading_chart.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

namespace chart {

// The shown Ratio of a short form is that of its first origin in the search, a few units in
// the last place from the value worked out here: a row so near the close limit goes to the
// chart's calculation.
inline constexpr double kCloseGuard = 1e-12;
// An exact train is off by rounding alone, far less than this; an inexact train this near
// might stand before it in the order, and past the shown trains, so such a row goes to the
// chart's calculation too.
inline constexpr double kNearExact = 1e-10;
inline constexpr double kLooked = kCloseError + kCloseGuard;
// Widens every window, so that the quotients that choose the candidates, which round apart
// from the search's own, never leave one out.
inline constexpr double kWindowSlack = 1e-9;

// Beyond these the windows could lose a candidate to overflow or to subnormal numbers; such
// a list is scored by whole charts.
bool isScoredByDifference(double teeth);

// Whether a train meets the fit rules, or on a lathe with a distance mounts there, the idler
// of a short form aside.
bool isFit(const calculation::Train &train, const calculation::Lathe &lathe);

// Whether a train reduces to a short form, A/D with an idler, and is no compound train.
inline bool simplifiesToShortForm(double a, double b, double c, double d)
{
    return a == b || b == c || c == d;
}

// What the trains looked at tell of one row.
struct RowFacts
{
    double leastError = std::numeric_limits<double>::infinity();
    bool exact = false;       // a fit train cuts the lead exactly
    bool nearInexact = false; // a fit train within kNearExact does not

    void add(const RowFacts &other)
    {
        leastError = std::min(leastError, other.leastError);
        exact = exact || other.exact;
        nearInexact = nearInexact || other.nearInexact;
    }
};

// The gear ratios (A x C) / (B x D) of the trains looked at lie between these.
struct RatioWindow
{
    double low = 0;
    double high = 0;

    RatioWindow(double targetTpi, double leadScrewIn, double error)
        : low(1 / (((1 + error) * targetTpi) * leadScrewIn) * (1 - kWindowSlack)),
          high(1 / (((1 - error) * targetTpi) * leadScrewIn) * (1 + kWindowSlack))
    {
    }
};

// One standard thread as the calculation sets it up, and the gear ratios close to its lead.
struct RowTarget
{
    double targetTpi = 0;
    RatioWindow looked{1, 1, kLooked};
    std::optional<calculation::Exact_lead> exactLead;

    // Notes a train if it is fit, with its Ratio worked out as the search works it out.
    void weigh(const calculation::Train &train, const calculation::Lathe &lathe,
               RowFacts &facts) const
    {
        weighAlike(&train, nullptr, lathe, facts);
    }

    // The same for trains of one Ratio and one exactness, either of them left out when null.
    void weighAlike(const calculation::Train *first, const calculation::Train *second,
                    const calculation::Lathe &lathe, RowFacts &facts) const;
};

// The row's target and window; its exact lead, which takes long to make, only when asked.
RowTarget rowTarget(std::size_t row, double leadScrewIn,
                    const calculation::Exact_lead_screw &exactLeadScrew, bool withExactLead);

// Adds the row to the score as the chart's calculation of the list finds it.
void scoreRowOnChart(std::size_t row, const calculation::Gear_list &gears, double leadScrewIn,
                     const calculation::Exact_lead_screw &exactLeadScrew,
                     const calculation::Lathe &lathe, ChartScore &score,
                     std::optional<calculation::Calculator> &calculator);

} // namespace chart
