// Renders the window in both languages, after a sample calculation, and the threading chart,
// for the README.
#include "main_window/gears_window.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: render_window OUTPUT_DIRECTORY\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // A file of its own: the pictures show the initial gear list, whatever the user keeps.
    const QTemporaryDir store;
    main_window::GearsWindow gears(store.filePath(QStringLiteral("gearset.sqlite")));
    gears.show();
    gears.findChild<QRadioButton *>("Metr")->click();
    gears.findChild<QLineEdit *>("Pitch")->setText("1.5");
    gears.findChild<QPushButton *>("Calcul")->click();
    const bool saved = gears.grab().save(out.filePath("window-fr.png"));
    gears.findChild<QRadioButton *>("Option6")->click();
    const bool savedEnglish = saved && gears.grab().save(out.filePath("window-en.png"));
    gears.findChild<QPushButton *>("Chart")->click();
    auto *chart = gears.findChild<QWidget *>("Chart_dialog");
    if (!savedEnglish || !chart || !chart->grab().save(out.filePath("chart-en.png"))) {
        QTextStream(stderr) << "render_window: cannot write into " << out.path() << '\n';
        return 1;
    }
    return 0;
}
