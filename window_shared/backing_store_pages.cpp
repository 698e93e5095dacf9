#include "window_shared/backing_store_pages.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QThread>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace window_shared {

namespace {

// Beyond a few threads the kernel's own locks make them wait for one another.
constexpr int kMostThreads = 4;

// Pages the kernel gives as if each were written to, without writing them; a kernel too old
// to know the call refuses it, and Qt's paint takes the pages itself.
void populate(std::uintptr_t begin, std::uintptr_t end)
{
    madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);
}

} // namespace

BackingStorePages::BackingStorePages(QWidget &window) : QObject(&window), m_window(window)
{
    window.installEventFilter(this);
}

bool BackingStorePages::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        request();
        break;
    case QEvent::Resize:
        if (m_window.isVisible())
            request();
        break;
    case QEvent::Paint:
        wait();
        m_window.removeEventFilter(this);
        break;
    default:
        break;
    }
    return false;
}

void BackingStorePages::request()
{
    wait();
    QBackingStore *store = m_window.backingStore();
    if (!store)
        return;
    // As Qt sizes it at the next paint, which then finds it made.
    store->resize(m_window.size());
    const auto *image = dynamic_cast<const QImage *>(store->paintDevice());
    const int threads = std::min(QThread::idealThreadCount(), kMostThreads);
    if (!image || image->isNull() || threads < 2)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(image->constBits()) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(image->constBits()) +
                     static_cast<std::uintptr_t>(image->sizeInBytes());
    const std::uintptr_t share = std::max(((end - first) / threads + page - 1) & ~(page - 1), page);
    try {
        for (std::uintptr_t begin = first; begin < end; begin += share)
            m_requests.emplace_back(populate, begin, std::min(begin + share, end));
    } catch (const std::system_error &) {
        // Qt's paint takes the rest of the pages itself.
    }
}

void BackingStorePages::wait()
{
    m_requests.clear();
}

} // namespace window_shared
