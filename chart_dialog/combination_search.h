// The search for gears to buy together, off the window's thread on the program's team of
// threads.
#pragma once

#include "chart/gear_combinations.h"

#include <QFuture>

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace chart_dialog {

// A combination found, and for each of its gears the score of the chart without it.
struct FoundCombination
{
    chart::Combination combination;
    std::vector<chart::ChartScore> without;
};

// The best combinations of count gears for the request, best first, on the team; none once
// cancelled is set.
std::vector<FoundCombination> findTogether(const chart::SuggestionRequest &request,
                                           std::size_t count, chart::GrantedThreads &team,
                                           const std::atomic<bool> &cancelled);

// findTogether on a thread of its own, or on the calling thread where the system grants none.
// The search holds the team and the flag until it ends, which may be after the caller has gone.
QFuture<FoundCombination> startTogether(const chart::SuggestionRequest &request, std::size_t count,
                                        std::shared_ptr<chart::GrantedThreads> team,
                                        std::shared_ptr<const std::atomic<bool>> cancelled);

} // namespace chart_dialog
