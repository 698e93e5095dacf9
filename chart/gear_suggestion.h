// The gear to buy: each candidate tooth count scored by what it adds to the threading chart.
#pragma once

#include "chart/granted_threads.h"
#include "chart/suggestion_request.h"
#include "chart/threading_chart.h"

#include <QFuture>
#include <memory>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace chart {

// The candidate in one slot: the first empty one, or, on a full list, one of the gears.
struct Placement
{
    double teeth = 0;
    std::size_t slot = 0;
    double replaced = 0; // 0 for an empty slot
    ChartScore score;
};

// One per slot the rules try: the first empty slot, or on a full list the first slot of each
// tooth count, since another slot of that count gives the same list and never wins a tie.
std::vector<Placement> placements(const SuggestionRequest &request);

// Scores every placement on a thread of its own and the team, which it holds until the work
// ends; cancelling the future stops the work. The threads are our own, not a QThreadPool's: a
// pool loses the task of a thread the system refuses, and whoever waits for that task waits
// forever.
QFuture<Placement> startScoring(const SuggestionRequest &request,
                                std::shared_ptr<GrantedThreads> team);

// The best placement of each tooth count (ties go to the lowest slot), ordered by exact,
// then close, both descending, then by tooth count.
std::vector<Placement> rankCandidates(std::span<const Placement> scored);

// The threads that the candidate's score has exact and before had not, in the chart's order.
std::vector<StandardPitch> gainedThreads(const ChartScore &score, const ChartScore &before);

// Scores the list as it stands and ranks every candidate on the team, waiting for the result.
// The team is the program's, kept from one search to the next.
struct Suggestions
{
    ChartScore before;
    std::vector<Placement> candidates;
};
Suggestions suggestGears(const SuggestionRequest &request, GrantedThreads &team);

} // namespace chart
