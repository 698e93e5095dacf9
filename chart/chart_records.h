// The chart and the gear suggestions as named fields and rows of text, and their CSV form.
#pragma once

#include "chart/gear_suggestion.h"
#include "chart/threading_chart.h"

#include <QList>
#include <QStringList>
#include <QTextStream>

namespace chart {

// Values in shortest round-trip form; an empty text for a value there is none of.
struct Records
{
    QStringList fields;
    QList<QStringList> rows;
};

// For example "1.5 mm", "11 tpi", "module 1.25" or "DP 16".
QString threadName(const StandardPitch &thread);

// For example "21 (+1)": a count and how it differs from the count before.
QString countWithGain(std::size_t count, std::size_t before);

Records chartRecords(const ThreadingChart &chart);
Records suggestionRecords(const Suggestions &suggestions);

// Every value is a number or a name without commas or quotes, so none needs quoting.
void writeCsv(const Records &records, QTextStream &out);

} // namespace chart
