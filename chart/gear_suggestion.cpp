#include "chart/gear_suggestion.h"

#include "chart/placement_scores.h"

#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <map>
#include <tuple>

namespace chart {

namespace {

auto rankKey(const Placement &p)
{
    return std::make_tuple(p.score.exact, p.score.close);
}

bool ranksBefore(const Placement &a, const Placement &b)
{
    if (rankKey(a) != rankKey(b))
        return rankKey(a) > rankKey(b);
    return a.teeth < b.teeth;
}

} // namespace

std::optional<ToothRangeFault> toothRangeFault(long long from, long long to)
{
    if (from > kMostTeeth || to > kMostTeeth)
        return ToothRangeFault::PastMost;
    if (from < 1)
        return ToothRangeFault::NoTeeth;
    if (from > to)
        return ToothRangeFault::Backwards;
    return std::nullopt;
}

std::vector<Placement> placements(const SuggestionRequest &request)
{
    const calculation::Gear_list &gears = request.gears;
    const auto empty = std::find(gears.begin(), gears.end(), 0.0);
    std::vector<Placement> all;
    for (int teeth = request.teeth.from; teeth <= request.teeth.to; ++teeth) {
        if (empty != gears.end()) {
            all.push_back({double(teeth), std::size_t(empty - gears.begin()), 0, {}});
            continue;
        }
        for (std::size_t slot = 0; slot < gears.size(); ++slot)
            all.push_back({double(teeth), slot, gears[slot], {}});
    }
    return all;
}

// The placements are scored in place by a parallel map inside one task, so that every
// placement, not only every block of them that a thread takes, looks at the cancel.
QFuture<Placement> startScoring(const SuggestionRequest &request, QThreadPool &pool)
{
    return QtConcurrent::run(&pool, [request, &pool](QPromise<Placement> &promise) {
        std::vector<Placement> all = placements(request);
        promise.setProgressRange(0, static_cast<int>(all.size()));
        const PlacementScorer scorer(request.gears, request.leadScrewIn, request.exactLeadScrew,
                                     request.lathe);
        std::atomic<int> done = 0;
        // This thread only waits for the map, so it gives its place in the pool to it.
        pool.releaseThread();
        QtConcurrent::blockingMap(&pool, all, [&](Placement &p) {
            if (promise.isCanceled())
                return;
            p.score = scorer.score(p.slot, p.teeth);
            promise.setProgressValue(++done);
        });
        pool.reserveThread();
        if (promise.isCanceled())
            return;
        for (const Placement &p : all)
            promise.addResult(p);
    });
}

std::vector<Placement> rankCandidates(const QList<Placement> &scored)
{
    std::map<double, Placement> best;
    for (const Placement &p : scored) {
        const auto [it, isNew] = best.try_emplace(p.teeth, p);
        const Placement &kept = it->second;
        if (!isNew &&
            (rankKey(p) > rankKey(kept) || (rankKey(p) == rankKey(kept) && p.slot < kept.slot)))
            it->second = p;
    }
    std::vector<Placement> ranked;
    for (const auto &[teeth, p] : best)
        ranked.push_back(p);
    std::stable_sort(ranked.begin(), ranked.end(), ranksBefore);
    return ranked;
}

std::vector<StandardPitch> gainedThreads(const ChartScore &score, const ChartScore &before)
{
    const ChartRows gained = score.exactRows & ~before.exactRows;
    std::vector<StandardPitch> threads;
    for (std::size_t r = 0; r < gained.size(); ++r)
        if (gained[r])
            threads.push_back(standardPitches()[r]);
    return threads;
}

Suggestions suggestGears(const SuggestionRequest &request, QThreadPool &pool)
{
    QFuture<Placement> scoring = startScoring(request, pool);
    const ChartScore before = scoreChart(
        makeChart(request.gears, request.leadScrewIn, request.exactLeadScrew, request.lathe));
    return {before, rankCandidates(scoring.results())};
}

} // namespace chart
