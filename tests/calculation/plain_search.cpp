/*
 * Builds the result table the direct way: nested loops try each ordered choice of filled gear
 * slots, and separate passes then sort the table and take trains out. Search_trains writes at slot
 * Result_count of the state and short forms are appended behind; the clean-up passes see only the
 * table, so Result_count stays the number found. Order_ties_by_size needs a table already sorted
 * by error, and the duplicate passes keep whichever form stands first.
 */
#include "plain_search.h"

#include "calculation/fit_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace calculation::test_support {

namespace {

using GearKey = std::array<double, 4>;

GearKey gearsOf(const Train &t)
{
    return {t.A, t.B, t.C, t.D};
}

bool sameGears(const Train &a, const Train &b)
{
    return gearsOf(a) == gearsOf(b);
}

double errorOf(const Train &t)
{
    return std::fabs(t.Ratio - 1);
}

double toothSum(const Train &t)
{
    return t.A + t.B + t.C + t.D;
}

// Removes every train whose gears, rearranged by matchKey, are those of a train kept before it.
template <typename MatchKey> void removeLaterMatches(Result_table &table, MatchKey matchKey)
{
    // Kept trains are stored as they stand and only the candidate is rearranged, which is enough
    // because both swaps undo themselves. With 20, 40, 30, 60 kept, a later 30, 60, 20, 40 is
    // looked up as 20, 40, 30, 60 and goes. Looking up before inserting stops a train that is its
    // own mirror from removing itself.
    std::set<GearKey> kept;
    // s stays put after a removal, as the next train has moved into that slot.
    for (std::size_t s = 0; s < table.trains.size();) {
        if (kept.contains(matchKey(table.trains[s])))
            Remove_slot(table, s);
        else
            kept.insert(gearsOf(table.trains[s++]));
    }
}

} // namespace

void Search_trains(Calculation_state &state)
{
    const Gear_list &g = state.gears;
    const std::size_t n = kGearSlots;
    for (std::size_t i = 0; i < n; ++i) {
        if (g[i] == 0)
            continue;
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i || g[j] == 0)
                continue;
            for (std::size_t k = 0; k < n; ++k) {
                if (k == i || k == j || g[k] == 0)
                    continue;
                for (std::size_t l = 0; l < n; ++l) {
                    if (l == i || l == j || l == k || g[l] == 0)
                        continue;
                    // The grouping of these operations matters: results are compared bit for bit,
                    // and another order could round differently.
                    const double q1 = g[k] / g[l];
                    const double q2 = g[i] / g[j];
                    const double e = q1 * q2;
                    const double p = e * state.Lead_screw_in;
                    const double t = 1 / p;
                    // Negated so that a NaN, which fails both comparisons, is skipped as well.
                    if (!(t > state.Tpi_low && t < state.Tpi_high))
                        continue;
                    // Into slot Result_count; an immediate repeat does not advance it.
                    std::vector<Train> &slots = state.results.trains;
                    const std::size_t s = state.Result_count;
                    // The slot may already hold an uncounted repeat. With 20, 20, 40, 40 at 16
                    // TPI, 20/20 x 40/40 takes slot 0, its second finding lands in slot 1
                    // uncounted, and 20/40 x 40/20 overwrites that. A repeat found last stays
                    // stored beyond Result_count.
                    slots.resize(std::max(slots.size(), s + 1));
                    slots[s] = {g[i], g[j], g[k], g[l], t / state.Target_tpi, t};
                    if (s == 0 || !sameGears(slots[s], slots[s - 1]))
                        state.Result_count = s + 1;
                }
            }
        }
    }
}

void appendEveryShortFormCandidate(Calculation_state &state)
{
    const Gear_list &g = state.gears;
    // A short form needs A, D and a third gear as idler.
    if (std::count_if(g.begin(), g.end(), [](double t) { return t != 0; }) < 3)
        return;
    for (std::size_t i = 0; i < kGearSlots; ++i)
        for (std::size_t l = 0; l < kGearSlots; ++l) {
            if (l == i || g[i] == 0 || g[l] == 0)
                continue;
            const double t = 1 / ((g[i] / g[l]) * state.Lead_screw_in);
            if (t > state.Tpi_low && t < state.Tpi_high) {
                // Goes to the end, not to slot Result_count, so an uncounted repeat left by the
                // search stays in front.
                state.results.trains.push_back({g[i], 0, 0, g[l], t / state.Target_tpi, t});
                ++state.Result_count;
            }
        }
}

void Order_by_error(Result_table &table)
{
    std::stable_sort(table.trains.begin(), table.trains.end(),
                     [](const Train &a, const Train &b) { return errorOf(a) < errorOf(b); });
}

void Order_ties_by_size(Result_table &table)
{
    auto run = table.trains.begin();
    while (run != table.trains.end()) {
        const double error = errorOf(*run);
        // Starting at run + 1 makes each run at least one train long, so the loop advances even if
        // the error is NaN.
        const auto runEnd = std::find_if(run + 1, table.trains.end(),
                                         [error](const Train &t) { return errorOf(t) != error; });
        std::stable_sort(run, runEnd,
                         [](const Train &a, const Train &b) { return toothSum(a) > toothSum(b); });
        run = runEnd;
    }
}

void Remove_unfit_trains(Result_table &table)
{
    for (std::size_t s = 0; s < table.trains.size();) {
        if (Broken_fit_rule(table.trains[s]) != 0)
            Remove_slot(table, s);
        else
            ++s;
    }
}

void Remove_stage_swapped_duplicates(Result_table &table)
{
    removeLaterMatches(table, [](const Train &t) { return GearKey{t.C, t.D, t.A, t.B}; });
}

void Remove_driven_swapped_duplicates(Result_table &table)
{
    removeLaterMatches(table, [](const Train &t) { return GearKey{t.A, t.D, t.C, t.B}; });
}

void Keep_shown_slots(Result_table &table)
{
    // Without this test resize would pad a shorter table with blank trains.
    if (table.trains.size() > kResultSlots)
        table.trains.resize(kResultSlots);
}

void Remove_slot(Result_table &table, std::size_t slot)
{
    if (slot < table.trains.size())
        table.trains.erase(table.trains.begin() + static_cast<std::ptrdiff_t>(slot));
}

} // namespace calculation::test_support
