// The command-line calculator: reads its arguments, runs the calculation, prints the trains.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace cli {

// Without --gears the list comes from the first record of the gear-set file at gearSetPath.
// Exit status: 0 on success, 2 for bad arguments, 1 for a gear-set file that cannot be used
// (then one line on err and nothing on out), for output that cannot be written, or for memory
// refused.
int runGearcalc(const QStringList &arguments, const QString &gearSetPath, QTextStream &out,
                QTextStream &err);

} // namespace cli
