/*
 * Checks when a changed gear list counts as an improvement for a thread. The parameterized cases
 * compare two rows through gainsOver, one pair of trains at a time. The KeepUnlessGained test
 * passes whole charts and the gears at hand to keepUnlessGained, then reads which train each row
 * ends up with and whether the row is marked as gained.
 */
#include "chart/what_if_gains.h"

#include <gtest/gtest.h>

namespace chart {
namespace {

struct GainCase
{
    const char *name;
    std::optional<calculation::Train> before;
    std::optional<calculation::Train> after;
    bool gains;
};

const calculation::Train kExact{20, 0, 0, 60, 1, 50.8, true};
const calculation::Train kSameFraction{30, 0, 0, 90, 1, 50.8, true};
const calculation::Train kOff{40, 60, 50, 100, 1.002, 50.9, false};
// The same deviation reached in another order of operations.
const calculation::Train kOffAlike{50, 60, 40, 100, 1.002 + 2e-16, 50.9, false};
// Measured from the exact ratio 1, this is 0.001 off against the 0.002 of kOff, so going from kOff
// to it is a gain and going back is not.
const calculation::Train kNearer{40, 60, 50, 100, 1.001, 50.85, false};

const GainCase kGainCases[] = {
    {"NoTrainThenOne", std::nullopt, kOff, true},
    {"OneThenNone", kOff, std::nullopt, false},
    {"ExactThenAnotherExact", kExact, kSameFraction, false},
    {"OffThenExact", kOff, kExact, true},
    {"OffThenAsFar", kOff, kOffAlike, false},
    {"OffThenNearer", kOff, kNearer, true},
    {"NearerThenFarther", kNearer, kOff, false},
};

class RowGain : public ::testing::TestWithParam<GainCase>
{
};

TEST_P(RowGain, OnlyABetterTrainGains)
{
    const StandardPitch thread = standardPitches()[0];
    const GainCase &c = GetParam();
    // The row after the change goes first and the row before it second; swapped, OffThenNearer
    // would ask about a loss.
    EXPECT_EQ(gainsOver({thread, c.after, 0}, {thread, c.before, 0}), c.gains);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowGain, ::testing::ValuesIn(kGainCases),
                         [](const auto &info) { return std::string(info.param.name); });

// 30/90 in place of the only 20: 20/60 is gone, so the row shows the train the list now has,
// unmarked, as it cuts no nearer.
TEST(KeepUnlessGained, ARowKeepsItsTrainOnlyWhileTheListStillMakesIt)
{
    const StandardPitch thread = standardPitches()[0];
    const ThreadingChart before{{thread, kExact, 1}, {thread, kOff, 0}};
    const ThreadingChart after{{thread, kSameFraction, 1}, {thread, kNearer, 0}};
    const WhatIfChart kept = keepUnlessGained(before, after, {20, 30, 40, 50, 60, 90, 100});
    EXPECT_EQ(kept.rows[0].best->A, 20);
    EXPECT_FALSE(kept.gained[0]);
    EXPECT_EQ(kept.rows[1].best->Ratio, kNearer.Ratio);
    EXPECT_TRUE(kept.gained[1]);
    const WhatIfChart replaced = keepUnlessGained(before, after, {30, 40, 50, 60, 90, 100});
    EXPECT_EQ(replaced.rows[0].best->A, 30);
    EXPECT_FALSE(replaced.gained[0]);
    // A train of two gears alike needs both still.
    const calculation::Train twoForties{40, 60, 50, 40, 1.002, 50.9, false};
    // The old train uses 40 for both A and D while this list holds a single 40, so the row falls
    // to the offered train, whose D is 100. That one is just as far off, 0.002, hence no gain.
    const WhatIfChart oneFortyLeft =
        keepUnlessGained({{thread, twoForties, 0}}, {{thread, kOff, 0}}, {30, 40, 50, 60, 100});
    EXPECT_EQ(oneFortyLeft.rows[0].best->D, 100);
    EXPECT_FALSE(oneFortyLeft.gained[0]);
}

} // namespace
} // namespace chart
