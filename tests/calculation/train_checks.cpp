/*
 * Builds gear lists and reads back tooth counts for the tests, and checks a finished calculation
 * against the rules for a shown table. The check walks the trains in order and returns a text for
 * the first one that is wrong, comparing each with the band, the fit rules, the trains before it
 * and its direct neighbour.
 */
#include "train_checks.h"

#include "calculation/stages.h"

#include <cmath>
#include <sstream>

namespace calculation::test_support {

namespace {

double errorOf(const Train &t)
{
    return std::fabs(t.Ratio - 1);
}

double sumOf(const Train &t)
{
    return t.A + t.B + t.C + t.D;
}

bool matches(const Train &a, const Train &b)
{
    const bool exact = a.A == b.A && a.B == b.B && a.C == b.C && a.D == b.D;
    // 40/30 x 50/60 matches 50/60 x 40/30 here, and 40/60 x 50/30 in the line below. Both swaps
    // together, 50/30 x 40/60, count as a different train.
    const bool stageSwapped = b.C == a.A && b.D == a.B && b.A == a.C && b.B == a.D;
    const bool drivenSwapped = b.A == a.A && b.B == a.D && b.C == a.C && b.D == a.B;
    return exact || stageSwapped || drivenSwapped;
}

std::string describe(std::size_t slot, const Train &t, const char *what)
{
    std::ostringstream out;
    out << "slot " << slot << " (" << t.A << ", " << t.B << ", " << t.C << ", " << t.D
        << "): " << what;
    return out.str();
}

} // namespace

Gear_list gearsOf(std::initializer_list<double> teeth)
{
    // Slots after the list stay zero, which means no gear. The list may hold at most as many
    // counts as the array has slots, since the copy does not check.
    Gear_list gears{};
    std::copy(teeth.begin(), teeth.end(), gears.begin());
    return gears;
}

std::ostream &operator<<(std::ostream &out, const Gears &g)
{
    return out << "(" << g.A << ", " << g.B << ", " << g.C << ", " << g.D << ")";
}

std::vector<Gears> gearsIn(const Result_table &table)
{
    std::vector<Gears> gears;
    for (const Train &t : table.trains)
        gears.push_back({t.A, t.B, t.C, t.D});
    return gears;
}

std::string checkShownTrains(const Calculation_state &state)
{
    const Result_table &table = state.results;
    if (table.trains.size() > kResultSlots)
        return "more than 101 trains shown";
    for (std::size_t s = 0; s < table.trains.size(); ++s) {
        const Train &t = table.trains[s];
        if (!t.isFilled())
            return describe(s, t, "empty slot among the results");
        // Strict on both sides like the search, so a train exactly on an edge counts as outside.
        if (!(t.Real_tpi > state.Tpi_low && t.Real_tpi < state.Tpi_high))
            return describe(s, t, "outside the band");
        if (Broken_fit_rule(t) != 0)
            return describe(s, t, "breaks a fit rule");
        for (std::size_t earlier = 0; earlier < s; ++earlier)
            if (matches(table.trains[earlier], t))
                return describe(s, t, "repeats an earlier train");
        // Checking neighbours is enough for the whole order. Equal errors with equal sums may
        // stand either way.
        if (s > 0) {
            const Train &before = table.trains[s - 1];
            if (errorOf(before) > errorOf(t) ||
                (errorOf(before) == errorOf(t) && sumOf(before) < sumOf(t)))
                return describe(s, t, "out of order");
        }
    }
    return {};
}

} // namespace calculation::test_support
