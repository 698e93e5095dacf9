// Work shared between the calling thread and the threads the system grants besides.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>

namespace chart {

// The calling thread and up to `helpers` threads more, as many as the system grants, kept for
// one job after another: starting a dozen threads takes as long as a small job. One helper
// starts the others, so that the calling thread is not kept waiting for them; each takes its
// part of a job from the moment it comes.
class GrantedThreads
{
public:
    explicit GrantedThreads(int helpers);
    ~GrantedThreads();
    GrantedThreads(const GrantedThreads &) = delete;
    GrantedThreads &operator=(const GrantedThreads &) = delete;

    // Runs work on the calling thread and on every helper that has come, and returns once all
    // of them have ended it. The work must not throw, and must not mind a late helper. Jobs
    // asked for from two threads at once run one after the other.
    void run(const std::function<void()> &work);

private:
    void startOthers(int others);
    void serve();

    std::mutex m_oneJob; // held by the caller whose job is under way
    std::mutex m_mutex;
    std::condition_variable m_started;
    std::condition_variable m_ended;
    const std::function<void()> *m_work = nullptr; // the job under way, if any
    std::size_t m_job = 0;     // counts the jobs run, so that a helper runs each once
    std::size_t m_helpers = 0; // that have come
    std::size_t m_running = 0; // helpers still in the job
    bool m_closing = false;
    std::jthread m_first;
};

} // namespace chart
