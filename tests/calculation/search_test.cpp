#include "calculation/stages.h"
#include "calculation/train_mount.h"

#include "plain_search.h"
#include "train_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <vector>

namespace calculation {
namespace {

using test_support::gearsOf;
using test_support::kInitialList;
using test_support::Search_trains;

struct SearchCase
{
    std::string name;
    Calculation_inputs inputs;
};

// GoogleTest picks this up by argument-dependent lookup to print a parameter; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const SearchCase &c, std::ostream *out)
{
    *out << c.name;
}

// Sets what the search stages read: the gears and, through Set_target, the target and its band. It
// has to run before any stage, and each state compared gets its own call so that none starts with
// another's trains.
Calculation_state targetFor(const Calculation_inputs &inputs)
{
    Calculation_state state;
    state.gears = inputs.gears;
    Set_target(state, inputs.leadScrewIn, inputs.pitchIsMetric, inputs.pitch, inputs.starts);
    return state;
}

// Differs from == in two places: 0.0 and -0.0 are unequal here, and a NaN equals another with the
// same bits.
bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Leaves out idler and exact, so a test that cares about those has to compare them itself.
bool sameTrain(const Train &a, const Train &b)
{
    return sameBits(a.A, b.A) && sameBits(a.B, b.B) && sameBits(a.C, b.C) && sameBits(a.D, b.D) &&
           sameBits(a.Ratio, b.Ratio) && sameBits(a.Real_tpi, b.Real_tpi);
}

// Empty when both states hold the same count and the same slots, bit for bit.
std::string differences(const Calculation_state &want, const Calculation_state &got)
{
    std::ostringstream out;
    // The count and the stored size are reported apart because they can differ: the plain search
    // may leave an uncounted repeat in the table, and the distinct search counts copies it does
    // not store.
    if (got.Result_count != want.Result_count)
        out << "Result_count " << got.Result_count << ", wanted " << want.Result_count << "; ";
    if (got.results.trains.size() != want.results.trains.size())
        out << got.results.trains.size() << " slots stored, wanted " << want.results.trains.size()
            << "; ";
    // Goes only as far as both tables reach; a difference in length has already been reported
    // above.
    const std::size_t common = std::min(got.results.trains.size(), want.results.trains.size());
    for (std::size_t s = 0; s < common; ++s) {
        const Train &w = want.results.trains[s];
        const Train &g = got.results.trains[s];
        if (!sameTrain(w, g)) {
            out << "slot " << s << " holds (" << g.A << ", " << g.B << ", " << g.C << ", " << g.D
                << ", " << g.Real_tpi << "), wanted (" << w.A << ", " << w.B << ", " << w.C << ", "
                << w.D << ", " << w.Real_tpi << ")";
            // The first mismatch is enough, since one missing train shifts those behind it.
            break;
        }
    }
    return out.str();
}

class SearchTest : public ::testing::TestWithParam<SearchCase>
{
};

// The first of each group of identical trains, in order: what the clean-up keeps of them.
std::vector<Train> firstOfEach(const std::vector<Train> &trains)
{
    std::vector<Train> first;
    for (const Train &t : trains)
        if (std::none_of(first.begin(), first.end(),
                         [&](const Train &f) { return sameTrain(f, t); }))
            first.push_back(t);
    return first;
}

TEST_P(SearchTest, LeavesOutOnlyLaterCopiesWhenStoringDistinctTrains)
{
    Calculation_state full = targetFor(GetParam().inputs);
    Search_trains(full);
    Search_tables tables;
    Calculation_state distinct = targetFor(GetParam().inputs);
    Search_distinct_trains(distinct, tables);
    // Copies are counted even where they are not stored, so the counts must agree although the
    // distinct table may be shorter.
    EXPECT_EQ(distinct.Result_count, full.Result_count);
    EXPECT_LE(distinct.results.trains.size(), full.results.trains.size());
    // Copying the whole state carries Result_count along, so differences can compare the reduced
    // tables as complete states.
    Calculation_state firstOfFull = full;
    firstOfFull.results.trains = firstOfEach(full.results.trains);
    Calculation_state firstOfDistinct = distinct;
    firstOfDistinct.results.trains = firstOfEach(distinct.results.trains);
    EXPECT_EQ(differences(firstOfFull, firstOfDistinct), "");
}

TEST_P(SearchTest, AppendsTheShortFormTrainsOfTheLoopOverEveryPair)
{
    Calculation_state expected = targetFor(GetParam().inputs);
    Search_trains(expected);
    test_support::appendEveryShortFormCandidate(expected);
    // Both states start from the same plain search, so only the appended short forms can make them
    // differ.
    Calculation_state state = targetFor(GetParam().inputs);
    Search_trains(state);
    Search_tables tables;
    Add_short_form_trains(state, tables);
    EXPECT_EQ(differences(expected, state), "");
}

// Each stage of the clean-up in turn over the whole table, as the reference for the one pass
// that orders only as far as the shown trains need; removeUnfit takes the fit rules' place.
template <typename RemoveUnfit>
Calculation_state calculatedStageByStage(const Calculation_inputs &inputs, RemoveUnfit removeUnfit)
{
    using namespace test_support;
    Calculation_state state = targetFor(inputs);
    Search_tables tables;
    Clean_up_buffers buffers;
    Result_table &table = state.results;
    // The order of the stages decides what is shown. Sorting comes before the mirror removals so
    // that the better placed form stays. Unfit trains go before them too, or a form that does not
    // fit could remove a mirror that does. The cut to the shown slots comes last, so that trains
    // removed on the way take up no places.
    Search_trains(state);
    Add_short_form_trains(state, tables);
    Simplify_trains(table);
    Remove_exact_duplicates(table, buffers);
    Order_by_error(table);
    Order_ties_by_size(table);
    // Gets the whole state, not only the table, because the lathe variant also sets
    // unmountedTrains.
    removeUnfit(state);
    Remove_stage_swapped_duplicates(table);
    Remove_driven_swapped_duplicates(table);
    Keep_shown_slots(table);
    return state;
}

Calculation_state calculatedStageByStage(const Calculation_inputs &inputs)
{
    return calculatedStageByStage(
        inputs, [](Calculation_state &state) { test_support::Remove_unfit_trains(state.results); });
}

// One key for a train and its mirrors: the least of its forms.
Gear_key formsKey(const Train &t)
{
    // A short form has no mirrors: its zeros are not gears, and swapping A with D would invert the
    // ratio.
    if (t.B == 0 && t.C == 0)
        return {t.A, t.B, t.C, t.D};
    // Swapping the stages, the driven gears or both leaves A x C / (B x D) unchanged. Each of the
    // four forms yields the same four candidates, so 20/40 x 30/60 and 30/40 x 20/60 get the same
    // key.
    return std::min({Gear_key{t.A, t.B, t.C, t.D}, Gear_key{t.C, t.D, t.A, t.B},
                     Gear_key{t.A, t.D, t.C, t.B}, Gear_key{t.C, t.B, t.A, t.D}});
}

// The lathe's trains from the plain references alone: every candidate in the band,
// simplified, each once, in order, those that the direct check mounts with the idler it
// names, and the mirrors of a train kept before dropped. The trains left out count as the
// keys of their forms that no train kept shares.
Calculation_state plainlyOnLathe(const Calculation_inputs &inputs)
{
    using namespace test_support;
    Calculation_state state = targetFor(inputs);
    Result_table &table = state.results;
    Search_trains(state);
    appendEveryShortFormCandidate(state);
    for (Train &t : table.trains)
        t = Simplified(t);
    Remove_later_copies(table);
    Order_by_error(table);
    Order_ties_by_size(table);
    std::vector<Train> mounted;
    std::set<Gear_key> mountedForms, unmountedForms;
    for (Train t : table.trains) {
        const Direct_mount mount = Mount_directly(t, inputs.gears, inputs.lathe);
        if (!mount.mounts) {
            unmountedForms.insert(formsKey(t));
            continue;
        }
        t.idler = mount.idler;
        mounted.push_back(t);
        mountedForms.insert(formsKey(t));
    }
    table.trains = mounted;
    state.unmountedTrains = static_cast<std::size_t>(
        std::count_if(unmountedForms.begin(), unmountedForms.end(),
                      [&](const Gear_key &key) { return !mountedForms.contains(key); }));
    Remove_stage_swapped_duplicates(table);
    Remove_driven_swapped_duplicates(table);
    Keep_shown_slots(table);
    return state;
}

// Lathes that leave some trains out: the benchmarks' mini-lathe, a larger one with a cover and
// wider clearances, and two that tell apart what the others do not.
std::vector<Lathe> someLathes()
{
    Lathe mini;
    mini.distance = 95;
    mini.slotMin = 40;
    mini.slotMax = 80;
    Lathe covered;
    covered.module = 1.25;
    covered.distance = 110;
    covered.slotMax = 70;
    covered.spindleClearance = 12;
    covered.leadScrewClearance = 10;
    covered.largest = 80;
    // Short: a pair of counts alike but for a few tenths may mount on one side of the tips'
    // limit and not on the other.
    Lathe shortReach;
    shortReach.distance = 62.2;
    // The spindle needs far more room than the lead screw: A and D, B and C are told apart.
    Lathe oneSided;
    oneSided.distance = 80;
    oneSided.spindleClearance = 25;
    oneSided.leadScrewClearance = 2;
    return {mini, covered, shortReach, oneSided};
}

TEST_P(SearchTest, OnALatheShowsWhatThePlainSearchMounts)
{
    for (const Lathe &lathe : someLathes()) {
        Calculation_inputs inputs = GetParam().inputs;
        inputs.lathe = lathe;
        const Calculation_state want = plainlyOnLathe(inputs);
        const Calculation_state got = Run_calculation(inputs);
        ASSERT_EQ(differences(want, got), "") << "at " << *lathe.distance;
        EXPECT_EQ(got.unmountedTrains, want.unmountedTrains) << "at " << *lathe.distance;
        for (std::size_t s = 0; s < got.results.trains.size(); ++s)
            EXPECT_EQ(got.results.trains[s].idler, want.results.trains[s].idler) << s;
    }
}

TEST_P(SearchTest, ShowsWhatTheCleanUpStageByStageShows)
{
    // These inputs carry no distance, so the fit rules decide here and not the mounting test.
    EXPECT_EQ(
        differences(calculatedStageByStage(GetParam().inputs), Run_calculation(GetParam().inputs)),
        "");
}

// The 20, 40 and 80 stand twice, so this long list yields repeated trains beside many distinct
// ones.
const Gear_list kFullList = gearsOf({20, 20, 25, 30, 35, 40, 40, 45, 50, 52, 54,  55,
                                     57, 60, 63, 65, 70, 72, 75, 80, 80, 90, 100, 127});

// With two counts in turn there are few distinct trains, each found from a great many choices of
// slots, which puts the handling of repeats to the test.
Gear_list alternating(double a, double b)
{
    Gear_list gears{};
    for (std::size_t i = 0; i < kGearSlots; ++i)
        gears[i] = i % 2 == 0 ? a : b;
    return gears;
}

// Lead-screw pitches are in inches: 2 mm is about 0.0787, and eight threads to the inch are 0.125.
const double kTwoMillimetres = 2 / 25.4;
const double kEightTpi = 1.0 / 8;

std::vector<SearchCase> fixedCases()
{
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double huge = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {
        {"repeats_20_20_40_40", {gearsOf({20, 20, 40, 40}), kInchLeadScrewIn, false, 16}},
        {"initial_16tpi", {kInitialList, kInchLeadScrewIn, false, 16}},
        {"initial_0_8mm", {kInitialList, kMetricLeadScrewIn, true, 0.8}},
        {"initial_1_5mm", {kInitialList, kMetricLeadScrewIn, true, 1.5}},
        {"band_edge", {gearsOf({20, 20, 40, 40}), kInchLeadScrewIn, false, 15.920398009950251}},
        {"band_low_edge", {gearsOf({18, 24, 40, 40}), kInchLeadScrewIn, false, 21.440536013400333}},
        {"band_low_edge_unordered",
         {gearsOf({18, 24, 40, 40, -20}), kInchLeadScrewIn, false, 21.440536013400333}},
        // A train on the edge whose product lies a rounding away from the edge's reciprocal.
        {"band_edge_by_rounding",
         {gearsOf({18, 20, 20, 40}), kInchLeadScrewIn, false, 35.378662244333889}},
        {"band_low_edge_by_rounding",
         {gearsOf({18, 20, 20, 25}), kInchLeadScrewIn, false, 22.333891680625346}},
        {"three_gears", {gearsOf({20, 0, 40, 40}), kInchLeadScrewIn, false, 16}},
        {"two_gears_no_idler", {gearsOf({50, 60}), kMetricLeadScrewIn, true, 1.25}},
        {"all_counts_different", {gearsOf({50, 60, 30, 45}), kMetricLeadScrewIn, true, 1.25}},
        {"idler_among_empty_slots",
         {gearsOf({0, 60, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45}),
          kMetricLeadScrewIn, true, 1.8}},
        // The last train is found just once: C and D hold one count, from two slots.
        {"last_found_once", {gearsOf({30, 20, 30, 20, 20, 20}), kInchLeadScrewIn, false, 16}},
        // 40 -> 30 -> 80 and 40 -> 30 -> 80.5 both lie in the band; on the short lathe the
        // tips of 40 and 80.5 touch, those of 40 and 80 do not.
        {"one_driver_two_driven", {gearsOf({40, 80, 80.5, 30}), kMetricLeadScrewIn, true, 0.74767}},
        {"full_1_5mm", {kFullList, kMetricLeadScrewIn, true, 1.5}},
        {"full_1mm_inch_screw", {kFullList, kInchLeadScrewIn, true, 1}},
        {"full_11tpi", {kFullList, kMetricLeadScrewIn, false, 11}},
        {"full_2mm_screw", {kFullList, kTwoMillimetres, true, 0.7}},
        {"full_8tpi_screw", {kFullList, kEightTpi, false, 27}},
        {"full_three_starts", {kFullList, kMetricLeadScrewIn, true, 0.5, 3}},
        {"full_1mm", {kFullList, kMetricLeadScrewIn, true, 1}},
        // Many trains of the full list on either edge, their products a rounding apart: the
        // search's windows are judged four quotients at a time there.
        {"full_band_edge", {kFullList, kInchLeadScrewIn, false, 15.920398009950251}},
        {"full_band_low_edge", {kFullList, kInchLeadScrewIn, false, 21.440536013400333}},
        {"adversarial_16tpi", {alternating(20, 40), kInchLeadScrewIn, false, 16}},
        {"adversarial_1_5mm", {alternating(20, 40), kMetricLeadScrewIn, true, 1.5}},
        {"all_one_count", {alternating(40, 40), kInchLeadScrewIn, false, 16}},
        {"zero_pitch", {kFullList, kMetricLeadScrewIn, false, 0}},
        {"negative_pitch", {kFullList, kMetricLeadScrewIn, true, -1.5}},
        {"fractional",
         {gearsOf({20.5, 41, 30.25, 60.5, 127, 0, 63.5, 31.75}), kInchLeadScrewIn, false, 16}},
        // Infinite quotients and products beside ordinary trains, but no quotient of 0.
        {"products_overflow",
         {gearsOf({1e160, 20, 1e-160, 40, 1e160, 40, 20}), kInchLeadScrewIn, false, 16}},
        {"quotients_overflow",
         {gearsOf({1e300, 20, 1e-300, 40, 20, 60, 1e-300}), kInchLeadScrewIn, false, 16}},
        {"smallest_and_largest",
         {gearsOf({tiny, huge, 20, 40, 40, 20}), kInchLeadScrewIn, false, 16}},
        {"infinite_and_nan", {gearsOf({inf, 20, nan, 40, 40, 20}), kInchLeadScrewIn, false, 16}},
        {"negative_counts", {gearsOf({-20, 20, -40, 40, 40, 20}), kInchLeadScrewIn, false, 16}},
        {"negative_lead_screw", {kInitialList, -kInchLeadScrewIn, false, -16}},
        {"zero_lead_screw", {kInitialList, 0, false, 16}},
    };
}

// Lists as users keep them: 10 to 130 teeth, repeated counts, empty slots, some half and
// quarter teeth, on every lead screw, with the wanted pitch near that of one of their trains.
std::vector<SearchCase> randomCases(int count)
{
    // The fixed seed gives the same cases on each run with the same standard library, so a failing
    // random_n can be repeated by its name.
    std::mt19937 random(7202612);
    std::uniform_int_distribution<int> teeth(10, 130);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<std::size_t> slot(0, kGearSlots - 1);
    const double leadScrews[] = {kMetricLeadScrewIn, kInchLeadScrewIn, kTwoMillimetres, kEightTpi};
    std::vector<SearchCase> cases;
    for (int n = 0; n < count; ++n) {
        Gear_list gears{};
        for (double &g : gears) {
            // Of 100 draws, 20 leave the slot empty, 15 copy a slot of this same list, which gives
            // 0 if that slot is not filled yet, 7 add 0.25, 0.5 or 0.75 of a tooth, and the rest
            // are whole counts.
            const int kind = percent(random);
            if (kind < 20)
                g = 0;
            else if (kind < 35)
                g = gears[slot(random)];
            else if (kind < 42)
                g = teeth(random) + 0.25 * (1 + percent(random) % 3);
            else
                g = teeth(random);
        }
        const double leadScrewIn = leadScrews[n % 4];
        // The slots drawn may be empty, so the ratio can be 0, infinite or NaN. The resulting tpi
        // is then infinite, 0 or NaN, and the pitch falls back to 1.5 below.
        const double ratio = (gears[slot(random)] / gears[slot(random)]) *
                             (gears[slot(random)] / gears[slot(random)]);
        // The factor runs from 0.994 to 1.006, so the train drawn lies a little to either side of
        // the wanted pitch.
        const double tpi = 1 / (ratio * leadScrewIn) * (0.994 + 0.012 * percent(random) / 99);
        // Two cases in three are metric. As the lead screws change every case in a cycle of four,
        // twelve cases pair each screw with both kinds of pitch.
        const bool metric = n % 3 != 0;
        const double pitch = std::isfinite(tpi) && tpi > 0 ? (metric ? 25.4 / tpi : tpi) : 1.5;
        cases.push_back({"random_" + std::to_string(n), {gears, leadScrewIn, metric, pitch}});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Fixed, SearchTest, ::testing::ValuesIn(fixedCases()),
                         [](const auto &info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Random, SearchTest, ::testing::ValuesIn(randomCases(120)),
                         [](const auto &info) { return info.param.name; });

// The kept tables belong to one gear list; one slot changed, emptied or filled must not
// leave a stale table behind.
TEST(Calculator, GivesWhatAFreshCalculationGivesWhateverCameBefore)
{
    // Slot 5 held a 40 and slot 23 the 127, so each list differs from kFullList in a single slot.
    Gear_list changed = kFullList;
    changed[5] = 41;
    Gear_list emptied = kFullList;
    emptied[23] = 0;
    Gear_list refilled = kInitialList;
    refilled[20] = 127;
    // The first two runs share a list and differ only in pitch. Later ones change one slot, swap
    // lists or return to the first inputs, where tables left from the run before would give wrong
    // trains.
    const std::vector<Calculation_inputs> sequence{
        {kFullList, kMetricLeadScrewIn, true, 1.5},
        {kFullList, kMetricLeadScrewIn, true, 1},
        {changed, kMetricLeadScrewIn, true, 1},
        {emptied, kMetricLeadScrewIn, false, 11},
        {kFullList, kInchLeadScrewIn, false, 11},
        {kInitialList, kInchLeadScrewIn, true, 1},
        {refilled, kInchLeadScrewIn, true, 1},
        {alternating(20, 40), kInchLeadScrewIn, false, 16},
        {kFullList, kMetricLeadScrewIn, true, 1.5},
    };
    // One object for all the runs: made anew inside the loop, it would have no earlier tables to
    // mistake for current ones.
    Calculator calculator;
    for (std::size_t n = 0; n < sequence.size(); ++n) {
        const Calculation_state expected = Run_calculation(sequence[n]);
        EXPECT_EQ(differences(expected, calculator.run(sequence[n])), "") << "run " << n;
    }
}

} // namespace
} // namespace calculation
