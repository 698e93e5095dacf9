// Starts the calculator: one window, maximised.
#include "window/gears_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    window::GearsWindow gears;
    gears.showMaximized();
    return QApplication::exec();
}
