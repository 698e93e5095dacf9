/*
 * Watches a popup's mouse presses and wheel turns; one that lands outside the popup's rectangle
 * closes it and is sent on, as a copy, to the window under the pointer. passOnOutsideClicks
 * installs the filter, eventFilter decides and hides, and passOn builds the copy. The popup has to
 * be hidden before the copy is sent.
 */
#include "window_shared/popup_passing.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace window_shared {

namespace {

class PopupPassing : public QObject
{
public:
    explicit PopupPassing(QWidget &popup) : QObject(&popup), m_popup(popup)
    {
        // Qt would replay the click only on some platforms, and never the wheel; this replays
        // both, everywhere, once.
        popup.setAttribute(Qt::WA_NoMouseReplay);
        popup.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_popup || !m_popup.isVisible())
            return false;
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::Wheel)
            return false;
        // Valid only after the type check above: presses and wheel turns both derive from
        // QSinglePointEvent.
        const auto *pointing = static_cast<QSinglePointEvent *>(event);
        if (m_popup.rect().contains(pointing->position().toPoint()))
            return false;
        // While a popup is open Qt steers a window's mouse input to it, so a copy sent before this
        // could come back here.
        m_popup.hide();
        passOn(*pointing);
        return true;
    }

private:
    // Sent at once, so that the release that follows finds the press delivered.
    static void passOn(const QSinglePointEvent &event)
    {
        const QPointF global = event.globalPosition();
        QWidget *under = QApplication::widgetAt(global.toPoint());
        // Null where none of the application's widgets lies under the pointer; the popup then just
        // closes.
        QWindow *window = under ? under->window()->windowHandle() : nullptr;
        if (!window)
            return;
        // The copy goes to the window, not the widget found, so its position is in window
        // coordinates and Qt picks the child.
        const QPointF local = window->mapFromGlobal(global);
        if (event.type() == QEvent::Wheel) {
            const auto &wheel = static_cast<const QWheelEvent &>(event);
            QWheelEvent passed(local, global, wheel.pixelDelta(), wheel.angleDelta(),
                               wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted());
            QCoreApplication::sendEvent(window, &passed);
        } else {
            QMouseEvent passed(QEvent::MouseButtonPress, local, local, global, event.button(),
                               event.buttons(), event.modifiers());
            QCoreApplication::sendEvent(window, &passed);
        }
    }

    QWidget &m_popup;
};

} // namespace

void passOnOutsideClicks(QWidget &popup)
{
    new PopupPassing(popup);
}

} // namespace window_shared
