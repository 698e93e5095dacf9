/*
 * Builds gear trains by trying every choice of slots, then simplifies, orders, filters, mounts and
 * cuts them in separate plain passes. The passes hand on one result table, and the two searches
 * also keep a count in the calculation state that no later pass updates. Ordering by error has to
 * come before ordering ties, which sees only neighbouring equals, and both before the mirror
 * removals, which keep whichever form stands first.
 */
#include "plain_search.h"

#include "calculation/fit_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <set>
#include <vector>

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
    // Holds gears as they stand, while the lookup uses the rearranged form. With 20, 40, 30, 60
    // kept, a later 30, 60, 20, 40 read as C, D, A, B is found and goes. An exact copy is not
    // caught unless its rearrangement equals itself.
    std::set<GearKey> kept;
    for (std::size_t s = 0; s < table.trains.size();) {
        if (kept.contains(matchKey(table.trains[s])))
            Remove_slot(table, s);
        else
            kept.insert(gearsOf(table.trains[s++]));
    }
}

// Every comparison is written so that a count that is not a number passes it, as a shaft's
// room is judged in the calculation.
bool clearsShaft(const Lathe &lathe, double teeth, double room, double clearance)
{
    // A gear's tip radius is module * (teeth + 2) / 2: at module 1, 60 teeth and a clearance of 10
    // need a room of 41.
    return !(room < lathe.module * (teeth + 2) / 2 + clearance) &&
           !(lathe.largest && teeth > *lathe.largest);
}

// Whether the stud, r1 from the spindle and r2 from the lead screw, can stand in the slot.
bool studStands(const Lathe &lathe, double r1, double r2)
{
    const double h = *lathe.distance;
    // The two radii and the distance must close a triangle; a flat one, with the stud in line with
    // both shafts, still counts. At distance 95, radii 40 and 50 fall short.
    return !(r1 + r2 < h) && !(std::abs(r1 - r2) > h) && !(lathe.slotMin && r2 < *lathe.slotMin) &&
           !(lathe.slotMax && r2 > *lathe.slotMax);
}

Direct_mount mountTwoGears(const Train &t, const Gear_list &gears, const Lathe &lathe)
{
    const double m = lathe.module;
    const double h = *lathe.distance;
    // A and D must not touch tip to tip. At module 1, 40 and 80 teeth need 62, while 40 and 80.5
    // need 62.25.
    if (m * (t.A + t.D) / 2 + 2 * m > h || !clearsShaft(lathe, t.A, h, lathe.leadScrewClearance) ||
        !clearsShaft(lathe, t.D, h, lathe.spindleClearance))
        return {};
    std::vector<double> others;
    std::copy_if(gears.begin(), gears.end(), std::back_inserter(others),
                 [](double teeth) { return teeth > 0; });
    // Takes out one copy for each end gear, so a second gear of the same count can still be the
    // idler.
    for (double taken : {t.A, t.D})
        if (auto it = std::find(others.begin(), others.end(), taken); it != others.end())
            others.erase(it);
    // Ascending order makes the first idler that serves the smallest, and the strict comparison
    // below then keeps the smaller of two equally near.
    std::sort(others.begin(), others.end());
    const bool bothEnds = lathe.slotMin && lathe.slotMax;
    Direct_mount best;
    double bestOffset = 0;
    for (double idler : others) {
        const double r2 = m * (idler + t.D) / 2;
        if ((lathe.largest && idler > *lathe.largest) ||
            !studStands(lathe, m * (t.A + idler) / 2, r2))
            continue;
        if (!bothEnds)
            return {true, idler};
        const double offset = std::abs(r2 - (*lathe.slotMin + *lathe.slotMax) / 2);
        if (!best.mounts || offset < bestOffset) {
            best = {true, idler};
            bestOffset = offset;
        }
    }
    return best;
}

} // namespace

