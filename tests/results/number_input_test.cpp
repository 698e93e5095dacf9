/*
 * Checks how typed text becomes a number, a tooth count, a pitch, a number of starts or an exact
 * decimal, and which error a refused text gives. The general reader tries the user's locale and
 * then C, and the readers for one kind of value add their own limits and errors to that. The exact
 * decimals are tied back to the general reader: both must accept the same texts and agree on the
 * double. Tables of cases drive the two locale tests, and plain tests cover the rest.
 */
#include "results/number_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace results {
namespace {

// One text read in one locale, with either the value expected or the error.
struct InputCase
{
    const char *name;
    const char *locale;
    // UTF-16, so that no-break spaces and Arabic digits can be written as escapes whatever the
    // source encoding.
    const char16_t *text;
    std::optional<double> value; // nullopt: refused
    // Rows that leave this out expect NotANumber; it is not looked at where a value is expected.
    NumberError error = NumberError::NotANumber;
};

// Names the failing case in GoogleTest's message; found by argument-dependent lookup.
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
    // QLocale takes the name as text, so "fr_FR" here does not depend on the machine's own
    // settings.
    const NumberConversion result =
        textToNumber(QString::fromUtf16(c.text), QLocale(QString::fromLatin1(c.locale)));
    if (c.value) {
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value, *c.value);
    } else {
        // ASSERT leaves the test body on failure, so the error below is not dereferenced when
        // there is none.
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(*result.error, c.error);
    }
}

// A German "1.5" is refused by de_DE and then read by C as 1.5, not as 15. Grouping is refused in
// each locale tried. Text that is a number but fits no double is OutOfRange: 1.8e308 lies just
// above the largest double, about 1.797e308, and 1e-400 lies below the smallest one instead of
// turning into 0. That error needs a well-formed number, so "+-1e400" and "1e400x" stay
// NotANumber.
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
                      InputCase{"c_plus_overflow", "C", u"+1e400", {}, NumberError::OutOfRange},
                      InputCase{"c_two_signs_overflow", "C", u"+-1e400", {}},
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

// Blank text and a null string succeed with 0, the same value as a typed "0", so a caller cannot
// tell them apart by the value.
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
    // In en_US the comma is the grouping sign, and in C it is refused by the general reader, so
    // these two show that the tooth count has its own rule for it.
    for (const char *locale : {"C", "en_US", "fr_FR", "de_DE"}) {
        const QLocale user{QString::fromLatin1(locale)};
        EXPECT_EQ(textToToothCount(QStringLiteral("20,5"), user).value, 20.5) << locale;
        EXPECT_EQ(textToToothCount(QStringLiteral("20.5"), user).value, 20.5) << locale;
        // The sign is judged after the comma is read: the text is the number -20.5 and gets the
        // error for a negative count, not the one for bad text.
        EXPECT_EQ(textToToothCount(QStringLiteral("-20,5"), user).error,
                  NumberError::NegativeToothCount)
            << locale;
        // Only a single comma can be the decimal one; with two the text is no number.
        EXPECT_EQ(textToToothCount(QStringLiteral("20,5,1"), user).error, NumberError::NotANumber)
            << locale;
    }
    // The comma rule belongs to tooth counts. A pitch in the C locale still refuses "1,5".
    EXPECT_EQ(textToPitch(QStringLiteral("1,5"), true, QLocale::c()).error,
              NumberError::NotANumber);
}

// "-0" counts as zero, not as negative, so the zero test has to win over the sign.
TEST(TextToPitch, ZeroIsRefusedInEitherUnit)
{
    const QLocale c = QLocale::c();
    for (const bool metric : {true, false}) {
        EXPECT_EQ(textToPitch(QStringLiteral("0"), metric, c).error, NumberError::ZeroPitch)
            << metric;
        EXPECT_EQ(textToPitch(QStringLiteral("-0"), metric, c).error, NumberError::ZeroPitch)
            << metric;
    }
    EXPECT_EQ(textToPitch(QStringLiteral("1.5"), true, c).value, 1.5);
    // Errors of the general reader pass through unchanged.
    EXPECT_EQ(textToPitch(QStringLiteral("inf"), false, c).error, NumberError::NotFinite);
}

// The threads per inch and the inches per turn of a pitch must both be finite: 1e-320 tpi is
// a turn of 1e320 inches, and 1e-320 mm makes 2.5e321 threads per inch.
TEST(TextToPitch, APitchWhoseOtherUnitOverflowsIsOutOfRange)
{
    const QLocale c = QLocale::c();
    for (const bool metric : {true, false}) {
        // A subnormal double can hold 1e-320, so reading the text succeeds and the refusal comes
        // from the converted unit.
        EXPECT_EQ(textToPitch(QStringLiteral("1e-320"), metric, c).error, NumberError::OutOfRange)
            << metric;
        // Both ends here stay finite after conversion: 25.4 / 1e-300 is 2.54e301, well under the
        // limit, and 1e300 turns into a tiny number above zero.
        EXPECT_TRUE(textToPitch(QStringLiteral("1e-300"), metric, c).ok()) << metric;
        EXPECT_TRUE(textToPitch(QStringLiteral("1e300"), metric, c).ok()) << metric;
    }
}

// The sign alone decides, however small the number: -1e-300 is negative and is not taken for zero.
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
}

