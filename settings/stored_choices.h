// The unit, lead-screw and language choices: written into their labels on a click, applied at
// start-up.
#pragma once

#include <functional>

class QLabel;
class QRadioButton;

namespace settings {

class RecordBinding;

struct ChoiceControls
{
    QLabel *FILET_CHOIX = nullptr;
    QLabel *LSP_CHOIX = nullptr;
    QLabel *lang = nullptr;
    QRadioButton *Metr = nullptr;
    QRadioButton *Impe = nullptr;
    QRadioButton *mm = nullptr;
    QRadioButton *tpi = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option6 = nullptr;
};

// Metr and Impe write "1" and "2" into FILET_CHOIX, mm and tpi into LSP_CHOIX, and hand the
// label to the binding. The language buttons are the caption sets' business.
void connectChoiceButtons(const ChoiceControls &controls, RecordBinding *binding);

// Selects the language, unit and lead screw that the labels hold. A label that does not read
// as 1 or 2, a number or not, leaves its pair of buttons (and for lang the captions) alone.
void Apply_stored_choices(const ChoiceControls &controls,
                          const std::function<void()> &Set_french_captions,
                          const std::function<void()> &Set_english_captions);

} // namespace settings
