// Listings as named fields and rows of text values, and their CSV form, for every listing that
// is saved or printed: the trains, the threading chart and the gear suggestions.
#pragma once

#include <QList>
#include <QStringList>
#include <QTextStream>

namespace results {

// Values as formatFigure writes them; an empty text for a value there is none of.
struct Records
{
    QStringList fields;
    QList<QStringList> rows;
};

// Every value is a number or a name without commas or quotes, so none needs quoting.
void writeCsv(const Records &records, QTextStream &out);

} // namespace results
