// The window's QApplication, made while the system's font configuration is read and the session
// bus is connected to beside it.
#pragma once

#include <QApplication>

#include <thread>

namespace window_shared {

namespace detail {

// Qt reads the font configuration at its first font, on the window's thread, and has no call
// to read it sooner. Started ahead of the QApplication, as its first base, this reads it while
// the toolkit connects to the display. Where the system grants no thread, Qt reads it itself.
struct FontConfigurationReading
{
    FontConfigurationReading();
    std::jthread reading;
};

// The first caption set on a control asks whether assistive tools listen, which connects to the
// session bus and waits for it on the window's thread; where no bus is known, the bus library
// first looks for a launcher along the PATH. Started ahead of the QApplication, this connects
// while the toolkit connects to the display, and Qt then finds the connection made, or refused.
struct SessionBusConnecting
{
    SessionBusConnecting();
    std::jthread connecting;
};

} // namespace detail

class GearsApplication : private detail::FontConfigurationReading,
                         private detail::SessionBusConnecting,
                         public QApplication
{
public:
    // Returns once the font configuration is read and the session bus answered, so that Qt
    // does neither a second time.
    GearsApplication(int &argc, char **argv);
};

} // namespace window_shared
