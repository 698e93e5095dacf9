#include "settings/set_lathe.h"

#include "settings/gear_set_model.h"

namespace settings {

results::LatheReading latheOf(const GearSetModel &model, const QLocale &userLocale)
{
    return results::readLathe(model.latheTexts(), userLocale);
}

} // namespace settings
