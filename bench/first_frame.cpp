#include "bench/first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace bench {

namespace {

// The first frame is painted and sent to the display inside the delivery of one event to the
// window: an expose or an update request. The watcher delivers such events itself, so that it
// ends at once after the one that painted, before the events queued behind it, such as the
// window's activation, and before the work the window itself defers past its first frame.
class FirstFrameWatcher : public QObject
{
public:
    explicit FirstFrameWatcher(QWidget &window) : m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint)
            m_painted = true;
        if (m_delivering || !paints(watched, event))
            return QObject::eventFilter(watched, event);
        m_delivering = true;
        watched->event(event);
        m_delivering = false;
        if (m_painted)
            endAtFrame();
        return true;
    }

private:
    bool paints(QObject *watched, QEvent *event) const
    {
        const bool toWindow = watched == &m_window || watched == m_window.windowHandle();
        return toWindow &&
               (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest);
    }

    // The X server has drawn what it was sent once it answers a request sent after it; what
    // follows, the teardown, is no part of a start.
    static void endAtFrame()
    {
        // The offscreen platform may answer for X too, without a connection.
        const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr)
            std::free(
                xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        std::_Exit(EXIT_SUCCESS);
    }

    QWidget &m_window;
    bool m_painted = false;
    bool m_delivering = false;
};

} // namespace

void showUntilFirstFrame(QWidget &window)
{
    FirstFrameWatcher watcher(window);
    qApp->installEventFilter(&watcher);
    window.showMaximized();
    QApplication::exec();
    std::_Exit(EXIT_FAILURE);
}

} // namespace bench
