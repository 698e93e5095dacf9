// The gears to buy together, held to a whole chart of the list with each combination added.
#include "chart/gear_combinations.h"

#include <QtConcurrent>

#include <gtest/gtest.h>

#include <string>

namespace chart {
namespace {

using calculation::Gear_list;

const Gear_list kInitialList = {20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20};
const Gear_list kFullList = {20, 20, 25, 30, 35, 40, 40, 45, 50, 52, 54,  55,
                             57, 60, 63, 65, 70, 72, 75, 80, 80, 90, 100, 127};
const calculation::Lathe kMiniLathe{1, 95, 40, 80};

// Every combination of `count` distinct tooth counts in the range, in every choice of boxes the
// search tries, each scored on a whole chart: the reference the search is held to.
std::vector<Combination> bruteForce(const SuggestionRequest &request, std::size_t count)
{
    std::vector<std::size_t> empty;
    std::vector<std::size_t> held;
    for (std::size_t s = 0; s < request.gears.size(); ++s)
        (request.gears[s] == 0 ? empty : held).push_back(s);
    const std::size_t replacing = count > empty.size() ? count - empty.size() : 0;
    empty.resize(std::min(empty.size(), count));
    // Sets of boxes to replace, one box of each tooth count: the first ones holding it.
    std::vector<std::vector<std::size_t>> replacements;
    const auto chooseBoxes = [&](auto &&self, std::vector<std::size_t> chosen,
                                 std::size_t from) -> void {
        if (chosen.size() == replacing) {
            replacements.push_back(chosen);
            return;
        }
        for (std::size_t i = from; i < held.size(); ++i) {
            const double teeth = request.gears[held[i]];
            const auto before =
                std::count_if(held.begin(), held.begin() + std::ptrdiff_t(i),
                              [&](std::size_t s) { return request.gears[s] == teeth; });
            const auto chosenOfTeeth =
                std::count_if(chosen.begin(), chosen.end(),
                              [&](std::size_t s) { return request.gears[s] == teeth; });
            if (before != chosenOfTeeth)
                continue;
            std::vector<std::size_t> more = chosen;
            more.push_back(held[i]);
            self(self, more, i + 1);
        }
    };
    chooseBoxes(chooseBoxes, {}, 0);
    std::vector<Combination> all;
    std::vector<double> teeth;
    const auto chooseTeeth = [&](auto &&self, int from) -> void {
        if (teeth.size() == count) {
            for (const std::vector<std::size_t> &replaced : replacements) {
                Combination c{teeth, empty, {}, {}};
                c.boxes.insert(c.boxes.end(), replaced.begin(), replaced.end());
                std::sort(c.boxes.begin(), c.boxes.end());
                for (std::size_t slot : c.boxes)
                    c.replaced.push_back(request.gears[slot]);
                all.push_back(c);
            }
            return;
        }
        for (int t = from; t <= request.teeth.to; ++t) {
            teeth.push_back(t);
            self(self, t + 1);
            teeth.pop_back();
        }
    };
    chooseTeeth(chooseTeeth, request.teeth.from);
    return QtConcurrent::blockingMapped<std::vector<Combination>>(all, [&](Combination c) {
        ChartCalculator calculator;
        c.score = scoreChart(calculator.run(withCombination(request.gears, c), request.leadScrewIn,
                                            request.exactLeadScrew, request.lathe));
        return c;
    });
}

// The best of each tooth combination, ranked, the first `shown`.
std::vector<Combination> bestOf(std::vector<Combination> all, std::size_t shown)
{
    std::sort(all.begin(), all.end(), ranksBefore);
    std::vector<Combination> best;
    for (const Combination &c : all)
        if (std::none_of(best.begin(), best.end(),
                         [&](const Combination &b) { return b.teeth == c.teeth; }))
            best.push_back(c);
    best.resize(std::min(best.size(), shown));
    return best;
}

std::string describe(const Combination &c)
{
    std::string text;
    for (std::size_t i = 0; i < c.teeth.size(); ++i)
        text += std::to_string(int(c.teeth[i])) + " in " + std::to_string(c.boxes[i]) + " (" +
                std::to_string(c.replaced[i]) + ") ";
    return text + std::to_string(c.score.exact) + "/" + std::to_string(c.score.close);
}

struct TogetherCase
{
    const char *name;
    Gear_list gears;
    std::size_t count;
    ToothRange teeth;
    calculation::Lathe lathe = {};
    double leadScrewIn = calculation::kMetricLeadScrewIn;
    calculation::Exact_lead_screw exactLeadScrew = calculation::kMetricLeadScrew;
};

const TogetherCase kCases[] = {
    // The worked examples: the initial list on the 1.5 mm lead screw, with and without a lathe.
    {"PairOnInitialList", kInitialList, 2, {20, 127}},
    {"PairOnInitialListOnMiniLathe", kInitialList, 2, {20, 127}, kMiniLathe},
    {"TripleOnSmallRange", kInitialList, 3, {20, 40}},
    {"OneGearOnInitialList", kInitialList, 1, {20, 127}},
    {"TripleOnMiniLathe", kInitialList, 3, {50, 66}, kMiniLathe},
    // Full: every pair tries every choice of two gears to replace.
    {"PairOnFullList", kFullList, 2, {120, 128}},
    {"PairOnFullListOnMiniLathe", kFullList, 2, {18, 24}, kMiniLathe},
    {"TripleOnFullList", kFullList, 3, {125, 127}},
    // One empty box: the second gear replaces one.
    {"PairWithOneEmptyBox",
     {20, 20, 25, 30, 35, 40, 40, 45, 50, 52, 54,  55,
      57, 60, 63, 65, 70, 72, 75, 80, 0,  90, 100, 127},
     2,
     {50, 60}},
    // Few gears: the new ones are the only idlers of many short forms.
    {"PairOnTwoGears", {40, 60}, 2, {20, 127}},
    {"TripleOnTwoGearsOnMiniLathe", {40, 60}, 3, {20, 50}, kMiniLathe},
    {"PairOnInchLeadScrew",
     kInitialList,
     2,
     {20, 127},
     {},
     calculation::kInchLeadScrewIn,
     calculation::kInchLeadScrew},
    // Trains a hair off the lead beside exact ones: rows go to the chart's calculation.
    {"PairNearlyEqualCounts", {40, 40, 40.000000000001, 60, 30, 80, 79.99999999999}, 2, {20, 70}},
};

class SuggestTogether : public ::testing::TestWithParam<TogetherCase>
{
};

TEST_P(SuggestTogether, IsTheBestOfAWholeChartForEachCombination)
{
    const TogetherCase &c = GetParam();
    const SuggestionRequest request{c.gears, c.leadScrewIn, c.exactLeadScrew, c.teeth, c.lathe};
    GrantedThreads team(3);
    const CombinedSuggestions found = suggestTogether(request, c.count, team);
    EXPECT_EQ(found.before,
              scoreChart(makeChart(c.gears, c.leadScrewIn, c.exactLeadScrew, c.lathe)));
    const std::vector<Combination> all = bruteForce(request, c.count);
    // The first ten, where the search stops early, and every one, where it cannot.
    for (const std::size_t shown : {kCombinationsShown, all.size()}) {
        const std::vector<Combination> found =
            suggestTogether(request, c.count, team, nullptr, shown).best;
        const std::vector<Combination> expected = bestOf(all, shown);
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(describe(found[i]), describe(expected[i])) << i << " of " << shown;
    }
}

TEST(RanksBefore, MoreExactThenCloseThenSmallerTeethLargestFirstThenFewerReplaced)
{
    const auto combination = [](std::vector<double> teeth, std::vector<double> replaced,
                                std::size_t exact, std::size_t close) {
        return Combination{teeth, {3, 4}, replaced, {exact, close, {}}};
    };
    const Combination ranked[] = {
        combination({60, 70}, {20, 20}, 5, 5), combination({21, 65}, {0, 0}, 4, 9),
        combination({57, 65}, {0, 0}, 4, 6),   combination({21, 70}, {0, 0}, 4, 6),
        combination({50, 70}, {0, 0}, 4, 6),   combination({50, 70}, {0, 40}, 4, 6),
    };
    for (std::size_t i = 0; i + 1 < std::size(ranked); ++i) {
        EXPECT_TRUE(ranksBefore(ranked[i], ranked[i + 1])) << i;
        EXPECT_FALSE(ranksBefore(ranked[i + 1], ranked[i])) << i;
    }
}

// On a full list each gear left out gives its box back to the gear it replaced: here the only
// 127, without which no inch thread is exact.
TEST(ScoresWithoutEach, ScoreTheListWithTheOthersAlone)
{
    const SuggestionRequest request{
        kFullList, calculation::kMetricLeadScrewIn, calculation::kMetricLeadScrew, {120, 128}, {}};
    const Combination pair{{121, 122}, {0, 23}, {20, 127}, {}};
    const std::vector<ChartScore> scores = scoresWithoutEach(request, pair);
    ASSERT_EQ(scores.size(), 2u);
    for (std::size_t left = 0; left < 2; ++left) {
        Gear_list withTheOther = kFullList;
        withTheOther[pair.boxes[1 - left]] = pair.teeth[1 - left];
        EXPECT_EQ(scores[left], scoreChart(makeChart(withTheOther, request.leadScrewIn,
                                                     request.exactLeadScrew, request.lathe)))
            << left << " left out";
    }
}

// Past the first wave of choices the search stops on their bound; it must keep what a search
// that never stops finds. The range is wide enough for many waves.
TEST(StoppingEarly, KeepsTheBestOfAllChoices)
{
    const Gear_list gears = {20, 25, 30, 35, 40,  45,  50,  55,  60,  65,  70,  75,
                             80, 85, 90, 95, 100, 105, 110, 115, 120, 125, 127, 0};
    const SuggestionRequest request{
        gears, calculation::kMetricLeadScrewIn, calculation::kMetricLeadScrew, {20, 100}, {}};
    GrantedThreads team(3);
    const std::vector<Combination> early = suggestTogether(request, 3, team).best;
    // More than there are choices: the bound never stops this one.
    std::vector<Combination> all = suggestTogether(request, 3, team, nullptr, 1000000).best;
    ASSERT_EQ(early.size(), kCombinationsShown);
    all.resize(kCombinationsShown);
    for (std::size_t i = 0; i < kCombinationsShown; ++i)
        ASSERT_EQ(describe(early[i]), describe(all[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(Lists, SuggestTogether, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace chart
