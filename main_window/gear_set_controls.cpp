/*
 * Wires the gear-set controls to a RecordBinding and runs the start-up sequence.
 * bindGearSetControls() comes first and reads no file; startUp() then opens it through the
 * binding. From there positionChanged keeps the position label and the set buttons current.
 */
#include "main_window/gear_set_controls.h"

#include "main_window/gear_list_editing.h"
#include "settings/record_binding.h"

#include <QLabel>
#include <QPushButton>

namespace main_window {

namespace {

// The binding is the context object of these connections, so they end when it is destroyed.
void connectSetButtons(const GearSetControls &controls, const std::function<void()> &confirmDelete,
                       settings::RecordBinding *binding)
{
    QObject::connect(controls.Set_add, &QPushButton::clicked, binding,
                     &settings::RecordBinding::addCopy);
    QObject::connect(controls.Set_delete, &QPushButton::clicked, binding, confirmDelete);
    QObject::connect(binding, &settings::RecordBinding::positionChanged, binding,
                     [controls, binding] {
                         // controls is captured by value, since the caller's struct may be gone
                         // when the signal arrives. Deleting needs more than one record: with 1
                         // the button is disabled, with 2 it is enabled if changes are saved.
                         const int count = binding->recordCount();
                         controls.Set_position->setText(setPosition(*binding));
                         controls.Set_add->setEnabled(binding->savesChanges());
                         controls.Set_delete->setEnabled(binding->savesChanges() && count > 1);
                     });
}

} // namespace

// Records count from 0, so currentRecord() 1 of 3 gives "2 / 3".
QString setPosition(const settings::RecordBinding &binding)
{
    return QStringLiteral("%1 / %2").arg(binding.currentRecord() + 1).arg(binding.recordCount());
}

// The values are matched by position, so their order must follow the members of GearSetControls
// and ChoiceControls.
GearSetControls gearSetControlsOf(const window_layout::WindowControls &controls)
{
    return {controls.Gear_set,
            {controls.Metr, controls.Impe, controls.mm, controls.tpi, controls.Option5,
             controls.Option6},
            controls.Mod_gear,
            controls.Mod_fin,
            controls.Set_position,
            controls.Set_add,
            controls.Set_delete};
}

settings::RecordBinding *bindGearSetControls(settings::GearSetModel &model,
                                             const GearSetControls &controls,
                                             const std::function<void()> &confirmDelete,
                                             QObject *parent)
{
    auto *binding = new settings::RecordBinding(model, parent);
    connectGearListEditing(controls.Mod_gear, controls.Mod_fin, controls.gearBoxes);
    connectChoiceButtons(controls.choices, &model);
    connectSetButtons(controls, confirmDelete, binding);
    return binding;
}

std::optional<storage::DatabaseFault> startUp(settings::RecordBinding &binding, const QString &path,
                                              const ChoiceControls &choices,
                                              const CaptionSets &captions)
{
    captions.Set_french_captions();
    // A fault does not stop the start: the choices are still applied from the model, and the
    // caller gets the fault to report.
    auto fault = binding.openDeferringWriteCheck(path);
    Apply_stored_choices(binding.model(), choices, captions.Set_french_captions,
                         captions.Set_english_captions);
    return fault;
}

} // namespace main_window
