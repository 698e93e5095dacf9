// The trains as gearcalc prints them: a table as the window shows it, CSV or JSON.
#pragma once

#include "calculation/result_table.h"

#include <QTextStream>

namespace cli {

// The trains of a calculation on these inputs; with several starts each figure is of the lead.
void printCsv(const calculation::Result_table &table, const calculation::Calculation_inputs &inputs,
              QTextStream &out);
void printJson(const calculation::Result_table &table,
               const calculation::Calculation_inputs &inputs, QTextStream &out);
void printTable(const calculation::Result_table &table,
                const calculation::Calculation_inputs &inputs, QTextStream &out);

} // namespace cli
