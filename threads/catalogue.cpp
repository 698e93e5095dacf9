/*
 * Holds the standard threads as tables fixed at compile time and answers what their pitches mean.
 * One table describes each series and the other lists the threads; a thread names its series, and
 * Describe leads from there to the unit its pitch is written in. Pitch_mm follows that path, so
 * callers get one unit whether a row gives millimetres or threads per inch. Two static_asserts
 * check the order of the tables, because Describe finds a series by position and the threads are
 * kept grouped by series and size. Nothing here changes at run time, so no call has to come before
 * another.
 */
#include "threads/catalogue.h"

#include <array>
#include <numbers>

// Marks a caption for Qt's translation tool, which reads the source as text; the window puts
// it into the caption language where it shows it. Qt defines it the same way.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace threads {
namespace {

using S = Series;

// Pipe threads taper 1 in 16 on the diameter.
constexpr double kPipeTaper = 1.0 / 16;

// One row for each Series, in the order of the enum, since Describe uses the enum's value as the
// index. The first bool is pitchIsMetric: true means the series' threads give their pitch in mm,
// false in threads per inch. BA is metric here although its sizes are plain numbers, as its rows
// hold pitches such as 0.35 mm. The number after it is the taper on the diameter, 0 for a parallel
// thread and 0.0625 for BSP taper and NPT. A new series needs its row at the matching place, and
// threads in the other table at the matching place too.
constexpr std::array<Series_description, kSeriesCount> kSeries{{
    {S::MetricCoarse, QT_TRANSLATE_NOOP("gearcalc", "ISO metric coarse"), true, 0, true},
    {S::MetricFine, QT_TRANSLATE_NOOP("gearcalc", "ISO metric fine"), true, 0, true},
    {S::Unc, QT_TRANSLATE_NOOP("gearcalc", "UNC"), false, 0, true},
    {S::Unf, QT_TRANSLATE_NOOP("gearcalc", "UNF"), false, 0, true},
    {S::Unef, QT_TRANSLATE_NOOP("gearcalc", "UNEF"), false, 0, true},
    {S::Bsw, QT_TRANSLATE_NOOP("gearcalc", "BSW"), false, 0, true},
    {S::Bsf, QT_TRANSLATE_NOOP("gearcalc", "BSF"), false, 0, true},
    {S::BspParallel, QT_TRANSLATE_NOOP("gearcalc", "BSP parallel"), false, 0, true},
    {S::BspTaper, QT_TRANSLATE_NOOP("gearcalc", "BSP taper"), false, kPipeTaper, true},
    {S::Npt, QT_TRANSLATE_NOOP("gearcalc", "NPT"), false, kPipeTaper, true},
    {S::Ba, QT_TRANSLATE_NOOP("gearcalc", "BA"), true, 0, false},
    {S::ModelEngineer, QT_TRANSLATE_NOOP("gearcalc", "Model Engineer"), false, 0, true},
    {S::Trapezoidal, QT_TRANSLATE_NOOP("gearcalc", "ISO trapezoidal"), true, 0, false},
    {S::Acme, QT_TRANSLATE_NOOP("gearcalc", "Acme"), false, 0, false},
    {S::ModuleWorm, QT_TRANSLATE_NOOP("gearcalc", "module worm"), true, 0, false},
    {S::DpWorm, QT_TRANSLATE_NOOP("gearcalc", "DP worm"), false, 0, false},
}};

// Compares each row's series with its index while compiling, so a misplaced row stops the build
// instead of giving wrong pitches.
constexpr bool isInSeriesOrder()
{
    // A missing row is caught as well: the array has kSeriesCount places, and those without an
    // initializer are zeroed, so their series has the value 0 and differs from the index. One row
    // too many does not compile at all.
    for (int i = 0; i < kSeriesCount; ++i)
        if (int(kSeries[std::size_t(i)].series) != i)
            return false;
    return true;
}
// Describe relies on this. If the UNF and BA rows changed places, a 0.35 mm BA pitch would be
// taken as 0.35 threads per inch, and Pitch_mm would return about 72.6 mm.
static_assert(isInSeriesOrder(), "each series' row stands at its enum's place");

// Outside diameter in mm of an inch size, whole and fraction.
constexpr double in(double whole, double numerator = 0, double denominator = 1)
{
    // The parameters are doubles, so a call with whole numbers still divides as a fraction: in(1,
    // 1, 8) is 1.125 * 25.4 = 28.575 mm, where integer division would lose the eighth. The
    // defaults add 0 / 1, so in(2) is 50.8 mm and a decimal size such as in(0.840) gives 21.336
    // mm.
    return (whole + numerator / denominator) * 25.4;
}
// Of a numbered size: #0 is 0.060 in, and each number adds 0.013 in.
constexpr double numbered(int number)
{
    // For example, #10 is 0.060 + 0.130 = 0.190 in, or 4.826 mm. The largest number used, #12,
    // comes to 0.216 in and so stays below the 1/4 in rows that follow it, as the order check
    // needs.
    return (0.060 + 0.013 * number) * 25.4;
}

// Used for the worm rows alone, whose pitch is a multiple or a fraction of pi and is therefore
// computed rather than typed as a rounded decimal.
constexpr double kPi = std::numbers::pi;

// Each row gives the name, the series, the size as text, the outside diameter in mm and the pitch.
// The diameter is in mm for inch threads too, but the pitch keeps the unit of its series: 1.25 in
// the M8 row is mm, 20 in the 1/4-20 UNC row is threads per inch, and that count may be
// fractional, as in 11.5 for 1 NPT. The size text is a label and no measure: G 1/2 is 20.955 mm
// across, not 12.7. It can repeat within a series, as 10 does for M10x1.25 and M10x1.
constexpr Thread kThreads[] = {
    // ISO 261, first and second choice.
    {"M1", S::MetricCoarse, "1", 1, 0.25},
    {"M1.1", S::MetricCoarse, "1.1", 1.1, 0.25},
    {"M1.2", S::MetricCoarse, "1.2", 1.2, 0.25},
    {"M1.4", S::MetricCoarse, "1.4", 1.4, 0.3},
    {"M1.6", S::MetricCoarse, "1.6", 1.6, 0.35},
    {"M1.8", S::MetricCoarse, "1.8", 1.8, 0.35},
    {"M2", S::MetricCoarse, "2", 2, 0.4},
    {"M2.2", S::MetricCoarse, "2.2", 2.2, 0.45},
    {"M2.5", S::MetricCoarse, "2.5", 2.5, 0.45},
    {"M3", S::MetricCoarse, "3", 3, 0.5},
    {"M3.5", S::MetricCoarse, "3.5", 3.5, 0.6},
    {"M4", S::MetricCoarse, "4", 4, 0.7},
    {"M4.5", S::MetricCoarse, "4.5", 4.5, 0.75},
    {"M5", S::MetricCoarse, "5", 5, 0.8},
    {"M6", S::MetricCoarse, "6", 6, 1},
    {"M8", S::MetricCoarse, "8", 8, 1.25},
    {"M10", S::MetricCoarse, "10", 10, 1.5},
    {"M12", S::MetricCoarse, "12", 12, 1.75},
    {"M14", S::MetricCoarse, "14", 14, 2},
    {"M16", S::MetricCoarse, "16", 16, 2},
    {"M18", S::MetricCoarse, "18", 18, 2.5},
    {"M20", S::MetricCoarse, "20", 20, 2.5},
    {"M22", S::MetricCoarse, "22", 22, 2.5},
    {"M24", S::MetricCoarse, "24", 24, 3},
    {"M27", S::MetricCoarse, "27", 27, 3},
    {"M30", S::MetricCoarse, "30", 30, 3.5},
    {"M33", S::MetricCoarse, "33", 33, 3.5},
    {"M36", S::MetricCoarse, "36", 36, 4},
    {"M39", S::MetricCoarse, "39", 39, 4},
    {"M42", S::MetricCoarse, "42", 42, 4.5},
    {"M45", S::MetricCoarse, "45", 45, 4.5},
    {"M48", S::MetricCoarse, "48", 48, 5},
    {"M52", S::MetricCoarse, "52", 52, 5},
    {"M56", S::MetricCoarse, "56", 56, 5.5},
    {"M60", S::MetricCoarse, "60", 60, 5.5},
    {"M64", S::MetricCoarse, "64", 64, 6},
    // The fine pitches in common use.
    {"M1x0.2", S::MetricFine, "1", 1, 0.2},
    {"M1.2x0.2", S::MetricFine, "1.2", 1.2, 0.2},
    {"M1.6x0.2", S::MetricFine, "1.6", 1.6, 0.2},
    {"M2x0.25", S::MetricFine, "2", 2, 0.25},
    {"M2.5x0.35", S::MetricFine, "2.5", 2.5, 0.35},
    {"M3x0.35", S::MetricFine, "3", 3, 0.35},
    {"M4x0.5", S::MetricFine, "4", 4, 0.5},
    {"M5x0.5", S::MetricFine, "5", 5, 0.5},
    {"M6x0.75", S::MetricFine, "6", 6, 0.75},
    {"M8x1", S::MetricFine, "8", 8, 1},
    {"M10x1.25", S::MetricFine, "10", 10, 1.25},
    {"M10x1", S::MetricFine, "10", 10, 1},
    {"M12x1.5", S::MetricFine, "12", 12, 1.5},
    {"M12x1.25", S::MetricFine, "12", 12, 1.25},
    {"M14x1.5", S::MetricFine, "14", 14, 1.5},
    {"M16x1.5", S::MetricFine, "16", 16, 1.5},
    {"M18x1.5", S::MetricFine, "18", 18, 1.5},
    {"M20x1.5", S::MetricFine, "20", 20, 1.5},
    {"M22x1.5", S::MetricFine, "22", 22, 1.5},
    {"M24x2", S::MetricFine, "24", 24, 2},
    {"M27x2", S::MetricFine, "27", 27, 2},
    {"M30x2", S::MetricFine, "30", 30, 2},
    {"M33x2", S::MetricFine, "33", 33, 2},
    {"M36x3", S::MetricFine, "36", 36, 3},
    {"M39x3", S::MetricFine, "39", 39, 3},
    {"M42x3", S::MetricFine, "42", 42, 3},
    {"M45x3", S::MetricFine, "45", 45, 3},
    {"M48x3", S::MetricFine, "48", 48, 3},
    {"M52x4", S::MetricFine, "52", 52, 4},
    {"M56x4", S::MetricFine, "56", 56, 4},
    {"M60x4", S::MetricFine, "60", 60, 4},
    {"M64x4", S::MetricFine, "64", 64, 4},
    // ASME B1.1.
    {"#1-64 UNC", S::Unc, "#1", numbered(1), 64},
    {"#2-56 UNC", S::Unc, "#2", numbered(2), 56},
    {"#3-48 UNC", S::Unc, "#3", numbered(3), 48},
    {"#4-40 UNC", S::Unc, "#4", numbered(4), 40},
    {"#5-40 UNC", S::Unc, "#5", numbered(5), 40},
    {"#6-32 UNC", S::Unc, "#6", numbered(6), 32},
    {"#8-32 UNC", S::Unc, "#8", numbered(8), 32},
    {"#10-24 UNC", S::Unc, "#10", numbered(10), 24},
    {"#12-24 UNC", S::Unc, "#12", numbered(12), 24},
    {"1/4-20 UNC", S::Unc, "1/4", in(0, 1, 4), 20},
    {"5/16-18 UNC", S::Unc, "5/16", in(0, 5, 16), 18},
    {"3/8-16 UNC", S::Unc, "3/8", in(0, 3, 8), 16},
    {"7/16-14 UNC", S::Unc, "7/16", in(0, 7, 16), 14},
    {"1/2-13 UNC", S::Unc, "1/2", in(0, 1, 2), 13},
    {"9/16-12 UNC", S::Unc, "9/16", in(0, 9, 16), 12},
    {"5/8-11 UNC", S::Unc, "5/8", in(0, 5, 8), 11},
    {"3/4-10 UNC", S::Unc, "3/4", in(0, 3, 4), 10},
    {"7/8-9 UNC", S::Unc, "7/8", in(0, 7, 8), 9},
    {"1-8 UNC", S::Unc, "1", in(1), 8},
    {"1-1/8-7 UNC", S::Unc, "1-1/8", in(1, 1, 8), 7},
    {"1-1/4-7 UNC", S::Unc, "1-1/4", in(1, 1, 4), 7},
    {"1-3/8-6 UNC", S::Unc, "1-3/8", in(1, 3, 8), 6},
    {"1-1/2-6 UNC", S::Unc, "1-1/2", in(1, 1, 2), 6},
    {"#0-80 UNF", S::Unf, "#0", numbered(0), 80},
    {"#1-72 UNF", S::Unf, "#1", numbered(1), 72},
    {"#2-64 UNF", S::Unf, "#2", numbered(2), 64},
    {"#3-56 UNF", S::Unf, "#3", numbered(3), 56},
    {"#4-48 UNF", S::Unf, "#4", numbered(4), 48},
    {"#5-44 UNF", S::Unf, "#5", numbered(5), 44},
    {"#6-40 UNF", S::Unf, "#6", numbered(6), 40},
    {"#8-36 UNF", S::Unf, "#8", numbered(8), 36},
    {"#10-32 UNF", S::Unf, "#10", numbered(10), 32},
    {"#12-28 UNF", S::Unf, "#12", numbered(12), 28},
    {"1/4-28 UNF", S::Unf, "1/4", in(0, 1, 4), 28},
    {"5/16-24 UNF", S::Unf, "5/16", in(0, 5, 16), 24},
    {"3/8-24 UNF", S::Unf, "3/8", in(0, 3, 8), 24},
    {"7/16-20 UNF", S::Unf, "7/16", in(0, 7, 16), 20},
    {"1/2-20 UNF", S::Unf, "1/2", in(0, 1, 2), 20},
    {"9/16-18 UNF", S::Unf, "9/16", in(0, 9, 16), 18},
    {"5/8-18 UNF", S::Unf, "5/8", in(0, 5, 8), 18},
    {"3/4-16 UNF", S::Unf, "3/4", in(0, 3, 4), 16},
    {"7/8-14 UNF", S::Unf, "7/8", in(0, 7, 8), 14},
    {"1-12 UNF", S::Unf, "1", in(1), 12},
    {"1-1/8-12 UNF", S::Unf, "1-1/8", in(1, 1, 8), 12},
    {"1-1/4-12 UNF", S::Unf, "1-1/4", in(1, 1, 4), 12},
    {"1-3/8-12 UNF", S::Unf, "1-3/8", in(1, 3, 8), 12},
    {"1-1/2-12 UNF", S::Unf, "1-1/2", in(1, 1, 2), 12},
    {"#12-32 UNEF", S::Unef, "#12", numbered(12), 32},
    {"1/4-32 UNEF", S::Unef, "1/4", in(0, 1, 4), 32},
    {"5/16-32 UNEF", S::Unef, "5/16", in(0, 5, 16), 32},
    {"3/8-32 UNEF", S::Unef, "3/8", in(0, 3, 8), 32},
    {"7/16-28 UNEF", S::Unef, "7/16", in(0, 7, 16), 28},
    {"1/2-28 UNEF", S::Unef, "1/2", in(0, 1, 2), 28},
    {"9/16-24 UNEF", S::Unef, "9/16", in(0, 9, 16), 24},
    {"5/8-24 UNEF", S::Unef, "5/8", in(0, 5, 8), 24},
    {"11/16-24 UNEF", S::Unef, "11/16", in(0, 11, 16), 24},
    {"3/4-20 UNEF", S::Unef, "3/4", in(0, 3, 4), 20},
    {"13/16-20 UNEF", S::Unef, "13/16", in(0, 13, 16), 20},
    {"7/8-20 UNEF", S::Unef, "7/8", in(0, 7, 8), 20},
    {"15/16-20 UNEF", S::Unef, "15/16", in(0, 15, 16), 20},
    {"1-20 UNEF", S::Unef, "1", in(1), 20},
    {"1-1/16-18 UNEF", S::Unef, "1-1/16", in(1, 1, 16), 18},
    {"1-1/8-18 UNEF", S::Unef, "1-1/8", in(1, 1, 8), 18},
    {"1-3/16-18 UNEF", S::Unef, "1-3/16", in(1, 3, 16), 18},
    {"1-1/4-18 UNEF", S::Unef, "1-1/4", in(1, 1, 4), 18},
    {"1-5/16-18 UNEF", S::Unef, "1-5/16", in(1, 5, 16), 18},
    {"1-3/8-18 UNEF", S::Unef, "1-3/8", in(1, 3, 8), 18},
    {"1-7/16-18 UNEF", S::Unef, "1-7/16", in(1, 7, 16), 18},
    {"1-1/2-18 UNEF", S::Unef, "1-1/2", in(1, 1, 2), 18},
    // BS 84.
    {"1/8 BSW", S::Bsw, "1/8", in(0, 1, 8), 40},
    {"3/16 BSW", S::Bsw, "3/16", in(0, 3, 16), 24},
    {"1/4 BSW", S::Bsw, "1/4", in(0, 1, 4), 20},
    {"5/16 BSW", S::Bsw, "5/16", in(0, 5, 16), 18},
    {"3/8 BSW", S::Bsw, "3/8", in(0, 3, 8), 16},
    {"7/16 BSW", S::Bsw, "7/16", in(0, 7, 16), 14},
    {"1/2 BSW", S::Bsw, "1/2", in(0, 1, 2), 12},
    {"9/16 BSW", S::Bsw, "9/16", in(0, 9, 16), 12},
    {"5/8 BSW", S::Bsw, "5/8", in(0, 5, 8), 11},
    {"3/4 BSW", S::Bsw, "3/4", in(0, 3, 4), 10},
    {"7/8 BSW", S::Bsw, "7/8", in(0, 7, 8), 9},
    {"1 BSW", S::Bsw, "1", in(1), 8},
    {"1-1/8 BSW", S::Bsw, "1-1/8", in(1, 1, 8), 7},
    {"1-1/4 BSW", S::Bsw, "1-1/4", in(1, 1, 4), 7},
    {"1-1/2 BSW", S::Bsw, "1-1/2", in(1, 1, 2), 6},
    {"1-3/4 BSW", S::Bsw, "1-3/4", in(1, 3, 4), 5},
    {"2 BSW", S::Bsw, "2", in(2), 4.5},
    {"2-1/4 BSW", S::Bsw, "2-1/4", in(2, 1, 4), 4},
    {"2-1/2 BSW", S::Bsw, "2-1/2", in(2, 1, 2), 4},
    {"3/16 BSF", S::Bsf, "3/16", in(0, 3, 16), 32},
    {"7/32 BSF", S::Bsf, "7/32", in(0, 7, 32), 28},
    {"1/4 BSF", S::Bsf, "1/4", in(0, 1, 4), 26},
    {"5/16 BSF", S::Bsf, "5/16", in(0, 5, 16), 22},
    {"3/8 BSF", S::Bsf, "3/8", in(0, 3, 8), 20},
    {"7/16 BSF", S::Bsf, "7/16", in(0, 7, 16), 18},
    {"1/2 BSF", S::Bsf, "1/2", in(0, 1, 2), 16},
    {"9/16 BSF", S::Bsf, "9/16", in(0, 9, 16), 16},
    {"5/8 BSF", S::Bsf, "5/8", in(0, 5, 8), 14},
    {"3/4 BSF", S::Bsf, "3/4", in(0, 3, 4), 12},
    {"7/8 BSF", S::Bsf, "7/8", in(0, 7, 8), 11},
    {"1 BSF", S::Bsf, "1", in(1), 10},
    {"1-1/8 BSF", S::Bsf, "1-1/8", in(1, 1, 8), 9},
    {"1-1/4 BSF", S::Bsf, "1-1/4", in(1, 1, 4), 9},
    {"1-1/2 BSF", S::Bsf, "1-1/2", in(1, 1, 2), 8},
    {"1-3/4 BSF", S::Bsf, "1-3/4", in(1, 3, 4), 7},
    {"2 BSF", S::Bsf, "2", in(2), 7},
    // ISO 228 and ISO 7, by their major diameters.
    {"G 1/16", S::BspParallel, "1/16", 7.723, 28},
    {"G 1/8", S::BspParallel, "1/8", 9.728, 28},
    {"G 1/4", S::BspParallel, "1/4", 13.157, 19},
    {"G 3/8", S::BspParallel, "3/8", 16.662, 19},
    {"G 1/2", S::BspParallel, "1/2", 20.955, 14},
    {"G 5/8", S::BspParallel, "5/8", 22.911, 14},
    {"G 3/4", S::BspParallel, "3/4", 26.441, 14},
    {"G 7/8", S::BspParallel, "7/8", 30.201, 14},
    {"G 1", S::BspParallel, "1", 33.249, 11},
    {"G 1-1/4", S::BspParallel, "1-1/4", 41.910, 11},
    {"G 1-1/2", S::BspParallel, "1-1/2", 47.803, 11},
    {"G 2", S::BspParallel, "2", 59.614, 11},
    {"G 2-1/2", S::BspParallel, "2-1/2", 75.184, 11},
    {"G 3", S::BspParallel, "3", 87.884, 11},
    {"G 4", S::BspParallel, "4", 113.030, 11},
    {"R 1/16", S::BspTaper, "1/16", 7.723, 28},
    {"R 1/8", S::BspTaper, "1/8", 9.728, 28},
    {"R 1/4", S::BspTaper, "1/4", 13.157, 19},
    {"R 3/8", S::BspTaper, "3/8", 16.662, 19},
    {"R 1/2", S::BspTaper, "1/2", 20.955, 14},
    {"R 3/4", S::BspTaper, "3/4", 26.441, 14},
    {"R 1", S::BspTaper, "1", 33.249, 11},
    {"R 1-1/4", S::BspTaper, "1-1/4", 41.910, 11},
    {"R 1-1/2", S::BspTaper, "1-1/2", 47.803, 11},
    {"R 2", S::BspTaper, "2", 59.614, 11},
    {"R 2-1/2", S::BspTaper, "2-1/2", 75.184, 11},
    {"R 3", S::BspTaper, "3", 87.884, 11},
    {"R 4", S::BspTaper, "4", 113.030, 11},
    // ASME B1.20.1, by the pipe's outside diameter.
    {"1/16 NPT", S::Npt, "1/16", in(0.3125), 27},
    {"1/8 NPT", S::Npt, "1/8", in(0.405), 27},
    {"1/4 NPT", S::Npt, "1/4", in(0.540), 18},
    {"3/8 NPT", S::Npt, "3/8", in(0.675), 18},
    {"1/2 NPT", S::Npt, "1/2", in(0.840), 14},
    {"3/4 NPT", S::Npt, "3/4", in(1.050), 14},
    {"1 NPT", S::Npt, "1", in(1.315), 11.5},
    {"1-1/4 NPT", S::Npt, "1-1/4", in(1.660), 11.5},
    {"1-1/2 NPT", S::Npt, "1-1/2", in(1.900), 11.5},
    {"2 NPT", S::Npt, "2", in(2.375), 11.5},
    {"2-1/2 NPT", S::Npt, "2-1/2", in(2.875), 8},
    {"3 NPT", S::Npt, "3", in(3.5), 8},
    {"4 NPT", S::Npt, "4", in(4.5), 8},
    // BS 93.
    {"10BA", S::Ba, "10", 1.7, 0.35},
    {"9BA", S::Ba, "9", 1.9, 0.39},
    {"8BA", S::Ba, "8", 2.2, 0.43},
    {"7BA", S::Ba, "7", 2.5, 0.48},
    {"6BA", S::Ba, "6", 2.8, 0.53},
    {"5BA", S::Ba, "5", 3.2, 0.59},
    {"4BA", S::Ba, "4", 3.6, 0.66},
    {"3BA", S::Ba, "3", 4.1, 0.73},
    {"2BA", S::Ba, "2", 4.7, 0.81},
    {"1BA", S::Ba, "1", 5.3, 0.9},
    {"0BA", S::Ba, "0", 6.0, 1},
    // The model engineer's constant pitches, 40 and 32 TPI whatever the size.
    {"1/8x40 ME", S::ModelEngineer, "1/8", in(0, 1, 8), 40},
    {"5/32x40 ME", S::ModelEngineer, "5/32", in(0, 5, 32), 40},
    {"3/16x40 ME", S::ModelEngineer, "3/16", in(0, 3, 16), 40},
    {"3/16x32 ME", S::ModelEngineer, "3/16", in(0, 3, 16), 32},
    {"7/32x40 ME", S::ModelEngineer, "7/32", in(0, 7, 32), 40},
    {"7/32x32 ME", S::ModelEngineer, "7/32", in(0, 7, 32), 32},
    {"1/4x40 ME", S::ModelEngineer, "1/4", in(0, 1, 4), 40},
    {"1/4x32 ME", S::ModelEngineer, "1/4", in(0, 1, 4), 32},
    {"9/32x40 ME", S::ModelEngineer, "9/32", in(0, 9, 32), 40},
    {"9/32x32 ME", S::ModelEngineer, "9/32", in(0, 9, 32), 32},
    {"5/16x40 ME", S::ModelEngineer, "5/16", in(0, 5, 16), 40},
    {"5/16x32 ME", S::ModelEngineer, "5/16", in(0, 5, 16), 32},
    {"3/8x40 ME", S::ModelEngineer, "3/8", in(0, 3, 8), 40},
    {"3/8x32 ME", S::ModelEngineer, "3/8", in(0, 3, 8), 32},
    {"7/16x40 ME", S::ModelEngineer, "7/16", in(0, 7, 16), 40},
    {"7/16x32 ME", S::ModelEngineer, "7/16", in(0, 7, 16), 32},
    {"1/2x40 ME", S::ModelEngineer, "1/2", in(0, 1, 2), 40},
    {"1/2x32 ME", S::ModelEngineer, "1/2", in(0, 1, 2), 32},
    // ISO 2904, the pitch of first choice for each diameter.
    {"Tr8x1.5", S::Trapezoidal, "8", 8, 1.5},
    {"Tr10x2", S::Trapezoidal, "10", 10, 2},
    {"Tr12x3", S::Trapezoidal, "12", 12, 3},
    {"Tr14x3", S::Trapezoidal, "14", 14, 3},
    {"Tr16x4", S::Trapezoidal, "16", 16, 4},
    {"Tr18x4", S::Trapezoidal, "18", 18, 4},
    {"Tr20x4", S::Trapezoidal, "20", 20, 4},
    {"Tr22x5", S::Trapezoidal, "22", 22, 5},
    {"Tr24x5", S::Trapezoidal, "24", 24, 5},
    {"Tr26x5", S::Trapezoidal, "26", 26, 5},
    {"Tr28x5", S::Trapezoidal, "28", 28, 5},
    {"Tr30x6", S::Trapezoidal, "30", 30, 6},
    {"Tr32x6", S::Trapezoidal, "32", 32, 6},
    {"Tr36x6", S::Trapezoidal, "36", 36, 6},
    {"Tr40x7", S::Trapezoidal, "40", 40, 7},
    // ASME B1.5, general purpose.
    {"1/4-16 Acme", S::Acme, "1/4", in(0, 1, 4), 16},
    {"5/16-14 Acme", S::Acme, "5/16", in(0, 5, 16), 14},
    {"3/8-12 Acme", S::Acme, "3/8", in(0, 3, 8), 12},
    {"7/16-12 Acme", S::Acme, "7/16", in(0, 7, 16), 12},
    {"1/2-10 Acme", S::Acme, "1/2", in(0, 1, 2), 10},
    {"5/8-8 Acme", S::Acme, "5/8", in(0, 5, 8), 8},
    {"3/4-6 Acme", S::Acme, "3/4", in(0, 3, 4), 6},
    {"7/8-6 Acme", S::Acme, "7/8", in(0, 7, 8), 6},
    {"1-5 Acme", S::Acme, "1", in(1), 5},
    {"1-1/8-5 Acme", S::Acme, "1-1/8", in(1, 1, 8), 5},
    {"1-1/4-5 Acme", S::Acme, "1-1/4", in(1, 1, 4), 5},
    {"1-3/8-4 Acme", S::Acme, "1-3/8", in(1, 3, 8), 4},
    {"1-1/2-4 Acme", S::Acme, "1-1/2", in(1, 1, 2), 4},
    {"1-3/4-4 Acme", S::Acme, "1-3/4", in(1, 3, 4), 4},
    {"2-4 Acme", S::Acme, "2", in(2), 4},
    // A worm's lead is pi times its module in mm, or pi / DP inches.
    {"module 0.5", S::ModuleWorm, "0.5", 0, kPi * 0.5},
    {"module 0.75", S::ModuleWorm, "0.75", 0, kPi * 0.75},
    {"module 1", S::ModuleWorm, "1", 0, kPi * 1},
    {"module 1.25", S::ModuleWorm, "1.25", 0, kPi * 1.25},
    {"module 1.5", S::ModuleWorm, "1.5", 0, kPi * 1.5},
    {"module 2", S::ModuleWorm, "2", 0, kPi * 2},
    {"module 2.5", S::ModuleWorm, "2.5", 0, kPi * 2.5},
    {"module 3", S::ModuleWorm, "3", 0, kPi * 3},
    {"DP 8", S::DpWorm, "8", 0, 8 / kPi},
    {"DP 10", S::DpWorm, "10", 0, 10 / kPi},
    {"DP 12", S::DpWorm, "12", 0, 12 / kPi},
    {"DP 16", S::DpWorm, "16", 0, 16 / kPi},
    {"DP 20", S::DpWorm, "20", 0, 20 / kPi},
    {"DP 24", S::DpWorm, "24", 0, 24 / kPi},
    {"DP 32", S::DpWorm, "32", 0, 32 / kPi},
    {"DP 48", S::DpWorm, "48", 0, 48 / kPi},
};

// Checks the whole table by comparing neighbours, which is enough because both orders carry over
// from one pair to the next. It runs while compiling, so a row added in the wrong place is found
// by the build.
constexpr bool isInSeriesThenSizeOrder()
{
    // Starts at 1 because each row is compared with the one before it; the first row has none.
    for (std::size_t i = 1; i < std::size(kThreads); ++i) {
        const Thread &before = kThreads[i - 1];
        const Thread &t = kThreads[i];
        // A series may not come back once a later one has begun, so each family is one unbroken
        // run of rows. A series without any threads would pass.
        if (t.series < before.series)
            return false;
        // Sizes are compared only within a series, as each family starts again from its smallest.
        // Equal diameters pass, which the table needs: M10x1.25 and M10x1 are both 10 mm, and the
        // worm rows all have 0. BA runs from 10BA to 0BA for this reason, since its numbers fall
        // as the diameter grows from 1.7 to 6 mm.
        if (t.series == before.series && t.diameterMm < before.diameterMm)
            return false;
    }
    return true;
}
// Code that walks the catalogue can take a change of series as the start of a new family and need
// not sort the sizes. The order of the pitches within one diameter is not checked, nor is the
// order of the worms, whose diameters are all 0.
static_assert(isInSeriesThenSizeOrder(), "families in Series order, each by increasing size");

} // namespace

