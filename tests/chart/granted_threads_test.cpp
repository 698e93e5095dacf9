// The program's one team of threads serves the single gear and the gears bought together,
// whose searches may overlap when one is cancelled and the next starts at once.
#include "chart/granted_threads.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

namespace chart {
namespace {

TEST(GrantedThreads, JobsAskedForAtOnceRunOneAfterTheOther)
{
    GrantedThreads team(3);
    std::array<std::atomic<int>, 2> inJob{};
    std::atomic<bool> overlapped = false;
    const auto job = [&](std::size_t mine) {
        return [&, mine] {
            ++inJob[mine];
            if (inJob[1 - mine] != 0)
                overlapped = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            --inJob[mine];
        };
    };
    const auto askTwenty = [&](std::size_t mine) {
        for (int i = 0; i < 20; ++i)
            team.run(job(mine));
    };
    std::thread other(askTwenty, 1);
    askTwenty(0);
    other.join();
    EXPECT_FALSE(overlapped);
}

} // namespace
} // namespace chart
