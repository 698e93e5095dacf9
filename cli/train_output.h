// The trains as gearcalc prints them: a table as the window shows it, CSV or JSON.
#pragma once

#include "calculation/result_table.h"

#include <QTextStream>

namespace cli {

void printCsv(const calculation::Result_table &table, QTextStream &out);
void printJson(const calculation::Result_table &table, QTextStream &out);
void printTable(const calculation::Result_table &table, bool pitchIsMetric, QTextStream &out);

} // namespace cli
