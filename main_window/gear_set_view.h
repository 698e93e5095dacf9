// Keeps the gear boxes and the hidden choice labels in step with the gear-set model.
#pragma once

#include "storage/gears_table.h"

#include <array>

class QLabel;
class QLineEdit;

namespace settings {
class GearSetModel;
} // namespace settings

namespace main_window {

struct GearSetWidgets
{
    std::array<QLineEdit *, storage::kGearFieldCount> gearBoxes{};   // box i shows field Gi
    std::array<QLabel *, storage::kChoiceFieldCount> choiceLabels{}; // FILET_CHOIX, LSP_CHOIX, lang
};

// As a QDataWidgetMapper would, but a box's text goes into the model at every keystroke. The
// widgets show the model's texts from now on; a box changes only where its text differs, so
// that it keeps its cursor. The labels only show.
void showGearSet(settings::GearSetModel &model, const GearSetWidgets &widgets);

} // namespace main_window
