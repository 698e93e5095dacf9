#include "calculation/stages.h"

namespace calculation {

namespace {

bool sameGears(const Train &a, const Train &b)
{
    return a.A == b.A && a.B == b.B && a.C == b.C && a.D == b.D;
}

// Writes the train into the slot Result_count points at; an immediate repeat of the slot
// before it stays there uncounted, to be written over by the next train.
void storeTrain(Calculation_state &state, const Train &train)
{
    std::vector<Train> &trains = state.results.trains;
    const std::size_t s = state.Result_count;
    if (s < trains.size())
        trains[s] = train;
    else
        trains.push_back(train);
    if (s == 0 || !sameGears(trains[s], trains[s - 1]))
        state.Result_count = s + 1;
}

} // namespace

void Set_target(Calculation_state &state, double leadScrewIn, bool pitchIsMetric, double pitch)
{
    state.Lead_screw_in = leadScrewIn;
    state.Target_tpi = pitchIsMetric ? 1 / (pitch / 25.4) : pitch;
    state.Result_count = 0;
    state.Tpi_low = state.Target_tpi * 0.995;
    state.Tpi_high = state.Target_tpi * 1.005;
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
            // Hoisted out of the inner loops: the same division on the same operands.
            const double q2 = g[i] / g[j];
            for (std::size_t k = 0; k < n; ++k) {
                if (k == i || k == j || g[k] == 0)
                    continue;
                for (std::size_t l = 0; l < n; ++l) {
                    if (l == i || l == j || l == k || g[l] == 0)
                        continue;
                    const double q1 = g[k] / g[l];
                    const double e = q1 * q2;
                    const double p = e * state.Lead_screw_in;
                    const double t = 1 / p;
                    if (t > state.Tpi_low && t < state.Tpi_high)
                        storeTrain(state, {g[i], g[j], g[k], g[l], t / state.Target_tpi, t});
                }
            }
        }
    }
}

} // namespace calculation
