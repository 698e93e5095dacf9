// Rows of named values as JSON, for every listing gearcalc prints.
#pragma once

#include "results/text_records.h"

namespace cli {

// An array with one object a row, on a line of its own, its keys in the order of the fields (which
// QJsonObject, sorting its keys, would not keep). A value that reads as a finite number is a
// JSON number, true and false are JSON's own, an empty value is null, any other value a string.
// The values of textFields are strings all the same, so that a field holds one type in every
// row (a size is 8 in one row and 1/4 in the next).
void writeJsonRows(const results::Records &records, QTextStream &out,
                   const QStringList &textFields = {});

} // namespace cli
