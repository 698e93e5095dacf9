/*
 * Checks the threading chart, which holds for each standard thread the best gear train and the
 * number of exact ones. The main check repeats each row as a calculation of its own through
 * rowInputs() and Run_calculation(), picks the best train by a separate rule in expectedBest(),
 * and compares the two field by field. It runs over fixed lists and over random ones, with and
 * without a lathe. The other tests pin known trains, the table of standard pitches, the lead error
 * and the score of a chart.
 */
#include "chart/threading_chart.h"

#include "calculation/train_mount.h"
#include "chart/chart_records.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

namespace chart {
namespace {

using calculation::Gear_list;

const Gear_list kInitialList = {20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20};
// Holds 24 gears, so no slot is left empty.
const Gear_list kFullList = {20, 20, 25, 30, 35, 40, 40, 45, 50, 52, 54,  55,
                             57, 60, 63, 65, 70, 72, 75, 80, 80, 90, 100, 127};

using calculation::kInchLeadScrew;
using calculation::kInchLeadScrewIn;
using calculation::kMetricLeadScrew;
using calculation::kMetricLeadScrewIn;

struct ChartCase
{
    // Becomes part of the test's name for the cases in kChartCases, so there it must be unique and
    // made of letters and digits. The random lists use it only in a trace, where spaces do no
    // harm.
    const char *name;
    Gear_list gears;
    double leadScrewIn;
    calculation::Exact_lead_screw exactLeadScrew;
    // Cases that leave this out are calculated without a lathe.
    calculation::Lathe lathe = {};
};

// A mini-lathe's banjo, on which many rows keep only trains far from their lead.
const calculation::Lathe kMiniLathe{1, 95, 40, 80};

const ChartCase kChartCases[] = {
    {"InitialListMetricScrew", kInitialList, kMetricLeadScrewIn, kMetricLeadScrew},
    {"InitialListInchScrew", kInitialList, kInchLeadScrewIn, kInchLeadScrew},
    {"FullListMetricScrew", kFullList, kMetricLeadScrewIn, kMetricLeadScrew},
    {"FourGearsInchScrew", {30, 40, 50, 60}, kInchLeadScrewIn, kInchLeadScrew},
    {"EmptyList", {}, kMetricLeadScrewIn, kMetricLeadScrew},
    {"InitialListOnMiniLathe", kInitialList, kMetricLeadScrewIn, kMetricLeadScrew, kMiniLathe},
    {"FullListOnMiniLathe", kFullList, kMetricLeadScrewIn, kMetricLeadScrew, kMiniLathe},
    {"FullListInchScrewOnMiniLathe", kFullList, kInchLeadScrewIn, kInchLeadScrew, kMiniLathe},
    // Few trains at all: most rows have none near their lead.
    {"FourGearsOnMiniLathe", {30, 40, 50, 60}, kMetricLeadScrewIn, kMetricLeadScrew, kMiniLathe},
};

class ChartOfList : public ::testing::TestWithParam<ChartCase>
{
};

// Compares the doubles for equality, with no tolerance: a chart that did its arithmetic in another
// order could differ in the last bit of Ratio or Real_tpi and fail.
void expectSameTrain(const calculation::Train &a, const calculation::Train &b)
{
    EXPECT_EQ(a.A, b.A);
    EXPECT_EQ(a.B, b.B);
    EXPECT_EQ(a.C, b.C);
    EXPECT_EQ(a.D, b.D);
    EXPECT_EQ(a.Ratio, b.Ratio);
    EXPECT_EQ(a.Real_tpi, b.Real_tpi);
    EXPECT_EQ(a.exact, b.exact);
    EXPECT_EQ(a.idler, b.idler);
}

// The train of the shown ones that a machinist would mount: the simplest exact one.
const calculation::Train *expectedBest(const calculation::Result_table &shown)
{
    // The first exact short form wins at once, even if a longer exact train stands before it.
    // Without one, the first exact train is taken, then the first slot, and nullptr if nothing is
    // shown. The pointer leads into the table passed in, which must outlive it.
    const calculation::Train *firstExact = nullptr;
    for (std::size_t s = 0; s < shown.filledSlots(); ++s) {
        const calculation::Train &t = shown.slot(s);
        if (t.exact && calculation::Is_short_form(t))
            return &t;
        if (t.exact && !firstExact)
            firstExact = &t;
    }
    return firstExact ? firstExact : shown.filledSlots() > 0 ? &shown.slot(0) : nullptr;
}

// Each row, though computed on a Calculator shared by all rows, is what one calculation of the
// whole band gives.
void expectRowsAsSingleCalculations(const ChartCase &c)
{
    const ThreadingChart chart = makeChart(c.gears, c.leadScrewIn, c.exactLeadScrew, c.lathe);
    // Stops here on a wrong size, since the loop uses the same index for the chart and the
    // standard pitches.
    ASSERT_EQ(chart.size(), standardPitches().size());
    for (std::size_t r = 0; r < chart.size(); ++r) {
        const ChartRow &row = chart[r];
        SCOPED_TRACE(threadName(row.thread).toStdString());
        EXPECT_EQ(row.thread.pitch, standardPitches()[r].pitch);
        // Kept in a local for the whole pass, because shown and best point into its results.
        const calculation::Calculation_state single = calculation::Run_calculation(
            rowInputs(row.thread, c.gears, c.leadScrewIn, c.exactLeadScrew, c.lathe));
        const calculation::Result_table &shown = single.results;
        std::size_t exact = 0;
        for (std::size_t s = 0; s < shown.filledSlots(); ++s)
            exact += shown.slot(s).exact ? 1 : 0;
        EXPECT_EQ(row.exactTrains, exact);
        const calculation::Train *best = expectedBest(shown);
        // Must be an ASSERT: once both sides agree, a non-null best proves that row.best can be
        // dereferenced below.
        ASSERT_EQ(row.best.has_value(), best != nullptr);
        if (best)
            expectSameTrain(*row.best, *best);
    }
}

TEST_P(ChartOfList, MatchSingleCalculations)
{
    expectRowsAsSingleCalculations(GetParam());
}

// Lists of 4 to 24 gears, counts often repeated, whole and fractional, on four lead screws,
// each without a lathe and on the mini-lathe.
TEST(ChartOfRandomList, MatchSingleCalculations)
{
    // The fixed seed repeats the same lists on each run, so a failing list can be found again by
    // its number.
    std::mt19937 random(20261225);
    const ChartCase screws[] = {
        {"metric", {}, kMetricLeadScrewIn, kMetricLeadScrew},
        {"inch", {}, kInchLeadScrewIn, kInchLeadScrew},
        {"2 mm", {}, 2 / 25.4, {{false, "2", 0}, true}},
        {"8 tpi", {}, 1.0 / 8, {{false, "8", 0}, false}},
    };
    std::uniform_int_distribution<int> teeth(18, 127);
    std::uniform_int_distribution<int> chance(0, 19);
    for (int n = 0; n < 16; ++n) {
        // A fresh copy with an empty gear list, so nothing is left over from the list before. The
        // 16 lists give each of the four screws four turns.
        ChartCase c = screws[n % 4];
        // 4 + (0 to 20) gives 4 to 24 used slots, which never runs past the 24 of a list.
        const std::size_t used = 4 + static_cast<std::size_t>(random() % 21);
        for (std::size_t s = 0; s < used; ++s) {
            const int roll = chance(random);
            // Of 20 rolls, 0 leaves the slot empty, 1 to 3 repeat the slot before, 4 adds half a
            // tooth and the rest give a whole count. After a 63, a roll of 2 gives 63 again. Slot
            // 0 has nothing before it, so there 1 to 3 draw a whole count.
            c.gears[s] = roll == 0            ? 0
                         : roll <= 3 && s > 0 ? c.gears[s - 1]
                         : roll == 4          ? teeth(random) + 0.5
                                              : teeth(random);
        }
        SCOPED_TRACE("random list " + std::to_string(n) + ", " + c.name);
        expectRowsAsSingleCalculations(c);
        c.lathe = kMiniLathe;
        SCOPED_TRACE("on the mini-lathe");
        expectRowsAsSingleCalculations(c);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ChartOfList, ::testing::ValuesIn(kChartCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The exact size of a standard thread is its decimal; a worm's lead holds pi and is never exact.
TEST(ThreadingChart, RowsAreExactOnTheThreadsTheGearsCutExactly)
{
    const ThreadingChart chart = makeChart(kInitialList, kMetricLeadScrewIn, kMetricLeadScrew);
    // Returns a copy of the row. ADD_FAILURE does not leave the lambda, so a missing name still
    // needs a row to return, and the first one stands in after the failure is recorded.
    auto rowNamed = [&](const char *name) {
        for (const ChartRow &row : chart)
            if (threadName(row.thread) == QLatin1String(name))
                return row;
        ADD_FAILURE() << name;
        return chart.front();
    };
    const struct
    {
        const char *name;
        calculation::Train best;
    } kBestTrains[] = {{"1 mm", {42, 0, 0, 63}}, {"1.5 mm", {80, 0, 0, 80}}};
    for (const auto &expected : kBestTrains) {
        SCOPED_TRACE(expected.name);
        const ChartRow row = rowNamed(expected.name);
        ASSERT_TRUE(row.best);
        EXPECT_EQ((std::array{row.best->A, row.best->B, row.best->C, row.best->D}),
                  (std::array{expected.best.A, expected.best.B, expected.best.C, expected.best.D}));
        EXPECT_TRUE(row.best->exact);
    }
    // 20/50 x 20/60 is 0.2 mm exactly, though its Ratio is not 1 in doubles.
    const ChartRow fine = rowNamed("0.2 mm");
    ASSERT_TRUE(fine.best);
    EXPECT_TRUE(fine.best->exact);
    EXPECT_GT(fine.exactTrains, 0u);
    for (const ChartRow &row : chart) {
        const bool holdsPi = row.thread.series == Series::Module || row.thread.series == Series::Dp;
        // Reads as "if the lead holds pi, then no train is exact"; other rows pass whatever their
        // count.
        EXPECT_TRUE(!holdsPi || row.exactTrains == 0) << threadName(row.thread).toStdString();
    }
}

TEST(ThreadingChart, FullListCountsEveryExactTrain)
{
    const ThreadingChart chart = makeChart(kFullList, kMetricLeadScrewIn, kMetricLeadScrew);
    std::size_t exactTrains = 0;
    for (const ChartRow &row : chart) {
        exactTrains += row.exactTrains;
        // Holds in both directions: a row that counts an exact train must show one as its best,
        // and a row that counts none must not.
        EXPECT_EQ(row.best && row.best->exact, row.exactTrains > 0)
            << threadName(row.thread).toStdString();
    }
    // Without this, a chart with no exact train at all would pass the loop.
    EXPECT_GT(exactTrains, 0u);
}

TEST(StandardPitches, SeriesInOrderWithWormLeadsAsDefined)
{
    std::size_t counts[4] = {};
    for (const StandardPitch &p : standardPitches()) {
        // The series' enum value is the index, so the counts below stand in the order metric,
        // inch, module, DP.
        ++counts[static_cast<std::size_t>(p.series)];
        switch (p.series) {
        case Series::Metric:
        case Series::Inch:
            EXPECT_EQ(p.pitch, p.size);
            EXPECT_EQ(p.pitchIsMetric, p.series == Series::Metric);
            break;
        case Series::Module:
            // A module's size gives a lead in mm: module 1.25 is pi x 1.25, about 3.927 mm.
            EXPECT_EQ(p.pitch, std::numbers::pi * p.size);
            EXPECT_TRUE(p.pitchIsMetric);
            break;
        case Series::Dp:
            // A DP size gives threads per inch: DP 16 is 16 / pi, about 5.093 tpi.
            EXPECT_EQ(p.pitch, p.size / std::numbers::pi);
            EXPECT_FALSE(p.pitchIsMetric);
            break;
        }
    }
    EXPECT_EQ(counts[0], 24u);
    EXPECT_EQ(counts[1], 31u);
    EXPECT_EQ(counts[2], 8u);
    EXPECT_EQ(counts[3], 8u);
    EXPECT_EQ(standardPitches().size(), 71u);
}

TEST(StandardPitches, Names)
{
    const auto pitches = standardPitches();
    EXPECT_EQ(threadName(pitches[0]), "0.2 mm");
    EXPECT_EQ(threadName(pitches[13]), "1.5 mm");
    // The first number is the row where the series starts: inch at 24, module at 24 + 31 = 55, DP
    // at 55 + 8 = 63. A thread added to one series moves the ones after it.
    EXPECT_EQ(threadName(pitches[24 + 9]), "11.5 tpi");
    EXPECT_EQ(threadName(pitches[55 + 3]), "module 1.25");
    EXPECT_EQ(threadName(pitches[63 + 3]), "DP 16");
}

// The lead error is the distance the cut thread drifts from the true one over 25 mm.
TEST(ThreadingChart, LeadErrorIsTheDriftOver25Millimetres)
{
    const ThreadingChart chart = makeChart(kInitialList, kMetricLeadScrewIn, kMetricLeadScrew);
    for (const ChartRow &row : chart) {
        // Threads given in tpi are left out because the formula below takes the pitch in mm.
        // Module rows stay in, as their pitch is metric.
        if (!row.best || !row.thread.pitchIsMetric)
            continue;
        const double realPitchMm = 25.4 / row.best->Real_tpi;
        const double turns = 25 / row.thread.pitch;
        // Turns in 25 mm times the error of one turn, in micrometres: a 1 mm pitch cut 0.001 mm
        // too long drifts 25 x 0.001 x 1000 = 25. The small tolerance allows for another order of
        // rounding.
        EXPECT_NEAR(leadErrorUm(*row.best), turns * std::abs(realPitchMm - row.thread.pitch) * 1000,
                    1e-6)
            << threadName(row.thread).toStdString();
    }
}

// Exactness is the train's own fact: a Ratio of 1 in doubles does not make it exact, and an
// exact train counts as close whatever its Ratio.
TEST(ThreadingChart, ScoreCountsExactAndCloseBestTrains)
{
    const StandardPitch thread = standardPitches()[0];
    auto rowWith = [&](double ratio, bool exact) {
        // The count of exact trains stays 0 even where the train is exact, so the score has to
        // come from the best train itself.
        return ChartRow{thread, calculation::Train{40, 0, 0, 40, ratio, 16, exact}, 0};
    };
    const ThreadingChart chart = {rowWith(1, false),      rowWith(1.0001, false),
                                  rowWith(0.9999, false), rowWith(1.00011, false),
                                  rowWith(0.998, false),  ChartRow{thread, std::nullopt, 0},
                                  rowWith(1.00011, true), rowWith(1, true)};
    const ChartScore score = scoreChart(chart);
    EXPECT_EQ(score.exact, 2u);
    // Rows 0, 1 and 2 are close by their Ratio, with 1.0001 and 0.9999 still inside the limit, and
    // rows 6 and 7 because they are exact. Rows 3 and 4 lie outside, and row 5 has no train.
    EXPECT_EQ(score.close, 5u);
    // Each bit is the index of a row in the chart.
    EXPECT_EQ(score.exactRows, ChartRows().set(6).set(7));
}

} // namespace
} // namespace chart
