// Starts the calculator: one window, bound to the user's gear-set file, maximised.
#include "settings/preferences.h"
#include "storage/gear_database.h"
#include "main_window/gears_window.h"
#include "window_shared/gears_application.h"

#include <QApplication>
#include <QCommandLineParser>

#include <csignal>

namespace {

// What --help and --version say.
void describe(QCommandLineParser &parser)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(GEARCALC_VERSION));
    parser.setApplicationDescription(QStringLiteral("Opens the change-gear calculator's window."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// --help and --version answer, and exit, before the window's toolkit asks for a display.
void answerHelpOrVersion(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    // The toolkit's own options are not known yet; the full check comes after.
    if (!parser.parse(QCoreApplication::arguments()))
        return;
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

} // namespace

int main(int argc, char *argv[])
{
    // Past a file-size limit a save then fails, and is said as any other, instead of killing.
    std::signal(SIGXFSZ, SIG_IGN);
    // A start from the desktop's menu has no arguments and needs no early look at them.
    if (argc > 1)
        answerHelpOrVersion(argc, argv);
    window_shared::GearsApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(GEARCALC_APP_ID));
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
    // The same name as gearcalc's, so that both find the same file.
    QCoreApplication::setApplicationName(QStringLiteral("gearcalc"));
    main_window::GearsWindow gears(storage::GearDatabase::defaultPath(),
                                   settings::Preferences::defaultPath());
    gears.showMaximized();
    return QApplication::exec();
}
