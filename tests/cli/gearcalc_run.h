// Runs gearcalc's command in the test's own process, catching what it prints.
#pragma once

#include "cli/gearcalc_command.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace cli::test_support {

struct Outcome
{
    int status;
    QString out;
    QString err;
};

inline Outcome runCommand(const QStringList &arguments, const QString &gearSetPath)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = runGearcalc(QStringList{QStringLiteral("gearcalc")} + arguments, gearSetPath,
                                   outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

} // namespace cli::test_support
