/*
 * Reads the lathe texts of the model afresh at each call, and writes an option's choice back into
 * it.
 */
#include "settings/set_lathe.h"

#include "settings/gear_set_model.h"

namespace settings {

results::LatheReading latheOf(const GearSetModel &model, const QLocale &userLocale)
{
    return results::readLathe(model.latheTexts(), userLocale);
}

OptionLeadScrew optionLeadScrewOf(const GearSetModel &model, const QLocale &userLocale)
{
    const QString text = model.latheText(storage::LatheField::LeadScrew).trimmed();
    if (text.isEmpty())
        return OptionLeadScrew::NotGiven;
    const results::LeadScrewReading reading = results::readLeadScrew(text, userLocale);
    // A text that cannot be read counts as given, so it is Other and not NotGiven.
    if (reading.error)
        return OptionLeadScrew::Other;
    if (reading.inches == calculation::kMetricLeadScrewIn)
        return OptionLeadScrew::Metric;
    if (reading.inches == calculation::kInchLeadScrewIn)
        return OptionLeadScrew::Inch;
    return OptionLeadScrew::Other;
}

void chooseOptionLeadScrew(GearSetModel &model, bool metric)
{
    // A stored "1.0" stays as it is when metric is chosen, but a lathe text of "1.50mm" is
    // rewritten as "1.5mm", since that one is compared as text.
    model.setChoiceText(Choice::LeadScrew, metric ? QStringLiteral("1") : QStringLiteral("2"));
    model.setLatheText(storage::LatheField::LeadScrew,
                       metric ? QStringLiteral("1.5mm") : QStringLiteral("16tpi"));
}

} // namespace settings
