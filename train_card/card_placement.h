// Where the train card opens: clear of what the user works in on the main window, on screen.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace train_card {

// The top left corner of a card of size card, in the screen's coordinates: beside the window,
// or else beside the rectangles of keepClear (the grid, the pitch box), where the screen has
// room for it clear of them all; otherwise as near the window's right as the screen allows. The
// card never reaches beyond the screen's edge, unless it is larger than the screen.
QPoint cardPlace(const QRect &screen, const QRect &window, const QList<QRect> &keepClear,
                 const QSize &card);

} // namespace train_card