// The form of the text counts as well as its value. Blanks around it and a leading zero pass, but
// a decimal part, an exponent or a sign does not.
TEST(TextToStarts, AWholeNumberFrom1To99WrittenAsOne)
{
    const QLocale c = QLocale::c();
    const QLocale french(QStringLiteral("fr_FR"));
    EXPECT_EQ(textToStarts(QStringLiteral("1"), c).value, 1);
    EXPECT_EQ(textToStarts(QStringLiteral(" 99 "), c).value, 99);
    EXPECT_EQ(textToStarts(QStringLiteral("02"), french).value, 2);
    // Reads as 2 in French, yet is refused for its decimal part.
    EXPECT_EQ(textToStarts(QStringLiteral("2,0"), french).error, NumberError::NotANumberOfStarts);
    // Three kinds of refusal share one error: out of range (0, 100, -2, 1e3), not whole (1.5), and
    // whole but written otherwise (2.0, 1e1, +2). "1e1" is 10, which would be in range.
    for (const char *refused : {"0", "100", "1.5", "-2", "1e3", "2.0", "1e1", "+2"})
        EXPECT_EQ(textToStarts(QString::fromLatin1(refused), c).error,
                  NumberError::NotANumberOfStarts)
            << refused;
    EXPECT_EQ(textToStarts(QStringLiteral("x"), c).error, NumberError::NotANumber);
    // Empty text is an error here, whereas an empty tooth count is 0.
    EXPECT_EQ(textToStarts(QString(), c).error, NumberError::NotANumber);
    EXPECT_EQ(textToStarts(QStringLiteral("inf"), c).error, NumberError::NotFinite);
}

// One text in one locale with the exact decimal expected from it.
struct ExactCase
{
    const char *name;
    const char *locale;
    const char16_t *text;
    // Sign, digits and a power of ten; nullopt where the text is refused.
    std::optional<calculation::Exact_decimal> exact;
};

void PrintTo(const ExactCase &c, std::ostream *out)
{
    *out << c.name;
}

class TextToExactDecimalTest : public ::testing::TestWithParam<ExactCase>
{
};

// The double of an exact decimal, read back by the C library.
double doubleOf(const calculation::Exact_decimal &d)
{
    // Gives text such as "-75e-2" for -0.75. It has no decimal point, so the process's numeric
    // locale cannot change how strtod reads it.
    const std::string text = (d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
    return std::strtod(text.c_str(), nullptr);
}

// Compares with the expected decimal first, then with textToNumber on the same text, so the two
// readers cannot drift apart in what they accept or in the value.
TEST_P(TextToExactDecimalTest, ReadsTheTextAsTextToNumberDoes)
{
    const ExactCase &c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    const QLocale locale(QString::fromLatin1(c.locale));
    const std::optional<calculation::Exact_decimal> exact = textToExactDecimal(text, locale);
    EXPECT_EQ(exact, c.exact);
    const NumberConversion number = textToNumber(text, locale);
    EXPECT_EQ(number.ok(), exact.has_value());
    // EXPECT does not stop the test, so this guard keeps a disagreement reported above from
    // reading an empty optional.
    if (exact && number.ok()) {
        EXPECT_EQ(doubleOf(*exact), number.value);
    }
}

// The digits hold no point and no trailing zeros, and the exponent makes up for both. "2.5e-3" has
// one decimal, so it is 25 with -3 - 1 = -4; "1,5E3" is 15 with 3 - 1 = 2. "0.1" stays 1 with -1,
// exactly, which no double can do.
INSTANTIATE_TEST_SUITE_P(
    Locales, TextToExactDecimalTest,
    ::testing::Values(
        ExactCase{"en_point", "en_US", u"1.5", calculation::Exact_decimal{false, "15", -1}},
        ExactCase{"en_tenth_as_written", "en_US", u"0.1",
                  calculation::Exact_decimal{false, "1", -1}},
        ExactCase{"en_negative", "en_US", u"-0.75", calculation::Exact_decimal{true, "75", -2}},
        ExactCase{"en_plus_and_blanks", "en_US", u" +16 ",
                  calculation::Exact_decimal{false, "16", 0}},
        ExactCase{"en_exponent", "en_US", u"2.5e-3", calculation::Exact_decimal{false, "25", -4}},
        ExactCase{"en_capital_exponent", "en_US", u"2E3",
                  calculation::Exact_decimal{false, "2", 3}},
        ExactCase{"en_comma_refused", "en_US", u"1,5", std::nullopt},
        ExactCase{"en_out_of_range", "en_US", u"1.8e308", std::nullopt},
        ExactCase{"en_infinity", "en_US", u"inf", std::nullopt},
        ExactCase{"en_word", "en_US", u"fine", std::nullopt},
        ExactCase{"fr_comma", "fr_FR", u"1,5", calculation::Exact_decimal{false, "15", -1}},
        ExactCase{"fr_point_falls_back", "fr_FR", u"1.25",
                  calculation::Exact_decimal{false, "125", -2}},
        ExactCase{"fr_negative", "fr_FR", u"-0,5", calculation::Exact_decimal{true, "5", -1}},
        ExactCase{"fr_exponent", "fr_FR", u"1,5E3", calculation::Exact_decimal{false, "15", 2}},
        ExactCase{"fr_negative_exponent", "fr_FR", u"1,5e-3",
                  calculation::Exact_decimal{false, "15", -4}},
        ExactCase{"fr_nbsp_around", "fr_FR", u"\u00a01,25\u00a0",
                  calculation::Exact_decimal{false, "125", -2}},
        ExactCase{"fr_grouping_refused", "fr_FR", u"1\u202f000", std::nullopt},
        ExactCase{"de_grouping_refused", "de_DE", u"1.000,5", std::nullopt},
        ExactCase{"ar_digits", "ar_EG", u"\u0661\u066b\u0665",
                  calculation::Exact_decimal{false, "15", -1}},
        // de_DE refuses the point, which C then reads as a decimal one, as the double is read.
        ExactCase{"de_point_read_in_c", "de_DE", u"1.000",
                  calculation::Exact_decimal{false, "1", 0}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace results
