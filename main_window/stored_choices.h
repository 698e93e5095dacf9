// The unit, lead-screw and language choices: put into the gear-set model on a click, applied
// at start-up.
#pragma once

#include <functional>

class QRadioButton;

namespace settings {
class GearSetModel;
} // namespace settings

namespace main_window {

struct ChoiceControls
{
    QRadioButton *Metr = nullptr;
    QRadioButton *Impe = nullptr;
    QRadioButton *mm = nullptr;
    QRadioButton *tpi = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option6 = nullptr;
};

// Metr and Impe choose "1" and "2" for the unit, mm and tpi for the lead screw, which they set
// as the lathe's lead screw too. The language buttons are the caption sets' business.
void connectChoiceButtons(const ChoiceControls &controls, settings::GearSetModel *model);

// Selects the language, unit and lead screw that the model holds. A choice that does not read
// as 1 or 2, a number or not, leaves its pair of buttons (and for the language the captions)
// alone.
void Apply_stored_choices(const settings::GearSetModel &model, const ChoiceControls &controls,
                          const std::function<void()> &Set_french_captions,
                          const std::function<void()> &Set_english_captions);

} // namespace main_window
