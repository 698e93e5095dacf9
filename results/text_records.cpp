/*
 * Writes the field names, then the rows, as comma-separated lines.
 */
#include "results/text_records.h"

namespace results {

void writeCsv(const Records &records, QTextStream &out)
{
    out << records.fields.join(QLatin1Char(',')) << '\n';
    for (const QStringList &row : records.rows)
        out << row.join(QLatin1Char(',')) << '\n';
}

} // namespace results
