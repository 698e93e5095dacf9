#include "window_shared/font_configuration_ahead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace window {

std::jthread readFontConfigurationAhead()
{
    try {
        // Safe beside Qt's own call: the first configuration made is kept, a second is freed.
        return std::jthread([] { FcInit(); });
    } catch (const std::system_error &) {
        return {};
    }
}

void awaitFontConfiguration(std::jthread &reading)
{
    if (reading.joinable())
        reading.join();
}

} // namespace window
