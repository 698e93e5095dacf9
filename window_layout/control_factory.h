// Creates the main window's controls from the layout table, at fixed pixel positions scaled by the
// layout's zoom.
#pragma once

#include "window_layout/control_layout.h"

#include <QRect>

#include <vector>

class QWidget;

namespace window_layout {

// The one way from twips to pixels: 15 twips a pixel at zoom 1, so that the base layout keeps
// its exact places, and the same rounding at every zoom.
int toPixels(int twips, double zoom);
QRect toPixels(const TwipRect &twips, double zoom = 1.0);

struct BuiltControls
{
    std::vector<QWidget *> inOrder; // in the table's order
    WindowControls held;
};

// Builds every control as a child of window (or of its frame), named as in the table, at zoom 1.
BuiltControls buildControls(QWidget *window, const std::vector<LayoutEntry> &layout);

// Puts the controls that buildControls made from layout at their places, fonts and line widths for
// zoom; the window's own font is expected to be at that zoom already.
void placeControls(QWidget *window, const std::vector<LayoutEntry> &layout,
                   const std::vector<QWidget *> &controls, double zoom);

} // namespace window_layout
