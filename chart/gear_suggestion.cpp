#include "chart/gear_suggestion.h"

#include "chart/granted_threads.h"
#include "chart/placement_scores.h"

#include <QPromise>

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <memory>
#include <system_error>
#include <thread>
#include <tuple>

namespace chart {

namespace {

auto rankKey(const Placement &p)
{
    // Tuples compare from the left, so 3 exact and 0 close rank above 2 exact and 9 close.
    return std::make_tuple(p.score.exact, p.score.close);
}

bool ranksBefore(const Placement &a, const Placement &b)
{
    if (rankKey(a) != rankKey(b))
        return rankKey(a) > rankKey(b);
    return a.teeth < b.teeth;
}

} // namespace

std::vector<Placement> placements(const SuggestionRequest &request)
{
    const calculation::Gear_list &gears = request.gears;
    const auto empty = std::find(gears.begin(), gears.end(), 0.0);
    std::vector<std::size_t> triedSlots;
    if (empty != gears.end())
        triedSlots.push_back(std::size_t(empty - gears.begin()));
    else
        for (std::size_t slot = 0; slot < gears.size(); ++slot)
            if (std::find(gears.begin(), gears.begin() + std::ptrdiff_t(slot), gears[slot]) ==
                gears.begin() + std::ptrdiff_t(slot))
                triedSlots.push_back(slot);
    // Reserved, as the growing copies of so many placements would each be fresh memory.
    std::vector<Placement> all;
    if (request.teeth.from <= request.teeth.to)
        all.reserve(std::size_t(request.teeth.to - request.teeth.from + 1) * triedSlots.size());
    for (int teeth = request.teeth.from; teeth <= request.teeth.to; ++teeth)
        for (std::size_t slot : triedSlots)
            all.push_back({double(teeth), slot, empty != gears.end() ? 0 : gears[slot], {}});
    return all;
}

namespace {

// The placements of one tooth count, which stand one after another.
struct ToothRun
{
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::vector<ToothRun> toothRuns(const std::vector<Placement> &all)
{
    std::vector<ToothRun> runs;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Tooth counts 20, 20, 21 give the runs 0 to 2 and 2 to 3, each end being one past the
        // last placement.
        if (runs.empty() || all[i].teeth != all[runs.back().begin].teeth)
            runs.push_back({i, i});
        runs.back().end = i + 1;
    }
    return runs;
}

// Every placement with its score, and the score of the list as it stands.
struct Scored
{
    ChartScore before;
    std::vector<Placement> all;
};

// Each thread takes the next tooth count not yet taken, so that none waits for a thread that
// never came, and each looks at the cancel before every count. A fault on any thread, such as
// memory refused, stops the others and is thrown here. Nothing is scored once cancelled.
Scored scoreAll(QPromise<Placement> &promise, const SuggestionRequest &request,
                GrantedThreads &team)
{
    Scored scored{{}, placements(request)};
    std::vector<Placement> &all = scored.all;
    promise.setProgressRange(0, static_cast<int>(all.size()));
    const PlacementScorer scorer(request.gears, request.leadScrewIn, request.exactLeadScrew,
                                 request.lathe, team);
    const std::vector<ToothRun> runs = toothRuns(all);
    std::atomic<std::size_t> next = 0;
    std::atomic<int> done = 0;
    std::exception_ptr fault;
    std::atomic_flag faulted;
    team.run([&] {
        try {
            for (std::size_t i = next++;
                 i < runs.size() && !promise.isCanceled() && !faulted.test(); i = next++) {
                std::vector<std::size_t> slotsOfRun;
                for (std::size_t p = runs[i].begin; p < runs[i].end; ++p)
                    slotsOfRun.push_back(all[p].slot);
                const std::vector<ChartScore> scores =
                    scorer.scores(all[runs[i].begin].teeth, slotsOfRun);
                for (std::size_t p = runs[i].begin; p < runs[i].end; ++p)
                    all[p].score = scores[p - runs[i].begin];
                promise.setProgressValue(done += static_cast<int>(slotsOfRun.size()));
            }
        } catch (...) {
            if (!faulted.test_and_set())
                fault = std::current_exception();
        }
    });
    if (fault)
        std::rethrow_exception(fault);
    if (promise.isCanceled())
        return {};
    scored.before = scorer.scoreOfList();
    return scored;
}

} // namespace

QFuture<Placement> startScoring(const SuggestionRequest &request,
                                std::shared_ptr<GrantedThreads> team)
{
    auto promise = std::make_shared<QPromise<Placement>>();
    promise->start();
    auto task = [promise, request, team]() mutable {
        try {
            for (const Placement &p : scoreAll(*promise, request, *team).all)
                promise->addResult(p);
        } catch (...) {
            promise->setException(std::current_exception());
        }
        // Let go before the end is announced, so that whoever waits for the end may then end
        // the team with the program.
        team.reset();
        promise->finish();
    };
    QFuture<Placement> future = promise->future();
    try {
        std::thread(task).detach();
    } catch (const std::system_error &) {
        task();
    }
    return future;
}

std::vector<Placement> rankCandidates(std::span<const Placement> scored)
{
    std::map<double, Placement> best;
    for (const Placement &p : scored) {
        const auto [it, isNew] = best.try_emplace(p.teeth, p);
        const Placement &kept = it->second;
        // The slot is compared explicitly, so the lowest one wins a tie whatever order the
        // placements come in.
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
    // Keeps the rows set in score and clear in before: 0110 against 0011 leaves 0100. Row r stands
    // for standardPitches()[r].
    const ChartRows gained = score.exactRows & ~before.exactRows;
    std::vector<StandardPitch> threads;
    for (std::size_t r = 0; r < gained.size(); ++r)
        if (gained[r])
            threads.push_back(standardPitches()[r]);
    return threads;
}

Suggestions suggestGears(const SuggestionRequest &request, GrantedThreads &team)
{
    QPromise<Placement> promise;
    promise.start();
    const Scored scored = scoreAll(promise, request, team);
    promise.finish();
    return {scored.before, rankCandidates(scored.all)};
}

} // namespace chart
