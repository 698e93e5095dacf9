// The standard threads a machinist names: one table of name, series, size, pitch and taper.
#pragma once

#include <span>

namespace threads {

// In the catalogue's order, which is the order names are offered in when several fit.
enum class Series {
    MetricCoarse,
    MetricFine,
    Unc,
    Unf,
    Unef,
    Bsw,
    Bsf,
    BspParallel,
    BspTaper,
    Npt,
    Ba,
    ModelEngineer,
    Trapezoidal,
    Acme,
    ModuleWorm,
    DpWorm,
};
inline constexpr int kSeriesCount = int(Series::DpWorm) + 1;

struct Series_description
{
    Series series;
    const char *name; // Qt's source text, as the window words it: "ISO metric coarse"
    bool pitchIsMetric;
    // Change of diameter over length; 0 for a parallel thread.
    double taperOnDiameter;
    // A fastening or pipe thread whose pitch the threading chart lists; the worms it lists
    // apart, and the lead-screw forms and BA sizes it leaves out.
    bool inChartPitches;
};

const Series_description &Describe(Series series);

struct Thread
{
    const char *name; // as the standard writes it: "M8", "1/4-20 UNC", "G 1/2", "2BA"
    Series series;
    const char *size;  // the nominal size: "8", "1/4", "#10", "1-1/4"; a worm's module or DP
    double diameterMm; // outside diameter; 0 for a worm, whose size is not a diameter
    double pitch;      // mm, or threads per inch, as its series says; a worm's lead
};

// Every family in Series order, each by increasing size.
std::span<const Thread> Catalogue();

double Pitch_mm(const Thread &thread);
bool Pitch_is_metric(const Thread &thread);

} // namespace threads
