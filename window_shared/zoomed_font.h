// The main window's zoom carried to the windows it opens: their type, and so their boxes and
// drawings, grow by the same factor, as far as their screen holds them.
#pragma once

#include <QFont>
#include <QSize>

#include <functional>

class QWidget;

namespace window_shared {

// The application's type at zoom times its size.
QFont zoomedFont(double zoom);

// Gives the window the type at zoom, or smaller where the screen would not hold the window's
// layout at it (the main window's zoom suits the main window's shape, not every window's);
// the zoom it gave. fitContents, if any, fits what the window sizes by its type, such as a
// table's columns, for each type tried.
double setZoomedFontThatFits(QWidget &window, double zoom,
                             const std::function<void()> &fitContents = {});

// What the window's screen leaves for a window's inside; before the window is shown, its frame
// is taken to be that of the window it belongs to.
QSize screenRoom(const QWidget &window);

} // namespace window_shared
