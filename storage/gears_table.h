// The table "Gears" of the gear-set file: its fields and the record a new file starts with.
#pragma once

#include <QString>
#include <QStringList>

namespace storage {

inline constexpr int kGearFieldCount = 24;
inline constexpr int kChoiceFieldCount = 3;
inline constexpr int kFieldCount = kGearFieldCount + kChoiceFieldCount;

QString gearsTableName();

// G0 to G23, then FMI, LST and Langue.
const QStringList &gearsFieldNames();

// The texts of a new file's one record, in field order.
const QStringList &initialRecord();
// Its first 24 texts: the gear list shown until a record arrives.
QStringList initialGearTexts();

} // namespace storage
