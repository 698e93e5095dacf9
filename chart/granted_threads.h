// Work shared between the calling thread and the threads the system grants besides.
#pragma once

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace chart {

// Runs work on the calling thread and on up to `helpers` threads more, as many as the system
// grants, and returns once all have ended.
template <typename Work> void runOnGrantedThreads(int helpers, const Work &work)
{
    std::vector<std::jthread> granted;
    granted.reserve(static_cast<std::size_t>(std::max(helpers, 0)));
    for (int i = 0; i < helpers; ++i) {
        try {
            granted.emplace_back(work);
        } catch (const std::system_error &) {
            break;
        }
    }
    work();
}

} // namespace chart
