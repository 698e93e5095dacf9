// Starts the calculator: one window, bound to the user's gear-set file, maximised.
#include "storage/gear_database.h"
#include "window/gears_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The same name as gearcalc's, so that both find the same file.
    QCoreApplication::setApplicationName(QStringLiteral("gearcalc"));
    window::GearsWindow gears(storage::GearDatabase::defaultPath());
    gears.showMaximized();
    return QApplication::exec();
}
