// The window's QApplication, made while the system's font configuration is read beside it.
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

} // namespace detail

class GearsApplication : private detail::FontConfigurationReading, public QApplication
{
public:
    // Returns once the font configuration is read, so that Qt never reads it a second time.
    GearsApplication(int &argc, char **argv);
};

} // namespace window_shared
