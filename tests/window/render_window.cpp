// Renders the window in both languages, after a sample calculation, the threading chart and the
// lathe dialog with its drawing, for the README.
#include "main_window/gears_window.h"

#include <QApplication>
#include <QComboBox>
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
    const bool savedChart =
        savedEnglish && chart && chart->grab().save(out.filePath("chart-en.png"));
    if (chart)
        chart->close();
    // The lathe as a newcomer starts it: from the first preset, named.
    gears.findChild<QPushButton *>("Lathe_edit")->click();
    auto *lathe = gears.findChild<QWidget *>("Lathe_dialog");
    auto *preset = gears.findChild<QComboBox *>("Lathe_preset");
    preset->setCurrentIndex(0);
    emit preset->activated(0);
    gears.findChild<QLineEdit *>("Lathe_name")->setText("7x14 mini-lathe");
    lathe->resize(lathe->sizeHint());
    if (!savedChart || !lathe->grab().save(out.filePath("lathe-en.png"))) {
        QTextStream(stderr) << "render_window: cannot write into " << out.path() << '\n';
        return 1;
    }
    return 0;
}
