#include "bench/first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>

namespace bench {

namespace {

// The window paints its first frame from inside one repaint that also flushes it to the
// display; a queued call runs once that repaint is over.
class FirstPaintWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(qApp, &endAtFrame, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The X server has drawn what it was sent once it answers; what follows, the teardown, is
    // no part of a start.
    static void endAtFrame()
    {
        QGuiApplication::sync();
        std::_Exit(EXIT_SUCCESS);
    }

    bool m_seen = false;
};

} // namespace

void showUntilFirstFrame(QWidget &window)
{
    FirstPaintWatcher watcher;
    window.installEventFilter(&watcher);
    window.showMaximized();
    QApplication::exec();
    std::_Exit(EXIT_FAILURE);
}

} // namespace bench
