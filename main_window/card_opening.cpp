/*
 * Turns clicks and Return on watched widgets into calls of one opener, through an event filter.
 */
#include "main_window/card_opening.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace main_window {

CardOpening::CardOpening(Opener open, QObject *parent) : QObject(parent), m_open(std::move(open)) {}

// The row is stored by widget pointer, which eventFilter looks up on a click.
void CardOpening::watchBox(QWidget *box, int row)
{
    m_rows.insert(box, row);
    box->installEventFilter(this);
}

void CardOpening::watchReturn(QWidget *control)
{
    control->installEventFilter(this);
}

// A click still selects in the box, so that its text can be copied as before.
bool CardOpening::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Widgets given just to watchReturn have no row, so clicking them opens nothing.
        if (const auto row = m_rows.constFind(watched); row != m_rows.cend())
            m_open(*row);
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return opens row 0 whichever box has the focus; returning true keeps the key from
            // the widget.
            m_open(0);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace main_window
