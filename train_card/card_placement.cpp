#include "train_card/card_placement.h"

#include <algorithm>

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

} // namespace

QPoint cardPlace(const QRect &screen, const QRect &window, const QList<QRect> &keepClear,
                 const QSize &card)
{
    QRect clear;
    for (const QRect &kept : keepClear)
        clear |= kept;
    // Beside the window first, then beside what must stay in view, over the window.
    const QPoint wishes[] = {
        {window.right() + 1, window.top()},  {window.left() - card.width(), window.top()},
        {clear.right() + 1, window.top()},   {clear.left() - card.width(), window.top()},
        {window.left(), clear.bottom() + 1}, {window.left(), clear.top() - card.height()},
    };
    for (const QPoint &wish : wishes) {
        const QPoint place = onScreen(screen, wish, card);
        if (!coversAny(QRect(place, card), keepClear))
            return place;
    }
    return onScreen(screen, wishes[0], card);
}

} // namespace train_card
