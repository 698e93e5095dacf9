/*
 * Turns lathe fields, readings and their faults into sentences in the caption language. The
 * wordings are constants marked for translation, and shown() gives their text when a function is
 * called, so a QString already returned keeps its old language after a change. latheFault() is the
 * way in for a whole reading: it words the two faults that concern a pair of values, and sends the
 * rest to latheTextFault(), which leaves range faults to boundsFault(). The remaining functions
 * word a lathe's name, lead screw, slot and summaries.
 */
#include "window_shared/lathe_words.h"

#include "results/echoed_text.h"
#include "results/number_format.h"
#include "results/number_input.h"
#include "results/wording.h"

#include <QLocale>

#include <array>
#include <limits>

namespace window_shared {

namespace {

using calculation::Lathe_field;
using results::LatheTextError;
using results::Wording;

// QT_TRANSLATE_NOOP only marks the text for the translation tools, under the context gearcalc; the
// numbered places let a translation change their order.
constexpr Wording kNotANumber{
    QT_TRANSLATE_NOOP("gearcalc", "%1 holds \"%2\", which is not a number.")};
constexpr Wording kNotPositive{
    QT_TRANSLATE_NOOP("gearcalc", "%1 holds \"%2\": it must be greater than 0.")};
constexpr Wording kNegative{
    QT_TRANSLATE_NOOP("gearcalc", "%1 holds \"%2\": it cannot be negative.")};
constexpr Wording kOutOfBounds{
    QT_TRANSLATE_NOOP("gearcalc", "%1 holds \"%2\": it must lie between %3 and %4.")};
constexpr Wording kNotWholeTeeth{
    QT_TRANSLATE_NOOP("gearcalc", "%1 holds \"%2\": it must be a whole number of teeth.")};
constexpr Wording kSlotReversed{QT_TRANSLATE_NOOP(
    "gearcalc", "The stud to lead screw distance \"from\" (%1 mm) lies beyond \"to\" (%2 mm).")};
constexpr Wording kDialMarksPastTeeth{QT_TRANSLATE_NOOP(
    "gearcalc", "The threading dial has more marks (%1) than teeth (%2): are the two swapped?")};
constexpr Wording kOtherUnit{
    QT_TRANSLATE_NOOP("gearcalc", "%1 holds \"%2\": give the number alone or with \"%3\".")};
constexpr Wording kNoUnit{QT_TRANSLATE_NOOP(
    "gearcalc", "%1 holds \"%2\": give it in mm or in threads per inch, as 2mm or 8tpi.")};

constexpr Wording kMillimetres{QT_TRANSLATE_NOOP("gearcalc", "%1 mm")};
constexpr Wording kThreadsPerInch{QT_TRANSLATE_NOOP("gearcalc", "%1 Tpi")};
constexpr Wording kThisLathe{QT_TRANSLATE_NOOP("gearcalc", "this lathe")};
constexpr Wording kSummaryLine{QT_TRANSLATE_NOOP("gearcalc", "%1: %2")};
constexpr Wording kLatheEdit{QT_TRANSLATE_NOOP("gearcalc", "Lathe…")};
constexpr Wording kSlotFrom{QT_TRANSLATE_NOOP("gearcalc", "from %1 mm")};
constexpr Wording kSlotTo{QT_TRANSLATE_NOOP("gearcalc", "up to %1 mm")};
constexpr Wording kSlotFromTo{QT_TRANSLATE_NOOP("gearcalc", "%1 to %2 mm")};
constexpr Wording kLathe{QT_TRANSLATE_NOOP("gearcalc", "Lathe: %1")};
constexpr Wording kLatheModule{QT_TRANSLATE_NOOP("gearcalc", "module %1 mm")};
constexpr Wording kLatheDistance{QT_TRANSLATE_NOOP("gearcalc", "spindle to lead screw %1 mm")};
constexpr Wording kLatheSlot{QT_TRANSLATE_NOOP("gearcalc", "slot %1")};

// The text's value; a number beyond a double's range stands as an infinity of its sign.
double valueOrInfinity(const QString &text)
{
    const QString trimmed = text.trimmed();
    const results::NumberConversion read = results::textToNumber(trimmed);
    if (read.ok())
        return read.value;
    // The conversion gave no usable value, so only the sign is left to go by: -1e999 becomes minus
    // infinity. A locale's minus may differ from the typed hyphen, so both are tried. A text that
    // is no number would also end here, so the caller must have ruled that out.
    const bool negative = trimmed.startsWith(QLocale().negativeSign()) || trimmed.startsWith(u'-');
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
}

// Out of bounds, worded by the side it falls out on: %1 the box, %2 its text.
QString boundsFault(Lathe_field field, const QString &box, const QString &text)
{
    const double value = valueOrInfinity(text);
    const QString echoed = results::echoedText(text);
    const calculation::Value_bounds bounds = calculation::Describe(field).bounds;
    // With bounds of 0 to 500, -2 is told that it cannot be negative.
    if (value < 0 && bounds.holds(0))
        return shown(kNegative).arg(box, echoed);
    // With bounds of 0.1 to 10, both 0 and -2 are told to be greater than 0; from a least of 1
    // upward, the two bounds are named instead.
    if (value <= 0 && bounds.least < 1)
        return shown(kNotPositive).arg(box, echoed);
    return shown(kOutOfBounds)
        .arg(box, echoed, results::formatNumber(bounds.least), results::formatNumber(bounds.most));
}

} // namespace

const char *latheBoxName(Lathe_field field)
{
    return calculation::Describe(field).box;
}

QString latheCaption(Lathe_field field)
{
    return shown(Wording{calculation::Describe(field).caption});
}

QString latheTextFault(Lathe_field field, const QString &text, LatheTextError error)
{
    const QString box = shown(Wording{calculation::Describe(field).inText});
    const QString echoed = results::echoedText(text);
    switch (error) {
    case LatheTextError::NotANumber:
        // Both places are filled in one call, so a %1 or %2 inside the typed text is not taken for
        // a place to fill.
        return shown(kNotANumber).arg(box, echoed);
    case LatheTextError::OutOfBounds:
        return boundsFault(field, box, text);
    case LatheTextError::NotWholeTeeth:
        return shown(kNotWholeTeeth).arg(box, echoed);
    case LatheTextError::NoLeadScrewUnit:
        return shown(kNoUnit).arg(box, echoed);
    case LatheTextError::NoLeadScrew:
        return shown(kNotPositive).arg(box, echoed);
    case LatheTextError::OtherUnit:
        return shown(kOtherUnit).arg(box, echoed, QLatin1String(calculation::Describe(field).unit));
    case LatheTextError::SlotReversed:
        break; // slotReversedFault words it with both ends
    case LatheTextError::DialMarksPastTeeth:
        break; // dialMarksFault words it with both counts
    }
    // Empty for the two faults of a pair, which one field's text cannot word; latheFault() handles
    // them before it calls here.
    return {};
}

QString slotReversedFault(double slotMin, double slotMax)
{
    return shown(kSlotReversed).arg(results::formatNumber(slotMin), results::formatNumber(slotMax));
}

QString dialMarksFault(const calculation::Threading_dial &dial)
{
    return shown(kDialMarksPastTeeth)
        .arg(results::formatNumber(dial.marks), results::formatNumber(dial.teeth));
}

QString latheFault(const results::LatheReading &reading, const QStringList &texts)
{
    if (!reading.error)
        return {};
    // The faults of a pair come first, worded from the values read rather than the texts. A
    // reading with this error must hold both slot ends, and one with the next error a dial.
    if (*reading.error == LatheTextError::SlotReversed)
        return slotReversedFault(*reading.lathe.slotMin, *reading.lathe.slotMax);
    if (*reading.error == LatheTextError::DialMarksPastTeeth)
        return dialMarksFault(*reading.lathe.dial);
    // Any other error must come with its field, whose number is also the place of its text in the
    // list; a list too short gives an empty text.
    const Lathe_field field = *reading.faultyField;
    return latheTextFault(field, texts.value(int(field)).trimmed(), *reading.error);
}

QString leadScrewName(const results::LeadScrewReading &leadScrew)
{
    // The pitch is held in inches: 2 mm is about 0.0787, which times 25.4 gives 2 again, and 0.125
    // gives 1 / 0.125 = 8 Tpi.
    if (leadScrew.exact.metric)
        return shown(kMillimetres).arg(results::formatNumber(leadScrew.inches * 25.4));
    return shown(kThreadsPerInch).arg(results::formatNumber(1 / leadScrew.inches));
}

QString latheName(const QString &name)
{
    return name.trimmed().isEmpty() ? shown(kThisLathe) : name.trimmed();
}

QString latheSummary(const QStringList &texts)
{
    QStringList lines{latheName(texts.value(int(Lathe_field::Name)))};
    for (const calculation::Lathe_field_description &field : calculation::Lathe_fields()) {
        const QString text = texts.value(int(field.field)).trimmed();
        // The name already heads the list, and blank fields are left out.
        if (field.kind != calculation::Lathe_field_kind::Name && !text.isEmpty())
            lines << shown(kSummaryLine).arg(latheCaption(field.field), text);
    }
    return lines.join(QLatin1Char('\n'));
}

QString slotText(const calculation::Lathe &lathe)
{
    using results::formatNumber;
    // Both ends must be tested first, or a closed slot would be worded as an open one.
    if (lathe.slotMin && lathe.slotMax)
        return shown(kSlotFromTo).arg(formatNumber(*lathe.slotMin), formatNumber(*lathe.slotMax));
    if (lathe.slotMin)
        return shown(kSlotFrom).arg(formatNumber(*lathe.slotMin));
    if (lathe.slotMax)
        return shown(kSlotTo).arg(formatNumber(*lathe.slotMax));
    return {};
}

QString latheLine(const QString &name, const calculation::Lathe &lathe)
{
    QStringList parts{name.trimmed(), shown(kLatheModule).arg(results::formatNumber(lathe.module))};
    if (lathe.distance)
        parts << shown(kLatheDistance).arg(results::formatNumber(*lathe.distance));
    // slotText() is empty only when neither end is given, which this rules out.
    if (lathe.slotMin || lathe.slotMax)
        parts << shown(kLatheSlot).arg(slotText(lathe));
    // A lathe without a name left an empty first part, which would open the list with a comma.
    parts.removeAll(QString());
    return shown(kLathe).arg(parts.join(QStringLiteral(", ")));
}

QString latheEditCaption()
{
    return shown(kLatheEdit);
}

} // namespace window_shared
