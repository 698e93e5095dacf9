#include "calculation/stages.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_set>

namespace calculation {

namespace {

using GearKey = std::array<double, 4>;

struct GearKeyHash
{
    std::size_t operator()(const GearKey &key) const
    {
        std::uint64_t h = 0xcbf29ce484222325u;
        for (double v : key) {
            // + 0.0 folds -0 into 0, which compare equal.
            h ^= std::bit_cast<std::uint64_t>(v + 0.0);
            h *= 0x100000001b3u;
            h ^= h >> 29;
        }
        return static_cast<std::size_t>(h);
    }
};

GearKey gearsOf(const Train &t)
{
    return {t.A, t.B, t.C, t.D};
}

// Keeps, of every group of trains that match, the one that stands first. A later train
// matches a kept one when its gears, rearranged by matchKey, are the kept train's gears.
template <typename MatchKey> void removeLaterMatches(Result_table &table, MatchKey matchKey)
{
    std::unordered_set<GearKey, GearKeyHash> kept;
    kept.reserve(table.trains.size());
    std::erase_if(table.trains, [&](const Train &t) {
        if (kept.contains(matchKey(t)))
            return true;
        kept.insert(gearsOf(t));
        return false;
    });
}

double errorOf(const Train &t)
{
    return std::fabs(t.Ratio - 1);
}

double toothSum(const Train &t)
{
    return t.A + t.B + t.C + t.D;
}

} // namespace

void Simplify_trains(Result_table &table)
{
    for (Train &t : table.trains) {
        if (t.A == t.B) {
            t.A = t.C;
            t.B = 0;
            t.C = 0;
        }
        if (t.B == t.C) {
            t.B = 0;
            t.C = 0;
        }
        if (t.C == t.D) {
            t.D = t.B;
            t.B = 0;
            t.C = 0;
        }
    }
}

void Remove_exact_duplicates(Result_table &table)
{
    removeLaterMatches(table, gearsOf);
}

void Remove_stage_swapped_duplicates(Result_table &table)
{
    removeLaterMatches(table, [](const Train &t) { return GearKey{t.C, t.D, t.A, t.B}; });
}

void Remove_driven_swapped_duplicates(Result_table &table)
{
    removeLaterMatches(table, [](const Train &t) { return GearKey{t.A, t.D, t.C, t.B}; });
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
        const auto runEnd = std::find_if(run, table.trains.end(),
                                         [error](const Train &t) { return errorOf(t) != error; });
        std::stable_sort(run, runEnd,
                         [](const Train &a, const Train &b) { return toothSum(a) > toothSum(b); });
        run = runEnd;
    }
}

int Broken_fit_rule(const Train &t)
{
    if (t.C + t.D < t.B + 18)
        return 1;
    if (t.A + t.B < t.C + 18)
        return 2;
    if (t.A * t.B * t.C * t.D != 0 && t.A + t.B + t.C + t.D < 140)
        return 3;
    if (t.A * t.B != 0 && t.A + t.B < 69)
        return 4;
    if (t.C * t.D != 0 && t.C + t.D < 69)
        return 5;
    return 0;
}

void Remove_unfit_trains(Result_table &table)
{
    std::erase_if(table.trains, [](const Train &t) { return Broken_fit_rule(t) != 0; });
}

} // namespace calculation
