// Runs gearcalc's command in the test's own process, catching what it prints.
#pragma once

#include "cli/gearcalc_command.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <initializer_list>

namespace cli::test_support {

// Both texts are kept whole, line ends included, so that tests can compare them byte for byte.
struct Outcome
{
    int status;
    QString out;
    QString err;
};

// Turns plain UTF-8 literals into the list that runCommand takes.
inline QStringList args(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *a : list)
        result << QString::fromUtf8(a);
    return result;
}

inline Outcome runCommand(const QStringList &arguments, const QString &gearSetPath)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // The program's name goes in front, as it does on a real command line, so callers pass the
    // options alone.
    const int status = runGearcalc(QStringList{QStringLiteral("gearcalc")} + arguments, gearSetPath,
                                   outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

} // namespace cli::test_support
