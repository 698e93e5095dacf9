/*
 * Checks each box a candidate would change against the text the model holds now, and writes the
 * new tooth counts only once all of them match.
 */
#include "main_window/gears_to_buy.h"

#include "results/gear_texts.h"
#include "results/number_format.h"
#include "settings/gear_set_model.h"

namespace main_window {

std::optional<std::size_t> addGearsToBuy(settings::GearSetModel &model,
                                         const chart::Combination &candidate)
{
    storage::FieldTexts texts;
    for (std::size_t g = 0; g < candidate.teeth.size(); ++g) {
        const int slot = static_cast<int>(candidate.boxes[g]);
        const results::GearListConversion held = results::textsToGearList({model.gearText(slot)});
        // Unreadable text counts as changed too; returning here leaves the model untouched, as the
        // new texts are still only collected.
        if (!held.ok() || held.gears[0] != candidate.replaced[g])
            return candidate.boxes[g];
        texts.insert(slot, results::formatNumber(candidate.teeth[g]));
    }
    model.setGearTexts(texts);
    return std::nullopt;
}

} // namespace main_window
