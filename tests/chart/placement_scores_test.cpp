// The gear to buy worked out by difference gives what a whole chart for each placement gives.
#include "chart/gear_suggestion.h"
#include "chart/placement_scores.h"

#include <QtConcurrent>

#include <gtest/gtest.h>

#include <memory>

#include <random>
#include <string>

namespace chart {
namespace {

using calculation::Exact_lead_screw;
using calculation::Gear_list;

const Gear_list kInitialList = {20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20};
const Gear_list kFullList = {20, 20, 25, 30, 35, 40, 40, 45, 50, 52, 54,  55,
                             57, 60, 63, 65, 70, 72, 75, 80, 80, 90, 100, 127};

struct LeadScrew
{
    double inches;
    Exact_lead_screw exact;
};

const LeadScrew kMetricScrew{calculation::kMetricLeadScrewIn, calculation::kMetricLeadScrew};
const LeadScrew kInchScrew{calculation::kInchLeadScrewIn, calculation::kInchLeadScrew};
const LeadScrew kTwoMmScrew{2 / 25.4, {{false, "2", 0}, true}};
const LeadScrew kEightTpiScrew{1.0 / 8, {{false, "8", 0}, false}};

// The scoring the fast one replaced: a whole chart of each changed list.
QList<Placement> wholeChartScores(const SuggestionRequest &request)
{
    return QtConcurrent::blockingMapped<QList<Placement>>(placements(request), [&](Placement p) {
        Gear_list gears = request.gears;
        gears[p.slot] = p.teeth;
        ChartCalculator calculator;
        p.score = scoreChart(
            calculator.run(gears, request.leadScrewIn, request.exactLeadScrew, request.lathe));
        return p;
    });
}

void expectSamePlacements(const std::vector<Placement> &fast,
                          const std::vector<Placement> &reference)
{
    ASSERT_EQ(fast.size(), reference.size());
    for (std::size_t i = 0; i < fast.size(); ++i) {
        const Placement &f = fast[i];
        const Placement &r = reference[i];
        SCOPED_TRACE(std::to_string(i) + ": " + std::to_string(r.teeth) + " teeth in slot " +
                     std::to_string(r.slot));
        EXPECT_EQ(f.teeth, r.teeth);
        EXPECT_EQ(f.slot, r.slot);
        EXPECT_EQ(f.replaced, r.replaced);
        EXPECT_EQ(f.score.exact, r.score.exact);
        EXPECT_EQ(f.score.close, r.score.close);
        EXPECT_EQ(f.score.exactRows, r.score.exactRows);
    }
}

// Every placement's score, then the ranking and the list as it stands.
void expectAsWholeCharts(const SuggestionRequest &request)
{
    const QList<Placement> reference = wholeChartScores(request);
    const auto team = std::make_shared<GrantedThreads>(3);
    const QList<Placement> fast = startScoring(request, team).results();
    {
        SCOPED_TRACE("every placement");
        expectSamePlacements({fast.begin(), fast.end()}, {reference.begin(), reference.end()});
    }
    const Suggestions suggestions = suggestGears(request, *team);
    EXPECT_EQ(suggestions.before, scoreChart(makeChart(request.gears, request.leadScrewIn,
                                                       request.exactLeadScrew, request.lathe)));
    SCOPED_TRACE("ranked");
    expectSamePlacements(suggestions.candidates, rankCandidates(reference));
}

struct ScoringCase
{
    const char *name;
    Gear_list gears;
    LeadScrew leadScrew;
    ToothRange teeth;
    calculation::Lathe lathe = {};
};

// A mini-lathe's banjo: some trains of every list reach too far or too little.
const calculation::Lathe kMiniLathe{1, 95, 40, 80};
// A slot open at one end, a cover that takes no gear above 80, larger clearances: the idler
// goes to the smallest gear that serves, and the cover drops some.
const calculation::Lathe kCoveredLathe{2, 150, 60, std::nullopt, 12, 10, 80};
// The largest gear is no limit without a distance: the built-in rules judge alone.
const calculation::Lathe kNoDistance{1, std::nullopt, 40, 80, 8, 8, 30};

const ScoringCase kScoringCases[] = {
    {"InitialListMetricScrew", kInitialList, kMetricScrew, {20, 127}},
    {"InitialListInchScrew", kInitialList, kInchScrew, {20, 127}},
    {"FullListReplacesEachGear", kFullList, kMetricScrew, {125, 128}},
    {"FullListInchScrew", kFullList, kInchScrew, {19, 21}},
    // No count twice: every short form comes from the simple trains alone.
    {"DistinctCounts",
     {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80},
     kMetricScrew,
     {20, 127}},
    {"TriplesAndPairs", {40, 40, 40, 20, 30, 30, 60, 60, 60, 50, 127, 72}, kTwoMmScrew, {20, 127}},
    {"EmptySlotsBetweenGears", {20, 0, 40, 0, 50, 60, 0, 63, 72}, kEightTpiScrew, {20, 127}},
    {"FractionalCounts",
     {20.5, 40, 30, 37.5, 62.25, 50, 20.1, 60, 80, 44.4},
     kMetricScrew,
     {20, 127}},
    // The new gear is the third, the idler that the simple trains need.
    {"TwoGears", {40, 60}, kMetricScrew, {20, 127}},
    {"OneGear", {40}, kInchScrew, {20, 60}},
    {"NoGears", {}, kMetricScrew, {20, 40}},
    {"SmallCounts", {6, 8, 10, 12, 18, 19, 24, 36, 127}, kMetricScrew, {1, 30}},
    // For 0.75 mm the short form 25.0025.../50 lies within 0.01 % worked out as A / D, but not
    // as the search works out its first origin, A/45 x 45/50, nor 45/50 x A/45: the row goes
    // to the chart's calculation.
    {"ShortFormOnTheCloseLimit", {25.002500250025001, 45, 45, 50}, kMetricScrew, {20, 22}},
    // Trains a hair off the lead beside exact ones: the rows go to the chart's calculation.
    {"NearlyEqualCounts",
     {40, 40, 40.000000000001, 60, 30, 80, 79.99999999999},
     kMetricScrew,
     {20, 127}},
    {"InitialListOnMiniLathe", kInitialList, kMetricScrew, {20, 127}, kMiniLathe},
    {"FullListOnMiniLathe", kFullList, kMetricScrew, {18, 21}, kMiniLathe},
    {"FullListInchScrewOnMiniLathe", kFullList, kInchScrew, {125, 128}, kMiniLathe},
    // Few gears: the new gear is often the only idler a short form can take.
    {"FewGearsOnMiniLathe", {40, 60, 30}, kMetricScrew, {20, 127}, kMiniLathe},
    // 20 -> 70 -> 60 cuts 0.5 mm exactly: 70 is the only gear that reaches as its idler, and no
    // candidate that takes its slot does.
    {"OnlyIdlerReplaced",
     {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
      32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 60, 70},
     kMetricScrew,
     {50, 54},
     kMiniLathe},
    {"TriplesOnCoveredLathe",
     {40, 40, 40, 20, 30, 30, 60, 60, 60, 50, 127, 72},
     kTwoMmScrew,
     {20, 127},
     kCoveredLathe},
    {"EmptySlotsWithoutDistance",
     {20, 0, 40, 0, 50, 60, 0, 63, 72},
     kEightTpiScrew,
     {20, 127},
     kNoDistance},
};

class ScoredByDifference : public ::testing::TestWithParam<ScoringCase>
{
};

TEST_P(ScoredByDifference, AsAWholeChartForEachPlacement)
{
    const ScoringCase &c = GetParam();
    expectAsWholeCharts({c.gears, c.leadScrew.inches, c.leadScrew.exact, c.teeth, c.lathe});
}

INSTANTIATE_TEST_SUITE_P(Lists, ScoredByDifference, ::testing::ValuesIn(kScoringCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Lists of 5 to 24 gears, counts often repeated, some slots empty, on four lead screws.
TEST(RandomListsScoredByDifference, AsAWholeChartForEachPlacement)
{
    std::mt19937 random(20261222);
    const LeadScrew screws[] = {kMetricScrew, kInchScrew, kTwoMmScrew, kEightTpiScrew};
    std::uniform_int_distribution<int> teeth(18, 127);
    std::uniform_int_distribution<int> chance(0, 9);
    for (int n = 0; n < 12; ++n) {
        Gear_list gears{};
        const std::size_t used = 5 + static_cast<std::size_t>(random() % 20);
        for (std::size_t s = 0; s < used; ++s) {
            const int roll = chance(random);
            gears[s] = roll == 0 ? 0 : roll <= 2 && s > 0 ? gears[s - 1] : teeth(random);
        }
        const LeadScrew &screw = screws[n % 4];
        const int from = teeth(random);
        const bool full = std::find(gears.begin(), gears.end(), 0.0) == gears.end();
        SuggestionRequest request{gears, screw.inches, screw.exact, {from, from + (full ? 2 : 40)}};
        SCOPED_TRACE("random list " + std::to_string(n));
        expectAsWholeCharts(request);
        request.lathe = kMiniLathe;
        SCOPED_TRACE("on the mini-lathe");
        expectAsWholeCharts(request);
    }
}

} // namespace
} // namespace chart
