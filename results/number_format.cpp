/*
 * Turns result figures into text, in the given locale for the grid and in the C locale for files
 * and scripts. Real pitches are rounded or cut as numbers by realPitch before formatNumber prints
 * them, so the figure and its text agree.
 */
#include "results/number_format.h"

#include <cmath>

namespace results {

namespace {

// Works on its own copy, so the caller's locale keeps its grouping.
QLocale withoutGrouping(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString formatShortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString formatFigure(double value)
{
    constexpr int kSignificantDigits = 12;
    // -0 has no sign worth showing.
    return value == 0 ? QStringLiteral("0") : QString::number(value, 'g', kSignificantDigits);
}

QString formatNumber(double value, const QLocale &locale)
{
    return withoutGrouping(locale).toString(value, 'g', 15);
}

double deviationPercent(double ratio)
{
    return (1 - ratio) * 100;
}

QString formatDeviation(double ratio, const QLocale &locale)
{
    const QLocale plain = withoutGrouping(locale);
    const double percent = deviationPercent(ratio);
    // Zero is judged by the printed text: a ratio of 1.00000001 deviates by about -0.000001
    // percent, whose magnitude prints as zero, so the sign is dropped.
    const QString zero = plain.toString(0.0, 'f', 5);
    const QString magnitude = plain.toString(std::fabs(percent), 'f', 5);
    return (magnitude == zero ? zero : plain.toString(percent, 'f', 5)) + QLatin1Char('%');
}

double realPitch(double realTpi, bool pitchIsMetric)
{
    // realTpi must not be 0 here. At 13 threads per inch, 25.4 / 13 = 1.953846 mm becomes 1.95385.
    if (pitchIsMetric)
        return std::floor((1 / realTpi) * 25.4 * 100000 + 0.5) / 100000;
    // The small addend absorbs floating-point noise just below a whole number of threads,
    // far below the last digit shown.
    return std::floor(realTpi * 100000 + 0.000001) / 100000;
}

QString formatRealPitch(double realTpi, bool pitchIsMetric, const QLocale &locale)
{
    return formatNumber(realPitch(realTpi, pitchIsMetric), locale);
}

QString formatLeadError(double errorUm, const QLocale &locale)
{
    return locale.toString(errorUm, 'f', 1);
}

} // namespace results
