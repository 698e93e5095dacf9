/*
 * Checks how a calculated train fits on a lathe: its reduced ratio, its lead error, the place of
 * the stud, the verdict on mounting and the drawing. A train and a lathe go through Mount_train,
 * and its verdict is what Draw_train places the gears from, so the drawing tests cover both steps.
 * Positions are compared within 1e-9 because they come from roots, while radii made of whole and
 * half teeth are mostly compared exactly.
 */
#include "calculation/train_mount.h"

#include "train_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace calculation {
namespace {

using test_support::gearsOf;
using test_support::kInitialList;

// Ratio is 1 whatever the teeth, so only tests that do not depend on the true ratio can use this
// helper.
Train train(double a, double b, double c, double d)
{
    return {a, b, c, d, 1, 1, false};
}

// 11 TPI on the 1.5 mm lead screw with the initial list: row 1 is 80/35 x 54/80.
Train elevenTpiRow1()
{
    // A full calculation, because the lead error needs the real ratio of the train to its target.
    // Row 1 is slot 0.
    const Calculation_state state = Run_calculation({kInitialList, kMetricLeadScrewIn, false, 11});
    return state.results.slot(0);
}

TEST(ReducedRatio, InLowestTerms)
{
    // 80 x 50 over 60 x 80 is 4000/4800, or 5/6. In the second train the two gears of 80 cancel,
    // and in the short form the zeros in B and C are left out of the products.
    EXPECT_EQ(Reduced_ratio(train(80, 60, 50, 80)), (Fraction{5, 6}));
    EXPECT_EQ(Reduced_ratio(train(80, 35, 54, 80)), (Fraction{54, 35}));
    EXPECT_EQ(Reduced_ratio(train(60, 0, 0, 40)), (Fraction{3, 2}));
}

TEST(ReducedRatio, NoneForTeethThatAreNotWhole)
{
    EXPECT_EQ(Reduced_ratio(train(20.5, 40, 30, 60)), std::nullopt);
    // A whole number, but far too large for a tooth count, and refused as well.
    EXPECT_EQ(Reduced_ratio(train(1e9, 40, 30, 60)), std::nullopt);
}

TEST(LeadError, ElevenTpiRow1OverTwoLengths)
{
    const Train row1 = elevenTpiRow1();
    // The figures below hold for this train alone, so the test stops here if the calculation ranks
    // another one first.
    ASSERT_EQ(row1.A, 80);
    ASSERT_EQ(row1.B, 35);
    ASSERT_EQ(row1.C, 54);
    ASSERT_EQ(row1.D, 80);
    // The ratio is 2.3090909 / 2.3142857, or 0.9977553, which is 0.22447 percent short of 1.
    EXPECT_NEAR(100 * (1 - row1.Ratio), 0.22447, 5e-6);
    // length x |1/Ratio - 1|: the cut pitch 2.3142857 mm against the wanted 2.3090909 mm.
    EXPECT_NEAR(Lead_error_um(row1, 25), 56.243, 1e-3);
    EXPECT_NEAR(Lead_error_um(row1, 10), 22.497, 1e-3);
}

TEST(LeadError, NoneForAnExactRatio)
{
    // The helper's ratio of 1 makes the error exactly zero, so no tolerance is needed.
    EXPECT_EQ(Lead_error_um(train(80, 60, 50, 80), 25), 0);
}

struct StudCase
{
    const char *name;
    double r1, r2, distance;
    bool meets;
};

class StudPosition : public ::testing::TestWithParam<StudCase>
{
};

// The first circle lies around the origin and the second around the point at the given distance up
// the y axis. They meet when the distance is between the difference and the sum of the radii, both
// included: 70 and 65 meet from 5 to 135. With equal radii and no distance the circles coincide
// and give no single point.
TEST_P(StudPosition, WhereTheTwoCirclesMeet)
{
    const StudCase &c = GetParam();
    const std::optional<Point> stud = Stud_position(c.r1, c.r2, c.distance);
    ASSERT_EQ(stud.has_value(), c.meets);
    if (!stud)
        return;
    EXPECT_NEAR(std::hypot(stud->x, stud->y), c.r1, 1e-9);
    EXPECT_NEAR(std::hypot(stud->x, stud->y - c.distance), c.r2, 1e-9);
    // Two crossing circles meet at two points that mirror each other in x, and the one on the
    // positive side is wanted.
    EXPECT_GE(stud->x, 0);
}

// Circles that only touch put the stud on the line between the shafts.
INSTANTIATE_TEST_SUITE_P(Circles, StudPosition,
                         ::testing::Values(StudCase{"crossing", 70, 65, 100, true},
                                           StudCase{"touching_outside", 70, 65, 135, true},
                                           StudCase{"touching_inside", 70, 65, 5, true},
                                           // 16^2 - y^2 rounds below 0 where the circles touch.
                                           StudCase{"touching_past_rounding", 16, 21.6, 37.6, true},
                                           StudCase{"apart", 70, 65, 136, false},
                                           StudCase{"one_inside_the_other", 70, 5, 60, false},
                                           StudCase{"no_distance", 5, 5, 0, false},
                                           StudCase{"distance_not_a_number", 5, 5, std::nan(""),
                                                    false}),
                         [](const auto &info) { return std::string(info.param.name); });

struct MountCase
{
    const char *name;
    Lathe geometry;
    Mount_status status;
};

class MountCompoundTrain : public ::testing::TestWithParam<MountCase>
{
};

// 80/60 x 50/80 at module 1 puts the stud 70 mm from the spindle and 65 mm from the lead screw.
TEST_P(MountCompoundTrain, Verdict)
{
    // The gear list serves to find an idler for a short train. A train of four gears needs none,
    // so the verdict must leave it empty.
    const Mount_verdict verdict =
        Mount_train(train(80, 60, 50, 80), kInitialList, GetParam().geometry);
    EXPECT_EQ(verdict.status, GetParam().status);
    // Half the teeth of a meshing pair times the module: (80 + 60) / 2 is 70 and (50 + 80) / 2 is
    // 65. Both are filled in for every verdict, even when no distance is known.
    EXPECT_EQ(verdict.r1, 70 * GetParam().geometry.module);
    EXPECT_EQ(verdict.r2, 65 * GetParam().geometry.module);
    EXPECT_EQ(verdict.idler, std::nullopt);
}

// The pairs reach from 70 - 65 = 5 to 70 + 65 = 135. The slot is measured from the lead screw, so
// it is compared with 65 and its ends count as inside. The last row shows this: at module 1.5 the
// stud is 105 from the spindle, which the slot from 100 to 110 would admit, but 97.5 from the lead
// screw, which it does not.
INSTANTIATE_TEST_SUITE_P(
    Geometries, MountCompoundTrain,
    ::testing::Values(
        MountCase{
            "NoDistance", {1, std::nullopt, std::nullopt, std::nullopt}, Mount_status::NoDistance},
        MountCase{"Mounts", {1, 100, std::nullopt, std::nullopt}, Mount_status::Mounts},
        MountCase{
            "TwoPairsReachOnly135", {1, 150, std::nullopt, std::nullopt}, Mount_status::TooFar},
        MountCase{"ReachesExactly", {1, 135, std::nullopt, std::nullopt}, Mount_status::Mounts},
        // The pairs reach at their difference, so the next test speaks: A against the lead screw.
        MountCase{
            "DifferenceExactly", {1, 5, std::nullopt, std::nullopt}, Mount_status::HitsLeadScrew},
        MountCase{"ShaftsCloserThanTheDifference",
                  {1, 4, std::nullopt, std::nullopt},
                  Mount_status::TooClose},
        MountCase{"SlotFrom70", {1, 100, 70, std::nullopt}, Mount_status::OutsideSlot},
        MountCase{"SlotUpTo60", {1, 100, std::nullopt, 60}, Mount_status::OutsideSlot},
        MountCase{"SlotAround65", {1, 100, 60, 65}, Mount_status::Mounts},
        MountCase{"SlotOnlyAt65", {1, 100, 65, 65}, Mount_status::Mounts},
        MountCase{"Module1_5StudShortOfTheSlot", {1.5, 150, 100, 110}, Mount_status::OutsideSlot}),
    [](const auto &info) { return std::string(info.param.name); });

// The quick test is held to the verdict's over every train of some counts, on lathes whose
// distances, slots, clearances and cover meet those trains' sums exactly, above and below.
TEST(CompoundTrainMounts, AsTheVerdictSays)
{
    const std::vector<double> counts = {20, 25, 30, 40, 50, 57, 65, 80, 127};
    std::vector<Lathe> lathes;
    for (double distance : {5.0, 60.0, 75.0, 95.0, 95.5, 100.0, 135.0})
        for (const auto &[slotMin, slotMax] :
             {std::pair<std::optional<double>, std::optional<double>>{std::nullopt, std::nullopt},
              {40, 80},
              {65, 65},
              {std::nullopt, 52.5}}) {
            lathes.push_back({1, distance, slotMin, slotMax});
            // The distance grows with the module, so the same tooth sums still meet it exactly.
            // The slot limits stay as they are and so fall on other trains.
            lathes.push_back({1.5, distance * 1.5, slotMin, slotMax, 20, 28.5, 80});
            lathes.push_back({1, distance, slotMin, slotMax, 0, 0, 57});
        }
    // 84 lathes times 6561 trains, so the assertion is a fatal one: the first difference ends the
    // test instead of printing thousands.
    for (const Lathe &lathe : lathes)
        for (double a : counts)
            for (double b : counts)
                for (double c : counts)
                    for (double d : counts) {
                        const Train t = train(a, b, c, d);
                        ASSERT_EQ(Compound_train_mounts(t, Mount_limits(lathe)),
                                  Mount_gears(t, lathe).status == Mount_status::Mounts)
                            << a << "/" << b << " x " << c << "/" << d << " at " << *lathe.distance;
                    }
}

struct IdlerCase
{
    const char *name;
    Gear_list gears;
    Lathe geometry;
    std::optional<double> idler;
};

class ShortFormIdler : public ::testing::TestWithParam<IdlerCase>
{
};

// A = 60 drives D = 40: the idler I reaches when (60 + I) / 2 + (I + 40) / 2 >= H / module.
TEST_P(ShortFormIdler, SmallestGearThatReaches)
{
    const IdlerCase &c = GetParam();
    const Mount_verdict verdict = Mount_train(train(60, 0, 0, 40), c.gears, c.geometry);
    EXPECT_EQ(verdict.idler, c.idler);
    // Without an idler there are no two distances to compare, and the verdict's status alone is
    // checked.
    if (c.idler) {
        EXPECT_EQ(verdict.r1, c.geometry.module * (60 + *c.idler) / 2);
        EXPECT_EQ(verdict.r2, c.geometry.module * (*c.idler + 40) / 2);
    }
    // A missing distance is reported first, whether or not an idler was found.
    const Mount_status expected = !c.geometry.distance ? Mount_status::NoDistance
                                  : c.idler            ? Mount_status::Mounts
                                                       : Mount_status::NoIdler;
    EXPECT_EQ(verdict.status, expected);
}

// At module 1 the reach is 50 + I. For a distance of 85 a gear of 30 gives only 80, so 35 is
// taken. For 90 the idler needs 40 teeth, but the only 40 is D itself. With the slot starting at
// 50, gears of 30 and 50 put the stud 35 and 45 from the lead screw, so 80 with its 60 is the
// first to pass. At module 2 and distance 200 it would take 50 teeth, more than the list has free.
INSTANTIATE_TEST_SUITE_P(
    Lists, ShortFormIdler,
    ::testing::Values(IdlerCase{"AnyGearWithoutADistance",
                                gearsOf({60, 40, 80, 30}),
                                {1, std::nullopt, std::nullopt, std::nullopt},
                                30},
                      IdlerCase{"SmallestThatReaches",
                                gearsOf({60, 40, 20, 30, 35, 80}),
                                {1, 85, std::nullopt, std::nullopt},
                                35},
                      IdlerCase{"ReachesExactly",
                                gearsOf({60, 40, 20, 30, 80}),
                                {1, 80, std::nullopt, std::nullopt},
                                30},
                      // A's and D's own slots cannot serve; a second gear of the same count can.
                      IdlerCase{"NotAsOwnSlot",
                                gearsOf({60, 40, 20}),
                                {1, 90, std::nullopt, std::nullopt},
                                std::nullopt},
                      IdlerCase{"SecondGearOfACount",
                                gearsOf({60, 40, 20, 60}),
                                {1, 110, std::nullopt, std::nullopt},
                                60},
                      IdlerCase{"SlotRulesOutTheSmall",
                                gearsOf({60, 40, 30, 50, 80}),
                                {1, 80, 50, std::nullopt},
                                80},
                      IdlerCase{"NoneReaches",
                                gearsOf({60, 40, 20, 30}),
                                {2, 200, std::nullopt, std::nullopt},
                                std::nullopt},
                      IdlerCase{"NoOtherGear",
                                gearsOf({60, 40}),
                                {1, std::nullopt, std::nullopt, std::nullopt},
                                std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

double distanceBetween(Point p, Point q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Meshing gears touch: the distance of their centres is the sum of their radii.
void expectMeshing(const Gear_circle &driver, const Gear_circle &driven)
{
    EXPECT_NEAR(distanceBetween(driver.centre, driven.centre), driver.radius + driven.radius, 1e-9)
        << driver.letter << " and " << driven.letter;
}

TEST(DrawTrain, MountedTrainStandsOnTheLathe)
{
    const Lathe geometry{1, 100, std::nullopt, std::nullopt};
    const Train t = train(80, 60, 50, 80);
    const Train_drawing drawing = Draw_train(t, Mount_train(t, kInitialList, geometry), geometry);
    ASSERT_EQ(drawing.gears.size(), 4u);
    // The tie binds references, so the names stand for the gears in the drawing and not for
    // copies.
    const auto &[a, b, c, d] =
        std::tie(drawing.gears[0], drawing.gears[1], drawing.gears[2], drawing.gears[3]);
    EXPECT_EQ(a.radius, 40);
    EXPECT_EQ(a.centre.x, drawing.spindle.x);
    EXPECT_EQ(d.centre.y, drawing.leadScrew.y);
    EXPECT_NEAR(distanceBetween(drawing.spindle, drawing.leadScrew), 100, 1e-9);
    // B and C are not checked against each other: they sit on the same stud and turn together
    // without meshing.
    expectMeshing(a, b);
    expectMeshing(c, d);
    ASSERT_TRUE(drawing.stud);
    EXPECT_EQ(b.centre.x, drawing.stud->x);
    EXPECT_EQ(c.centre.y, drawing.stud->y);
}

TEST(DrawTrain, UnmountedTrainInALine)
{
    const Lathe geometry{2, 500, std::nullopt, std::nullopt};
    const Train t = train(80, 60, 50, 80);
    const Train_drawing drawing = Draw_train(t, Mount_train(t, kInitialList, geometry), geometry);
    ASSERT_EQ(drawing.gears.size(), 4u);
    for (const Gear_circle &gear : drawing.gears)
        EXPECT_EQ(gear.centre.y, 0);
    // The pairs reach 2 x 135 = 270, short of the 500 between the shafts. The drawing then puts
    // the lead screw where the gears end, not where the lathe has it.
    EXPECT_EQ(drawing.leadScrew.x, 270);
    expectMeshing(drawing.gears[0], drawing.gears[1]);
    expectMeshing(drawing.gears[2], drawing.gears[3]);
}

TEST(DrawTrain, ShortFormThroughItsIdler)
{
    const Lathe geometry{1, 85, std::nullopt, std::nullopt};
    const Train t = train(60, 0, 0, 40);
    const Train_drawing drawing =
        Draw_train(t, Mount_train(t, gearsOf({60, 40, 20, 30, 35, 80}), geometry), geometry);
    ASSERT_EQ(drawing.gears.size(), 3u);
    EXPECT_EQ(drawing.gears[1].letter, 'I');
    // 50 + 35 reaches the distance of 85 exactly, and the smaller gears of 20 and 30 do not.
    EXPECT_EQ(drawing.gears[1].teeth, 35);
    expectMeshing(drawing.gears[0], drawing.gears[1]);
    expectMeshing(drawing.gears[1], drawing.gears[2]);

    // With only the train's own two gears there is no idler, so A and D are drawn touching each
    // other and no stud is set.
    const Train_drawing alone =
        Draw_train(t, Mount_train(t, gearsOf({60, 40}), geometry), geometry);
    ASSERT_EQ(alone.gears.size(), 2u);
    EXPECT_FALSE(alone.stud);
    expectMeshing(alone.gears[0], alone.gears[1]);
}

} // namespace
} // namespace calculation
