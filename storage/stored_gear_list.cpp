/*
 * Opens the file read-only, finds a record's key by its position and splits that record's texts
 * into gears, lathe and lead screw choice.
 */
#include "storage/stored_gear_list.h"

#include "storage/gear_database.h"
#include "storage/gears_table.h"

namespace storage {

StoredGearList readStoredGearList(const QString &path, qsizetype index)
{
    GearDatabase database;
    if (auto fault = database.openReadOnly(path))
        return {{}, 0, fault, {}, {}};
    const QStringList &keys = database.recordKeys();
    if (index < 0 || index >= keys.size())
        return {{}, keys.size(), std::nullopt, {}, {}};
    const RecordTexts record = database.readRecord(keys.at(index));
    if (record.fault)
        return {{}, keys.size(), record.fault, {}, {}};
    // Texts 0 to 23 are gears, 25 is LST, and the lathe starts at 27.
    return {record.texts.first(kGearFieldCount), keys.size(), std::nullopt,
            record.texts.mid(kFieldCount), record.texts.at(kGearFieldCount + 1)};
}

} // namespace storage
