// Where the train card opens: clear of what the user works in on the main window, on screen.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace train_card {

// The top left corner of a card of size card, in the screen's coordinates. Of the places beside
// the window or beside the rectangles of keepClear, most important first (the grid, the pitch
// box, the starts), the card takes one clear of them all that covers the least of the window;
// where the screen has no such room it gives up the last rectangle, then the one before. The
// card never reaches beyond the screen's edge, unless it is larger than the screen.
QPoint cardPlace(const QRect &screen, const QRect &window, const QList<QRect> &keepClear,
                 const QSize &card);

} // namespace train_card
