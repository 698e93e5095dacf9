// Text-to-number conversion for the gear boxes, the pitch and the command line.
#pragma once

#include "calculation/exact_inputs.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace results {

enum class NumberError {
    NotANumber,
    NotFinite,
    OutOfRange, // too large or too small for a double
    NegativeToothCount,
    ZeroPitch,
    NegativePitch,
    NotANumberOfStarts, // a number, but no whole number from 1 to kMostStarts
};

inline constexpr int kMostStarts = 99;

struct NumberConversion
{
    double value = 0;
    std::optional<NumberError> error;

    bool ok() const { return !error.has_value(); }
};

// Reads the text in the user's locale (digit grouping refused), then in the C locale;
// blanks around the number are ignored. NaN and infinities are refused.
NumberConversion textToNumber(const QString &text, const QLocale &userLocale = QLocale());

// A blank text is an empty slot (0); a negative count is not a gear. A tooth count carries no
// digit grouping, so a decimal comma reads as one in every locale.
NumberConversion textToToothCount(const QString &text, const QLocale &userLocale = QLocale());

// A pitch of 0 or below, in either unit, cuts no thread; one whose threads per inch or inches
// per turn would overflow is out of range. A lead screw's pitch has the same bounds.
NumberConversion textToPitch(const QString &text, bool pitchIsMetric,
                             const QLocale &userLocale = QLocale());

// A thread's number of starts: a whole number from 1 to kMostStarts, written as one (digits
// alone, blanks around them ignored); a text that is no number at all says so.
NumberConversion textToStarts(const QString &text, const QLocale &userLocale = QLocale());

// The exact decimal that a text written as textToNumber reads it stands for, in the same
// locale; nothing where that reading fails or is no finite decimal.
std::optional<calculation::Exact_decimal> textToExactDecimal(const QString &text,
                                                             const QLocale &userLocale = QLocale());

} // namespace results
