/*
 * Puts a lathe's captions, faults and descriptions into words in the language asked for, keeping
 * no state between calls. latheFault words the fault of a whole reading and passes it to
 * slotReversedFault or to latheTextFault, which serves a single box and leaves values out of
 * bounds to boundsFault. Of the descriptions, latheSummary lists the texts as typed, one to a
 * line, while latheLine makes one line from the values read and takes the slot's part from
 * slotText.
 */
#include "lathe_dialog/lathe_words.h"

#include "results/echoed_text.h"
#include "results/number_format.h"
#include "results/number_input.h"

#include <QLocale>

#include <array>
#include <limits>

namespace window {

namespace {

using calculation::Lathe_field;
using results::LatheTextError;

// In the faults of a single box, %1 is the box's name within a sentence and %2 the text it holds.
// Both are filled by one call of arg, so a "%1" typed by the user is quoted as it is and not
// replaced in turn.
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
// Names no box, as the fault lies between two: %1 is the lower end and %2 the upper.
constexpr Wording kSlotReversed{QT_TRANSLATE_NOOP(
    "gearcalc", "The stud to lead screw distance \"from\" (%1 mm) lies beyond \"to\" (%2 mm).")};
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
    // Meant for texts already found to be numbers, since any text that fails to convert ends up as
    // an infinity here. "1e999" gives plus infinity and "-1e999" minus infinity, so boundsFault
    // can still tell the side.
    const QString trimmed = text.trimmed();
    const results::NumberConversion read = results::textToNumber(trimmed);
    if (read.ok())
        return read.value;
    // The locale's minus sign may differ from the plain hyphen, so both are looked for.
    const bool negative = trimmed.startsWith(QLocale().negativeSign()) || trimmed.startsWith(u'-');
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
}

// Out of bounds, worded by the side it falls out on: %1 the box, %2 its text.
QString boundsFault(Lathe_field field, const QString &box, const QString &text, Language language)
{
    const double value = valueOrInfinity(text);
    const QString shown = results::echoedText(text);
    const calculation::Value_bounds bounds = calculation::Describe(field).bounds;
    // Must come before the next test, which would otherwise ask for a number greater than 0 where
    // 0 itself is allowed.
    if (value < 0 && bounds.holds(0))
        return pick(kNegative, language).arg(box, shown);
    // Only for bounds that start below 1. Where the least is 1, a 0 gets the message with both
    // limits instead, as "greater than 0" would seem to allow 0.5.
    if (value <= 0 && bounds.least < 1)
        return pick(kNotPositive, language).arg(box, shown);
    return pick(kOutOfBounds, language)
        .arg(box, shown, results::formatNumber(bounds.least), results::formatNumber(bounds.most));
}

} // namespace

const char *latheBoxName(Lathe_field field)
{
    return calculation::Describe(field).box;
}

QString latheCaption(Lathe_field field, Language language)
{
    return pick({calculation::Describe(field).caption}, language);
}

QString latheTextFault(Lathe_field field, const QString &text, LatheTextError error,
                       Language language)
{
    const QString box = pick({calculation::Describe(field).inText}, language);
    const QString shown = results::echoedText(text);
    // Each error returns its own sentence; only SlotReversed leaves the switch and gives an empty
    // text, so a caller must word that one itself.
    switch (error) {
    case LatheTextError::NotANumber:
        return pick(kNotANumber, language).arg(box, shown);
    case LatheTextError::OutOfBounds:
        // Gets the text itself and not the echoed form, because boundsFault reads the number from
        // it again.
        return boundsFault(field, box, text, language);
    case LatheTextError::NotWholeTeeth:
        return pick(kNotWholeTeeth, language).arg(box, shown);
    case LatheTextError::NoLeadScrewUnit:
        return pick(kNoUnit, language).arg(box, shown);
    case LatheTextError::NoLeadScrew:
        // A lead screw of no size shares the wording of a number that is not positive.
        return pick(kNotPositive, language).arg(box, shown);
    case LatheTextError::OtherUnit:
        return pick(kOtherUnit, language)
            .arg(box, shown, QLatin1String(calculation::Describe(field).unit));
    case LatheTextError::SlotReversed:
        break; // slotReversedFault words it with both ends
    }
    return {};
}

