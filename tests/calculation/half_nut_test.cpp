#include "calculation/half_nut.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace calculation {
namespace {

// An 8 TPI lead screw, a dial of 16 teeth and 8 marks, and the gears of the worked examples.
constexpr double kEightTpiIn = 0.125;
const Threading_dial kDial{16, 8};

Gear_list workedGears()
{
    Gear_list gears{};
    const double teeth[] = {20, 32, 40, 46, 50, 80, 127};
    std::copy(std::begin(teeth), std::end(teeth), gears.begin());
    return gears;
}

Result_table trainsFor(const char *pitch, bool pitchIsMetric)
{
    Calculation_inputs inputs{workedGears(), kEightTpiIn, pitchIsMetric, std::stod(pitch)};
    // Built a member at a time: GCC 12 at -O3 takes the braced temporary for uninitialized.
    inputs.exact = Exact_inputs{};
    inputs.exact->leadScrew.size = Exact_decimal{false, "8", 0};
    inputs.exact->leadScrew.metric = false;
    inputs.exact->pitch = *Read_exact_decimal(pitch);
    return Run_calculation(inputs).results;
}

struct Worked
{
    const char *name;
    const char *pitch;
    bool pitchIsMetric;
    std::optional<int> marks; // none: the half-nut stays closed
};

void PrintTo(const Worked &w, std::ostream *out)
{
    *out << w.name;
}

class WorkedDial : public ::testing::TestWithParam<Worked>
{
};

// Every exact train of a pitch has the one ratio, so all of them say the same.
TEST_P(WorkedDial, EveryExactTrainSaysTheMarks)
{
    const Result_table table = trainsFor(GetParam().pitch, GetParam().pitchIsMetric);
    std::size_t exact = 0;
    for (std::size_t s = 0; s < table.filledSlots(); ++s) {
        const Train &t = table.slot(s);
        if (!t.exact)
            continue;
        ++exact;
        EXPECT_EQ(Dial_marks_to_wait(t, kDial), GetParam().marks)
            << t.A << "/" << t.B << " x " << t.C << "/" << t.D;
    }
    EXPECT_GT(exact, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    EightTpiLeadScrew, WorkedDial,
    ::testing::Values(Worked{"tpi_16_any_mark", "16", false, 1},
                      Worked{"tpi_10_every_2nd_mark", "10", false, 2},
                      Worked{"tpi_11_5_every_8th_mark_the_same_mark", "11.5", false, 8},
                      Worked{"mm_1_25_through_127_stays_closed", "1.25", true, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Dial, FromTheExactRatioOfAnyTrain)
{
    // r = 1/2: a mark every 2 turns of the screw, 4 of the spindle.
    EXPECT_EQ(Dial_marks_to_wait({40, 0, 0, 80}, kDial), 1);
    // r = 41/80 with a gear of 20.5 teeth: 16 x 80 / (8 x 41) waits 41 marks, past the 8.
    EXPECT_EQ(Dial_marks_to_wait({20.5, 0, 0, 40}, kDial), std::nullopt);
    EXPECT_EQ(Dial_marks_to_wait({20.5, 0, 0, 40}, {41, 1}), 1);
    // One mark only: a whole turn of the dial, 16 of the screw; r = 1/4 gives 64 of the
    // spindle, r = 10/23 gives 36.8.
    EXPECT_EQ(Dial_marks_to_wait({20, 46, 46, 80}, {16, 1}), 1);
    EXPECT_EQ(Dial_marks_to_wait({20, 0, 0, 46}, {16, 1}), std::nullopt);
}

TEST(Dial, WithoutADialA127OrAnInexactTrainKeepsTheHalfNutClosed)
{
    Train inch{40, 0, 0, 80};
    inch.exact = true;
    EXPECT_EQ(Half_nut_rule(inch), Half_nut_without_dial::DialServes);
    Train metric{50, 0, 0, 127};
    metric.exact = true;
    EXPECT_EQ(Half_nut_rule(metric), Half_nut_without_dial::StaysClosed);
    // 127 on both sides cancels out.
    Train cancelled{127, 40, 20, 127};
    cancelled.exact = true;
    EXPECT_EQ(Half_nut_rule(cancelled), Half_nut_without_dial::DialServes);
    inch.exact = false;
    EXPECT_EQ(Half_nut_rule(inch), Half_nut_without_dial::StaysClosed);
}

} // namespace
} // namespace calculation
