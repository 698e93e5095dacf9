#include "cli/gearcalc_command.h"

#include "storage/gear_database.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gearcalc"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return cli::runGearcalc(QCoreApplication::arguments(), storage::GearDatabase::defaultPath(),
                            out, err);
}
