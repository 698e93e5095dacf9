/*
 * Wires the window's gear-set controls to a new binding, then fills them from the file.
 * bindGearSetControls() has to run before startUp(), because the positionChanged sent while the
 * file is opened is what first sets the position text and the state of the add and delete buttons.
 */
#include "settings/start_up.h"

#include "settings/gear_list_editing.h"
#include "settings/record_binding.h"
#include "settings/record_navigator.h"

#include <QLabel>
#include <QPushButton>

namespace settings {

namespace {

// The delete button runs confirmDelete rather than deleteShown(), which leaves it to that function
// to go on with the deletion.
void connectSetButtons(const GearSetControls &controls, const std::function<void()> &confirmDelete,
                       RecordBinding *binding)
{
    QObject::connect(controls.Set_add, &QPushButton::clicked, binding, &RecordBinding::addCopy);
    QObject::connect(controls.Set_delete, &QPushButton::clicked, binding, confirmDelete);
    // The controls are captured by value, as the caller's struct may be gone when the signal
    // comes; the widgets it points to must still exist then.
    QObject::connect(binding, &RecordBinding::positionChanged, binding, [controls, binding] {
        const int count = binding->recordCount();
        // Shown counting from 1: index 1 of three records gives "2 / 3", and -1 with no records
        // gives "0 / 0".
        controls.Set_position->setText(
            QStringLiteral("%1 / %2").arg(binding->currentRecord() + 1).arg(count));
        controls.Set_add->setEnabled(binding->savesChanges());
        // Agrees with deleteShown(), which keeps the last remaining record.
        controls.Set_delete->setEnabled(binding->savesChanges() && count > 1);
    });
}

} // namespace

RecordBinding *bindGearSetControls(const GearSetControls &controls,
                                   const std::function<void()> &confirmDelete, QObject *parent)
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
    connectSetButtons(controls, confirmDelete, binding);
    return binding;
}

std::optional<storage::DatabaseFault> startUp(RecordBinding &binding, const QString &path,
                                              const ChoiceControls &choices,
                                              const CaptionSets &captions)
{
    // Set first, so that French stands when the stored language reads as neither 1 nor 2.
    captions.Set_french_captions();
    auto fault = binding.open(path);
    // Reads the labels, so it must follow open(); it runs after a fault as well.
    Apply_stored_choices(choices, captions.Set_french_captions, captions.Set_english_captions);
    return fault;
}

} // namespace settings
