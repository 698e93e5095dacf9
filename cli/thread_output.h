// What gearcalc prints of threads by name: the catalogue, a thread named from a measurement,
// the finest feeds, and the line that says what a name read.
#pragma once

#include "cli/gearcalc_options.h"

#include <QTextStream>

#include <vector>

namespace cli {

void printThreads(const Request &request, QTextStream &out);
void printIdentified(const Request &request, QTextStream &out);
void printFeeds(const Request &request, QTextStream &out);

// "M8: 1.25 mm, ISO metric coarse", and the others the name means.
void printThreadReading(const std::vector<const threads::Thread *> &threads, QTextStream &out);

} // namespace cli
