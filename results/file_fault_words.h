// Why a file cannot be used, worded once for the window and gearcalc alike.
#pragma once

#include "results/wording.h"
#include "storage/database_fault.h"

#include <QString>

namespace results {

// The reason as a clause that follows the file's name ("File x: its folder is read-only").
Wording fileFaultWording(storage::DatabaseFault::Kind kind);

// The clause with the fault's detail, escaped onto one line: in the clause where it has a
// place (%1), else after it in brackets.
QString fileFaultReason(const QString &clause, const storage::DatabaseFault &fault);

} // namespace results
