#include "lathe_dialog/lathe_words.h"

#include "results/echoed_text.h"
#include "results/number_format.h"
#include "results/number_input.h"

#include <QLocale>

#include <array>
#include <limits>

namespace window {

namespace {

using results::LatheTextError;
using storage::LatheField;

struct FieldWording
{
    const char *box;
    Wording caption; // beside the box
    Wording inText;  // how a message names it
};

constexpr std::array<FieldWording, storage::kLatheFieldCount> kFields = {{
    {"Lathe_name",
     {QT_TRANSLATE_NOOP("gearcalc", "Name")},
     {QT_TRANSLATE_NOOP("gearcalc", "The name")}},
    {"Lead_other_text",
     {QT_TRANSLATE_NOOP("gearcalc", "Lead screw pitch")},
     {QT_TRANSLATE_NOOP("gearcalc", "The lead screw")}},
    {"Lathe_module",
     {QT_TRANSLATE_NOOP("gearcalc", "Module (mm)")},
     {QT_TRANSLATE_NOOP("gearcalc", "The module")}},
    {"Lathe_distance",
     {QT_TRANSLATE_NOOP("gearcalc", "Spindle to lead screw (mm)")},
     {QT_TRANSLATE_NOOP("gearcalc", "The spindle to lead screw distance")}},
    {"Lathe_slot_min",
     {QT_TRANSLATE_NOOP("gearcalc", "Stud to lead screw, from (mm)")},
     {QT_TRANSLATE_NOOP("gearcalc", "The start of the slot")}},
    {"Lathe_slot_max",
     {QT_TRANSLATE_NOOP("gearcalc", "to (mm)")},
     {QT_TRANSLATE_NOOP("gearcalc", "The end of the slot")}},
    {"Lathe_spindle_clearance",
     {QT_TRANSLATE_NOOP("gearcalc", "Clearance around the spindle's shaft (mm)")},
     {QT_TRANSLATE_NOOP("gearcalc", "The clearance around the spindle's shaft")}},
    {"Lathe_lead_clearance",
     {QT_TRANSLATE_NOOP("gearcalc", "Clearance around the lead screw (mm)")},
     {QT_TRANSLATE_NOOP("gearcalc", "The clearance around the lead screw")}},
    {"Lathe_largest",
     {QT_TRANSLATE_NOOP("gearcalc", "Largest gear the cover takes (teeth)")},
     {QT_TRANSLATE_NOOP("gearcalc", "The largest gear")}},
    {"Lathe_length",
     {QT_TRANSLATE_NOOP("gearcalc", "Length for the error (mm)")},
     {QT_TRANSLATE_NOOP("gearcalc", "The length")}},
}};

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
constexpr Wording kSlotReversed{
    QT_TRANSLATE_NOOP("gearcalc", "The start of the slot (%1 mm) lies beyond its end (%2 mm).")};
constexpr Wording kNoUnit{QT_TRANSLATE_NOOP(
    "gearcalc", "%1 holds \"%2\": give it in mm or in threads per inch, as 2mm or 8tpi.")};

constexpr Wording kMillimetres{QT_TRANSLATE_NOOP("gearcalc", "%1 mm")};
constexpr Wording kThreadsPerInch{QT_TRANSLATE_NOOP("gearcalc", "%1 Tpi")};
constexpr Wording kThisLathe{QT_TRANSLATE_NOOP("gearcalc", "this lathe")};
constexpr Wording kSummaryLine{QT_TRANSLATE_NOOP("gearcalc", "%1: %2")};
constexpr Wording kLatheEdit{QT_TRANSLATE_NOOP("gearcalc", "Lathe…")};

const FieldWording &wordingOf(LatheField field)
{
    return kFields[std::size_t(field)];
}

// The text's value; a number beyond a double's range stands as an infinity of its sign.
double valueOrInfinity(const QString &text)
{
    const QString trimmed = text.trimmed();
    const results::NumberConversion read = results::textToNumber(trimmed);
    if (read.ok())
        return read.value;
    const bool negative = trimmed.startsWith(QLocale().negativeSign()) || trimmed.startsWith(u'-');
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
}

// Out of bounds, worded by the side it falls out on: %1 the box, %2 its text.
QString boundsFault(LatheField field, const QString &box, const QString &text, Language language)
{
    const double value = valueOrInfinity(text);
    const QString shown = results::echoedText(text);
    const calculation::Value_bounds bounds = calculation::Bounds_of(*results::latheValueOf(field));
    if (value < 0 && bounds.holds(0))
        return pick(kNegative, language).arg(box, shown);
    if (value <= 0 && bounds.least < 1)
        return pick(kNotPositive, language).arg(box, shown);
    return pick(kOutOfBounds, language)
        .arg(box, shown, results::formatNumber(bounds.least), results::formatNumber(bounds.most));
}

} // namespace

const char *latheBoxName(LatheField field)
{
    return wordingOf(field).box;
}

QString latheCaption(LatheField field, Language language)
{
    return pick(wordingOf(field).caption, language);
}

QString latheTextFault(LatheField field, const QString &text, LatheTextError error,
                       Language language)
{
    const QString box = pick(wordingOf(field).inText, language);
    const QString shown = results::echoedText(text);
    switch (error) {
    case LatheTextError::NotANumber:
        return pick(kNotANumber, language).arg(box, shown);
    case LatheTextError::OutOfBounds:
        return boundsFault(field, box, text, language);
    case LatheTextError::NotWholeTeeth:
        return pick(kNotWholeTeeth, language).arg(box, shown);
    case LatheTextError::NoLeadScrewUnit:
        return pick(kNoUnit, language).arg(box, shown);
    case LatheTextError::NoLeadScrew:
        return pick(kNotPositive, language).arg(box, shown);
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
    if (*reading.error == LatheTextError::SlotReversed)
        return slotReversedFault(*reading.lathe.slotMin, *reading.lathe.slotMax, language);
    const LatheField field = *reading.faultyField;
    return latheTextFault(field, texts.value(int(field)).trimmed(), *reading.error, language);
}

QString leadScrewName(const results::LeadScrewReading &leadScrew, Language language)
{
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
    QStringList lines{latheName(texts.value(int(LatheField::Name)), language)};
    for (int f = int(LatheField::LeadScrew); f < storage::kLatheFieldCount; ++f) {
        const QString text = texts.value(f).trimmed();
        if (!text.isEmpty())
            lines << pick(kSummaryLine, language).arg(latheCaption(LatheField(f), language), text);
    }
    return lines.join(QLatin1Char('\n'));
}

QString latheEditCaption(Language language)
{
    return pick(kLatheEdit, language);
}

} // namespace window
