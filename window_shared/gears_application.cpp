#include "window_shared/gears_application.h"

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

} // namespace detail

GearsApplication::GearsApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    if (reading.joinable())
        reading.join();
}

} // namespace window_shared
