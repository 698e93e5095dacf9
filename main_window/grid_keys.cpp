/*
 * Makes wheel turns and paging keys on a grid box act as if they had reached the scroll bar. The
 * constructor puts one filter on the boxes, and that filter forwards such events or lets them
 * through.
 */
#include "main_window/grid_keys.h"

#include "main_window/focus_ring.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace main_window {

namespace {

// The keys that move the scroll bar, and so the grid, by a row or a page.
bool pagesTheGrid(int key)
{
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up ||
           key == Qt::Key_Down;
}

} // namespace

GridKeys::GridKeys(const window_layout::WindowControls &controls, QWidget &window)
    : QObject(&window), m_scroll(controls.VScroll1)
{
    QList<QWidget *> marked{m_scroll};
    for (const auto &row : controls.rows) {
        for (QLineEdit *box : row) {
            box->setFocusPolicy(Qt::ClickFocus);
            box->installEventFilter(this);
            marked << box;
        }
    }
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    new FocusRing(marked, &window);
}

bool GridKeys::eventFilter(QObject *watched, QEvent *event)
{
    const bool pages =
        event->type() == QEvent::Wheel ||
        (event->type() == QEvent::KeyPress && pagesTheGrid(static_cast<QKeyEvent *>(event)->key()));
    // Other keys, such as Left, Right or the copy shortcut, still reach the box itself.
    if (!pages)
        return QObject::eventFilter(watched, event);
    QCoreApplication::sendEvent(m_scroll, event);
    // Stops the event here, whether or not the bar accepted it, so that the box does not act on it
    // as well.
    return true;
}

} // namespace main_window
