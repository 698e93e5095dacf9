// The threading chart and the gear to buy as gearcalc prints them: a table, CSV or JSON.
#pragma once

#include "cli/gearcalc_options.h"
#include "results/text_records.h"

#include <QTextStream>

namespace cli {

// For the gear list and lead screw of the request; the gear to buy is worked out on all cores.
void printChart(const Request &request, QTextStream &out);
void printSuggestions(const Request &request, QTextStream &out);
// Records as CSV or JSON, for every listing of gearcalc that is not a table.
// textFields as writeJsonRows takes them.
void printRecords(const results::Records &records, Format format, QTextStream &out,
                  const QStringList &textFields = {});

} // namespace cli
