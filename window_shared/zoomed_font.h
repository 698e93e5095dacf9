// The main window's zoom carried to the windows it opens: their type, and so their boxes and
// drawings, grow by the same factor.
#pragma once

#include <QFont>

namespace window_shared {

// The application's type at zoom times its size.
QFont zoomedFont(double zoom);

} // namespace window_shared
