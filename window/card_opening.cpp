/*
 * Turns presses on watched widgets into calls of m_open: a left click in a box passes the row
 * stored on that box, and Return or Enter passes 0, whichever watched widget receives the key.
 */
#include "window/card_opening.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace window {

namespace {

const char *const kRowProperty = "cardRow";

} // namespace

CardOpening::CardOpening(Opener open, QObject *parent) : QObject(parent), m_open(std::move(open)) {}

void CardOpening::watchBox(QWidget *box, int row)
{
    box->setProperty(kRowProperty, row);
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
        const QVariant row = watched->property(kRowProperty);
        // A control given only to watchReturn carries no row, so clicking it opens nothing.
        if (row.isValid())
            m_open(row.toInt());
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_open(0);
            // Swallows the key, so the control does not also act on it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace window
