// The table "Gears" of the gear-set file: its fields, the set's lathe and key beside them, and
// the record a new file starts with.
#pragma once

#include "calculation/lathe_fields.h"

#include <QString>
#include <QStringList>

namespace storage {

inline constexpr int kGearFieldCount = 24;
inline constexpr int kChoiceFieldCount = 3;
inline constexpr int kFieldCount = kGearFieldCount + kChoiceFieldCount;
// A set's texts: the fields above, then its lathe's in the order of calculation::Lathe_field.
inline constexpr int kSetFieldCount = kFieldCount + calculation::kLatheFieldCount;

QString gearsTableName();

// G0 to G23, then FMI, LST and Langue.
const QStringList &gearsFieldNames();
// The lathe's columns, added to the table after those fields.
const QStringList &latheColumnNames();
// All of a set's texts' fields: gearsFieldNames(), then latheColumnNames().
const QStringList &setFieldNames();
// The column that knows a record by a key of its own, which no other record ever takes: a
// rowid may be given again after a delete, and VACUUM renumbers them.
QString setKeyName();
// A new random key.
QString newSetKey();

// The field of a set's texts that holds the lathe's field.
inline constexpr int setFieldOf(calculation::Lathe_field field)
{
    return kFieldCount + int(field);
}

// The texts of a new file's one record, in field order.
const QStringList &initialRecord();
// Its first 24 texts: the gear list shown until a record arrives.
QStringList initialGearTexts();
// A set's texts until a record arrives: the initial record and a blank lathe.
QStringList initialSetTexts();
// A lathe with every text blank.
QStringList blankLathe();

} // namespace storage
