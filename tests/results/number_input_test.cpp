#include "results/number_input.h"

#include <gtest/gtest.h>

#include <cmath>

namespace results {
namespace {

struct InputCase
{
    const char *name;
    const char *locale;
    const char16_t *text;
    std::optional<double> value; // nullopt: refused
    NumberError error = NumberError::NotANumber;
};

void PrintTo(const InputCase &c, std::ostream *out)
{
    *out << c.name;
}

class TextToNumberTest : public ::testing::TestWithParam<InputCase>
{
};

TEST_P(TextToNumberTest, AcceptsTheUserLocaleThenTheCLocale)
{
    const InputCase &c = GetParam();
    const NumberConversion result =
        textToNumber(QString::fromUtf16(c.text), QLocale(QString::fromLatin1(c.locale)));
    if (c.value) {
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value, *c.value);
    } else {
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(*result.error, c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TextToNumberTest,
    ::testing::Values(InputCase{"c_point", "C", u"1.5", 1.5},
                      InputCase{"c_blanks", "C", u"  20 ", 20},
                      InputCase{"c_exponent", "C", u"2e1", 20},
                      InputCase{"c_comma_refused", "C", u"1,5", {}},
                      InputCase{"c_grouping_refused", "C", u"1,000", {}},
                      InputCase{"c_word", "C", u"abc", {}}, InputCase{"c_empty", "C", u"", {}},
                      InputCase{"c_nan", "C", u"nan", {}, NumberError::NotFinite},
                      InputCase{"c_infinity", "C", u"inf", {}, NumberError::NotFinite},
                      InputCase{"c_overflow", "C", u"1.8e308", {}, NumberError::OutOfRange},
                      InputCase{"c_negative_overflow", "C", u"-1e400", {}, NumberError::OutOfRange},
                      InputCase{"c_underflow", "C", u"1e-400", {}, NumberError::OutOfRange},
                      InputCase{"fr_overflow", "fr_FR", u"1,8e308", {}, NumberError::OutOfRange},
                      InputCase{"c_overflow_then_word", "C", u"1e400x", {}},
                      InputCase{"fr_comma", "fr_FR", u"20,5", 20.5},
                      InputCase{"fr_point_falls_back", "fr_FR", u"1.5", 1.5},
                      InputCase{"fr_grouping_refused", "fr_FR", u"1\u202f000", {}},
                      InputCase{"fr_nbsp_around", "fr_FR", u"\u00a01,5\u00a0", 1.5},
                      InputCase{"de_comma", "de_DE", u"0,75", 0.75},
                      InputCase{"de_point_is_not_grouping", "de_DE", u"1.5", 1.5},
                      InputCase{"de_grouping_refused", "de_DE", u"1.000,5", {}},
                      InputCase{"de_word", "de_DE", u"zwei", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TextToToothCount, BlankIsAnEmptySlotAndNegativeIsNoGear)
{
    const QLocale c = QLocale::c();
    EXPECT_EQ(textToToothCount(QStringLiteral("   "), c).value, 0);
    EXPECT_TRUE(textToToothCount(QString(), c).ok());
    EXPECT_EQ(textToToothCount(QStringLiteral("0"), c).value, 0);
    EXPECT_EQ(textToToothCount(QStringLiteral("127"), c).value, 127);
    EXPECT_EQ(textToToothCount(QStringLiteral("-20"), c).error, NumberError::NegativeToothCount);
    EXPECT_EQ(textToToothCount(QStringLiteral("x"), c).error, NumberError::NotANumber);
}

// A tooth count has no digit grouping, so its comma can only be a decimal one.
TEST(TextToToothCount, DecimalCommaReadsAlikeInEveryLocale)
{
    for (const char *locale : {"C", "en_US", "fr_FR", "de_DE"}) {
        const QLocale user{QString::fromLatin1(locale)};
        EXPECT_EQ(textToToothCount(QStringLiteral("20,5"), user).value, 20.5) << locale;
        EXPECT_EQ(textToToothCount(QStringLiteral("20.5"), user).value, 20.5) << locale;
        EXPECT_EQ(textToToothCount(QStringLiteral("-20,5"), user).error,
                  NumberError::NegativeToothCount)
            << locale;
        EXPECT_EQ(textToToothCount(QStringLiteral("20,5,1"), user).error, NumberError::NotANumber)
            << locale;
    }
    EXPECT_EQ(textToPitch(QStringLiteral("1,5"), true, QLocale::c()).error,
              NumberError::NotANumber);
}

TEST(TextToPitch, MetricZeroIsRefusedButAPerInchZeroIsNot)
{
    const QLocale c = QLocale::c();
    EXPECT_EQ(textToPitch(QStringLiteral("0"), true, c).error, NumberError::ZeroMetricPitch);
    EXPECT_EQ(textToPitch(QStringLiteral("-0"), true, c).error, NumberError::ZeroMetricPitch);
    EXPECT_TRUE(textToPitch(QStringLiteral("0"), false, c).ok());
    EXPECT_EQ(textToPitch(QStringLiteral("1.5"), true, c).value, 1.5);
    EXPECT_EQ(textToPitch(QStringLiteral("inf"), false, c).error, NumberError::NotFinite);
}

TEST(TextToPitch, NegativeIsRefusedInEitherUnit)
{
    const QLocale french(QStringLiteral("fr_FR"));
    for (const bool metric : {true, false}) {
        EXPECT_EQ(textToPitch(QStringLiteral("-1.5"), metric, QLocale::c()).error,
                  NumberError::NegativePitch)
            << metric;
        EXPECT_EQ(textToPitch(QStringLiteral("-0,5"), metric, french).error,
                  NumberError::NegativePitch)
            << metric;
        EXPECT_EQ(textToPitch(QStringLiteral("-1e-300"), metric, QLocale::c()).error,
                  NumberError::NegativePitch)
            << metric;
    }
    EXPECT_TRUE(textToPitch(QStringLiteral("-0"), false, QLocale::c()).ok());
}

} // namespace
} // namespace results
