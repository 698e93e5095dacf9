// The window's own icon: two meshing change gears, 32 x 32 pixels in 16 colours.
#pragma once

#include <QIcon>
#include <QImage>

namespace window {

QImage gearsIconImage();
QIcon gearsIcon();

} // namespace window
