/*
 * Runs one callable at the same time on the calling thread and on as many helpers as the system
 * grants. Helpers sleep between jobs; run() publishes the work, raises the job number to wake
 * them, works too, then waits until the running count is zero. With no helpers the caller does it
 * all.
 */
#include "chart/granted_threads.h"

#include <system_error>
#include <vector>

namespace chart {

GrantedThreads::GrantedThreads(int helpers)
{
    if (helpers <= 0)
        return;
    try {
        // One thread starts the rest, so the constructor doesn't wait for their creation.
        m_first = std::jthread([this, helpers] { startOthers(helpers - 1); });
    } catch (const std::system_error &) {
    }
}

GrantedThreads::~GrantedThreads()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_started.notify_all();
}

void GrantedThreads::run(const std::function<void()> &work)
{
    const std::lock_guard oneJob(m_oneJob);
    {
        const std::lock_guard lock(m_mutex);
        m_work = &work;
        ++m_job;
        m_running = m_helpers;
    }
    m_started.notify_all();
    work();
    std::unique_lock lock(m_mutex);
    // Helpers use the caller's callable by reference, so it must outlive their calls.
    m_ended.wait(lock, [this] { return m_running == 0; });
    m_work = nullptr;
}

// The others end before this one, which waits for them.
void GrantedThreads::startOthers(int others)
{
    std::vector<std::jthread> started;
    started.reserve(static_cast<std::size_t>(others));
    for (int i = 0; i < others; ++i) {
        try {
            started.emplace_back([this] { serve(); });
        } catch (const std::system_error &) {
            break;
        }
    }
    serve();
}

void GrantedThreads::serve()
{
    std::unique_lock lock(m_mutex);
    ++m_helpers;
    // A job under way is joined late; otherwise the next one is waited for.
    std::size_t jobsRun = m_job;
    if (m_work) {
        ++m_running;
        // With m_job at 3, jobsRun becomes 2 and the wait below passes at once.
        --jobsRun;
    }
    for (;;) {
        m_started.wait(lock, [&] { return m_closing || m_job != jobsRun; });
        if (m_closing)
            return;
        jobsRun = m_job;
        const std::function<void()> &work = *m_work;
        lock.unlock();
        work();
        lock.lock();
        if (--m_running == 0)
            m_ended.notify_one();
    }
}

} // namespace chart
