// A bare Qt window with one label, from exec to its first frame: the yardstick of a start.
#include "bench/first_frame.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    new QLabel(QStringLiteral("Gearcalc"), &window);
    bench::showUntilFirstFrame(window);
}
