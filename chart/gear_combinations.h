// The gears to buy together: every combination of a few tooth counts, scored on the chart of
// the list with all of them added.
#pragma once

#include "chart/granted_threads.h"
#include "chart/suggestion_request.h"
#include "chart/threading_chart.h"

#include <atomic>
#include <cstddef>
#include <vector>

namespace chart {

// More gears at once would take hours on the whole tooth range.
inline constexpr std::size_t kMostTogether = 3;
// The combinations the gear to buy lists, best first.
inline constexpr std::size_t kCombinationsShown = 10;

// Gears bought together, their boxes and the chart they make.
struct Combination
{
    std::vector<double> teeth;      // distinct, rising
    std::vector<std::size_t> boxes; // the slot of each gear, in the same order
    std::vector<double> replaced;   // the gear each one replaces, 0 for an empty box
    ChartScore score;

    friend bool operator==(const Combination &, const Combination &) = default;
};

// The gear list once the combination's gears are in their boxes.
calculation::Gear_list withCombination(const calculation::Gear_list &gears,
                                       const Combination &combination);

// Whether a ranks before b: more exact threads, then more close ones, then the smaller teeth
// compared largest first, then the fewer gears replaced, then the lower slots.
bool ranksBefore(const Combination &a, const Combination &b);

struct CombinedSuggestions
{
    ChartScore before; // of the list as it stands
    std::vector<Combination> best;
};

// The best `shown` combinations of `count` distinct tooth counts of the request's range, each
// with the boxes that serve it best. The gears take the first empty boxes; past them, each
// combination tries every choice of gears to replace, one box of each tooth count replaced.
// The work is shared by the team; once `cancelled` is set it stops and returns nothing.
CombinedSuggestions suggestTogether(const SuggestionRequest &request, std::size_t count,
                                    GrantedThreads &team,
                                    const std::atomic<bool> *cancelled = nullptr,
                                    std::size_t shown = kCombinationsShown);

// For each gear of the combination, the score of the chart with the others alone: a gear
// whose score is the combination's own adds nothing.
std::vector<ChartScore> scoresWithoutEach(const SuggestionRequest &request,
                                          const Combination &combination);

} // namespace chart
