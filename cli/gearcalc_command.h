// The command-line calculator: reads its arguments, runs the calculation, prints the trains.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace cli {

// Exit status: 0 on success, 2 for bad arguments (one line on err, nothing on out).
int runGearcalc(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace cli
