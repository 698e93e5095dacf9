// The standard pitches a chart lists: those of the catalogue's metric, inch and pipe threads,
// and its module and DP worms.
#pragma once

#include <cstddef>
#include <span>

namespace chart {

enum class Series { Metric, Inch, Module, Dp };

struct StandardPitch
{
    Series series;
    double size;        // as the thread is named: mm, threads per inch, module or DP
    double pitch;       // what the calculation is given
    bool pitchIsMetric; // pitch in mm; otherwise threads per inch
};

inline constexpr std::size_t kStandardPitchCount = 71;

// Metric first, then inch, module and DP, each in increasing size.
std::span<const StandardPitch, kStandardPitchCount> standardPitches();

} // namespace chart
