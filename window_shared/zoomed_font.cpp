#include "window_shared/zoomed_font.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace window_shared {

QFont zoomedFont(double zoom)
{
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}

namespace {

// Until they are laid out again, layouts give their sizes at the type before; laying the window
// out would resize it to the size being weighed.
QSize wantedAtItsType(QWidget &window)
{
    if (!window.layout())
        return window.sizeHint();
    for (QLayout *inner : window.findChildren<QLayout *>())
        inner->invalidate();
    window.layout()->invalidate();
    return window.sizeHint();
}

} // namespace

// A window's size is not in proportion to its type (margins, frames and drawings keep theirs),
// so the zoom comes down in a few steps, each a little further than the proportion says;
// never below the application's own type, which the window was made for.
double setZoomedFontThatFits(QWidget &window, double zoom, const std::function<void()> &fitContents)
{
    constexpr int kSteps = 3;
    constexpr double kBeyondTheProportion = 0.98;
    const QSize room = screenRoom(window);
    const double least = std::min(zoom, 1.0);
    double tried = zoom;
    for (int step = 0;; ++step) {
        window.setFont(zoomedFont(tried));
        if (fitContents)
            fitContents();
        const QSize wanted = wantedAtItsType(window);
        if (wanted.isEmpty() || room.isEmpty())
            return tried;
        const double fit = std::min(
            {1.0, double(room.width()) / wanted.width(), double(room.height()) / wanted.height()});
        if (fit >= 1 || tried <= least || step == kSteps)
            return tried;
        tried = std::max(least, tried * fit * kBeyondTheProportion);
    }
}

QSize screenRoom(const QWidget &window)
{
    const QWidget *framed =
        window.isVisible() || !window.parentWidget() ? &window : window.parentWidget()->window();
    const QSize frame = framed->frameGeometry().size() - framed->size();
    return window.screen()->availableGeometry().size() - frame;
}

} // namespace window_shared
