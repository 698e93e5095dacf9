// Window tests on a screen of a desktop's size: the offscreen platform's own is 800 wide, which
// holds the dialogs only below the window's smallest zoom.
#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace windowtest {

// Runs the test class on the offscreen platform with a 2560 x 1440 screen; on another platform,
// on its own screens.
template <typename Test> int runOnADesktopScreen(int argc, char **argv)
{
    QTemporaryDir folder;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString path = folder.filePath(QStringLiteral("screens.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 2560, )"
                       R"("height": 1440, "logicalDpi": 96}]})") < 0)
            return 1;
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    }
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace windowtest
