/*
 * Checks the thread catalogue in two ways. A table of known threads is looked up by name and
 * compared with the values of the standards, and further tests walk the whole catalogue for unique
 * names, tapers, pitches in mm and agreement with the chart's list of pitches. The two lists are
 * compared as sets, so a pitch found in only one of them fails.
 */
#include "threads/catalogue.h"

#include "chart/standard_pitches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace threads {
namespace {

// Searches by exact name and returns nullptr when there is none. The pointer outlives the local
// variable, so this relies on Catalogue() giving a view of lasting storage and not a container of
// its own.
const Thread *find(const std::string &name)
{
    const auto catalogue = Catalogue();
    const auto it = std::find_if(catalogue.begin(), catalogue.end(),
                                 [&](const Thread &t) { return t.name == name; });
    return it == catalogue.end() ? nullptr : &*it;
}

struct KnownRow
{
    const char *name;
    Series series;
    double diameterMm;
    double pitch; // mm or threads per inch, as the standard gives it
};

// GoogleTest finds this by its argument's type, so it must stay in the namespace of KnownRow.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const KnownRow &row, std::ostream *out)
{
    *out << row.name;
}

class KnownRows : public ::testing::TestWithParam<KnownRow>
{
};

TEST_P(KnownRows, HoldTheStandardsValues)
{
    const KnownRow &row = GetParam();
    const Thread *t = find(row.name);
    // ASSERT and not EXPECT, because the lines after it dereference the pointer.
    ASSERT_NE(t, nullptr) << row.name;
    EXPECT_EQ(t->series, row.series);
    // Inch sizes are converted to mm, as in 0.112 x 25.4 = 2.8448 for #4, hence a small tolerance.
    // The pitch is kept in the unit of the standard and compared exactly.
    EXPECT_NEAR(t->diameterMm, row.diameterMm, 0.0005);
    EXPECT_EQ(t->pitch, row.pitch);
}

// From ISO 261 and 2904, ASME B1.1, B1.5 and B1.20.1, BS 84, 93, ISO 228 and ISO 7.
INSTANTIATE_TEST_SUITE_P(
    Standards, KnownRows,
    ::testing::Values(
        KnownRow{"M1", Series::MetricCoarse, 1, 0.25}, KnownRow{"M3", Series::MetricCoarse, 3, 0.5},
        KnownRow{"M4", Series::MetricCoarse, 4, 0.7}, KnownRow{"M5", Series::MetricCoarse, 5, 0.8},
        KnownRow{"M6", Series::MetricCoarse, 6, 1}, KnownRow{"M8", Series::MetricCoarse, 8, 1.25},
        KnownRow{"M10", Series::MetricCoarse, 10, 1.5},
        KnownRow{"M12", Series::MetricCoarse, 12, 1.75},
        KnownRow{"M16", Series::MetricCoarse, 16, 2},
        KnownRow{"M20", Series::MetricCoarse, 20, 2.5},
        KnownRow{"M24", Series::MetricCoarse, 24, 3},
        KnownRow{"M30", Series::MetricCoarse, 30, 3.5},
        KnownRow{"M36", Series::MetricCoarse, 36, 4}, KnownRow{"M48", Series::MetricCoarse, 48, 5},
        KnownRow{"M64", Series::MetricCoarse, 64, 6}, KnownRow{"M8x1", Series::MetricFine, 8, 1},
        KnownRow{"M10x1.25", Series::MetricFine, 10, 1.25},
        KnownRow{"M12x1.5", Series::MetricFine, 12, 1.5},
        KnownRow{"M20x1.5", Series::MetricFine, 20, 1.5},
        KnownRow{"#0-80 UNF", Series::Unf, 1.524, 80},
        KnownRow{"#4-40 UNC", Series::Unc, 2.8448, 40},
        KnownRow{"#10-24 UNC", Series::Unc, 4.826, 24},
        KnownRow{"#10-32 UNF", Series::Unf, 4.826, 32},
        KnownRow{"1/4-20 UNC", Series::Unc, 6.35, 20},
        KnownRow{"1/4-28 UNF", Series::Unf, 6.35, 28},
        KnownRow{"3/8-16 UNC", Series::Unc, 9.525, 16},
        KnownRow{"1/2-13 UNC", Series::Unc, 12.7, 13},
        KnownRow{"1/2-20 UNF", Series::Unf, 12.7, 20}, KnownRow{"1-8 UNC", Series::Unc, 25.4, 8},
        KnownRow{"1-1/2-6 UNC", Series::Unc, 38.1, 6},
        KnownRow{"1/4-32 UNEF", Series::Unef, 6.35, 32}, KnownRow{"1/4 BSW", Series::Bsw, 6.35, 20},
        KnownRow{"1/2 BSW", Series::Bsw, 12.7, 12}, KnownRow{"1 BSW", Series::Bsw, 25.4, 8},
        KnownRow{"1/4 BSF", Series::Bsf, 6.35, 26},
        KnownRow{"G 1/2", Series::BspParallel, 20.955, 14},
        KnownRow{"G 1", Series::BspParallel, 33.249, 11},
        KnownRow{"R 1/4", Series::BspTaper, 13.157, 19},
        KnownRow{"1/8 NPT", Series::Npt, 10.287, 27}, KnownRow{"1/2 NPT", Series::Npt, 21.336, 14},
        KnownRow{"1 NPT", Series::Npt, 33.401, 11.5}, KnownRow{"0BA", Series::Ba, 6, 1},
        KnownRow{"2BA", Series::Ba, 4.7, 0.81}, KnownRow{"10BA", Series::Ba, 1.7, 0.35},
        KnownRow{"1/4x40 ME", Series::ModelEngineer, 6.35, 40},
        KnownRow{"3/8x32 ME", Series::ModelEngineer, 9.525, 32},
        KnownRow{"Tr8x1.5", Series::Trapezoidal, 8, 1.5},
        KnownRow{"Tr20x4", Series::Trapezoidal, 20, 4},
        KnownRow{"Tr40x7", Series::Trapezoidal, 40, 7},
        KnownRow{"1/4-16 Acme", Series::Acme, 6.35, 16},
        KnownRow{"1/2-10 Acme", Series::Acme, 12.7, 10},
        KnownRow{"2-4 Acme", Series::Acme, 50.8, 4}),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores in a test's name: "1/4-20 UNC"
        // becomes "1_4_20_UNC". Two rows must not come out alike, as names within a suite have to
        // differ. The cast is needed because isalnum is undefined for a negative char.
        std::string name;
        for (const char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(Catalogue, EachNameOnce)
{
    std::set<std::string> names;
    for (const Thread &t : Catalogue())
        EXPECT_TRUE(names.insert(t.name).second) << t.name;
}

TEST(Catalogue, OnlyPipeThreadsTaperOneIn16)
{
    for (const Thread &t : Catalogue()) {
        const bool pipe = t.series == Series::BspTaper || t.series == Series::Npt;
        // The taper is stated on the diameter, not on the radius. 1/16 has an exact binary value,
        // so comparing with EXPECT_EQ is sound.
        EXPECT_EQ(Describe(t.series).taperOnDiameter, pipe ? 1.0 / 16 : 0) << t.name;
    }
}

TEST(Catalogue, PitchInMmWhateverTheUnit)
{
    // A metric pitch passes through unchanged, while a count of threads is turned round: 25.4 / 20
    // = 1.27 mm.
    EXPECT_EQ(Pitch_mm(*find("M8")), 1.25);
    EXPECT_EQ(Pitch_mm(*find("1/4-20 UNC")), 1.27);
    // A worm's lead: pi x module, and pi / DP inches.
    EXPECT_DOUBLE_EQ(Pitch_mm(*find("module 1")), 3.141592653589793);
    EXPECT_DOUBLE_EQ(Pitch_mm(*find("DP 16")), 25.4 * 3.141592653589793 / 16);
}

// The chart lists every pitch of the catalogue's fastening and pipe threads once, and each of
// its pitches is one of theirs.
TEST(Catalogue, AgreesWithTheChartsPitches)
{
    // Pairs the unit with the number, so that 1 mm and 1 TPI stay apart. Threads that share a
    // pitch fall together: 1/4-20 UNC and 1/2-20 UNF leave one entry.
    std::set<std::pair<bool, double>> catalogue;
    for (const Thread &t : Catalogue())
        if (Describe(t.series).inChartPitches)
            catalogue.insert({Pitch_is_metric(t), t.pitch});
    std::set<std::pair<bool, double>> chart;
    for (const chart::StandardPitch &p : chart::standardPitches())
        if (p.series == chart::Series::Metric || p.series == chart::Series::Inch) {
            // A set would hide a pitch that the chart lists twice, so each insertion must be a new
            // one.
            EXPECT_TRUE(chart.insert({p.pitchIsMetric, p.pitch}).second) << p.pitch;
        }
    EXPECT_EQ(chart, catalogue);
    // Fixes the size at 55, since two lists that had lost the same pitches would still be equal.
    EXPECT_EQ(chart.size(), 24u + 31u);
}

} // namespace
} // namespace threads
