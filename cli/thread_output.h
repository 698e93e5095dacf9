// What gearcalc prints of threads by name: the catalogue, a thread named from a measurement,
// the finest feeds, the line that says what a name read, and the dial's column.
#pragma once

#include "calculation/lathe.h"
#include "calculation/result_table.h"
#include "cli/gearcalc_options.h"

#include <QString>
#include <QTextStream>

#include <optional>
#include <vector>

namespace cli {

void printThreads(const Request &request, QTextStream &out);
void printIdentified(const Request &request, QTextStream &out);
void printFeeds(const Request &request, QTextStream &out);

// "M8: 1.25 mm, ISO metric coarse", and the others the name means.
void printThreadReading(const std::vector<const threads::Thread *> &threads, QTextStream &out);

// The marks to wait for, 1 for any; closed where the half-nut must stay closed; none without
// a dial.
QString dialValue(const calculation::Train &train,
                  const std::optional<calculation::Threading_dial> &dial);

} // namespace cli
