#include "settings/start_up.h"

#include "settings/gear_list_editing.h"
#include "settings/record_binding.h"
#include "settings/record_navigator.h"

namespace settings {

RecordBinding *bindGearSetControls(const GearSetControls &controls, QObject *parent)
{
    const ChoiceControls &choices = controls.choices;
    auto *binding = new RecordBinding(controls.gearBoxes, choices.FILET_CHOIX, choices.LSP_CHOIX,
                                      choices.lang, parent);
    QObject::connect(controls.Data1, &RecordNavigator::firstRequested, binding,
                     &RecordBinding::moveFirst);
    QObject::connect(controls.Data1, &RecordNavigator::previousRequested, binding,
                     &RecordBinding::movePrevious);
    QObject::connect(controls.Data1, &RecordNavigator::nextRequested, binding,
                     &RecordBinding::moveNext);
    QObject::connect(controls.Data1, &RecordNavigator::lastRequested, binding,
                     &RecordBinding::moveLast);
    connectGearListEditing(controls.Mod_gear, controls.Mod_fin, controls.gearBoxes);
    connectChoiceButtons(choices, binding);
    return binding;
}

std::optional<storage::DatabaseFault> startUp(RecordBinding &binding, const QString &path,
                                              const ChoiceControls &choices,
                                              const CaptionSets &captions)
{
    captions.Set_french_captions();
    auto fault = binding.open(path);
    Apply_stored_choices(choices, captions.Set_french_captions, captions.Set_english_captions);
    return fault;
}

} // namespace settings
