/*
 * Reads one record and its lathe in steps, each of which needs the one before, and stops at the
 * first fault with both text lists empty.
 */
#include "storage/stored_gear_list.h"

#include "storage/gear_database.h"
#include "storage/gears_table.h"

namespace storage {

StoredGearList readStoredGearList(const QString &path, qsizetype index)
{
    GearDatabase database;
    if (auto fault = database.openReadOnly(path))
        return {{}, 0, fault, {}};
    const QList<qint64> &ids = database.recordIds();
    // An index out of range is no fault: empty gears and the count tell the caller.
    if (index < 0 || index >= ids.size())
        return {{}, ids.size(), std::nullopt, {}};
    RecordTexts record = database.readRecord(ids.at(index));
    if (record.fault)
        return {{}, ids.size(), record.fault, {}};
    const RecordTexts lathe = database.readLathe(ids.at(index));
    if (lathe.fault)
        return {{}, ids.size(), lathe.fault, {}};
    return {record.texts.first(kGearFieldCount), ids.size(), std::nullopt, lathe.texts};
}

} // namespace storage
