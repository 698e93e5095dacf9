// The gear-set controls wired to the model and the file, and the one start-up order that fills
// them.
#pragma once

#include "main_window/stored_choices.h"
#include "storage/database_fault.h"
#include "storage/gears_table.h"
#include "window_layout/window_controls.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QObject;
class QPushButton;

namespace settings {
class GearSetModel;
class RecordBinding;
} // namespace settings

namespace main_window {

struct GearSetControls
{
    std::array<QLineEdit *, storage::kGearFieldCount>
        gearBoxes{}; // locked and unlocked for editing
    ChoiceControls choices;
    QPushButton *Mod_gear = nullptr;
    QPushButton *Mod_fin = nullptr;
    QLabel *Set_position = nullptr; // "2 / 3": the set on view, of how many
    QPushButton *Set_add = nullptr;
    QPushButton *Set_delete = nullptr;
};

// "2 / 3": the set on view, of how many.
QString setPosition(const settings::RecordBinding &binding);

// The main window's own.
GearSetControls gearSetControlsOf(const window_layout::WindowControls &controls);

struct CaptionSets
{
    std::function<void()> Set_french_captions;
    std::function<void()> Set_english_captions;
};

// A new binding of the model, owned by parent, with list editing, the choice clicks and the set
// buttons wired to it. Set_delete calls confirmDelete, which answers by calling the binding's
// deleteShown() or not. Nothing is read until startUp.
settings::RecordBinding *bindGearSetControls(settings::GearSetModel &model,
                                             const GearSetControls &controls,
                                             const std::function<void()> &confirmDelete,
                                             QObject *parent);

// The load step (French captions, which choose "1" for the language), then the binding opens the
// file and shows the first record, then Apply_stored_choices. Any other order loses the stored
// language or applies choices that were never read. Whether the file takes changes is left for
// the binding's checkWritable(), so that the start writes nothing.
std::optional<storage::DatabaseFault> startUp(settings::RecordBinding &binding, const QString &path,
                                              const ChoiceControls &choices,
                                              const CaptionSets &captions);

} // namespace main_window
