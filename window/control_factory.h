// Creates the main window's controls from the layout table, at fixed pixel positions.
#pragma once

#include "window/control_layout.h"

#include <QRect>

#include <vector>

class QWidget;

namespace window {

QRect toPixels(const TwipRect &twips);

// Builds every control as a child of window (or of its frame), named as in the table.
void buildControls(QWidget *window, const std::vector<LayoutEntry> &layout);

} // namespace window
