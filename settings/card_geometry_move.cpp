#include "settings/card_geometry_move.h"

#include "settings/gear_set_model.h"
#include "settings/preferences.h"

#include <array>
#include <utility>

namespace settings {

void moveCardGeometry(Preferences &preferences, GearSetModel &model)
{
    using LatheField = calculation::Lathe_field;
    constexpr std::array<std::pair<Preference, LatheField>, 5> kMoves{{
        {Preference::CardModule, LatheField::Module},
        {Preference::CardDistance, LatheField::Distance},
        {Preference::CardSlotMin, LatheField::SlotMin},
        {Preference::CardSlotMax, LatheField::SlotMax},
        {Preference::CardLength, LatheField::Length},
    }};
    for (const auto &[preference, field] : kMoves) {
        const QString kept = preferences.text(preference);
        if (kept.isEmpty())
            continue;
        if (model.latheText(field).trimmed().isEmpty())
            model.setLatheText(field, kept);
        preferences.remove(preference);
    }
}

} // namespace settings
