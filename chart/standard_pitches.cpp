/*
 * Builds the list of threads that a chart goes through, one table per series, and hands it out as
 * a view of fixed size. The list is put together on the first call and shared by later ones, and a
 * thread's place in it serves as its row number in a chart.
 */
#include "chart/standard_pitches.h"

#include <array>
#include <numbers>
#include <vector>

namespace chart {

namespace {

constexpr std::array kMetricMm = {0.2,  0.25, 0.3,  0.35, 0.4, 0.45, 0.5, 0.6, 0.7, 0.75, 0.8, 1.0,
                                  1.25, 1.5,  1.75, 2.0,  2.5, 3.0,  3.5, 4.0, 4.5, 5.0,  5.5, 6.0};
constexpr std::array kInchTpi = {4.0,  4.5,  5.0,  6.0,  7.0,  8.0,  9.0,  10.0, 11.0, 11.5, 12.0,
                                 13.0, 14.0, 16.0, 18.0, 19.0, 20.0, 22.0, 24.0, 26.0, 27.0, 28.0,
                                 32.0, 36.0, 40.0, 44.0, 48.0, 56.0, 64.0, 72.0, 80.0};
constexpr std::array kModules = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
constexpr std::array kDiametralPitches = {8.0, 10.0, 12.0, 16.0, 20.0, 24.0, 32.0, 48.0};
static_assert(kMetricMm.size() + kInchTpi.size() + kModules.size() + kDiametralPitches.size() ==
              kStandardPitchCount);

std::vector<StandardPitch> allPitches()
{
    std::vector<StandardPitch> pitches;
    for (double mm : kMetricMm)
        pitches.push_back({Series::Metric, mm, mm, true});
    for (double tpi : kInchTpi)
        pitches.push_back({Series::Inch, tpi, tpi, false});
    // A worm's lead is pi times its module in mm, or pi / DP inches.
    for (double m : kModules)
        pitches.push_back({Series::Module, m, std::numbers::pi * m, true});
    // The pitch is given in threads per inch, the inverse of the lead of pi / DP inches: DP 8
    // becomes 8 / pi, about 2.546.
    for (double dp : kDiametralPitches)
        pitches.push_back({Series::Dp, dp, dp / std::numbers::pi, false});
    return pitches;
}

} // namespace

std::span<const StandardPitch, kStandardPitchCount> standardPitches()
{
    // The span points into this vector, which must therefore outlive the call; static and const,
    // it keeps its address and contents.
    static const std::vector<StandardPitch> pitches = allPitches();
    return std::span<const StandardPitch, kStandardPitchCount>(pitches.data(), pitches.size());
}

} // namespace chart
