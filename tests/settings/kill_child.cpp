// Test helper: binds bare controls to the file named on the command line, then writes 1, 2,
// 3, ... into the first gear, printing each number once the model holds it, until killed.
#include "tests/settings/bound_controls.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    BoundControls controls;
    if (controls.startUp(QString::fromLocal8Bit(argv[1])))
        return 1;
    // Bounded, so that a test that dies before killing this leaves no endless process.
    for (int i = 1; i <= 100000; ++i) {
        controls.model.setGearText(0, QString::number(i));
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
