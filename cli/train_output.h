// The trains as gearcalc prints them: a table as the window shows it, CSV or JSON.
#pragma once

#include "calculation/result_table.h"

#include <QString>
#include <QTextStream>

#include <cstddef>

namespace cli {

// The trains of a calculation on these inputs; with several starts each figure is of the lead.
void printCsv(const calculation::Result_table &table, const calculation::Calculation_inputs &inputs,
              QTextStream &out);
void printJson(const calculation::Result_table &table,
               const calculation::Calculation_inputs &inputs, QTextStream &out);
void printTable(const calculation::Result_table &table,
                const calculation::Calculation_inputs &inputs, QTextStream &out);
// The line under the table where trains in the band were left out for not mounting; a lathe
// without a name is "this lathe".
void printUnmounted(std::size_t unmountedTrains, const QString &latheName, QTextStream &out);

} // namespace cli
