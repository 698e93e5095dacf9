#include "train_card/card_placement.h"

#include <algorithm>
#include <optional>

namespace train_card {

namespace {

// The nearest place to wish that keeps the card on screen; its top left where it is larger.
QPoint onScreen(const QRect &screen, QPoint wish, const QSize &card)
{
    const int right = std::max(screen.left(), screen.left() + screen.width() - card.width());
    const int bottom = std::max(screen.top(), screen.top() + screen.height() - card.height());
    return {std::clamp(wish.x(), screen.left(), right), std::clamp(wish.y(), screen.top(), bottom)};
}

bool coversAny(const QRect &placed, const QList<QRect> &keepClear)
{
    return std::any_of(keepClear.begin(), keepClear.end(),
                       [&placed](const QRect &kept) { return placed.intersects(kept); });
}

qint64 coveredArea(const QRect &placed, const QRect &window)
{
    const QRect covered = placed & window;
    return qint64(covered.width()) * covered.height();
}

// Beside the window first, then beside each kept rectangle on either side, at the window's top
// or just above or below a kept rectangle: so that the card may stand, say, right of the grid
// and under the starts.
QList<QPoint> wishes(const QRect &window, const QList<QRect> &keepClear, const QSize &card)
{
    QList<int> lefts{window.right() + 1, window.left() - card.width()};
    QList<int> tops{window.top()};
    for (const QRect &kept : keepClear) {
        lefts << kept.right() + 1 << kept.left() - card.width();
        tops << kept.bottom() + 1 << kept.top() - card.height();
    }
    lefts << window.left();
    QList<QPoint> places;
    for (const int left : lefts)
        for (const int top : tops)
            places << QPoint(left, top);
    return places;
}

// The place that covers the least of the window of those clear of clearOf, the first of equals.
std::optional<QPoint> clearPlace(const QRect &screen, const QRect &window,
                                 const QList<QPoint> &wishes, const QList<QRect> &clearOf,
                                 const QSize &card)
{
    std::optional<QPoint> best;
    for (const QPoint &wish : wishes) {
        const QRect placed(onScreen(screen, wish, card), card);
        if (!coversAny(placed, clearOf) &&
            (!best || coveredArea(placed, window) < coveredArea(QRect(*best, card), window)))
            best = placed.topLeft();
    }
    return best;
}

} // namespace

QPoint cardPlace(const QRect &screen, const QRect &window, const QList<QRect> &keepClear,
                 const QSize &card)
{
    const QList<QPoint> places = wishes(window, keepClear, card);
    qsizetype kept = keepClear.size();
    std::optional<QPoint> place;
    // Clear of none, every place is.
    while (!(place = clearPlace(screen, window, places, keepClear.first(kept), card)))
        --kept;
    return *place;
}

} // namespace train_card
