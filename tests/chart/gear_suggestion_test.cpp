/*
 * Checks how a gear worth adding is found: which slots a candidate tooth count may take, how
 * scored placements are ranked, and that the scores agree with a chart built afresh. The placement
 * and ranking tests use small hand-made inputs. The search tests run suggestGears on a shared team
 * of threads and hold its scores to scoreChart(makeChart(...)) for the same list with the
 * candidate put in. The last two searches also pin down the gain from one known gear and the
 * effect of a lathe's limits.
 */
#include "chart/gear_suggestion.h"

#include "chart/chart_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace chart {
namespace {

using calculation::Gear_list;
using calculation::kMetricLeadScrew;
using calculation::kMetricLeadScrewIn;

// Thirteen gears fill slots 0 to 12 and the remaining slots are zero, which means empty. The
// searches below therefore put every candidate in slot 13.
const Gear_list kInitialList = {20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20};

// One team for every search, as the program keeps one.
GrantedThreads &team()
{
    // Built on the first call and kept until the program ends, so later tests reuse the same
    // threads.
    static GrantedThreads shared(3);
    return shared;
}

// Position of a thread in the order of standardPitches(). An unknown name gives the number of
// pitches, one past the last row, so it would sort after every known one.
std::size_t rowOf(const QString &name)
{
    const auto pitches = standardPitches();
    return static_cast<std::size_t>(
        std::find_if(pitches.begin(), pitches.end(),
                     [&](const StandardPitch &p) { return threadName(p) == name; }) -
        pitches.begin());
}

// Leaves no slot empty and gives each a different count, 20 + 5 * slot, so a replaced gear
// identifies its slot: 20 is slot 0 and 135 is slot 23.
Gear_list fullList()
{
    Gear_list gears;
    for (std::size_t i = 0; i < gears.size(); ++i)
        gears[i] = 20 + 5 * static_cast<double>(i);
    return gears;
}

TEST(Placements, EmptySlotTakesTheCandidate)
{
    // Slot 1 is the first empty one, though later slots hold gears.
    const SuggestionRequest request{
        {20, 0, 40, 0, 50}, kMetricLeadScrewIn, kMetricLeadScrew, {25, 27}};
    const std::vector<Placement> all = placements(request);
    ASSERT_EQ(all.size(), 3u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].teeth, 25 + static_cast<double>(i));
        EXPECT_EQ(all[i].slot, 1u);
        EXPECT_EQ(all[i].replaced, 0);
    }
}

// Two tooth counts times 24 slots make 48 placements. Slots vary fastest, so the last entry is 31
// teeth in slot 23, where 20 + 5 * 23 = 135 is replaced.
TEST(Placements, FullListTriesEverySlot)
{
    const SuggestionRequest request{fullList(), kMetricLeadScrewIn, kMetricLeadScrew, {30, 31}};
    const std::vector<Placement> all = placements(request);
    ASSERT_EQ(all.size(), 48u);
    EXPECT_EQ(all[0].slot, 0u);
    EXPECT_EQ(all[0].replaced, 20);
    EXPECT_EQ(all[47].teeth, 31);
    EXPECT_EQ(all[47].slot, 23u);
    EXPECT_EQ(all[47].replaced, 135);
}

Placement scored(double teeth, std::size_t slot, std::size_t exact, std::size_t close)
{
    return {teeth, slot, 0, {exact, close, {}}};
}

// 40 leads with 3 exact; 25 follows, as its 7 close beat the 5 of 20 and 30, which tie and go by
// fewer teeth. 50 comes last but is kept, although it scores nothing.
TEST(RankCandidates, ExactThenCloseThenFewerTeeth)
{
    const QList<Placement> all = {scored(30, 4, 2, 5), scored(25, 4, 2, 7), scored(40, 4, 3, 3),
                                  scored(20, 4, 2, 5), scored(50, 4, 0, 0)};
    const std::vector<Placement> ranked = rankCandidates(all);
    std::vector<double> teeth;
    for (const Placement &p : ranked)
        teeth.push_back(p.teeth);
    EXPECT_EQ(teeth, (std::vector<double>{40, 25, 20, 30, 50}));
}

// For 30 teeth, slots 1 and 2 tie at 2/2 and the lower wins. For 45, slot 5 comes first in the
// input yet slot 2 is chosen, so the tie goes by slot number and not by input order.
TEST(RankCandidates, BestSlotOfEachToothCountCountsTiesToTheLowest)
{
    const QList<Placement> all = {scored(30, 0, 1, 1), scored(30, 1, 2, 2), scored(30, 2, 2, 2),
                                  scored(30, 3, 2, 1), scored(45, 5, 0, 1), scored(45, 2, 0, 1)};
    const std::vector<Placement> ranked = rankCandidates(all);
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_EQ(ranked[0].teeth, 30);
    EXPECT_EQ(ranked[0].slot, 1u);
    EXPECT_EQ(ranked[1].teeth, 45);
    EXPECT_EQ(ranked[1].slot, 2u);
}

