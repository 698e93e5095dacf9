// What assistive tools call the gear boxes, the pitch and starts boxes and the grid cells, in
// either language.
#pragma once

#include "main_window/result_grid.h"
#include "main_window/captions.h"
#include "window_layout/window_controls.h"

#include <QString>

namespace main_window {

// position is 1 to 24.
QString gearBoxName(int position);
QString pitchBoxName();
QString startsBoxName();
// row is the grid row as seen, 1 to 9.
QString gridCellName(int row, window_layout::RowBox column);

// The gear, pitch and starts boxes and the grid's cells named so, in the caption language.
void nameForAssistiveTools(const window_layout::WindowControls &controls);

} // namespace main_window
