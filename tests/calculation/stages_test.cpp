/*
 * Checks the calculation's stages one at a time: target and band, search, simplification,
 * removals, ordering and fit rules. The tests feed small hand-made tables or searched gear lists
 * to a stage and compare the remaining tooth counts, in order, with a written list. Some stages
 * under test are the plain helpers from test_support, and the ordering tests hold both kinds to
 * the same expected list. Doubles are mostly compared exactly, since a difference in the last bit
 * can move a train across a band edge or change its place.
 */
#include "calculation/stages.h"

#include "plain_search.h"
#include "train_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace calculation {
namespace {

using test_support::Gears;
using test_support::gearsIn;
using test_support::gearsOf;
using test_support::kInitialList;
using test_support::Order_by_error;
using test_support::Order_ties_by_size;
using test_support::Remove_driven_swapped_duplicates;
using test_support::Remove_slot;
using test_support::Remove_stage_swapped_duplicates;
using test_support::Remove_unfit_trains;
using test_support::Search_trains;

// The ratio is given, not worked out from the teeth, so a test can choose the error freely.
// Real_tpi follows it for a target of 16, which lets a test see that both values travel with their
// gears.
Train train(Gears g, double ratio = 1)
{
    return {g.A, g.B, g.C, g.D, ratio, 16 * ratio};
}

// All trains get ratio 1, so they differ in their teeth alone.
Result_table tableOf(std::initializer_list<Gears> trains)
{
    Result_table table;
    for (const Gears &g : trains)
        table.trains.push_back(train(g));
    return table;
}

// The target must be set before the search, which reads the band from the state. The number of
// starts is fixed at 1.
Calculation_state searched(const Gear_list &gears, double leadScrewIn, bool pitchIsMetric,
                           double pitch)
{
    Calculation_state state;
    state.gears = gears;
    Set_target(state, leadScrewIn, pitchIsMetric, pitch, 1);
    Search_trains(state);
    return state;
}

// --- targets and bands --------------------------------------------------------------

struct TargetCase
{
    const char *name;
    bool leadScrewIsMetric;
    bool pitchIsMetric;
    double pitch;
    double leadScrewIn, target, low, high;
    // Stands last with a default, so that rows for a single start can leave it out.
    double starts = 1;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages in place of
// the raw bytes of the struct.
void PrintTo(const TargetCase &c, std::ostream *out)
{
    *out << c.name;
}

class SetTargetTest : public ::testing::TestWithParam<TargetCase>
{
};

TEST_P(SetTargetTest, IsBitExact)
{
    const TargetCase &c = GetParam();
    Calculation_state state;
    // A count left from an earlier search, to show that setting a target clears it.
    state.Result_count = 7;
    Set_target(state, c.leadScrewIsMetric ? kMetricLeadScrewIn : kInchLeadScrewIn, c.pitchIsMetric,
               c.pitch, c.starts);
    // Exact comparison is meant here: a tolerance would let a different order of the divisions
    // pass.
    EXPECT_EQ(state.Lead_screw_in, c.leadScrewIn);
    EXPECT_EQ(state.Target_tpi, c.target);
    EXPECT_EQ(state.Tpi_low, c.low);
    EXPECT_EQ(state.Tpi_high, c.high);
    EXPECT_EQ(state.Result_count, 0u);
}

// 1 / (1.5 / 25.4) is 16.93333333333333; 25.4 / 1.5 would be 16.933333333333334. With one
// start the values are those of a single pitch; with several, the pitch times the starts
// comes first: 1 / (1.25 / 25.4) / 3 would be 6.773333333333333.
INSTANTIATE_TEST_SUITE_P(
    Targets, SetTargetTest,
    ::testing::Values(TargetCase{"metric_1_5", true, true, 1.5, 0.05905511811023623,
                                 16.93333333333333, 16.848666666666663, 17.017999999999994},
                      TargetCase{"metric_1", false, true, 1, 0.0625, 25.4, 25.4 * 0.995,
                                 25.4 * 1.005},
                      TargetCase{"metric_2", true, true, 2, 0.05905511811023623, 12.7, 12.7 * 0.995,
                                 12.7 * 1.005},
                      TargetCase{"inch_16", false, false, 16, 0.0625, 16, 15.92, 16.08},
                      TargetCase{"metric_1_25_three_starts", true, true, 1.25, 0.05905511811023623,
                                 6.7733333333333325, 6.739466666666666, 6.807199999999998, 3},
                      TargetCase{"inch_11_three_starts", false, false, 11, 0.0625,
                                 3.6666666666666665, 3.648333333333333, 3.6849999999999996, 3}),
    [](const auto &info) { return std::string(info.param.name); });

// --- search ---------------------------------------------------------------------------

TEST(SearchTrains, ImmediateRepeatsAreWrittenOverAndTheLastStaysUncounted)
{
    // Of the 24 orders of these four slots, 16 give ratio 1 and so 16 tpi. They come in pairs of
    // equal trains, because swapping two gears of the same count changes nothing, which leaves 8
    // counted trains.
    const Calculation_state state =
        searched(gearsOf({20, 20, 40, 40}), kInchLeadScrewIn, false, 16);
    EXPECT_EQ(state.Result_count, 8u);
    // Nine entries for a count of eight: the last is the repeat of the eighth train, written to
    // the next slot with no later train to overwrite it. Equal trains further apart, such as the
    // first and third, are both kept.
    const std::vector<Gears> expected{{20, 20, 40, 40}, {20, 40, 40, 20}, {20, 20, 40, 40},
                                      {20, 40, 40, 20}, {40, 20, 20, 40}, {40, 40, 20, 20},
                                      {40, 20, 20, 40}, {40, 40, 20, 20}, {40, 40, 20, 20}};
    EXPECT_EQ(gearsIn(state.results), expected);
    for (const Train &t : state.results.trains) {
        EXPECT_EQ(t.Real_tpi, 16);
        EXPECT_EQ(t.Ratio, 1);
    }
}

TEST(SearchTrains, KeepsEnumerationOrderAndStoresPastOneHundredAndOne)
{
    const Calculation_state state = searched(kInitialList, kInchLeadScrewIn, false, 16);
    // The first and fourth trains are equal but not neighbours, so both stay. Only a repeat
    // straight after its like is written over.
    const std::vector<Gears> firstSix{{20, 40, 80, 40}, {20, 40, 40, 20}, {20, 40, 60, 30},
                                      {20, 40, 80, 40}, {20, 30, 60, 40}, {20, 30, 63, 42}};
    const std::vector<Gears> stored = gearsIn(state.results);
    ASSERT_GE(stored.size(), 6u);
    EXPECT_EQ(std::vector<Gears>(stored.begin(), stored.begin() + 6), firstSix);
    // 192 candidates lie in the band; 130 of the first stored, 29 of them immediate repeats,
    // fill 101 slots, and the 62 after them are stored too.
    EXPECT_GT(state.Result_count, 101u);
    // An upper bound, not an exact count: 192 - 29 is 163, and further immediate repeats among the
    // last 62 candidates would lower it.
    EXPECT_LE(state.Result_count, 192u - 29u);
}

// The table holds one train more than the count says, so the count must not be taken for the
// table's size. Slot 52 is the last counted train and slot 53 its copy.
TEST(SearchTrains, UncountedCopyFollowsTheLastCountedTrain)
{
    const Calculation_state state = searched(kInitialList, kMetricLeadScrewIn, true, 0.8);
    EXPECT_EQ(state.Result_count, 53u);
    ASSERT_EQ(state.results.trains.size(), 54u);
    EXPECT_EQ(gearsIn(state.results)[53], (Gears{20, 60, 80, 50}));
    EXPECT_EQ(gearsIn(state.results)[52], (Gears{20, 60, 80, 50}));
}

// Every train of these lists that comes near the band cuts exactly its upper or lower edge:
// 16 tpi from 20/20 or 40/40, and 21.333333333333332 from 18/24 with or without 40/40. A
// negative count leaves the quotients unordered, so that each candidate meets the band test.
TEST(SearchTrains, StoresNothingOnEitherBandEdgeOrWithFewerThanFourGears)
{
    Calculation_state high;
    high.gears = gearsOf({20, 20, 40, 40});
    // Chosen so that the upper edge, 1.005 times the target, rounds to exactly 16, which is the
    // pitch these gears cut.
    Set_target(high, kInchLeadScrewIn, false, 15.920398009950251, 1);
    // Without this exact match the train would lie clearly inside or outside the band, and the
    // test would say nothing about the edge.
    ASSERT_EQ(high.Tpi_high, 16);
    Calculation_state low;
    low.gears = gearsOf({18, 24, 40, 40});
    // The same for the lower edge: 0.995 times this target is the 21.333333333333332 that 18/24
    // cuts, since 16 / (18 / 24) is 21.33.
    Set_target(low, kInchLeadScrewIn, false, 21.440536013400333, 1);
    ASSERT_EQ(low.Tpi_low, 21.333333333333332);
    Calculation_state lowUnordered = low;
    // Slot 4 was empty, because gearsOf leaves the slots after its list at zero.
    lowUnordered.gears[4] = -20;
    for (Calculation_state *edge : {&high, &low, &lowUnordered}) {
        // Fresh tables for each state. The two searches share them, and the short forms are added
        // after the four-gear trains.
        Search_tables tables;
        Search_distinct_trains(*edge, tables);
        Add_short_form_trains(*edge, tables);
        EXPECT_TRUE(edge->results.trains.empty()) << "band " << edge->Tpi_low;
    }

    Calculation_state three;
    // Three gears with an empty slot between them. The short train 40/40 would cut 16 tpi, but
    // only the four-gear search is called here, so the table must stay empty.
    three.gears = gearsOf({20, 0, 40, 40});
    Set_target(three, kInchLeadScrewIn, false, 16, 1);
    Search_tables tables;
    Search_distinct_trains(three, tables);
    EXPECT_TRUE(three.results.trains.empty());
    EXPECT_EQ(three.Result_count, 0u);
}

TEST(SearchTrains, StoresEveryTrainOfAnAdversarialList)
{
    Gear_list gears{};
    // Alternating counts keep equal gears out of neighbouring slots, so that many equal trains are
    // not immediate repeats and the plain search has to store them.
    for (std::size_t i = 0; i < kGearSlots; ++i)
        gears[i] = i % 2 == 0 ? 20 : 40;
    const Calculation_state state = searched(gears, kInchLeadScrewIn, false, 16);
    EXPECT_GT(state.Result_count, 5000u);

    // Two counts make four outer pairs, and only the trains of their first slots are kept.
    Calculation_state distinct = state;
    Search_tables tables;
    Search_distinct_trains(distinct, tables);
    // The count is that of the plain search although far fewer trains are stored, so here too it
    // says nothing about the size of the table.
    EXPECT_EQ(distinct.Result_count, state.Result_count);
    EXPECT_LT(distinct.results.trains.size(), 100u);
}

// --- simplification -------------------------------------------------------------------

struct SimplifyCase
{
    const char *name;
    Gears stored, simplified;
};

void PrintTo(const SimplifyCase &c, std::ostream *out)
{
    *out << c.name;
}

class SimplifyTest : public ::testing::TestWithParam<SimplifyCase>
{
};

TEST_P(SimplifyTest, RewritesToTheShortForm)
{
    // A ratio that none of the listed teeth give. Were it worked out again from the simplified
    // gears, the two checks below would fail.
    Result_table table{{train(GetParam().stored, 0.997)}};
    Simplify_trains(table);
    EXPECT_EQ(gearsIn(table)[0], GetParam().simplified);
    EXPECT_EQ(table.trains[0].Ratio, 0.997);
    EXPECT_EQ(table.trains[0].Real_tpi, 16 * 0.997);
}

// Equal gears that cancel are dropped and the rest become A and D: 40/40 x 30/60 leaves 30/60,
// 40/30 x 30/60 leaves 40/60, and 40/30 x 60/60 leaves 40/30. When both pairs are equal the first
// is dropped, so 40/40 x 30/30 becomes 30/30 and not 40/40. In the last row A equals C and B
// equals D, which cancels nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, SimplifyTest,
    ::testing::Values(SimplifyCase{"driver_equals_first_driven", {40, 40, 30, 60}, {30, 0, 0, 60}},
                      SimplifyCase{"shaft_pair_equal", {40, 30, 30, 60}, {40, 0, 0, 60}},
                      SimplifyCase{"second_pair_equal", {40, 30, 60, 60}, {40, 0, 0, 30}},
                      SimplifyCase{"both_pairs_equal", {40, 40, 30, 30}, {30, 0, 0, 30}},
                      SimplifyCase{"three_equal_first", {40, 40, 40, 60}, {40, 0, 0, 60}},
                      SimplifyCase{"three_equal_last", {30, 40, 40, 40}, {30, 0, 0, 40}},
                      SimplifyCase{"all_equal", {40, 40, 40, 40}, {40, 0, 0, 40}},
                      SimplifyCase{"equal_but_not_neighbours", {40, 30, 40, 30}, {40, 30, 40, 30}}),
    [](const auto &info) { return std::string(info.param.name); });

// --- removal --------------------------------------------------------------------------

TEST(RemoveSlot, MovesTheLaterSlotsUp)
{
    Result_table table = tableOf({{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}});
    Remove_slot(table, 1);
    EXPECT_EQ(gearsIn(table), (std::vector<Gears>{{1, 1, 1, 1}, {3, 3, 3, 3}}));
    // Two trains are left, so slot 2 lies past the end and must read as empty.
    EXPECT_FALSE(table.slot(2).isFilled());
}

TEST(RemoveExactDuplicates, KeepsTheFirstOfEveryRunOfCopies)
{
    // Seven copies in a row and one more behind a different train: both neighbouring and separated
    // copies must go, and the first must keep its place.
    Result_table table = tableOf({{30, 0, 0, 60},
                                  {30, 0, 0, 60},
                                  {30, 0, 0, 60},
                                  {30, 0, 0, 60},
                                  {30, 0, 0, 60},
                                  {30, 0, 0, 60},
                                  {30, 0, 0, 60},
                                  {40, 30, 50, 60},
                                  {30, 0, 0, 60}});
    Clean_up_buffers buffers;
    Remove_exact_duplicates(table, buffers);
    EXPECT_EQ(gearsIn(table), (std::vector<Gears>{{30, 0, 0, 60}, {40, 30, 50, 60}}));
}

// Simplifying turns all nine stored trains into just two: 20/20 x 40/40 becomes 40/40, and 20/40 x
// 40/20 becomes 20/20. The 40/40 comes first because it comes from the first stored train.
TEST(RemoveExactDuplicates, CleansTheSimplifiedRepeatsOfTwoGearTrains)
{
    Calculation_state state = searched(gearsOf({20, 20, 40, 40}), kInchLeadScrewIn, false, 16);
    Simplify_trains(state.results);
    Clean_up_buffers buffers;
    Remove_exact_duplicates(state.results, buffers);
    EXPECT_EQ(gearsIn(state.results), (std::vector<Gears>{{40, 0, 0, 40}, {20, 0, 0, 20}}));
}

struct MirrorCase
{
    const char *name;
    // The stage under test, so that one test body serves both removals.
    void (*stage)(Result_table &);
    Gears first, second;
    bool secondRemoved;
};

void PrintTo(const MirrorCase &c, std::ostream *out)
{
    *out << c.name;
}

class MirrorRemovalTest : public ::testing::TestWithParam<MirrorCase>
{
};

TEST_P(MirrorRemovalTest, RemovesOnlyTheLaterMirror)
{
    const MirrorCase &c = GetParam();
    // The middle train mirrors neither of the others. It keeps the pair apart, so a stage that
    // compares only neighbours would fail.
    Result_table table = tableOf({c.first, {70, 62, 30, 50}, c.second});
    c.stage(table);
    std::vector<Gears> expected{c.first, {70, 62, 30, 50}};
    if (!c.secondRemoved)
        expected.push_back(c.second);
    EXPECT_EQ(gearsIn(table), expected);
}

// A stage swap turns 40/30 x 50/60 into 50/60 x 40/30, and a driven swap turns it into 40/60 x
// 50/30. Swapping the drivers gives 50/30 x 40/60, which is both swaps together, so neither stage
// alone may remove it. A two-gear train holds zeros in B and C, so its mirror has them elsewhere
// and does not match even an exact copy.
INSTANTIATE_TEST_SUITE_P(Stages, MirrorRemovalTest,
                         ::testing::Values(MirrorCase{"stage_swap",
                                                      Remove_stage_swapped_duplicates,
                                                      {40, 30, 50, 60},
                                                      {50, 60, 40, 30},
                                                      true},
                                           MirrorCase{"driven_swap",
                                                      Remove_driven_swapped_duplicates,
                                                      {40, 30, 50, 60},
                                                      {40, 60, 50, 30},
                                                      true},
                                           MirrorCase{"drivers_swapped_is_no_stage_swap",
                                                      Remove_stage_swapped_duplicates,
                                                      {40, 30, 50, 60},
                                                      {50, 30, 40, 60},
                                                      false},
                                           MirrorCase{"drivers_swapped_is_no_driven_swap",
                                                      Remove_driven_swapped_duplicates,
                                                      {40, 30, 50, 60},
                                                      {50, 30, 40, 60},
                                                      false},
                                           MirrorCase{"two_gear_copies_untouched_by_stage_swap",
                                                      Remove_stage_swapped_duplicates,
                                                      {30, 0, 0, 60},
                                                      {30, 0, 0, 60},
                                                      false},
                                           MirrorCase{"two_gear_copies_untouched_by_driven_swap",
                                                      Remove_driven_swapped_duplicates,
                                                      {30, 0, 0, 60},
                                                      {30, 0, 0, 60},
                                                      false}),
                         [](const auto &info) { return std::string(info.param.name); });

// --- ordering -------------------------------------------------------------------------

// The two ordering stages, and the one pass the calculation runs, which orders the same way
// trains that all fit and mirror none.
const std::vector<std::pair<std::string, void (*)(Result_table &)>> kOrderings{
    {"stage_by_stage",
     [](Result_table &table) {
         // Errors first, then the ties among equal errors.
         Order_by_error(table);
         Order_ties_by_size(table);
     }},
    {"shown_order",
     [](Result_table &table) {
         // New buffers for each call, so no run depends on what an earlier one left in them.
         Clean_up_buffers buffers;
         Order_and_keep_shown_trains(table, buffers);
     }},
};

// The four trains at 0.999 have tooth sums 199, 162, 160 and 160. The last two tie in both error
// and sum, so 80/80 stays before 60/100 as in the input. The two at 1.002 follow with sums 80 and
// 50, and the error of 0.004 comes last.
TEST(Ordering, SortsByErrorThenLargerTrainsFirstAndOtherwiseKeepsSearchOrder)
{
    Result_table table{{train({20, 0, 0, 20}, 1.004), train({80, 0, 0, 80}, 0.999),
                        train({40, 0, 0, 40}, 1.002), train({30, 40, 42, 50}, 0.999),
                        train({35, 50, 54, 60}, 0.999), train({25, 0, 0, 25}, 1.002),
                        train({60, 0, 0, 100}, 0.999)}};
    const std::vector<Gears> expected{{35, 50, 54, 60}, {30, 40, 42, 50}, {80, 0, 0, 80},
                                      {60, 0, 0, 100},  {40, 0, 0, 40},   {25, 0, 0, 25},
                                      {20, 0, 0, 20}};
    for (const auto &[name, order] : kOrderings) {
        Result_table ordered = table;
        order(ordered);
        EXPECT_EQ(gearsIn(ordered), expected) << name;
        // Ratio and tpi must move together with the gears they belong to.
        EXPECT_EQ(ordered.trains.back().Ratio, 1.004) << name;
        EXPECT_EQ(ordered.trains.back().Real_tpi, 16 * 1.004) << name;
    }
}

TEST(Ordering, ErrorsOneBitApartAreOrderedByErrorAlone)
{
    const double ratio = 1.0025;
    // The next double above the ratio. Its error is larger by the least possible step while its
    // tooth sum is 180 against 40, so a comparison with any tolerance would call it a tie and put
    // the larger train first.
    const double nextUp = std::nextafter(ratio, 2.0);
    const Result_table table{{train({20, 0, 0, 20}, ratio), train({40, 30, 50, 60}, nextUp)}};
    for (const auto &[name, order] : kOrderings) {
        Result_table ordered = table;
        order(ordered);
        EXPECT_EQ(gearsIn(ordered), (std::vector<Gears>{{20, 0, 0, 20}, {40, 30, 50, 60}})) << name;
    }
}

// --- fit rules ------------------------------------------------------------------------

struct FitCase
{
    const char *name;
    Gears train;
    // 0 when the train fits, otherwise the number of the rule reported.
    int brokenRule;
};

void PrintTo(const FitCase &c, std::ostream *out)
{
    *out << c.name;
}

class FitRuleTest : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FitRuleTest, AppliesTheRulesWithStrictComparisons)
{
    EXPECT_EQ(Broken_fit_rule(train(GetParam().train)), GetParam().brokenRule);
}

