// The table "Lathes" in which the version before kept each set's lathe, keyed by the rowid of
// the set's record in "Gears" and kept true by two triggers: read while a file cannot be
// written, and moved into the set's own record at the first start that may write it.
#pragma once

#include <QString>
#include <QStringList>

namespace storage {

QString oldLathesTableName();
QString oldLatheKeyName();
// In the order of calculation::Lathe_field.
QStringList oldLatheFieldNames();
// The triggers that version made beside the table, which reach into it.
QStringList oldLatheTriggerNames();

} // namespace storage