// Every candidate is scored on the chart of the list it makes, whatever thread did the work.
TEST(SuggestGears, ScoresAreThoseOfTheChartWithTheGearAdded)
{
    const SuggestionRequest request{kInitialList, kMetricLeadScrewIn, kMetricLeadScrew, {20, 40}};
    const Suggestions suggestions = suggestGears(request, team());
    // The same search with a team of 0 instead of 3 must give the same candidates in the same
    // order, so scores cannot depend on how the work is divided.
    GrantedThreads alone(0);
    const Suggestions onOneThread = suggestGears(request, alone);
    ASSERT_EQ(onOneThread.candidates.size(), suggestions.candidates.size());
    for (std::size_t i = 0; i < suggestions.candidates.size(); ++i) {
        EXPECT_EQ(onOneThread.candidates[i].teeth, suggestions.candidates[i].teeth);
        EXPECT_EQ(onOneThread.candidates[i].score, suggestions.candidates[i].score);
    }
    EXPECT_EQ(suggestions.before,
              scoreChart(makeChart(request.gears, kMetricLeadScrewIn, kMetricLeadScrew)));
    ASSERT_EQ(suggestions.candidates.size(), 21u);
    for (const Placement &p : suggestions.candidates) {
        Gear_list gears = kInitialList;
        gears[13] = p.teeth;
        EXPECT_EQ(p.slot, 13u);
        EXPECT_EQ(p.score, scoreChart(makeChart(gears, kMetricLeadScrewIn, kMetricLeadScrew)))
            << p.teeth;
    }
    // Negated counts make an ascending tuple comparison put more exact, then more close, then
    // fewer teeth first. The cast comes before the minus because the counts are unsigned: negating
    // 1 would wrap to a huge value and sort after 0.
    auto rank = [](const Placement &p) {
        return std::make_tuple(-static_cast<int>(p.score.exact), -static_cast<int>(p.score.close),
                               p.teeth);
    };
    EXPECT_TRUE(
        std::is_sorted(suggestions.candidates.begin(), suggestions.candidates.end(),
                       [&](const Placement &a, const Placement &b) { return rank(a) < rank(b); }));
}

// A 127 joins the inch and metric threads: 14 more threads get an exact train.
TEST(SuggestGears, InitialListGains127AboveAll)
{
    const Suggestions suggestions =
        suggestGears({kInitialList, kMetricLeadScrewIn, kMetricLeadScrew, {20, 127}}, team());
    EXPECT_EQ(suggestions.before.exact, 23u);
    ASSERT_FALSE(suggestions.candidates.empty());
    const Placement &best = suggestions.candidates.front();
    EXPECT_EQ(best.teeth, 127);
    EXPECT_EQ(best.score.exact, 37u);
    const results::Records records = suggestionRecords(suggestions);
    EXPECT_EQ(records.fields.last(), "gained");
    // The last field of the best candidate's row joins the gained thread names with "; ".
    // Splitting it must give 14 names, the rise from 23 exact threads to 37.
    const QStringList gained = records.rows.front().last().split(QStringLiteral("; "));
    EXPECT_EQ(gained.size(), 14);
    EXPECT_TRUE(gained.contains(QStringLiteral("4 tpi"))) << gained.join(',').toStdString();
    // The names must follow the order of the pitch table, which a plain comparison of the strings
    // would not check.
    EXPECT_TRUE(
        std::is_sorted(gained.begin(), gained.end(),
                       [](const QString &a, const QString &b) { return rowOf(a) < rowOf(b); }));
}

// The chart of the list with each candidate on the lathe is the reference: an added gear may
// also be the idler that a two-gear train lacked.
TEST(GearSuggestion, OnALatheScoresTheChartOfThatLathe)
{
    SuggestionRequest request{kInitialList, kMetricLeadScrewIn, kMetricLeadScrew, {20, 40}};
    request.lathe = calculation::Lathe{1, 95, 40, 80};
    const Suggestions suggestions = suggestGears(request, team());
    EXPECT_EQ(suggestions.before, scoreChart(makeChart(request.gears, kMetricLeadScrewIn,
                                                       kMetricLeadScrew, request.lathe)));
    // Shows that this lathe changes the score of the unchanged list. Without that difference, the
    // comparisons here could pass even if the search ignored the lathe.
    EXPECT_NE(suggestions.before,
              scoreChart(makeChart(request.gears, kMetricLeadScrewIn, kMetricLeadScrew)));
    ASSERT_EQ(suggestions.candidates.size(), 21u);
    for (const Placement &p : suggestions.candidates) {
        Gear_list gears = kInitialList;
        gears[13] = p.teeth;
        EXPECT_EQ(p.score,
                  scoreChart(makeChart(gears, kMetricLeadScrewIn, kMetricLeadScrew, request.lathe)))
            << p.teeth;
    }
}

} // namespace
} // namespace chart