// Looks the series up by position, without a search. The series must be one of the enum's own
// values, because the index is not checked. The reference is to a constant table that lasts as
// long as the program, so callers may keep it.
const Series_description &Describe(Series series)
{
    return kSeries[std::size_t(series)];
}

// Gives a view of the table itself, not a copy. The rows have static storage, so the span and
// references to its rows stay valid throughout the program, and they are read-only. Their order is
// the one asserted above.
std::span<const Thread> Catalogue()
{
    return kThreads;
}

// The unit belongs to the series, not to the single thread, so two threads of one series cannot
// differ in it. A caller that reads thread.pitch directly has to ask this first, since the number
// alone does not tell mm from threads per inch.
bool Pitch_is_metric(const Thread &thread)
{
    return Describe(thread.series).pitchIsMetric;
}

// Gives the distance from one thread to the next in mm for either kind of series, so that pitches
// from different series can be compared. For a worm row this is the lead that the table derives
// from pi.
double Pitch_mm(const Thread &thread)
{
    // A metric pitch is returned as it stands; threads per inch are turned over, so 20 gives 25.4
    // / 20 = 1.27 mm. DP 8 holds 8 / pi, about 2.546 threads per inch, and comes out as about
    // 9.975 mm, which is pi / 8 in. The division needs a pitch other than 0, which every row of
    // the table has; a Thread built elsewhere must keep to that too.
    return Pitch_is_metric(thread) ? thread.pitch : 25.4 / thread.pitch;
}

} // namespace threads
