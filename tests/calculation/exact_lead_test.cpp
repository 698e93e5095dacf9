/*
 * Tests how the calculation tells an exact train from one that is merely close, in three stages.
 * Read_exact_decimal turns a typed text into digits and a power of ten; together with a lead screw
 * and the number of starts this makes an Exact_lead, whose holds judges one train; and a whole
 * calculation puts the answer on its trains as the exact mark. The tables pair inputs with
 * answers, many chosen where doubles or 64-bit products would say otherwise. One test also
 * measures the memory GMP takes, for which it swaps GMP's global hooks during a call.
 */
#include "calculation/exact_lead.h"

#include "train_checks.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace calculation {
namespace {

using test_support::Gears;
using test_support::gearsIn;
using test_support::gearsOf;
using test_support::kInitialList;

// --- reading decimals -----------------------------------------------------------------

struct DecimalCase
{
    // Becomes part of the GoogleTest name, so it may hold only letters, digits and underscores and
    // must be unique in its table.
    const char *name;
    const char *text;
    // Empty when the text must be refused.
    std::optional<Exact_decimal> read;
};

// The quotes make a leading or trailing blank visible when a case fails.
void PrintTo(const DecimalCase &c, std::ostream *out)
{
    *out << '"' << c.text << '"';
}

class ReadExactDecimalTest : public ::testing::TestWithParam<DecimalCase>
{
};

TEST_P(ReadExactDecimalTest, ReadsTheValueInLowestTerms)
{
    EXPECT_EQ(Read_exact_decimal(GetParam().text), GetParam().read);
}

const std::optional<Exact_decimal> kUnread;

// The expected values are a sign, digits without outer zeros, and a power of ten. 25.4e-3 becomes
// 254 x 10^-4, one place from the point and three from the exponent, and 1200 becomes 12 x 10^2.
// Since each value has a single form, 1.5 and +1.500 compare equal. The whole text has to be a
// number: a blank, a comma or a unit refuses it. An exponent of 2147483647, the largest 32-bit
// int, is still read, and one more is not.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadExactDecimalTest,
    ::testing::Values(
        DecimalCase{"metric_screw", "1.5", kMetricLeadScrew.size},
        DecimalCase{"inch_screw", "16", kInchLeadScrew.size},
        DecimalCase{"trailing_zeros", "+1.500", kMetricLeadScrew.size},
        DecimalCase{"leading_zeros", "0016.", kInchLeadScrew.size},
        DecimalCase{"whole_tens", "1200", Exact_decimal{false, "12", 2}},
        DecimalCase{"fraction_only", ".05", Exact_decimal{false, "5", -2}},
        DecimalCase{"negative", "-0.2", Exact_decimal{true, "2", -1}},
        DecimalCase{"negative_zero", "-0.000", Exact_decimal{}},
        DecimalCase{"exponent", "25.4e-3", Exact_decimal{false, "254", -4}},
        DecimalCase{"signed_exponent", "1E+3", Exact_decimal{false, "1", 3}},
        DecimalCase{"many_digits", "123456789012345678901234567890.5",
                    Exact_decimal{false, "1234567890123456789012345678905", -1}},
        DecimalCase{"empty", "", kUnread}, DecimalCase{"point_only", ".", kUnread},
        DecimalCase{"sign_only", "-", kUnread}, DecimalCase{"exponent_only", "e5", kUnread},
        DecimalCase{"exponent_without_digits", "1e+", kUnread},
        DecimalCase{"blank_before", " 1.5", kUnread}, DecimalCase{"blank_after", "1.5 ", kUnread},
        DecimalCase{"comma", "1,5", kUnread}, DecimalCase{"unit", "1.5mm", kUnread},
        DecimalCase{"two_signs", "--1", kUnread}, DecimalCase{"two_points", "1.2.3", kUnread},
        DecimalCase{"exponent_at_int_limit", "1e2147483647", Exact_decimal{false, "1", 2147483647}},
        DecimalCase{"exponent_one_past_int", "1e2147483648", kUnread},
        DecimalCase{"exponent_past_int", "1e99999999999", kUnread}),
    [](const auto &info) { return std::string(info.param.name); });

