#include "chart/threading_chart.h"

#include "chart/chart_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace chart {
namespace {

using calculation::Gear_list;

const Gear_list kInitialList = {20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20};
const Gear_list kFullList = {20, 20, 25, 30, 35, 40, 40, 45, 50, 52, 54,  55,
                             57, 60, 63, 65, 70, 72, 75, 80, 80, 90, 100, 127};

struct ChartCase
{
    const char *name;
    Gear_list gears;
    double leadScrewIn;
};

const ChartCase kChartCases[] = {
    {"InitialListMetricScrew", kInitialList, calculation::kMetricLeadScrewIn},
    {"InitialListInchScrew", kInitialList, calculation::kInchLeadScrewIn},
    {"FullListMetricScrew", kFullList, calculation::kMetricLeadScrewIn},
    {"FourGearsInchScrew", {30, 40, 50, 60}, calculation::kInchLeadScrewIn},
    {"EmptyList", {}, calculation::kMetricLeadScrewIn},
};

class ChartRows : public ::testing::TestWithParam<ChartCase>
{
};

void expectSameTrain(const calculation::Train &a, const calculation::Train &b)
{
    EXPECT_EQ(a.A, b.A);
    EXPECT_EQ(a.B, b.B);
    EXPECT_EQ(a.C, b.C);
    EXPECT_EQ(a.D, b.D);
    EXPECT_EQ(a.Ratio, b.Ratio);
    EXPECT_EQ(a.Real_tpi, b.Real_tpi);
}

// Each row, though computed on a Calculator shared by all rows, is what one calculation gives.
TEST_P(ChartRows, MatchSingleCalculations)
{
    const ChartCase &c = GetParam();
    const ThreadingChart chart = makeChart(c.gears, c.leadScrewIn);
    ASSERT_EQ(chart.size(), standardPitches().size());
    for (std::size_t r = 0; r < chart.size(); ++r) {
        const ChartRow &row = chart[r];
        SCOPED_TRACE(threadName(row.thread).toStdString());
        EXPECT_EQ(row.thread.pitch, standardPitches()[r].pitch);
        const calculation::Calculation_state single = calculation::Run_calculation(
            {c.gears, c.leadScrewIn, row.thread.pitchIsMetric, row.thread.pitch});
        const calculation::Result_table &shown = single.results;
        ASSERT_EQ(row.best.has_value(), shown.filledSlots() > 0);
        std::size_t exact = 0;
        for (std::size_t s = 0; s < shown.filledSlots(); ++s)
            exact += shown.slot(s).Ratio == 1 ? 1 : 0;
        EXPECT_EQ(row.exactTrains, exact);
        if (row.best)
            expectSameTrain(*row.best, shown.slot(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ChartRows, ::testing::ValuesIn(kChartCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StandardPitches, SeriesInOrderWithWormLeadsAsDefined)
{
    std::size_t counts[4] = {};
    for (const StandardPitch &p : standardPitches()) {
        ++counts[static_cast<std::size_t>(p.series)];
        switch (p.series) {
        case Series::Metric:
        case Series::Inch:
            EXPECT_EQ(p.pitch, p.size);
            EXPECT_EQ(p.pitchIsMetric, p.series == Series::Metric);
            break;
        case Series::Module:
            EXPECT_EQ(p.pitch, std::numbers::pi * p.size);
            EXPECT_TRUE(p.pitchIsMetric);
            break;
        case Series::Dp:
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
    EXPECT_EQ(threadName(pitches[24 + 9]), "11.5 tpi");
    EXPECT_EQ(threadName(pitches[55 + 3]), "module 1.25");
    EXPECT_EQ(threadName(pitches[63 + 3]), "DP 16");
}

// The lead error is the distance the cut thread drifts from the true one over 25 mm.
TEST(ThreadingChart, LeadErrorIsTheDriftOver25Millimetres)
{
    const ThreadingChart chart = makeChart(kInitialList, calculation::kMetricLeadScrewIn);
    for (const ChartRow &row : chart) {
        if (!row.best || !row.thread.pitchIsMetric)
            continue;
        const double realPitchMm = 25.4 / row.best->Real_tpi;
        const double turns = 25 / row.thread.pitch;
        EXPECT_NEAR(leadErrorUm(*row.best), turns * std::abs(realPitchMm - row.thread.pitch) * 1000,
                    1e-6)
            << threadName(row.thread).toStdString();
    }
}

TEST(ThreadingChart, ScoreCountsExactAndCloseBestTrains)
{
    const StandardPitch thread = standardPitches()[0];
    auto rowWithRatio = [&](double ratio) {
        return ChartRow{thread, calculation::Train{40, 0, 0, 40, ratio, 16}, 0};
    };
    const ThreadingChart chart = {rowWithRatio(1),      rowWithRatio(1.0001),
                                  rowWithRatio(0.9999), rowWithRatio(1.00011),
                                  rowWithRatio(0.998),  ChartRow{thread, std::nullopt, 0}};
    EXPECT_EQ(scoreChart(chart), (ChartScore{1, 3}));
}

} // namespace
} // namespace chart
