// The table "Lathes" of the gear-set file: each set's lathe, its texts as typed, keyed by the
// rowid of the set's record in "Gears", which triggers in the file keep true.
#pragma once

#include <QString>
#include <QStringList>

namespace storage {

// In the order of the table's fields after the key.
enum class LatheField {
    Name,
    LeadScrew,
    Module,
    Distance,
    SlotMin,
    SlotMax,
    SpindleClearance,
    LeadScrewClearance,
    Largest,
    Length,
};
inline constexpr int kLatheFieldCount = int(LatheField::Length) + 1;

QString lathesTableName();
const QStringList &latheFieldNames();
QString latheKeyName();

// A set with no lathe in the file: every text empty.
QStringList unknownLathe();

// Makes the table where it is missing. A version that knows nothing of it deletes a set's
// record, or adds one under a rowid freed before, without a word to the table: the triggers
// then drop the lathe with its set, and never let a new record find an old lathe.
QStringList createLathesStatements();

} // namespace storage
