// A bare Qt window with one label, from exec to its first frame: the yardstick of a start.
// Given WIDTHxHEIGHT, the window opens at that size, as a window manager's maximising would
// make both windows alike.
#include "bench/first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    new QLabel(QStringLiteral("Gearcalc"), &window);
    if (argc == 2) {
        const auto size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$"))
                              .match(QString::fromLocal8Bit(argv[1]));
        if (!size.hasMatch()) {
            std::fputs("usage: bare_first_frame [WIDTHxHEIGHT]\n", stderr);
            return 2;
        }
        window.resize(size.captured(1).toInt(), size.captured(2).toInt());
    }
    bench::showUntilFirstFrame(window);
}
