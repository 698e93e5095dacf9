/*
 * Checks the text that four formatters make from doubles, each with its own rule for digits,
 * rounding and noise in the last places. Three of them take a locale, and two of those are tried
 * in French as well as C to tell a decimal comma from a point; formatFigure takes none and writes
 * a point. The pitch cases come from a table run through one parameterized test, while the rest
 * compare directly.
 */
#include "results/number_format.h"

#include <gtest/gtest.h>

namespace results {
namespace {

const QLocale kC = QLocale::c();
const QLocale kFrench(QStringLiteral("fr_FR"));

TEST(FormatNumber, GeneralFormWithoutGroupingOrTrailingZeros)
{
    EXPECT_EQ(formatNumber(40, kC), QStringLiteral("40"));
    EXPECT_EQ(formatNumber(1.5875, kC), QStringLiteral("1.5875"));
    EXPECT_EQ(formatNumber(1.5875, kFrench), QStringLiteral("1,5875"));
    EXPECT_EQ(formatNumber(12345, kFrench), QStringLiteral("12345"));
    // Fifteen significant digits are kept, so the last 3 of the input drops out.
    EXPECT_EQ(formatNumber(16.93333333333333, kC), QStringLiteral("16.9333333333333"));
}

TEST(FormatFigure, TwelveSignificantDigitsAndNoNegativeZero)
{
    // At twelve digits 0.012499999999993072 rounds to 0.0125000000000, and the trailing zeros then
    // go.
    EXPECT_EQ(formatFigure(-0.012499999999993072), QStringLiteral("-0.0125"));
    EXPECT_EQ(formatFigure(16.93333333333333), QStringLiteral("16.9333333333"));
    // The twelfth digit is the units digit here, so .4 is rounded away and no exponent appears.
    EXPECT_EQ(formatFigure(123456789012.4), QStringLiteral("123456789012"));
    EXPECT_EQ(formatFigure(127), QStringLiteral("127"));
    EXPECT_EQ(formatFigure(2.220446049250313e-14), QStringLiteral("2.22044604925e-14"));
    EXPECT_EQ(formatFigure(-0.0), QStringLiteral("0"));
}

TEST(FormatDeviation, FiveDecimalsAndNoNegativeZero)
{
    // The deviation is 1 - ratio in percent: 1 - 0.99875 = 0.00125, shown as 0.12500%. A ratio
    // above 1 therefore comes out negative, as in the next check.
    EXPECT_EQ(formatDeviation(1 - 0.00125, kC), QStringLiteral("0.12500%"));
    EXPECT_EQ(formatDeviation(1.005, kC), QStringLiteral("-0.50000%"));
    EXPECT_EQ(formatDeviation(1 - 0.00125, kFrench), QStringLiteral("0,12500%"));
    // A ratio one unit in the last place above 1 gives 1 - ratio = -2.2e-16.
    EXPECT_EQ(formatDeviation(1.0000000000000002, kC), QStringLiteral("0.00000%"));
    EXPECT_EQ(formatDeviation(1, kFrench), QStringLiteral("0,00000%"));
}

struct PitchCase
{
    const char *name;
    // Threads per inch in metric cases too; the flag below changes the unit shown, not the unit
    // given.
    double realTpi;
    bool pitchIsMetric;
    const char *shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PitchCase. A failure then prints the case's name instead of its raw bytes.
void PrintTo(const PitchCase &c, std::ostream *out)
{
    *out << c.name;
}

class RealPitchTest : public ::testing::TestWithParam<PitchCase>
{
};

TEST_P(RealPitchTest, RoundsMetricAndTruncatesPerInch)
{
    const PitchCase &c = GetParam();
    EXPECT_EQ(formatRealPitch(c.realTpi, c.pitchIsMetric, kC), QString::fromLatin1(c.shown));
}

// Metric pitches are 25.4 / tpi rounded to five decimals: 25.4 / 16 = 1.5875, and 0.793756 mm goes
// up to 0.79376. Threads per inch are cut instead, so 12.9999999999 stays 12.99999 and does not
// pass for 13.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealPitchTest,
    ::testing::Values(PitchCase{"sixteen_tpi_in_mm", 16, true, "1.5875"},
                      PitchCase{"sixteen_tpi", 16, false, "16"},
                      PitchCase{"one_mm_on_inch_screw", 25.396825396825395, true, "1.00013"},
                      PitchCase{"metric_rounds_down", 25.4 / 0.7937549, true, "0.79375"},
                      PitchCase{"metric_rounds_up", 25.4 / 0.793756, true, "0.79376"},
                      PitchCase{"tpi_truncates", 12.9999999999, false, "12.99999"},
                      // A few units in the last place below 11 is noise, not a shortfall.
                      PitchCase{"tpi_noise_below_whole", 10.999999999999998, false, "11"},
                      PitchCase{"tpi_noise_below_24", 23.999999999999996, false, "24"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace results