// --- the wanted ratio -----------------------------------------------------------------

const Exact_lead_screw kTwoMillimetreScrew{{false, "2", 0}, true};
const Exact_lead_screw kEightTpiScrew{{false, "8", 0}, false};
// 254 x 10^-1 mm, so one turn moves exactly an inch. It lets a metric screw be tested against tpi
// pitches with small whole ratios.
const Exact_lead_screw kInchScrewInMm{{false, "254", -1}, true};
// A screw of size zero in each unit: there is no ratio to work out, and holds must answer false.
const Exact_lead_screw kZeroMmScrew{{false, "0", 0}, true};
const Exact_lead_screw kZeroTpiScrew{{false, "0", 0}, false};
// 2^64 + 3 mm: the wanted ratio 1 / (2^64 + 3) has a denominator past 64 bits, whose low 64
// bits alone would read as 1/3.
const Exact_lead_screw kScrewPast64Bits{{false, "18446744073709551619", 0}, true};

struct ExactCase
{
    const char *name;
    Exact_lead_screw leadScrew;
    bool pitchIsMetric;
    const char *pitch;
    Gears train;
    bool exact;
    // Stands last and has a default, so that only the rows with several starts write it.
    double starts = 1;
};

void PrintTo(const ExactCase &c, std::ostream *out)
{
    *out << c.name;
}

class ExactLeadTest : public ::testing::TestWithParam<ExactCase>
{
};

TEST_P(ExactLeadTest, HoldsOnlyForTheExactRatio)
{
    const ExactCase &c = GetParam();
    const std::optional<Exact_decimal> pitch = Read_exact_decimal(c.pitch);
    // Stops the test here when the pitch is unreadable, since the next line uses the optional's
    // value.
    ASSERT_TRUE(pitch);
    const Exact_lead lead({c.leadScrew, *pitch}, c.pitchIsMetric, c.starts);
    const Train train{c.train.A, c.train.B, c.train.C, c.train.D};
    EXPECT_EQ(lead.holds(train), c.exact);
    // Puts the same question to a copy, so every row tests the copy constructor too, also with
    // numbers past 64 bits.
    EXPECT_EQ(Exact_lead(lead).holds(train), c.exact);
}

// The first whole count whose square leaves 64 bits: 2^32 x 2^32 is 2^64, while the square of 2^32
// - 1 is 2^64 - 2^33 + 1 and still fits. The table has rows on both sides of this limit.
const double k2To32 = 4294967296;

