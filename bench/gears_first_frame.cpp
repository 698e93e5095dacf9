// The calculator's window, from exec to its first frame; the argument is its gear-set file.
// With --size after it, prints the size the window opens at, WIDTHxHEIGHT, and ends.
#include "bench/first_frame.h"
#include "main_window/gears_window.h"
#include "window_shared/gears_application.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    // As the program starts.
    window_shared::GearsApplication app(argc, argv);
    const bool sizeOnly = argc == 3 && std::strcmp(argv[2], "--size") == 0;
    if (argc != 2 && !sizeOnly) {
        std::fputs("usage: gears_first_frame GEARSET_FILE [--size]\n", stderr);
        return 2;
    }
    main_window::GearsWindow gears(QString::fromLocal8Bit(argv[1]));
    if (sizeOnly) {
        std::printf("%dx%d\n", gears.width(), gears.height());
        return 0;
    }
    bench::showUntilFirstFrame(gears);
}
