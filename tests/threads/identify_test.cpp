/*
 * Checks how Identify_thread turns a measured pitch, with or without a diameter, into a list of
 * standard threads, best match first. One pitch of 1.27 mm serves most of the tests, because both
 * inch and metric threads lie near it.
 */
#include "threads/identify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace threads {
namespace {

// Stops at the end of a short list, so too few results fail the comparison instead of reading past
// the end.
std::vector<std::string> firstNames(const std::vector<Identified_thread> &found, std::size_t n)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < found.size() && i < n; ++i)
        out.emplace_back(found[i].thread->name);
    return out;
}

// 12.7 mm over 10 threads is 1.27 mm, 20 TPI exactly.
constexpr double kMeasured = 12.7 / 10;

TEST(Identify, TheDiameterPutsTheThreadsOfItsSizeFirst)
{
    // 6.3 mm is a worn or rough 6.35 mm, a quarter inch; 12.6 mm below stands for 12.7 mm in the
    // same way.
    EXPECT_EQ(firstNames(Identify_thread(kMeasured, 6.3), 2),
              (std::vector<std::string>{"1/4-20 UNC", "1/4 BSW"}));
    EXPECT_EQ(firstNames(Identify_thread(kMeasured, 12.6), 1),
              (std::vector<std::string>{"1/2-20 UNF"}));
}

TEST(Identify, WithoutADiameterMetricAndInchWithin2PercentWithTheirDifference)
{
    const std::vector<Identified_thread> found = Identify_thread(kMeasured);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(std::string(found.front().thread->name), "1/4-20 UNC");
    EXPECT_NEAR(found.front().differencePercent, 0, 1e-12);
    const auto m8 = std::find_if(found.begin(), found.end(), [](const Identified_thread &i) {
        return std::string(i.thread->name) == "M8";
    });
    ASSERT_NE(m8, found.end());
    // The sign tells the direction: M8's 1.25 mm is about 1.57 % finer than the 1.27 mm measured.
    EXPECT_NEAR(m8->differencePercent, (1.25 / 1.27 - 1) * 100, 1e-9);
    for (std::size_t i = 1; i < found.size(); ++i)
        EXPECT_LE(std::fabs(found[i - 1].differencePercent), std::fabs(found[i].differencePercent));
    for (const Identified_thread &i : found) {
        EXPECT_LE(std::fabs(i.differencePercent), 2) << i.thread->name;
        EXPECT_NE(i.thread->diameterMm, 0) << "a worm is no bolt: " << i.thread->name;
    }
}

TEST(Identify, NothingWithinTheBandIsNothing)
{
    EXPECT_TRUE(Identify_thread(100).empty());
}

} // namespace
} // namespace threads
