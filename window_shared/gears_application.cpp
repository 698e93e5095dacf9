#include "window_shared/gears_application.h"

#include <QDBusConnection>
#include <QThread>

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace window_shared {

namespace detail {

FontConfigurationReading::FontConfigurationReading()
{
    try {
        // Safe beside Qt's own call: the first configuration made is kept, a second is freed.
        reading = std::jthread([] { FcInit(); });
    } catch (const std::system_error &) {
        // Qt reads the configuration itself.
    }
}

SessionBusConnecting::SessionBusConnecting()
{
    // Qt takes the first thread to ask for its own as the main one: this one asks first.
    QThread::currentThread();
    try {
        // Qt keeps the one connection to the bus, made by whichever thread asks first.
        connecting = std::jthread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error &) {
        // Qt connects on its first question.
    }
}

} // namespace detail

GearsApplication::GearsApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    if (reading.joinable())
        reading.join();
    if (connecting.joinable())
        connecting.join();
}

} // namespace window_shared
