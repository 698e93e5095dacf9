/*
 * Searches for gear combinations on a detached thread and delivers them, each with its scores
 * without each gear, through a QFuture. findTogether() does the work and returns it in one piece,
 * so results are added only once the whole search is done.
 */
#include "chart_dialog/combination_search.h"

#include <QPromise>

#include <exception>
#include <system_error>
#include <thread>

namespace chart_dialog {

std::vector<FoundCombination> findTogether(const chart::SuggestionRequest &request,
                                           std::size_t count, chart::GrantedThreads &team,
                                           const std::atomic<bool> &cancelled)
{
    std::vector<FoundCombination> found;
    for (chart::Combination &c : chart::suggestTogether(request, count, team, &cancelled).best) {
        // A cancelled search gives nothing at all; pairs already found are dropped too.
        if (cancelled)
            return {};
        // Must come before the move below, which empties c.
        std::vector<chart::ChartScore> without = chart::scoresWithoutEach(request, c);
        found.push_back({std::move(c), std::move(without)});
    }
    return found;
}

QFuture<FoundCombination> startTogether(const chart::SuggestionRequest &request, std::size_t count,
                                        std::shared_ptr<chart::GrantedThreads> team,
                                        std::shared_ptr<const std::atomic<bool>> cancelled)
{
    auto promise = std::make_shared<QPromise<FoundCombination>>();
    promise->start();
    // The team is let go before the end is announced, so that whoever waits for the end may
    // then end the team with the program.
    auto task = [promise, request, count, team, cancelled]() mutable {
        try {
            for (const FoundCombination &f : findTogether(request, count, *team, *cancelled))
                promise->addResult(f);
        } catch (...) {
            // An exception must not leave a detached thread, as that would end the program; the
            // future carries it instead.
            promise->setException(std::current_exception());
        }
        team.reset();
        promise->finish();
    };
    QFuture<FoundCombination> future = promise->future();
    try {
        std::thread(task).detach();
    } catch (const std::system_error &) {
        // No thread could be started, so the search runs here and the caller waits for it.
        task();
    }
    return future;
}

} // namespace chart_dialog
