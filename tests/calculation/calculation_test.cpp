/*
 * Runs whole calculations from a gear list, a lead screw and a pitch, and checks the trains that
 * come back. Short lists are compared with results written out by hand. Larger and random lists
 * are judged by a checker, by an exact test of the ratio or by a separate slot-by-slot
 * calculation. The parameterized suites carry their pitches in PitchCase or as plain numbers. Each
 * test builds its own inputs and state, so the tests may run in any order.
 */
#include "calculation/result_table.h"

#include "slot_by_slot.h"
#include "train_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace calculation {
namespace {

using test_support::checkShownTrains;
using test_support::Gears;
using test_support::gearsIn;
using test_support::gearsOf;
using test_support::kInitialList;

// The repeated 20, 40 and 80 matter: a train may use a count twice only when the list holds two
// such gears.
const Gear_list kFullList = gearsOf({20, 20, 25, 30, 35, 40, 40, 45, 50, 52, 54,  55,
                                     57, 60, 63, 65, 70, 72, 75, 80, 80, 90, 100, 127});

// Alternates two counts through the slots, so a great many choices of slots give the same few
// trains. That puts the removal of repeats under load.
Gear_list adversarialList()
{
    Gear_list gears{};
    for (std::size_t i = 0; i < kGearSlots; ++i)
        gears[i] = i % 2 == 0 ? 20 : 40;
    return gears;
}

// Both runs ask for the lead screw's own pitch, 1.5 mm on 1.5 mm and 16 tpi on 16 TPI. The wanted
// ratio is therefore 1 each time, and the two lists must agree in content and order. For example
// 40/42 x 63/60 is 2520/2520. Zeros at B and C mark a train of two gears.
TEST(Calculation, InitialListCutsOneAndAHalfMillimetreExactly)
{
    const std::vector<Gears> expected{{80, 40, 30, 60}, {60, 30, 40, 80}, {40, 42, 63, 60},
                                      {42, 40, 60, 63}, {35, 50, 60, 42}, {42, 35, 50, 60},
                                      {60, 50, 35, 42}, {30, 54, 63, 35}, {35, 63, 54, 30},
                                      {80, 0, 0, 80},   {40, 0, 0, 40},   {20, 0, 0, 20}};
    for (const bool leadScrewIsMetric : {true, false}) {
        const Calculation_state state = Run_calculation(
            {kInitialList, leadScrewIsMetric ? kMetricLeadScrewIn : kInchLeadScrewIn,
             leadScrewIsMetric, leadScrewIsMetric ? 1.5 : 16});
        EXPECT_EQ(gearsIn(state.results), expected) << "metric lead screw: " << leadScrewIsMetric;
        for (const Train &t : state.results.trains)
            EXPECT_EQ(t.Ratio, 1);
    }
}

// The wanted ratio is 16 / 25.4 = 0.62992, which this list only comes near. Each expected train
// gives 0.63, such as 40/80 x 63/50, and 16 / 0.63 is the 25.3968 tpi checked below.
TEST(Calculation, InitialListOnTheInchLeadScrewForOneMillimetre)
{
    const Calculation_state state = Run_calculation({kInitialList, kInchLeadScrewIn, true, 1});
    const std::vector<Gears> expected{{40, 80, 63, 50}, {42, 80, 60, 50}, {30, 60, 63, 50},
                                      {63, 60, 30, 50}, {35, 50, 54, 60}, {63, 40, 20, 50},
                                      {30, 40, 42, 50}};
    EXPECT_EQ(gearsIn(state.results), expected);
    for (const Train &t : state.results.trains)
        EXPECT_EQ(t.Real_tpi, 25.396825396825395);
}

// 60, 55, 127, 90 stands first in search order and cannot be mounted (60 + 55 < 127 + 18);
// it must not take its mountable mirror 60, 90, 127, 55 out with it.
TEST(Calculation, AnUnmountableMirrorHidesNoTrain)
{
    const Calculation_state state =
        Run_calculation({gearsOf({60, 55, 90, 127}), kMetricLeadScrewIn, false, 11});
    // Both trains give 7620 / 4950 = 254 / 165, the ratio for 11 tpi. The first one mounts because
    // 60 + 90 = 150 reaches 127 + 18 = 145.
    EXPECT_EQ(gearsIn(state.results), (std::vector<Gears>{{60, 90, 127, 55}, {127, 90, 60, 55}}));
}

// The zero is given in tpi and the negative pitch in mm, so both units meet a target that no gears
// can cut. The answer is an empty table.
TEST(Calculation, NoTrainForAZeroOrNegativeTarget)
{
    EXPECT_TRUE(
        Run_calculation({kInitialList, kMetricLeadScrewIn, false, 0}).results.trains.empty());
    EXPECT_TRUE(
        Run_calculation({kInitialList, kMetricLeadScrewIn, true, -1.5}).results.trains.empty());
}

TEST(Calculation, ShowsAtMostOneHundredAndOneTrains)
{
    const Calculation_state state = Run_calculation({kFullList, kMetricLeadScrewIn, true, 1.5});
    EXPECT_EQ(state.results.trains.size(), kResultSlots);
    // This asks for the slot one past the last train, which must read as unfilled.
    EXPECT_FALSE(state.results.slot(kResultSlots).isFilled());
}

// Takes the pitch as text so that the rounded number and the exact decimal come from one spelling.
// The text must be a readable decimal: the result of Read_exact_decimal is dereferenced unchecked.
Calculation_inputs withExactMetricPitch(const Gear_list &gears, const char *pitch)
{
    Calculation_inputs inputs{gears, kMetricLeadScrewIn, true, std::stod(pitch)};
    inputs.exact = Exact_inputs{kMetricLeadScrew, *Read_exact_decimal(pitch)};
    return inputs;
}

TEST(Calculation, FindsASimpleTrainThroughAnIdlerOfAnotherCount)
{
    const Calculation_state state =
        Run_calculation(withExactMetricPitch(gearsOf({50, 60, 30, 45}), "1.25"));
    ASSERT_EQ(gearsIn(state.results), (std::vector<Gears>{{50, 0, 0, 60}}));
    // 50/60 of 1.5 mm is exactly 1.25 mm, yet rounding leaves Ratio just under 1. The exact flag
    // has to come from the exact inputs, not from comparing Ratio with 1.
    EXPECT_EQ(state.results.trains[0].Ratio, 0.9999999999999998);
    EXPECT_TRUE(state.results.trains[0].exact);
    EXPECT_EQ(state.Result_count, 1u);

    // With the 30 and the 45 gone, no gear is left to bridge the 50 and the 60, so the same ratio
    // gives no train.
    EXPECT_TRUE(
        Run_calculation(withExactMetricPitch(gearsOf({50, 60}), "1.25")).results.trains.empty());
}

// The wanted ratio is 2/3. No count occurs twice here, so an idler must differ from both end
// gears, and the simple trains must still be found.
TEST(Calculation, MixesSimpleTrainsIntoTheOrderOfAListWithoutRepeats)
{
    const Calculation_state state = Run_calculation(withExactMetricPitch(
        gearsOf({20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 127}), "1"));
    const std::vector<Gears> shown = gearsIn(state.results);
    ASSERT_EQ(shown.size(), 24u);
    EXPECT_EQ(std::vector<Gears>(shown.begin(), shown.begin() + 3),
              (std::vector<Gears>{{35, 70, 80, 60}, {80, 70, 35, 60}, {40, 45, 60, 80}}));
    // The four simple trains stand together inside the list, after compound ones and before
    // others, with the larger gears first. Each is 2/3, such as 50/75.
    EXPECT_EQ(std::vector<Gears>(shown.begin() + 13, shown.begin() + 17),
              (std::vector<Gears>{{50, 0, 0, 75}, {40, 0, 0, 60}, {30, 0, 0, 45}, {20, 0, 0, 30}}));
    // The other five of the 24 are close to 1 mm without cutting it exactly.
    EXPECT_EQ(std::count_if(state.results.trains.begin(), state.results.trains.end(),
                            [](const Train &t) { return t.exact; }),
              19);
}

// A 3 mm lead: each train cuts twice the pitch, and all are exact.
TEST(Calculation, CutsTheLeadOfATwoStartThread)
{
    Calculation_inputs inputs = withExactMetricPitch(kInitialList, "1.5");
    // Two starts of 1.5 mm double the ratio from 1 to 2, as in the first train below: 80/30 x
    // 60/80 = 4800/2400.
    inputs.starts = 2;
    const Calculation_state state = Run_calculation(inputs);
    ASSERT_EQ(state.results.trains.size(), 12u);
    EXPECT_EQ(gearsIn(state.results).front(), (Gears{80, 30, 60, 80}));
    for (const Train &t : state.results.trains)
        EXPECT_TRUE(t.exact) << Gears{t.A, t.B, t.C, t.D};
}

// One pitch to run a suite with: millimetres when pitchIsMetric is true, threads per inch
// otherwise.
struct PitchCase
{
    bool pitchIsMetric;
    double pitch;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failing case, so it
// must stay in the namespace of PitchCase.
void PrintTo(const PitchCase &c, std::ostream *out)
{
    *out << c.pitch << (c.pitchIsMetric ? " mm" : " tpi");
}

// Builds a test name, which may hold only letters, digits and underscores. 1.25 mm becomes
// mm_1.250000, then mm_1.25, then mm_1_25. The unit in front keeps equal numbers of mm and tpi
// apart.
std::string nameOf(const ::testing::TestParamInfo<PitchCase> &info)
{
    std::string name =
        (info.param.pitchIsMetric ? "mm_" : "tpi_") + std::to_string(info.param.pitch);
    // The decimal point stops the trimming, so 10.000000 shrinks to "10." and keeps the zero of
    // its ten; it ends as tpi_10_.
    name.erase(name.find_last_not_of('0') + 1);
    for (char &c : name)
        if (c == '.')
            c = '_';
    return name;
}

class FullListTest : public ::testing::TestWithParam<PitchCase>
{
};

TEST_P(FullListTest, ShowsOnlyFitTrainsOnceAndInOrder)
{
    const Calculation_inputs inputs{kFullList, kMetricLeadScrewIn, GetParam().pitchIsMetric,
                                    GetParam().pitch};
    // The checker answers with a text, and an empty one means it found nothing to report.
    // Comparing with "" prints its message when a case fails.
    EXPECT_EQ(checkShownTrains(Run_calculation(inputs)), "");
}

INSTANTIATE_TEST_SUITE_P(Pitches, FullListTest,
                         ::testing::Values(PitchCase{true, 0.2}, PitchCase{true, 0.5},
                                           PitchCase{true, 0.8}, PitchCase{true, 1.25},
                                           PitchCase{true, 2}, PitchCase{true, 3},
                                           PitchCase{false, 8}, PitchCase{false, 11},
                                           PitchCase{false, 13}, PitchCase{false, 19},
                                           PitchCase{false, 27}, PitchCase{false, 40}),
                         nameOf);

class FullListMetricTest : public ::testing::TestWithParam<PitchCase>
{
};

// Each of these pitches has an exact train; with the search cut at 101 trains, some never
// reached the result and a worse one was shown first.
TEST_P(FullListMetricTest, ShowsAnExactTrainFirst)
{
    const Calculation_state state = Run_calculation(
        {kFullList, kMetricLeadScrewIn, GetParam().pitchIsMetric, GetParam().pitch});
    ASSERT_FALSE(state.results.trains.empty());
    // There is no tolerance here. A Ratio that rounds to 0.9999999999999998, as 50/60 does for
    // 1.25 mm above, would fail in first place.
    EXPECT_EQ(state.results.trains.front().Ratio, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pitches, FullListMetricTest,
    ::testing::Values(PitchCase{true, 0.25}, PitchCase{true, 0.3}, PitchCase{true, 0.35},
                      PitchCase{true, 0.45}, PitchCase{true, 0.5}, PitchCase{true, 0.6},
                      PitchCase{true, 0.7}, PitchCase{true, 0.75}, PitchCase{true, 1},
                      PitchCase{true, 1.25}, PitchCase{true, 1.5}, PitchCase{true, 1.75},
                      PitchCase{true, 2}, PitchCase{true, 2.5}, PitchCase{true, 3},
                      PitchCase{true, 3.5}, PitchCase{true, 4}, PitchCase{false, 10},
                      PitchCase{false, 12}, PitchCase{false, 20}),
    nameOf);

// Whether (A / B) x (C / D), or A / D for two gears, is exactly numerator / denominator, in
// whole numbers: the rounded Ratio cannot tell an exact train from one a bit off.
bool hasRatio(const Train &t, double numerator, double denominator)
{
    // A two-gear train has 0 at B, which would turn the product into 0, so A and D carry the ratio
    // alone.
    const double driven = t.B == 0 ? t.D : t.B * t.D;
    const double drivers = t.B == 0 ? t.A : t.A * t.C;
    // Multiplying crosswise avoids a division and its rounding. For 60/90 x 127/55 at 11 tpi, 7620
    // x 165 and 4950 x 254 are both 1257300.
    return drivers * denominator == driven * numerator;
}

class FullListInchTest : public ::testing::TestWithParam<double>
{
};

// On the 1.5 mm lead screw a train cuts N tpi exactly when its ratio is 254 / (15 N). The
// 127-tooth gear cuts each of these exactly; no unmountable mirror may hide that train.
TEST_P(FullListInchTest, ShowsAnExactTrainFirst)
{
    const Calculation_state state =
        Run_calculation({kFullList, kMetricLeadScrewIn, false, GetParam()});
    ASSERT_FALSE(state.results.trains.empty());
    const Train &best = state.results.trains.front();
    // A pitch of 25.4 / N mm over a 1.5 mm screw is 254 / (15 N), so 11 tpi asks for 254 / 165.
    EXPECT_TRUE(hasRatio(best, 254, 15 * GetParam()))
        << Gears{best.A, best.B, best.C, best.D} << " for " << GetParam() << " tpi";
}

INSTANTIATE_TEST_SUITE_P(Pitches, FullListInchTest,
                         ::testing::Values(11, 13, 14, 18, 19, 24, 26, 27, 28, 32, 36, 40, 48),
                         [](const auto &info) {
                             // The pitches listed are whole, so the cast drops nothing and keeps a
                             // decimal point out of the test name.
                             return "tpi_" + std::to_string(static_cast<int>(info.param));
                         });

// More than 101 mountable trains cut 1 mm exactly; with unmountable mirrors hiding some of
// them, only 51 of the shown trains were exact.
TEST(Calculation, ShowsOnlyExactTrainsOfTheFullListForOneMillimetre)
{
    const Calculation_state state = Run_calculation({kFullList, kMetricLeadScrewIn, true, 1});
    ASSERT_EQ(state.results.trains.size(), kResultSlots);
    for (const Train &t : state.results.trains)
        EXPECT_TRUE(hasRatio(t, 2, 3)) << Gears{t.A, t.B, t.C, t.D};
}

// Makes two inputs from each list, one metric and one inch pitch, so 12 lists give 24 inputs.
// maxGears must not exceed the slots of a Gear_list, because the filling loop does not check.
std::vector<Calculation_inputs> randomInputs(int lists, int minGears, int maxGears)
{
    std::vector<Calculation_inputs> inputs;
    // A fixed seed repeats the same lists from run to run, so a failure can be reproduced. Another
    // standard library may draw other numbers from its distributions.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> teeth(18, 127);
    std::uniform_int_distribution<int> gearCount(minGears, maxGears);
    for (int list = 0; list < lists; ++list) {
        // Slots past the drawn count stay 0 and stand for no gear.
        Gear_list gears{};
        const int count = gearCount(random);
        for (int i = 0; i < count; ++i)
            gears[static_cast<std::size_t>(i)] = teeth(random);
        // Even lists cut each thread on a lead screw of its own kind, and odd lists cross them.
        // Metric pitches run from 0.5 to 2.25 mm, inch ones from 8 to 28 tpi.
        inputs.emplace_back(gears, list % 2 == 0 ? kMetricLeadScrewIn : kInchLeadScrewIn, true,
                            0.5 + 0.25 * (list % 8));
        inputs.emplace_back(gears, list % 2 == 1 ? kMetricLeadScrewIn : kInchLeadScrewIn, false,
                            8.0 + 4 * (list % 6));
    }
    return inputs;
}

TEST(Calculation, ShownTrainsHoldForAdversarialAndRandomLists)
{
    std::vector<Calculation_inputs> inputs = randomInputs(12, 12, 24);
    // On these lead screws both pitches want the ratio 1, which 20s and 40s meet in many ways.
    inputs.push_back({adversarialList(), kInchLeadScrewIn, false, 16});
    inputs.push_back({adversarialList(), kMetricLeadScrewIn, true, 1.5});
    for (const Calculation_inputs &input : inputs)
        EXPECT_EQ(checkShownTrains(Run_calculation(input)), "") << "pitch " << input.pitch;
}

// Where the band holds fewer than 101 trains and the fixed passes leave nothing to remove,
// the result is exactly the slot-by-slot one, all six columns.
TEST(Calculation, MatchesTheSlotBySlotCalculationWhereItIsComplete)
{
    int compared = 0;
    for (const Calculation_inputs &input : randomInputs(60, 5, 10)) {
        const test_support::SlotBySlotResult expected = test_support::calculateSlotBySlot(input);
        // Such a case is no fair reference: a search that filled its slots may have stopped early,
        // and incomplete passes may have left trains in that the calculation removes.
        if (expected.searchCount >= kResultSlots || !expected.passesComplete)
            continue;
        ++compared;
        const Calculation_state state = Run_calculation(input);
        // Walking past the last filled slot also catches a train too many.
        for (std::size_t s = 0; s < kResultSlots; ++s) {
            const Train &want = expected.slots[s];
            const Train &got = state.results.slot(s);
            ASSERT_EQ(got.isFilled(), want.isFilled()) << "slot " << s;
            if (!want.isFilled())
                continue;
            EXPECT_EQ(got.A, want.A);
            EXPECT_EQ(got.B, want.B);
            EXPECT_EQ(got.C, want.C);
            EXPECT_EQ(got.D, want.D);
            // Ratio and Real_tpi are compared without tolerance, so even a reordered
            // multiplication that rounds differently would show here.
            EXPECT_EQ(got.Ratio, want.Ratio);
            EXPECT_EQ(got.Real_tpi, want.Real_tpi);
        }
    }
    // Guards against a test that passes by skipping. Of the 120 inputs, more than 30 must really
    // have been compared.
    EXPECT_GT(compared, 30);
}

} // namespace
} // namespace calculation
