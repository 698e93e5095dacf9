/*
 * Works out a calculation on a fixed array of slots, as a plain reference to hold other results
 * against. The search fills the slots from the front, then simplification, removal of copies, two
 * orderings, the fit rules and the two mirror removals each rework the same array in place. A
 * removal closes its gap by moving the later slots up, so filled slots stay together at the front.
 * The order of the steps matters: simplifying makes new copies, and the tie ordering needs the
 * error ordering done first.
 */
#include "slot_by_slot.h"

#include "calculation/stages.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace calculation::test_support {

namespace {

using Slots = std::array<Train, kResultSlots>;

void removeSlot(Slots &s, std::size_t j)
{
    for (std::size_t k = j; k < kResultSlots - 1; ++k)
        s[k] = s[k + 1];
    s[kResultSlots - 1].A = 0;
}

bool sameGears(const Train &a, const Train &b)
{
    return a.A == b.A && a.B == b.B && a.C == b.C && a.D == b.D;
}

Train stageSwapped(const Train &t)
{
    return {t.C, t.D, t.A, t.B, t.Ratio, t.Real_tpi};
}

Train drivenSwapped(const Train &t)
{
    return {t.A, t.D, t.C, t.B, t.Ratio, t.Real_tpi};
}

// Keeps the earlier of two matching trains. After a removal the next train moves into slot j while
// j steps on, so one pass can miss it: of four copies in slots 0 to 3, the first pass leaves two
// and the second leaves one.
template <typename Mirror> bool removeMatches(Slots &s, Mirror mirror, int passes)
{
    bool removed = false;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < kResultSlots - 1; ++i)
            for (std::size_t j = i + 1; j < kResultSlots; ++j)
                if (s[i].isFilled() && sameGears(mirror(s[j]), s[i])) {
                    removeSlot(s, j);
                    removed = true;
                }
    return removed;
}

double errorOf(const Train &t)
{
    return std::fabs(t.Ratio - 1);
}

double sumOf(const Train &t)
{
    return t.A + t.B + t.C + t.D;
}

void bubble(Slots &s, bool ties)
{
    for (int pass = 0; pass < 100; ++pass)
        for (std::size_t j = 0; j < kResultSlots - 1; ++j) {
            // Empty slots take no part, so they are never moved forward.
            if (!(s[j].A > 0 && s[j + 1].A > 0))
                continue;
            // Strict comparisons leave equal trains in the order they came. The tie ordering
            // compares only neighbours, so equal errors must already stand together.
            const bool swap =
                ties ? errorOf(s[j]) == errorOf(s[j + 1]) && sumOf(s[j + 1]) > sumOf(s[j])
                     : errorOf(s[j]) > errorOf(s[j + 1]);
            if (swap)
                std::swap(s[j], s[j + 1]);
        }
}

bool removeUnfit(Slots &s, int passes)
{
    bool removed = false;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t j = 0; j < kResultSlots - 1; ++j)
            for (int rule = 1; rule <= 5; ++rule)
                if (s[j].isFilled() && Broken_fit_rule(s[j]) == rule) {
                    removeSlot(s, j);
                    removed = true;
                }
    return removed;
}

void search(const Calculation_inputs &inputs, SlotBySlotResult &result)
{
    Calculation_state state;
    Set_target(state, inputs.leadScrewIn, inputs.pitchIsMetric, inputs.pitch, inputs.starts);
    const Gear_list &g = inputs.gears;
    std::size_t count = 0;
    for (std::size_t i = 0; i < kGearSlots; ++i)
        for (std::size_t j = 0; j < kGearSlots; ++j)
            for (std::size_t k = 0; k < kGearSlots; ++k)
                for (std::size_t l = 0; l < kGearSlots; ++l) {
                    // Slots must differ, not tooth counts: two gears of 20 teeth may both serve in
                    // one train.
                    const bool distinct = i != j && i != k && i != l && j != k && j != l && k != l;
                    if (!distinct || g[i] == 0 || g[j] == 0 || g[k] == 0 || g[l] == 0)
                        continue;
                    const double t = 1 / (((g[k] / g[l]) * (g[i] / g[j])) * state.Lead_screw_in);
                    if (!(count < kResultSlots && t > state.Tpi_low && t < state.Tpi_high))
                        continue;
                    // The train is written before it is counted, so the next one overwrites an
                    // immediate repeat. A repeat at the very end stays in the slot after the last
                    // counted train.
                    result.slots[count] = {g[i], g[j], g[k], g[l], t / state.Target_tpi, t};
                    if (count == 0 || !sameGears(result.slots[count], result.slots[count - 1]))
                        ++count;
                }
    const auto gearsHeld = std::count_if(g.begin(), g.end(), [](double t) { return t != 0; });
    // The first short train overwrites a repeat left uncounted by the loops above.
    for (std::size_t i = 0; i < kGearSlots && gearsHeld >= 3; ++i)
        for (std::size_t l = 0; l < kGearSlots; ++l) {
            if (i == l || g[i] == 0 || g[l] == 0)
                continue;
            const double t = 1 / ((g[i] / g[l]) * state.Lead_screw_in);
            if (count < kResultSlots && t > state.Tpi_low && t < state.Tpi_high)
                result.slots[count++] = {g[i], 0, 0, g[l], t / state.Target_tpi, t};
        }
    result.searchCount = count;
}

} // namespace

SlotBySlotResult calculateSlotBySlot(const Calculation_inputs &inputs)
{
    SlotBySlotResult result;
    search(inputs, result);
    Slots &s = result.slots;
    Result_table simplified;
    simplified.trains.assign(s.begin(), s.end());
    Simplify_trains(simplified);
    std::copy(simplified.trains.begin(), simplified.trains.end(), s.begin());
    const auto same = [](const Train &t) { return t; };
    removeMatches(s, same, 3);
    bubble(s, false);
    bubble(s, true);
    removeUnfit(s, 3);
    removeMatches(s, stageSwapped, 3);
    removeMatches(s, drivenSwapped, 3);
    // The check works on a copy, so the returned slots stay as the fixed passes left them.
    Slots again = s;
    result.passesComplete = !removeMatches(again, same, 1) &&
                            !removeMatches(again, stageSwapped, 1) &&
                            !removeMatches(again, drivenSwapped, 1) && !removeUnfit(again, 1);
    return result;
}

} // namespace calculation::test_support
