#include "plain_search.h"

#include <algorithm>

namespace calculation::test_support {

namespace {

bool sameGears(const Train &a, const Train &b)
{
    return a.A == b.A && a.B == b.B && a.C == b.C && a.D == b.D;
}

} // namespace

void searchEveryCandidate(Calculation_state &state)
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
                    const double q1 = g[k] / g[l];
                    const double q2 = g[i] / g[j];
                    const double e = q1 * q2;
                    const double p = e * state.Lead_screw_in;
                    const double t = 1 / p;
                    if (!(t > state.Tpi_low && t < state.Tpi_high))
                        continue;
                    // Into slot Result_count; an immediate repeat does not advance it.
                    std::vector<Train> &slots = state.results.trains;
                    const std::size_t s = state.Result_count;
                    slots.resize(std::max(slots.size(), s + 1));
                    slots[s] = {g[i], g[j], g[k], g[l], t / state.Target_tpi, t};
                    if (s == 0 || !sameGears(slots[s], slots[s - 1]))
                        state.Result_count = s + 1;
                }
            }
        }
    }
}

void appendEverySimpleCandidate(Calculation_state &state)
{
    const Gear_list &g = state.gears;
    if (std::count_if(g.begin(), g.end(), [](double t) { return t != 0; }) < 3)
        return;
    for (std::size_t i = 0; i < kGearSlots; ++i)
        for (std::size_t l = 0; l < kGearSlots; ++l) {
            if (l == i || g[i] == 0 || g[l] == 0)
                continue;
            const double t = 1 / ((g[i] / g[l]) * state.Lead_screw_in);
            if (t > state.Tpi_low && t < state.Tpi_high) {
                state.results.trains.push_back({g[i], 0, 0, g[l], t / state.Target_tpi, t});
                ++state.Result_count;
            }
        }
}

} // namespace calculation::test_support
