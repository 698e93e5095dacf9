#include "storage/stored_gear_list.h"

#include "storage/gear_database.h"
#include "storage/gears_table.h"

namespace storage {

StoredGearList readStoredGearList(const QString &path)
{
    GearDatabase database;
    if (auto fault = database.openReadOnly(path))
        return {{}, fault};
    RecordTexts first = database.readRecord(database.recordIds().first());
    if (first.fault)
        return {{}, first.fault};
    return {first.texts.first(kGearFieldCount), std::nullopt};
}

} // namespace storage
