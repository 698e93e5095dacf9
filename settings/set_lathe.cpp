#include "settings/set_lathe.h"

#include "settings/gear_set_model.h"

namespace settings {

results::LatheReading latheOf(const GearSetModel &model, const QLocale &userLocale)
{
    return results::readLathe(model.shownLatheTexts(), userLocale);
}

// A text that is no lead screw at all counts as another, so that it is shown and said.
bool hasOtherLeadScrew(const GearSetModel &model, const QLocale &userLocale)
{
    const QString text =
        model.shownLatheTexts().at(int(calculation::Lathe_field::LeadScrew)).trimmed();
    return !text.isEmpty() && !results::isOptionLeadScrew(results::readLeadScrew(text, userLocale));
}

void chooseOptionLeadScrew(GearSetModel &model, bool metric)
{
    model.setChoiceText(Choice::LeadScrew, metric ? QStringLiteral("1") : QStringLiteral("2"));
    model.setLatheText(calculation::Lathe_field::LeadScrew, QString());
}

} // namespace settings