// The boundary rows show each limit from its passing side. For rule 1, C + D equals B + 18 (30 +
// 50 and 62 + 18), and for rule 2, A + B equals C + 18 (40 + 30 and 52 + 18), where one tooth more
// on C breaks it. Two-gear trains meet the same limits with B and C at zero, hence 17 fails and 18
// passes. The last row has a sum of only 40 and still fits, so the sum limits do not apply to
// two-gear trains.
INSTANTIATE_TEST_SUITE_P(Boundaries, FitRuleTest,
                         ::testing::Values(FitCase{"fits", {60, 40, 30, 50}, 0},
                                           FitCase{"rule1_short_second_pair", {100, 80, 20, 50}, 1},
                                           FitCase{"rule1_equal_passes", {70, 62, 30, 50}, 0},
                                           FitCase{"rule2_equal_passes", {40, 30, 52, 60}, 0},
                                           FitCase{"rule2_short_first_pair", {40, 30, 53, 60}, 2},
                                           FitCase{"rule3_sum_140_passes", {40, 30, 20, 50}, 0},
                                           FitCase{"rule3_sum_139", {40, 30, 20, 49}, 3},
                                           FitCase{"rule4_pair_69_passes", {39, 30, 45, 50}, 0},
                                           FitCase{"rule4_pair_68", {38, 30, 45, 50}, 4},
                                           FitCase{"rule5_pair_69_passes", {60, 40, 30, 39}, 0},
                                           FitCase{"rule5_pair_68", {60, 40, 30, 38}, 5},
                                           FitCase{"two_gear_driven_17", {30, 0, 0, 17}, 1},
                                           FitCase{"two_gear_driven_18", {30, 0, 0, 18}, 0},
                                           FitCase{"two_gear_driver_17", {17, 0, 0, 30}, 2},
                                           FitCase{"two_gear_driver_18", {18, 0, 0, 30}, 0},
                                           FitCase{"two_gear_small_sum", {20, 0, 0, 20}, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// Eight unfit trains in a row catch a removal that steps over the train moving into the gap. The
// last unfit one stands at index 104, behind 96 that fit, so a stage that stops after 101 trains
// would leave it.
TEST(RemoveUnfitTrains, RemovesEveryUnfitTrainWhateverItsPlace)
{
    Result_table table;
    for (int i = 0; i < 8; ++i)
        table.trains.push_back(train({100, 80, 20, 50}));
    table.trains.push_back(train({60, 40, 30, 50}));
    for (int i = 0; i < 95; ++i)
        table.trains.push_back(train({70, 62, 30, 50}));
    table.trains.push_back(train({40, 30, 20, 49}));
    Remove_unfit_trains(table);
    // Fatal on a mismatch, because front() below needs a train to read.
    ASSERT_EQ(table.trains.size(), 96u);
    EXPECT_EQ(gearsIn(table).front(), (Gears{60, 40, 30, 50}));
    for (const Train &t : table.trains)
        EXPECT_EQ(Broken_fit_rule(t), 0);
}

} // namespace
} // namespace calculation
