// Mod_gear unlocks and Mod_fin locks the 24 gear boxes for editing.
#pragma once

#include "storage/gears_table.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace main_window {

// Starts locked. Only the command that changes the state is enabled. Nothing is checked or saved
// here: the binding takes the typed texts like any other change.
void connectGearListEditing(QPushButton *Mod_gear, QPushButton *Mod_fin,
                            const std::array<QLineEdit *, storage::kGearFieldCount> &gearBoxes);

} // namespace main_window
