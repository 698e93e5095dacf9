/*
 * Checks the list of finest feeds for one gear list, first under the built-in fit rules and then
 * on a lathe with a distance and a slot. Ratios are worked out again from the gears, and mounting
 * is asked of Mount_train afresh.
 */
#include "calculation/feeds.h"

#include "calculation/fit_rules.h"
#include "calculation/train_mount.h"

#include <gtest/gtest.h>

namespace calculation {
namespace {

// The copy has no bounds check, so pass no more counts than a Gear_list has slots.
Gear_list gearsOf(std::initializer_list<double> teeth)
{
    Gear_list gears{};
    std::copy(teeth.begin(), teeth.end(), gears.begin());
    return gears;
}

const Gear_list kMiniLathe = gearsOf({20, 20, 30, 35, 40, 40, 45, 50, 55, 57, 60, 65, 80, 80});

double ratioOf(const Train &t)
{
    return Is_short_form(t) ? t.A / t.D : (t.A * t.C) / (t.B * t.D);
}

TEST(Feeds, TheFinestDistinctRatiosThatMeetTheFitRules)
{
    const std::vector<Feed> feeds = Finest_feeds(kMiniLathe, kMetricLeadScrewIn, {});
    ASSERT_EQ(feeds.size(), kFeedsShown);
    // 20/80 x 20/80 on a 1.5 mm screw: 1.5 / 16 mm a turn.
    EXPECT_EQ(feeds.front().train.A, 20);
    EXPECT_EQ(feeds.front().train.B, 80);
    EXPECT_DOUBLE_EQ(feeds.front().mmPerTurn, 1.5 / 16);
    for (std::size_t i = 0; i < feeds.size(); ++i) {
        const Feed &f = feeds[i];
        // Zero means that no fit rule is broken.
        EXPECT_EQ(Broken_fit_rule(f.train), 0);
        EXPECT_DOUBLE_EQ(f.inchesPerTurn, ratioOf(f.train) * kMetricLeadScrewIn);
        EXPECT_DOUBLE_EQ(f.mmPerTurn, f.inchesPerTurn * 25.4);
        if (i > 0) {
            // Strictly rising feeds prove both the order and that no ratio comes twice.
            EXPECT_LT(feeds[i - 1].inchesPerTurn, f.inchesPerTurn);
        }
    }
}

TEST(Feeds, OnALatheOnlyThoseThatMount)
{
    Lathe lathe;
    lathe.distance = 110;
    lathe.slotMin = 40;
    lathe.slotMax = 80;
    const std::vector<Feed> feeds = Finest_feeds(kMiniLathe, kMetricLeadScrewIn, lathe);
    ASSERT_FALSE(feeds.empty());
    for (const Feed &f : feeds) {
        const Mount_verdict verdict = Mount_train(f.train, kMiniLathe, lathe);
        EXPECT_EQ(verdict.status, Mount_status::Mounts);
        // A train without an idler must carry 0.
        EXPECT_EQ(f.train.idler, verdict.idler.value_or(0));
    }
    // At module 1, 20/80 x 20/80 reaches only 50 + 50 = 100 mm of the 110.
    EXPECT_GT(feeds.front().inchesPerTurn,
              Finest_feeds(kMiniLathe, kMetricLeadScrewIn, {}).front().inchesPerTurn);
}

TEST(Feeds, TooFewGearsGiveNone)
{
    EXPECT_TRUE(Finest_feeds(gearsOf({20, 40, 60}), kMetricLeadScrewIn, {}).empty());
}

} // namespace
} // namespace calculation
