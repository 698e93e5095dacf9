#include "cli/gearcalc_command.h"

#include "storage/gear_database.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A standard stream closed at start is held by /dev/null opened the other way round, so that
// no file opened later takes its number, and its writes fail as on a closed stream.
void holdClosedStandardStreams()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1)
            continue;
        const int held = open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held != -1 && held != stream) {
            dup2(held, stream);
            close(held);
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    holdClosedStandardStreams();
    // Past a file-size limit a write then fails, and is said as any other, instead of killing.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gearcalc"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return cli::runGearcalc(QCoreApplication::arguments(), storage::GearDatabase::defaultPath(),
                            out, err);
}
