// The calculator's window, from exec to its first frame; the argument is its gear-set file.
#include "bench/first_frame.h"
#include "main_window/gears_window.h"
#include "window_shared/font_configuration_ahead.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // As the program starts.
    const std::jthread fontConfiguration = window::readFontConfigurationAhead();
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: gears_first_frame GEARSET_FILE\n", stderr);
        return 2;
    }
    window::GearsWindow gears(QString::fromLocal8Bit(argv[1]));
    bench::showUntilFirstFrame(gears);
}
