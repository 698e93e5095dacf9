#include "chart/standard_pitches.h"

#include "threads/catalogue.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace chart {

namespace {

// The distinct pitches of the fastening and pipe threads of one unit, in increasing size.
std::vector<double> chartPitches(bool metric)
{
    std::vector<double> pitches;
    for (const threads::Thread &t : threads::Catalogue()) {
        const threads::Series_description &series = threads::Describe(t.series);
        if (series.inChartPitches && series.pitchIsMetric == metric)
            pitches.push_back(t.pitch);
    }
    std::sort(pitches.begin(), pitches.end());
    pitches.erase(std::unique(pitches.begin(), pitches.end()), pitches.end());
    return pitches;
}

double wormSize(const threads::Thread &worm)
{
    const std::string_view size = worm.size;
    double value = 0;
    std::from_chars(size.data(), size.data() + size.size(), value);
    return value;
}

std::vector<StandardPitch> allPitches()
{
    std::vector<StandardPitch> pitches;
    for (double mm : chartPitches(true))
        pitches.push_back({Series::Metric, mm, mm, true});
    for (double tpi : chartPitches(false))
        pitches.push_back({Series::Inch, tpi, tpi, false});
    for (const threads::Series worms : {threads::Series::ModuleWorm, threads::Series::DpWorm})
        for (const threads::Thread &t : threads::Catalogue())
            if (t.series == worms)
                pitches.push_back(
                    {worms == threads::Series::ModuleWorm ? Series::Module : Series::Dp,
                     wormSize(t), t.pitch, threads::Pitch_is_metric(t)});
    return pitches;
}

} // namespace

std::span<const StandardPitch, kStandardPitchCount> standardPitches()
{
    static const std::vector<StandardPitch> pitches = allPitches();
    // The chart's rows are counted at compile time: a catalogue that gave another count
    // would leave every table of rows the wrong size.
    if (pitches.size() != kStandardPitchCount)
        std::abort();
    return std::span<const StandardPitch, kStandardPitchCount>(pitches.data(), pitches.size());
}

} // namespace chart
