// Asks the kernel for the memory of a window's backing store ahead of the window's first paint.
#pragma once

#include <QObject>

#include <thread>
#include <vector>

class QWidget;

namespace window_shared {

// Qt's first paint of a window meets the pages of its new backing store one fault at a time,
// which for a window the size of a screen is milliseconds of the start. Asked for by a few
// threads at once from the window's showing, and again at each new size until it is painted,
// they are there sooner. Only the memory is asked for: what the pages hold is Qt's to paint.
class BackingStorePages : public QObject
{
public:
    // Watches window, which owns this; made after the window's other watchers, this sees a new
    // size before they act on it.
    explicit BackingStorePages(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The backing store at the window's present size, its pages asked for in the background.
    void request();
    // Returns once every page asked for is there.
    void wait();

    QWidget &m_window;
    std::vector<std::jthread> m_requests;
};

} // namespace window_shared