QString slotReversedFault(double slotMin, double slotMax, Language language)
{
    return pick(kSlotReversed, language)
        .arg(results::formatNumber(slotMin), results::formatNumber(slotMax));
}

QString latheFault(const results::LatheReading &reading, const QStringList &texts,
                   Language language)
{
    if (!reading.error)
        return {};
    // Handled ahead of the rest, as it concerns two fields and latheTextFault has no words for it.
    // Both ends are read unchecked, so a reading with this error must hold both.
    if (*reading.error == LatheTextError::SlotReversed)
        return slotReversedFault(*reading.lathe.slotMin, *reading.lathe.slotMax, language);
    // Any other error must come with its faultyField. The texts are indexed by field number, and
    // value() gives an empty text where the list is too short.
    const Lathe_field field = *reading.faultyField;
    return latheTextFault(field, texts.value(int(field)).trimmed(), *reading.error, language);
}

QString leadScrewName(const results::LeadScrewReading &leadScrew, Language language)
{
    // The pitch is kept in inches for both kinds. 2 mm is 2 / 25.4 inches and times 25.4 gives "2
    // mm" again; 0.125 inches gives 1 / 0.125, so "8 Tpi". The pitch must not be 0 for the latter.
    if (leadScrew.exact.metric)
        return pick(kMillimetres, language).arg(results::formatNumber(leadScrew.inches * 25.4));
    return pick(kThreadsPerInch, language).arg(results::formatNumber(1 / leadScrew.inches));
}

QString latheName(const QString &name, Language language)
{
    return name.trimmed().isEmpty() ? pick(kThisLathe, language) : name.trimmed();
}

QString latheSummary(const QStringList &texts, Language language)
{
    QStringList lines{latheName(texts.value(int(Lathe_field::Name)), language)};
    for (const calculation::Lathe_field_description &field : calculation::Lathe_fields()) {
        const QString text = texts.value(int(field.field)).trimmed();
        if (field.kind != calculation::Lathe_field_kind::Name && !text.isEmpty())
            lines << pick(kSummaryLine, language).arg(latheCaption(field.field, language), text);
    }
    return lines.join(QLatin1Char('\n'));
}

QString slotText(const calculation::Lathe &lathe, Language language)
{
    using results::formatNumber;
    // Both ends must be tested first, or a full slot would be given by one end alone. 42 and 80
    // give "42 to 80 mm", 42 alone "from 42 mm" and 80 alone "up to 80 mm"; neither gives an empty
    // text.
    if (lathe.slotMin && lathe.slotMax)
        return pick(kSlotFromTo, language)
            .arg(formatNumber(*lathe.slotMin), formatNumber(*lathe.slotMax));
    if (lathe.slotMin)
        return pick(kSlotFrom, language).arg(formatNumber(*lathe.slotMin));
    if (lathe.slotMax)
        return pick(kSlotTo, language).arg(formatNumber(*lathe.slotMax));
    return {};
}

QString latheLine(const QString &name, const calculation::Lathe &lathe, Language language)
{
    QStringList parts{name.trimmed(),
                      pick(kLatheModule, language).arg(results::formatNumber(lathe.module))};
    if (lathe.distance)
        parts << pick(kLatheDistance, language).arg(results::formatNumber(*lathe.distance));
    // Without this test a lathe with no slot given would end in a bare "slot".
    if (lathe.slotMin || lathe.slotMax)
        parts << pick(kLatheSlot, language).arg(slotText(lathe, language));
    // A blank name would leave the line starting with a comma. Without a name, module 1 and
    // distance 88 give "Lathe: module 1 mm, spindle to lead screw 88 mm".
    parts.removeAll(QString());
    return pick(kLathe, language).arg(parts.join(QStringLiteral(", ")));
}

QString latheEditCaption(Language language)
{
    return pick(kLatheEdit, language);
}

} // namespace window
