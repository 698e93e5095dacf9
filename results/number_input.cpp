#include "results/number_input.h"

#include <cmath>

namespace results {

namespace {

std::optional<double> readIn(QLocale locale, const QString &text)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

NumberConversion refused(NumberError error)
{
    return {0, error};
}

} // namespace

NumberConversion textToNumber(const QString &text, const QLocale &userLocale)
{
    const QString trimmed = text.trimmed();
    std::optional<double> value = readIn(userLocale, trimmed);
    if (!value)
        value = readIn(QLocale::c(), trimmed);
    if (!value)
        return refused(NumberError::NotANumber);
    if (!std::isfinite(*value))
        return refused(NumberError::NotFinite);
    return {*value, std::nullopt};
}

NumberConversion textToToothCount(const QString &text, const QLocale &userLocale)
{
    if (text.trimmed().isEmpty())
        return {0, std::nullopt};
    NumberConversion conversion = textToNumber(text, userLocale);
    if (conversion.ok() && conversion.value < 0)
        return refused(NumberError::NegativeToothCount);
    return conversion;
}

NumberConversion textToPitch(const QString &text, bool pitchIsMetric, const QLocale &userLocale)
{
    NumberConversion conversion = textToNumber(text, userLocale);
    if (conversion.ok() && pitchIsMetric && conversion.value == 0)
        return refused(NumberError::ZeroMetricPitch);
    return conversion;
}

} // namespace results