// The wanted ratio is the thread's lead, pitch times starts, over the lead of the screw. 1.25 mm
// on 1.5 mm is 5/6 = 50/60, and 27 tpi on 8 tpi is 8/27 = 40 x 20 / (54 x 50). Three starts at 24
// tpi advance 1/8 inch, which on 16 tpi is 2 = 40/20. Counts need not be whole: 20.5 x 60.5 /
// (30.25 x 82) is exactly 1/2. A zero or negative pitch, a driven gear of zero, and an infinite or
// NaN count must all give false.
INSTANTIATE_TEST_SUITE_P(
    Trains, ExactLeadTest,
    ::testing::Values(
        // 0.2 / 1.5 = 2/15 = (20 x 20) / (50 x 60).
        ExactCase{"metric_four_gears", kMetricLeadScrew, true, "0.2", {20, 50, 20, 60}, true},
        ExactCase{"metric_short_form", kMetricLeadScrew, true, "1.25", {50, 0, 0, 60}, true},
        ExactCase{"metric_a_tooth_off", kMetricLeadScrew, true, "1.25", {50, 0, 0, 61}, false},
        // 11 tpi on 1.5 mm wants 254/165; 127/55 x 40/60 is that.
        ExactCase{
            "inch_pitch_metric_screw", kMetricLeadScrew, false, "11", {127, 55, 40, 60}, true},
        // Without a 127 no train cuts 1 mm on 16 tpi: 63/80 x 40/50 is 0.63, not 80/127.
        ExactCase{"metric_pitch_inch_screw", kInchLeadScrew, true, "1", {40, 80, 63, 50}, false},
        ExactCase{"metric_pitch_inch_screw_127", kInchLeadScrew, true, "1", {80, 0, 0, 127}, true},
        ExactCase{"inch_pitch_inch_screw", kInchLeadScrew, false, "8", {40, 0, 0, 20}, true},
        ExactCase{"inch_as_25_4_mm", kInchScrewInMm, false, "16", {5, 0, 0, 80}, true},
        ExactCase{"inch_pitch_as_25_4_mm", kInchLeadScrew, true, "25.4", {80, 0, 0, 5}, true},
        ExactCase{"two_mm_screw", kTwoMillimetreScrew, true, "0.7", {35, 0, 0, 100}, true},
        ExactCase{"eight_tpi_screw", kEightTpiScrew, false, "27", {40, 54, 20, 50}, true},
        ExactCase{"two_starts", kMetricLeadScrew, true, "1.5", {80, 30, 60, 80}, true, 2},
        ExactCase{
            "one_start_of_a_double_lead", kMetricLeadScrew, true, "1.5", {80, 30, 60, 80}, false},
        ExactCase{"three_starts_inch", kInchLeadScrew, false, "24", {40, 0, 0, 320}, false, 3},
        ExactCase{"three_starts_inch_exact", kInchLeadScrew, false, "24", {40, 0, 0, 20}, true, 3},
        ExactCase{"fractional_counts", kMetricLeadScrew, true, "0.75", {20.5, 0, 0, 41}, true},
        ExactCase{
            "fractional_four_gears", kMetricLeadScrew, true, "0.75", {20.5, 30.25, 60.5, 82}, true},
        ExactCase{"fraction_a_bit_off",
                  kMetricLeadScrew,
                  true,
                  "0.75",
                  {20.5, 0, 0, std::nextafter(41.0, 42.0)},
                  false},
        // Found by search: the doubles give Ratio 1 exactly, but 3 A is 3 D / 2 + 1.
        ExactCase{"ratio_one_in_doubles_only",
                  kMetricLeadScrew,
                  true,
                  "1",
                  {7438251703293245, 0, 0, 11157377554939868},
                  false},
        // 2^32 x (2^32 + 1) is 2^32 past 2^64: in 64-bit products it would equal 2^32 x 1.
        ExactCase{"products_past_64_bits",
                  kMetricLeadScrew,
                  true,
                  "1.5",
                  {k2To32, k2To32, k2To32 + 1, 1},
                  false},
        ExactCase{"largest_fast_counts",
                  kMetricLeadScrew,
                  true,
                  "1.5",
                  {k2To32 - 1, k2To32 - 1, k2To32 - 1, k2To32 - 1},
                  true},
        ExactCase{"huge_whole_counts", kMetricLeadScrew, true, "1.5", {1e300, 1e300, 3, 3}, true},
        // 2^70 / 1.5 mm: past 64 bits of numerator.
        ExactCase{"huge_pitch",
                  kMetricLeadScrew,
                  true,
                  "1770887431076116955136",
                  {1180591620717411303424.0, 0, 0, 1},
                  true},
        ExactCase{"long_decimal_is_not_rounded",
                  kMetricLeadScrew,
                  true,
                  "0.1000000000000000000000000000001",
                  {1, 0, 0, 15},
                  false},
        ExactCase{"long_decimal",
                  kMetricLeadScrew,
                  true,
                  "0.1000000000000000000000000000000",
                  {1, 0, 0, 15},
                  true},
        ExactCase{"zero_pitch", kMetricLeadScrew, true, "0", {40, 0, 0, 40}, false},
        ExactCase{"zero_mm_screw", kZeroMmScrew, true, "1.5", {40, 0, 0, 40}, false},
        ExactCase{"zero_tpi_screw", kZeroTpiScrew, true, "1.5", {40, 0, 0, 40}, false},
        ExactCase{"denominator_past_64_bits", kScrewPast64Bits, true, "1", {1, 0, 0, 3}, false},
        ExactCase{
            "pitch_beyond_any_train", kMetricLeadScrew, true, "1e5000", {40, 0, 0, 40}, false},
        ExactCase{"negative_pitch", kMetricLeadScrew, true, "-1.5", {40, 0, 0, 40}, false},
        ExactCase{"empty_driven_gear", kMetricLeadScrew, true, "1.5", {40, 0, 40, 0}, false},
        ExactCase{"infinite_count",
                  kMetricLeadScrew,
                  true,
                  "1.5",
                  {std::numeric_limits<double>::infinity(), 0, 0, 40},
                  false},
        ExactCase{"nan_count",
                  kMetricLeadScrew,
                  true,
                  "1.5",
                  {std::numeric_limits<double>::quiet_NaN(), 40, 40, 40},
                  false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ExactLead, AssignedLeadHoldsForItsOwnRatio)
{
    Exact_lead lead({kMetricLeadScrew, *Read_exact_decimal("1.5")}, true, 1);
    const Exact_lead other({kMetricLeadScrew, *Read_exact_decimal("0.75")}, true, 1);
    // The target already holds the ratio 1 and must give it up for 0.75 / 1.5 = 1/2. So 40/80 now
    // fits, and 40/40, which fitted before, no longer does.
    lead = other;
    EXPECT_TRUE(lead.holds({40, 0, 0, 80}));
    EXPECT_FALSE(lead.holds({40, 0, 0, 40}));
}

// The most bytes that GMP holds at once while work runs, counted through its own hooks for
// memory.
class GmpBytes
{
public:
    // Returns the highest number of bytes held at one time during the call, not the sum of all
    // requests. The hooks and both counters belong to the whole process, so no other thread may
    // use GMP meanwhile. GMP numbers made by the work should also be destroyed in it, so that each
    // block is freed through the hooks that allocated it.
    static std::size_t peakDuring(const std::function<void()> &work)
    {
        void *(*allocate)(std::size_t);
        void *(*reallocate)(void *, std::size_t, std::size_t);
        void (*release)(void *, std::size_t);
        // The hooks in force are kept, so that they can be put back after the work.
        mp_get_memory_functions(&allocate, &reallocate, &release);
        s_held = 0;
        s_peak = 0;
        mp_set_memory_functions(countedAllocate, countedReallocate, countedRelease);
        work();
        mp_set_memory_functions(allocate, reallocate, release);
        return static_cast<std::size_t>(s_peak);
    }

private:
    // Takes a negative number when memory is given back, hence the signed type. Allocating 100
    // bytes, growing them to 300 and freeing them takes s_held through 100, 300 and 0, and leaves
    // s_peak at 300.
    static void hold(long long bytes)
    {
        s_held += bytes;
        s_peak = std::max(s_peak, s_held);
    }
    static void *countedAllocate(std::size_t bytes)
    {
        hold(static_cast<long long>(bytes));
        return std::malloc(bytes);
    }
    // GMP passes the old size along, here and on release, so the sizes of blocks need not be
    // remembered. Only the difference is counted.
    static void *countedReallocate(void *block, std::size_t before, std::size_t after)
    {
        hold(static_cast<long long>(after) - static_cast<long long>(before));
        return std::realloc(block, after);
    }
    static void countedRelease(void *block, std::size_t bytes)
    {
        hold(-static_cast<long long>(bytes));
        std::free(block);
    }

    static inline long long s_held = 0;
    static inline long long s_peak = 0;
};

// No train reaches such a lead, and 10^99999999 alone would take over 40 MB and a second
// to work out: the lead is turned away on its written exponent.
TEST(ExactLead, HugeExponentsAreTurnedAwayBeforeTheirPowerIsRaised)
{
    // Both signs, because the power of ten would land in the numerator for one and in the
    // denominator for the other.
    for (const char *pitch : {"1e99999999", "1e-99999999"}) {
        const std::optional<Exact_decimal> size = Read_exact_decimal(pitch);
        ASSERT_TRUE(size);
        // The lead is built and destroyed inside the measured call, so the work of its constructor
        // counts. The text was read before, outside the measurement.
        const std::size_t peak = GmpBytes::peakDuring([&] {
            const Exact_lead lead({kMetricLeadScrew, *size}, true, 1);
            EXPECT_FALSE(lead.holds({40, 0, 0, 40})) << pitch;
        });
        // 64 KiB leaves ample room for small numbers and is hundreds of times less than the raised
        // power would need.
        EXPECT_LT(peak, 65536u) << pitch;
    }
}

// --- through the calculation ----------------------------------------------------------

Calculation_inputs withExact(Calculation_inputs inputs, const char *pitch)
{
    // Comparing doubles with == works here because the callers pass the constant itself. Any other
    // value would be taken for the inch screw. The text must name the same pitch as inputs.pitch,
    // as nothing here compares the two.
    const bool metricScrew = inputs.leadScrewIn == kMetricLeadScrewIn;
    inputs.exact =
        Exact_inputs{metricScrew ? kMetricLeadScrew : kInchLeadScrew, *Read_exact_decimal(pitch)};
    return inputs;
}

TEST(Calculation, MarksTheExactTrainsThatTheDoublesMiss)
{
    const Calculation_state state =
        Run_calculation(withExact({kInitialList, kMetricLeadScrewIn, true, 0.2}, "0.2"));
    ASSERT_FALSE(state.results.trains.empty());
    const Train &first = state.results.trains.front();
    EXPECT_EQ((Gears{first.A, first.B, first.C, first.D}), (Gears{20, 50, 20, 60}));
    // 20 x 20 / (50 x 60) is exactly 2/15, yet its double comes out one step above 1. A test for
    // Ratio == 1 would miss this train.
    EXPECT_EQ(first.Ratio, 1.0000000000000002);
    EXPECT_TRUE(first.exact);
    // Exact means a ratio of 0.2 / 1.5 = 2/15, in whole numbers here.
    for (const Train &t : state.results.trains) {
        const double drivers = t.B == 0 ? t.A : t.A * t.C;
        const double driven = t.B == 0 ? t.D : t.B * t.D;
        // Checks the mark both ways: no exact train without it and no other train with it. For the
        // first train both sides are 6000, from 400 x 15 and 3000 x 2.
        EXPECT_EQ(t.exact, drivers * 15 == driven * 2) << Gears{t.A, t.B, t.C, t.D};
    }
}

TEST(Calculation, MarksNoTrainWithoutExactInputs)
{
    // A pitch equal to the screw's, so the trains do fit; the mark is still absent because the
    // inputs carry no exact sizes.
    const Calculation_state state = Run_calculation({kInitialList, kMetricLeadScrewIn, true, 1.5});
    ASSERT_FALSE(state.results.trains.empty());
    for (const Train &t : state.results.trains)
        EXPECT_FALSE(t.exact);
}

TEST(Calculator, MarksEachRunForItsOwnInputs)
{
    Calculator calculator;
    const Calculation_inputs exact =
        withExact({kInitialList, kMetricLeadScrewIn, true, 1.5}, "1.5");
    for (const Train &t : calculator.run(exact).results.trains)
        EXPECT_TRUE(t.exact);
    // Differs from the first run only in lacking the exact inputs. A calculator that kept them, or
    // the marks, from the run before would fail here.
    for (const Train &t :
         calculator.run({kInitialList, kMetricLeadScrewIn, true, 1.5}).results.trains)
        EXPECT_FALSE(t.exact);
}

} // namespace
} // namespace calculation
