#include "window_shared/zoomed_font.h"

#include <QApplication>

namespace window_shared {

QFont zoomedFont(double zoom)
{
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}

} // namespace window_shared