Train Simplified(const Train &t)
{
    // Equal gears cancel in A / B * C / D: 40, 40, 30, 60 becomes 30, 0, 0, 60. The ratio is
    // carried over, not worked out again, so its rounding stays that of the four-gear product. A
    // two-gear train has B and C both 0 and comes back from the next test with its gears
    // unchanged.
    if (t.A == t.B)
        return {t.C, 0, 0, t.D, t.Ratio, t.Real_tpi};
    if (t.B == t.C)
        return {t.A, 0, 0, t.D, t.Ratio, t.Real_tpi};
    if (t.C == t.D)
        return {t.A, 0, 0, t.B, t.Ratio, t.Real_tpi};
    return t;
}

void Remove_later_copies(Result_table &table)
{
    std::set<GearKey> seen;
    std::erase_if(table.trains, [&](const Train &t) { return !seen.insert(gearsOf(t)).second; });
}

Direct_mount Mount_directly(const Train &t, const Gear_list &gears, const Lathe &lathe)
{
    if (t.B == 0 && t.C == 0)
        return mountTwoGears(t, gears, lathe);
    const double m = lathe.module;
    const double h = *lathe.distance;
    const double r1 = m * (t.A + t.B) / 2;
    const double r2 = m * (t.C + t.D) / 2;
    // B and C share the stud, so each must clear the shaft that the other's mesh reaches: B the
    // lead screw at r2, C the spindle at r1. A and D must clear the opposite shaft across the full
    // distance.
    return {studStands(lathe, r1, r2) && clearsShaft(lathe, t.B, r2, lathe.leadScrewClearance) &&
                clearsShaft(lathe, t.C, r1, lathe.spindleClearance) &&
                clearsShaft(lathe, t.A, h, lathe.leadScrewClearance) &&
                clearsShaft(lathe, t.D, h, lathe.spindleClearance),
            0};
}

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
                    // The order of operations matters: the tests compare bit for bit, and a
                    // rounding can move a train across the band's edge. Gears 20, 40, 20, 40 on a
                    // lead screw of 1/8 give 0.25, then 0.03125, then 32.
                    const double q1 = g[k] / g[l];
                    const double q2 = g[i] / g[j];
                    const double e = q1 * q2;
                    const double p = e * state.Lead_screw_in;
                    const double t = 1 / p;
                    // Negated so that a t that is not a number is left out.
                    if (!(t > state.Tpi_low && t < state.Tpi_high))
                        continue;
                    // Into slot Result_count; an immediate repeat does not advance it.
                    std::vector<Train> &slots = state.results.trains;
                    const std::size_t s = state.Result_count;
                    slots.resize(std::max(slots.size(), s + 1));
                    slots[s] = {g[i], g[j], g[k], g[l], t / state.Target_tpi, t};
                    // If the last train found is a repeat, it stays stored and the table ends one
                    // longer than Result_count.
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
    // Two gears need a third between them as idler, so fewer than three filled slots append
    // nothing.
    if (std::count_if(g.begin(), g.end(), [](double t) { return t != 0; }) < 3)
        return;
    for (std::size_t i = 0; i < kGearSlots; ++i)
        for (std::size_t l = 0; l < kGearSlots; ++l) {
            if (l == i || g[i] == 0 || g[l] == 0)
                continue;
            const double t = 1 / ((g[i] / g[l]) * state.Lead_screw_in);
            if (t > state.Tpi_low && t < state.Tpi_high) {
                // Goes after everything stored, so an uncounted repeat left by Search_trains keeps
                // its place.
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
        // Starting at run + 1 moves the loop on even when the error is not a number and so differs
        // from itself.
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

// Exchanging B and D leaves the product of the two quotients the same, so both forms cut one
// pitch.
void Remove_driven_swapped_duplicates(Result_table &table)
{
    removeLaterMatches(table, [](const Train &t) { return GearKey{t.A, t.D, t.C, t.B}; });
}

void Keep_shown_slots(Result_table &table)
{
    if (table.trains.size() > kResultSlots)
        table.trains.resize(kResultSlots);
}

void Remove_slot(Result_table &table, std::size_t slot)
{
    // A slot past the end is ignored.
    if (slot < table.trains.size())
        table.trains.erase(table.trains.begin() + static_cast<std::ptrdiff_t>(slot));
}

} // namespace calculation::test_support
