// The number formats of the result grid, shared by the window and the command line.
#pragma once

#include <QLocale>
#include <QString>

namespace results {

// General form: no group separator, no trailing zeros, at most 15 significant digits.
QString formatNumber(double value, const QLocale &locale = QLocale());

// The shortest text, in the C locale, that reads back as the same double: for files and
// scripts, not for the grid.
QString formatShortest(double value);

// At most 12 significant digits in the C locale, for the figures of files and scripts: far
// beyond a thread's tolerance, and short of the last digits, where floating-point noise lies.
QString formatFigure(double value);

// The deviation 1 - ratio in percent.
double deviationPercent(double ratio);
// The deviation with exactly 5 decimals; one that rounds to zero carries no minus sign.
QString formatDeviation(double ratio, const QLocale &locale = QLocale());

// The pitch that the train cuts: in mm rounded half up at the fifth decimal, or in threads
// per inch cut off at the fifth decimal.
double realPitch(double realTpi, bool pitchIsMetric);
QString formatRealPitch(double realTpi, bool pitchIsMetric, const QLocale &locale = QLocale());

// A chart's lead error in µm, with one decimal.
QString formatLeadError(double errorUm, const QLocale &locale = QLocale());

} // namespace results
