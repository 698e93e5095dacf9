#include "results/lathe_input.h"

#include <cmath>

namespace results {

namespace {

using calculation::Lathe_value;
using storage::LatheField;

void setValue(calculation::Lathe &lathe, Lathe_value which, double value)
{
    switch (which) {
    case Lathe_value::Module:
        lathe.module = value;
        return;
    case Lathe_value::Distance:
        lathe.distance = value;
        return;
    case Lathe_value::SlotMin:
        lathe.slotMin = value;
        return;
    case Lathe_value::SlotMax:
        lathe.slotMax = value;
        return;
    case Lathe_value::SpindleClearance:
        lathe.spindleClearance = value;
        return;
    case Lathe_value::LeadScrewClearance:
        lathe.leadScrewClearance = value;
        return;
    case Lathe_value::Largest:
        lathe.largest = value;
        return;
    case Lathe_value::Length:
        lathe.lengthMm = value;
        return;
    }
}

} // namespace

std::optional<Lathe_value> latheValueOf(LatheField field)
{
    switch (field) {
    case LatheField::Name:
    case LatheField::LeadScrew:
        return std::nullopt;
    case LatheField::Module:
        return Lathe_value::Module;
    case LatheField::Distance:
        return Lathe_value::Distance;
    case LatheField::SlotMin:
        return Lathe_value::SlotMin;
    case LatheField::SlotMax:
        return Lathe_value::SlotMax;
    case LatheField::SpindleClearance:
        return Lathe_value::SpindleClearance;
    case LatheField::LeadScrewClearance:
        return Lathe_value::LeadScrewClearance;
    case LatheField::Largest:
        return Lathe_value::Largest;
    case LatheField::Length:
        return Lathe_value::Length;
    }
    return std::nullopt;
}

LeadScrewReading readLeadScrew(const QString &text, const QLocale &userLocale)
{
    LeadScrewReading reading;
    const bool metric = text.endsWith(QLatin1String("mm"));
    if (!metric && !text.endsWith(QLatin1String("tpi"))) {
        reading.error = LatheTextError::NoLeadScrewUnit;
        return reading;
    }
    const QString number = text.chopped(metric ? 2 : 3);
    // Bounded as the pitch is, so that no lead screw overflows the figures.
    const NumberConversion n = textToPitch(number, metric, userLocale);
    const std::optional<calculation::Exact_decimal> exact = textToExactDecimal(number, userLocale);
    if (n.error == NumberError::ZeroPitch || n.error == NumberError::NegativePitch) {
        reading.error = LatheTextError::NoLeadScrew;
        return reading;
    }
    // A number without an exact decimal cannot be had from a text; refused all the same.
    if (!n.ok() || !exact) {
        reading.error = LatheTextError::NotANumber;
        reading.numberError = n.ok() ? NumberError::NotANumber : *n.error;
        return reading;
    }
    reading.inches = metric ? n.value / 25.4 : 1 / n.value;
    reading.exact = {*exact, metric};
    return reading;
}

LatheValueReading readLatheValue(const QString &text, Lathe_value which, const QLocale &userLocale)
{
    if (text.trimmed().isEmpty())
        return {};
    const NumberConversion read = textToNumber(text, userLocale);
    // Every bound of a lathe lies well within a double's range.
    if (read.error == NumberError::OutOfRange)
        return {std::nullopt, LatheTextError::OutOfBounds};
    if (!read.ok())
        return {std::nullopt, LatheTextError::NotANumber};
    if (!calculation::Bounds_of(which).holds(read.value))
        return {std::nullopt, LatheTextError::OutOfBounds};
    if (which == Lathe_value::Largest && read.value != std::floor(read.value))
        return {std::nullopt, LatheTextError::NotWholeTeeth};
    return {read.value, std::nullopt};
}

LatheReading readLathe(const QStringList &texts, const QLocale &userLocale)
{
    LatheReading reading;
    reading.name = texts.value(int(LatheField::Name));
    for (int f = 0; f < storage::kLatheFieldCount && !reading.error; ++f) {
        const LatheField field = LatheField(f);
        const QString text = texts.value(f);
        if (field == LatheField::LeadScrew && !text.trimmed().isEmpty()) {
            reading.leadScrew = readLeadScrew(text.trimmed(), userLocale);
            reading.error = reading.leadScrew->error;
        } else if (const std::optional<Lathe_value> which = latheValueOf(field)) {
            const LatheValueReading value = readLatheValue(text, *which, userLocale);
            reading.error = value.error;
            if (value.value)
                setValue(reading.lathe, *which, *value.value);
        }
        if (reading.error)
            reading.faultyField = field;
    }
    const calculation::Lathe &lathe = reading.lathe;
    if (!reading.error && lathe.slotMin && lathe.slotMax && *lathe.slotMin > *lathe.slotMax) {
        reading.error = LatheTextError::SlotReversed;
        reading.faultyField = LatheField::SlotMin;
    }
    return reading;
}

} // namespace results
