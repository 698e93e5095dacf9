/*
 * Reads a lathe's texts field by field and stops at the first fault. readLathe walks the field
 * descriptions, sends the lead screw to readLeadScrew and each number to readLatheValue, and
 * compares fields with one another only once all have been read. Both readers take the unit off
 * through beforeUnit and parse the rest in the user's locale. Faults come back inside the
 * readings, so the error has to be checked before the values are used.
 */
#include "results/lathe_input.h"

#include <cmath>
#include <utility>

namespace results {

using calculation::Lathe_field;
using calculation::Lathe_field_kind;

namespace {

// The text before the unit that ends it, in any case, with or without a blank between; none
// where it does not end in the unit.
std::optional<QString> beforeUnit(const QString &text, QLatin1StringView unit)
{
    // Every text ends with the empty string, so a field without a unit has to be turned away here
    // to count as no match.
    if (unit.isEmpty() || !text.endsWith(unit, Qt::CaseInsensitive))
        return std::nullopt;
    return text.chopped(unit.size()).trimmed();
}

// The text's number and the word that ends it: "95 mm" gives "95" and "mm".
std::pair<QString, QString> splitUnit(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Walks back over the letters at the end. A text without any gives an empty unit, one of
    // letters alone an empty number.
    qsizetype start = trimmed.size();
    while (start > 0 && trimmed.at(start - 1).isLetter())
        --start;
    return {trimmed.left(start), trimmed.mid(start)};
}

} // namespace

LeadScrewReading readLeadScrew(const QString &text, const QLocale &userLocale)
{
    LeadScrewReading reading;
    // A blank after the unit would keep both from matching, so the text has to come in trimmed, as
    // readLathe sends it.
    const std::optional<QString> mm = beforeUnit(text, QLatin1StringView("mm"));
    const std::optional<QString> tpi = beforeUnit(text, QLatin1StringView("tpi"));
    if (!mm && !tpi) {
        reading.error = LatheTextError::NoLeadScrewUnit;
        return reading;
    }
    const bool metric = mm.has_value();
    const QString number = metric ? *mm : *tpi;
    // Bounded as the pitch is, so that no lead screw overflows the figures.
    const NumberConversion n = textToPitch(number, metric, userLocale);
    const std::optional<calculation::Exact_decimal> exact = textToExactDecimal(number, userLocale);
    // Tested before the general failure below, which would otherwise report these as no number.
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
    // Both units become inches per turn: 2mm gives 2 / 25.4, about 0.0787, and 8tpi gives 1 / 8 =
    // 0.125. The division by N relies on zero having been refused above.
    reading.inches = metric ? n.value / 25.4 : 1 / n.value;
    reading.exact = {*exact, metric};
    return reading;
}

QString leadScrewNumber(const QString &text)
{
    return beforeUnit(text, QLatin1StringView("mm"))
        .value_or(beforeUnit(text, QLatin1StringView("tpi")).value_or(text.trimmed()));
}

bool isOptionLeadScrew(const LeadScrewReading &leadScrew)
{
    // A faulty reading still holds the default figures, which are those of the metric option, and
    // would pass for it without this test.
    if (leadScrew.error)
        return false;
    // The unit counts as well as the size: 1.5875mm is as long as 16tpi, but is compared with the
    // metric option and so is not one of the two.
    return leadScrew.exact.metric ? leadScrew.inches == calculation::kMetricLeadScrewIn
                                  : leadScrew.inches == calculation::kInchLeadScrewIn;
}

QString withoutUnit(const QString &text, Lathe_field which)
{
    const QString trimmed = text.trimmed();
    return beforeUnit(trimmed, QLatin1StringView(calculation::Describe(which).unit))
        .value_or(trimmed);
}

LatheValueReading readLatheValue(const QString &text, Lathe_field which, const QLocale &userLocale)
{
    // Neither value nor error, so readLathe leaves the lathe's default in place.
    if (text.trimmed().isEmpty())
        return {};
    const NumberConversion read = textToNumber(withoutUnit(text, which), userLocale);
    // A failed text is tried once more without its trailing letters: "95in" in a field measured in
    // mm has a good number before them, so the unit is reported and not the number.
    if (!read.ok()) {
        const auto [number, unit] = splitUnit(text);
        if (!unit.isEmpty() && textToNumber(number, userLocale).ok())
            return {std::nullopt, LatheTextError::OtherUnit};
    }
    // Every bound of a lathe lies well within a double's range.
    if (read.error == NumberError::OutOfRange)
        return {std::nullopt, LatheTextError::OutOfBounds};
    if (!read.ok())
        return {std::nullopt, LatheTextError::NotANumber};
    if (!calculation::Describe(which).bounds.holds(read.value))
        return {std::nullopt, LatheTextError::OutOfBounds};
    // The bounds come first, so a fraction outside them is reported as out of bounds. Within them,
    // 24.5 differs from its floor, 24, and is refused as a count of teeth.
    if (calculation::Describe(which).bounds.whole && read.value != std::floor(read.value))
        return {std::nullopt, LatheTextError::NotWholeTeeth};
    return {read.value, std::nullopt};
}

LatheReading readLathe(const QStringList &texts, const QLocale &userLocale)
{
    LatheReading reading;
    for (const calculation::Lathe_field_description &field : calculation::Lathe_fields()) {
        // The field's enum value is the index. QStringList::value gives an empty text past the
        // end, so a list that is too short reads as blanks.
        const QString text = texts.value(int(field.field));
        switch (field.kind) {
        case Lathe_field_kind::Name:
            reading.name = text;
            break;
        case Lathe_field_kind::LeadScrew:
            if (!text.trimmed().isEmpty()) {
                const LeadScrewReading leadScrew = readLeadScrew(text.trimmed(), userLocale);
                reading.error = leadScrew.error;
                // A faulty lead screw is not an option either, so it is kept here along with its
                // error.
                if (!isOptionLeadScrew(leadScrew))
                    reading.leadScrew = leadScrew;
            }
            break;
        case Lathe_field_kind::Number: {
            const LatheValueReading value = readLatheValue(text, field.field, userLocale);
            reading.error = value.error;
            if (value.value)
                field.setValue(reading.lathe, *value.value);
            break;
        }
        }
        // The fields read so far stay in the lathe, which is therefore incomplete whenever an
        // error is set.
        if (reading.error) {
            reading.faultyField = field.field;
            return reading;
        }
    }
    // Waits until every field is in, as the dial's figures come from separate fields; the check of
    // the marks below uses what this returns.
    reading.lathe.dial = calculation::Whole_dial(reading.lathe.dial);
    const calculation::Lathe &lathe = reading.lathe;
    // Compared only where both ends are given; equal ends pass. A reversed slot is reported ahead
    // of a faulty dial.
    if (lathe.slotMin && lathe.slotMax && *lathe.slotMin > *lathe.slotMax) {
        reading.error = LatheTextError::SlotReversed;
        reading.faultyField = Lathe_field::SlotMin;
    } else if (lathe.dial && lathe.dial->marks > lathe.dial->teeth) {
        reading.error = LatheTextError::DialMarksPastTeeth;
        reading.faultyField = Lathe_field::DialMarks;
    }
    return reading;
}

} // namespace results
