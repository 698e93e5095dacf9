/*
 * Checks which trains mount on a lathe with given measures, which idler a two-gear train takes and
 * what the shown list holds as a result. inputsFor builds the inputs for the full runs, while the
 * verdict and idler tests call Mount_train and Choose_idler directly. Expected values come from
 * tooth counts by hand. The last test instead sets the result against a plain search and a
 * separate mounting check, in both directions. Without a distance the lathe has no effect, and one
 * test holds the calculation to that.
 */
#include "calculation/lathe_fit.h"
#include "calculation/stages.h"
#include "calculation/train_mount.h"

#include "plain_search.h"
#include "train_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace calculation {
namespace {

using test_support::Gears;
using test_support::gearsIn;
using test_support::gearsOf;
using test_support::kInitialList;

const Gear_list kMiniLatheList = gearsOf({20, 20, 30, 35, 40, 40, 45, 50, 55, 57, 60, 65, 80, 80});
// Module 1, 95 mm from spindle to lead screw, and a slot that lets the stud stand 40 to 80 mm from
// the lead screw.
const Lathe kMiniLathe{1, 95, 40, 80};

// Builds the rounded and the exact inputs from the same pitch text, which must be a readable
// decimal. Without a lathe the inputs keep their default one, and the built-in rules apply.
Calculation_inputs inputsFor(const Gear_list &gears, double leadScrewIn, bool metric,
                             const char *pitch, const std::optional<Lathe> &lathe)
{
    Calculation_inputs inputs{gears, leadScrewIn, metric, std::stod(pitch)};
    // Comparing doubles with == works here because callers pass one of the two constants itself.
    // Another value would be taken for the metric lead screw.
    inputs.exact = Exact_inputs{leadScrewIn == kInchLeadScrewIn ? kInchLeadScrew : kMetricLeadScrew,
                                *Read_exact_decimal(pitch)};
    if (lathe)
        inputs.lathe = *lathe;
    return inputs;
}

// One calculation and the train that must come first in it.
struct FirstTrainCase
{
    const char *name;
    Gear_list gears;
    double leadScrewIn;
    bool metric;
    const char *pitch;
    // None means the built-in fit rules.
    std::optional<Lathe> lathe;
    std::optional<Gears> first; // none: no train at all
    double deviationPercent;    // as the grid shows it, (1 - Ratio) x 100
    bool exact;
};

class FirstTrainOnLathe : public ::testing::TestWithParam<FirstTrainCase>
{
};

TEST_P(FirstTrainOnLathe, IsTheBestThatMounts)
{
    const FirstTrainCase &c = GetParam();
    const Calculation_state state =
        Run_calculation(inputsFor(c.gears, c.leadScrewIn, c.metric, c.pitch, c.lathe));
    if (!c.first) {
        EXPECT_TRUE(state.results.trains.empty())
            << ::testing::PrintToString(gearsIn(state.results));
        // Leaves before the lines below read c.first, which is empty in this case.
        return;
    }
    ASSERT_FALSE(state.results.trains.empty());
    const Train &first = state.results.trains.front();
    EXPECT_EQ(gearsIn(state.results).front(), *c.first);
    // For 13 tpi, 254 / 195 = 1.302564 is wanted and 40/57 x 65/35 gives 1.303258, so (1 -
    // 1.302564 / 1.303258) x 100 = 0.05325. A positive value means the thread comes out coarser
    // than asked. The tolerance is half a unit of the fifth decimal written in the cases.
    EXPECT_NEAR((1 - first.Ratio) * 100, c.deviationPercent, 5e-6);
    EXPECT_EQ(first.exact, c.exact);
}

// The same gears with a 127 added, to show that having the gear does not help where it cannot be
// mounted.
const Gear_list kMiniLatheWith127 =
    gearsOf({20, 20, 30, 35, 40, 40, 45, 50, 55, 57, 60, 65, 80, 80, 127});

// 0.2 mm runs with and without the lathe. 20/50 x 20/60 is 400/3000, exactly the 2/15 wanted, so
// the lathe's measures alone take the train away.
INSTANTIATE_TEST_SUITE_P(
    MiniLathe, FirstTrainOnLathe,
    ::testing::Values(
        // 40/35 x 65/57 would put C's tips 4 mm into the spindle's clearance.
        FirstTrainCase{"Tpi13", kMiniLatheList, kMetricLeadScrewIn, false, "13", kMiniLathe,
                       Gears{40, 57, 65, 35}, 0.05325, false},
        FirstTrainCase{"Mm0_2OnTheLathe", kMiniLatheList, kMetricLeadScrewIn, true, "0.2",
                       kMiniLathe, std::nullopt, 0, false},
        // Its pairs reach only 75 mm of the lathe's 95.
        FirstTrainCase{"Mm0_2ByTheBuiltInRules", kMiniLatheList, kMetricLeadScrewIn, true, "0.2",
                       std::nullopt, Gears{20, 50, 20, 60}, 0, true},
        FirstTrainCase{"Mm3_5", kMiniLatheList, kMetricLeadScrewIn, true, "3.5", kMiniLathe,
                       Gears{80, 20, 35, 60}, 0, true},
        FirstTrainCase{"Mm1_25", kMiniLatheList, kMetricLeadScrewIn, true, "1.25", kMiniLathe,
                       Gears{80, 60, 50, 80}, 0, true},
        FirstTrainCase{"Mm1", kMiniLatheList, kMetricLeadScrewIn, true, "1", kMiniLathe,
                       Gears{80, 60, 40, 80}, 0, true},
        // Every exact train needs the 127 at B or D, and none of them mounts.
        FirstTrainCase{"With127On16TpiMm1_25", kMiniLatheWith127, kInchLeadScrewIn, true, "1.25",
                       kMiniLathe, Gears{40, 55, 65, 60}, 0.06057, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LatheFit, OneMillimetreGivesFourteenTrains)
{
    const Calculation_state state =
        Run_calculation(inputsFor(kMiniLatheList, kMetricLeadScrewIn, true, "1", kMiniLathe));
    // Fourteen is far below the table's limit, so the count is not one of a list cut short.
    EXPECT_EQ(state.results.trains.size(), 14u);
}

// At 1.25 mm a compound train comes first on this lathe, so the two-gear train is looked up by its
// end gears instead of its place.
TEST(LatheFit, ShortFormTakesTheIdlerNearestTheSlotsMiddle)
{
    const Calculation_state state =
        Run_calculation(inputsFor(kMiniLatheList, kMetricLeadScrewIn, true, "1.25", kMiniLathe));
    const auto simple = std::find_if(state.results.trains.begin(), state.results.trains.end(),
                                     [](const Train &t) { return t.A == 50 && t.D == 60; });
    // Must stop the test here when nothing was found, since the end iterator may not be
    // dereferenced.
    ASSERT_NE(simple, state.results.trains.end());
    // The stud 58.5 mm from the lead screw, the nearest to the slot's middle at 60.
    EXPECT_EQ(simple->idler, 57);
    EXPECT_EQ(simple->B, 0);
    EXPECT_EQ(simple->C, 0);
}

// The two-gear trains expected at one distance. The idler at a position in idlers belongs to the
// train at the same position in shortForms.
struct ShortFormCase
{
    const char *name;
    double distance;
    std::vector<Gears> shortForms;
    std::vector<double> idlers;
};

class InitialListShortForms : public ::testing::TestWithParam<ShortFormCase>
{
};

// No slot given: each short form takes the smallest idler that reaches.
TEST_P(InitialListShortForms, AtDistance)
{
    const ShortFormCase &c = GetParam();
    const Calculation_state state = Run_calculation(
        inputsFor(kInitialList, kMetricLeadScrewIn, true, "1.5", Lathe{1, c.distance}));
    std::vector<Gears> shortForms;
    std::vector<double> idlers;
    for (const Train &t : state.results.trains) {
        // Compound trains of the same ratio are in the list as well and are passed over; the order
        // of the rest is kept and compared.
        if (t.B == 0 && t.C == 0) {
            shortForms.push_back({t.A, t.B, t.C, t.D});
            idlers.push_back(t.idler);
        }
    }
    EXPECT_EQ(shortForms, c.shortForms);
    EXPECT_EQ(idlers, c.idlers);
}

// Through an idler the centres span at most (A + D) / 2 plus the idler's count, in mm at module 1.
// At 79 mm two 40s need an idler of 39 or more, and 42 is the next in the list; two 20s need 59
// and take 60. At 100 mm the 80s, 40s and 20s need 20, 60 and 80.
INSTANTIATE_TEST_SUITE_P(Distances, InitialListShortForms,
                         ::testing::Values(
                             // The tips of the two 80s would collide.
                             ShortFormCase{"Mm79", 79, {{40, 0, 0, 40}, {20, 0, 0, 20}}, {42, 60}},
                             ShortFormCase{"Mm100",
                                           100,
                                           {{80, 0, 0, 80}, {40, 0, 0, 40}, {20, 0, 0, 20}},
                                           {20, 60, 80}}),
                         [](const auto &info) { return std::string(info.param.name); });

// A train, the gears and lathe it is tried with, and the verdict. clash is the letter of the gear
// in the way, or 0 when the verdict names none. intrusion is how many millimetres are lacking.
struct VerdictCase
{
    const char *name;
    Gears train;
    Gear_list gears;
    Lathe lathe;
    Mount_status status;
    char clash;
    double intrusion;
};

class LatheVerdict : public ::testing::TestWithParam<VerdictCase>
{
};

TEST_P(LatheVerdict, NamesWhatStandsInTheWay)
{
    const VerdictCase &c = GetParam();
    // The two ones fill the fields after D; the expected verdicts follow from the teeth and the
    // lathe's measures.
    const Train t{c.train.A, c.train.B, c.train.C, c.train.D, 1, 1};
    const Mount_verdict verdict = Mount_train(t, c.gears, c.lathe);
    EXPECT_EQ(verdict.status, c.status);
    EXPECT_EQ(verdict.clash, c.clash);
    // The tolerance allows for rounding in sums of halves and clearances, far below any measure
    // that matters.
    EXPECT_NEAR(verdict.intrusion, c.intrusion, 1e-12);
}

// Works on its own copy, so a shared constant such as kMiniLathe can be passed without being
// changed.
Lathe withLargest(Lathe lathe, double largest)
{
    lathe.largest = largest;
    return lathe;
}

// The spindle's clearance comes first, then the lead screw's. Both are plain numbers, so swapped
// arguments would compile without a word.
Lathe withClearances(Lathe lathe, double spindle, double leadScrew)
{
    lathe.spindleClearance = spindle;
    lathe.leadScrewClearance = leadScrew;
    return lathe;
}

// A gear's tips stand half of its teeth plus 2 from its centre at module 1. For AIntoTheLeadScrew
// the 127 reaches 64.5 mm, and 8 mm of clearance make 72.5 against a distance of 70, so 2.5 is
// lacking. Limits may be met exactly: with 4 mm of clearance C needs 33.5 + 4 = 37.5 mm, just what
// it has, and an 80 passes under a largest gear of 80.
INSTANTIATE_TEST_SUITE_P(
    Trains, LatheVerdict,
    ::testing::Values(
        // C's tips 33.5 mm from the spindle, which needs 8 around its centre: R1 is 37.5.
        VerdictCase{"CIntoTheSpindle",
                    {40, 35, 65, 57},
                    kMiniLatheList,
                    kMiniLathe,
                    Mount_status::HitsSpindle,
                    'C',
                    4},
        VerdictCase{"CClearsWithLessRoom",
                    {40, 35, 65, 57},
                    kMiniLatheList,
                    withClearances(kMiniLathe, 4, 8),
                    Mount_status::Mounts,
                    0,
                    0},
        // 127 at B: R2 = 92.5 mm, B's tips need 64.5 + 8.
        VerdictCase{"BIntoTheLeadScrew",
                    {40, 127, 30, 30},
                    kMiniLatheList,
                    Lathe{1, 100},
                    Mount_status::HitsLeadScrew,
                    'B',
                    42.5},
        VerdictCase{"AIntoTheLeadScrew",
                    {127, 20, 60, 80},
                    kMiniLatheList,
                    Lathe{1, 70},
                    Mount_status::HitsLeadScrew,
                    'A',
                    2.5},
        VerdictCase{"DIntoTheSpindle",
                    {60, 80, 20, 127},
                    kMiniLatheList,
                    Lathe{1, 70},
                    Mount_status::HitsSpindle,
                    'D',
                    2.5},
        VerdictCase{"LargerThanTheCover",
                    {80, 60, 50, 80},
                    kMiniLatheList,
                    withLargest(Lathe{1, 100}, 79),
                    Mount_status::TooLarge,
                    'A',
                    0},
        VerdictCase{"AsLargeAsTheCover",
                    {80, 60, 50, 80},
                    kMiniLatheList,
                    withLargest(Lathe{1, 100}, 80),
                    Mount_status::Mounts,
                    0,
                    0},
        // 80 + 2 mm between the centres of two 80s at module 1.
        VerdictCase{"TipsOfTwo80s",
                    {80, 0, 0, 80},
                    kInitialList,
                    Lathe{1, 79},
                    Mount_status::TipsCollide,
                    0,
                    3},
        VerdictCase{"TipsJustClear",
                    {80, 0, 0, 80},
                    kInitialList,
                    Lathe{1, 82},
                    Mount_status::Mounts,
                    0,
                    0},
        VerdictCase{"ShortFormIntoTheSpindle",
                    {20, 0, 0, 80},
                    kInitialList,
                    withClearances(Lathe{1, 52}, 12, 8),
                    Mount_status::HitsSpindle,
                    'D',
                    1},
        // The 80s are all the gears that reach, and the cover takes none.
        VerdictCase{"IdlerLargerThanTheCover",
                    {20, 0, 0, 20},
                    kInitialList,
                    withLargest(Lathe{1, 100}, 79),
                    Mount_status::NoIdler,
                    0,
                    0}),
    [](const auto &info) { return std::string(info.param.name); });

// Calls the choice directly, with slots set so that a tie, a clear winner and a single given end
// each decide it. The second 60 in the list is free to be an idler because A takes just one.
TEST(LatheFit, IdlerNearestTheMiddleThenTheSmaller)
{
    const Train t{60, 0, 0, 40, 1, 1};
    // All reach at 60 mm. Idlers 20, 30, 50 and 60 put the stud 30, 35, 45 and 50 mm from the
    // lead screw; the middle of 30 to 50 is 40, as near to 35 as to 45.
    EXPECT_EQ(Choose_idler(t, gearsOf({60, 40, 20, 30, 50, 60}), Lathe{1, 60, 30, 50}), 30);
    // Without the 30 the tie is gone: the 50 puts the stud 5 mm from the middle, while the 20 and
    // the 60 put it 10 mm away.
    EXPECT_EQ(Choose_idler(t, gearsOf({60, 40, 20, 50, 60}), Lathe{1, 60, 30, 50}), 50);
    // One end alone: the smallest that mounts.
    EXPECT_EQ(Choose_idler(t, gearsOf({60, 40, 20, 30, 50, 60}), Lathe{1, 60, 30}), 20);
    // Starting the slot at 31 shuts out the 20, whose stud stands at 30 mm. The check above shows
    // that standing exactly on the slot's end is allowed.
    EXPECT_EQ(Choose_idler(t, gearsOf({60, 40, 20, 30, 50, 60}), Lathe{1, 60, 31}), 30);
}

// The four forms of 20/40 x 30/60 are one train: only the first puts the stud 45 mm from the
// lead screw.
TEST(LatheFit, CountsATrainAndItsMirrorsOnceWhereNoneMounts)
{
    // The ratio is 600/2400 = 1/4, which cuts 0.375 mm on the 1.5 mm lead screw. With four gears
    // and no repeats, a train and its mirrors are easy to count.
    const Gear_list gears = gearsOf({20, 40, 30, 60});
    const auto run = [&](Lathe lathe) {
        return Run_calculation(inputsFor(gears, kMetricLeadScrewIn, true, "0.375", lathe));
    };
    const Calculation_state oneForm = run(Lathe{1, 60, 44, 46});
    EXPECT_EQ(gearsIn(oneForm.results), (std::vector<Gears>{{20, 40, 30, 60}}));
    // The three mirrors that do not mount leave no trace in the count, because one form of the
    // train does mount.
    EXPECT_EQ(oneForm.unmountedTrains, 0u);
    // The four forms put the stud 45, 30, 35 and 40 mm from the lead screw, all short of a slot
    // that starts at 50. They must add 1 to the count, not 4.
    const Calculation_state none = run(Lathe{1, 60, 50, 60});
    EXPECT_TRUE(none.results.trains.empty());
    EXPECT_EQ(none.unmountedTrains, 1u);
    // A lathe without a distance rejects nothing, so there is nothing to count.
    EXPECT_EQ(run(Lathe{}).unmountedTrains, 0u);
    // Not asked for, as a chart does not: the same trains, none counted.
    Calculation_inputs uncounted =
        inputsFor(gears, kMetricLeadScrewIn, true, "0.375", Lathe{1, 60, 50, 60});
    uncounted.countsUnmounted = false;
    const Calculation_state quiet = Run_calculation(uncounted);
    EXPECT_TRUE(quiet.results.trains.empty());
    EXPECT_EQ(quiet.unmountedTrains, 0u);
}

// Clearances, a slot and a largest gear change nothing while the distance is not given.
TEST(LatheFit, WithoutADistanceTheBuiltInRulesStay)
{
    // Every other measure is set to something that would matter if it were read: module 2, a slot
    // from 10 to 20 mm, uneven clearances and a largest gear of 40.
    Lathe noDistance = withLargest(withClearances(Lathe{2, std::nullopt, 10, 20}, 1, 30), 40);
    for (const char *pitch : {"0.2", "1", "1.25", "1.5", "2", "3.5"}) {
        const Calculation_state builtIn = Run_calculation(
            inputsFor(kMiniLatheList, kMetricLeadScrewIn, true, pitch, std::nullopt));
        const Calculation_state other =
            Run_calculation(inputsFor(kMiniLatheList, kMetricLeadScrewIn, true, pitch, noDistance));
        // This must hold before the loop below, which walks both lists with one index.
        ASSERT_EQ(gearsIn(other.results), gearsIn(builtIn.results)) << pitch;
        for (std::size_t s = 0; s < builtIn.results.trains.size(); ++s) {
            const Train &a = builtIn.results.trains[s];
            const Train &b = other.results.trains[s];
            // Comparing the bits is stricter than ==, which takes 0 and -0 for equal. The lathe
            // must not disturb the arithmetic at all.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(a.Ratio), std::bit_cast<std::uint64_t>(b.Ratio));
            EXPECT_EQ(a.exact, b.exact);
            // An idler is named only where a distance makes it possible to choose one.
            EXPECT_EQ(b.idler, 0);
        }
    }
}

// The forms of a train that the shown list keeps one of: itself and its mirrors.
std::vector<Gears> formsOf(const Train &t)
{
    // Two gears have no mirror of the same ratio; exchanging them would turn it upside down.
    if (t.B == 0 && t.C == 0)
        return {{t.A, 0, 0, t.D}};
    // Exchanging A with C, B with D, or both leaves A x C and B x D as they were. 20/40 x 30/60
    // and 20/60 x 30/40 are both 600/2400.
    return {{t.A, t.B, t.C, t.D}, {t.C, t.D, t.A, t.B}, {t.A, t.D, t.C, t.B}, {t.C, t.B, t.A, t.D}};
}

// Every train shown mounts, with the idler the card names; and every train of the plain search
// that mounts is shown in one of its forms, unless the list is full and it stands past the last.
TEST(LatheFit, ShowsEveryTrainThatMountsAndNoOther)
{
    for (const char *pitch : {"0.5", "0.8", "1", "1.25", "1.5", "2", "2.5", "3", "4"}) {
        SCOPED_TRACE(pitch);
        const Calculation_inputs inputs =
            inputsFor(kMiniLatheList, kMetricLeadScrewIn, true, pitch, kMiniLathe);
        const Calculation_state state = Run_calculation(inputs);
        const std::vector<Train> &shown = state.results.trains;
        for (const Train &t : shown) {
            // The first direction: each shown train is mounted again by the tests' own check,
            // which must agree on the idler too.
            const test_support::Direct_mount mount =
                test_support::Mount_directly(t, kMiniLatheList, kMiniLathe);
            EXPECT_TRUE(mount.mounts);
            EXPECT_EQ(t.idler, mount.idler);
        }
        // The second direction starts from a search that knows nothing of the lathe. The gears and
        // the target go into the state before the search that works from it, and the two-gear
        // candidates are added afterwards.
        Calculation_state plain;
        plain.gears = inputs.gears;
        Set_target(plain, inputs.leadScrewIn, inputs.pitchIsMetric, inputs.pitch, inputs.starts);
        test_support::Search_trains(plain);
        test_support::appendEveryShortFormCandidate(plain);
        const std::vector<Gears> shownGears = gearsIn(state.results);
        // A full table may have cut off trains that mount, so a missing one is then no proof of a
        // mistake.
        const bool full = shown.size() == kResultSlots;
        std::size_t mountable = 0;
        for (const Train &candidate : plain.results.trains) {
            const Train t = test_support::Simplified(candidate);
            // Passes over candidates that do not mount. With a full table it also passes over
            // those no nearer to 1 than the last train shown; a tie with the last may have fallen
            // on either side of the cut.
            if (!test_support::Mount_directly(t, kMiniLatheList, kMiniLathe).mounts ||
                (full && !(std::fabs(t.Ratio - 1) < std::fabs(shown.back().Ratio - 1))))
                continue;
            ++mountable;
            const std::vector<Gears> forms = formsOf(t);
            // One form is enough, because the shown list keeps a single one of a train and its
            // mirrors, and not necessarily the one the plain search met.
            EXPECT_TRUE(std::any_of(forms.begin(), forms.end(), [&](const Gears &g) {
                return std::find(shownGears.begin(), shownGears.end(), g) != shownGears.end();
            })) << forms.front();
        }
        // Keeps a pitch from passing because no candidate was left to look for.
        EXPECT_GT(mountable, 0u);
    }
}

} // namespace
} // namespace calculation
