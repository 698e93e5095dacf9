// The gear list of the gear-set file's first record, for the command line.
#pragma once

#include "storage/database_fault.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace storage {

struct StoredGearList
{
    QStringList gears; // 24 texts, empty on a fault
    std::optional<DatabaseFault> fault;
};

// Opens the file read-only and never creates it: a missing file is the fault NoFile.
StoredGearList readStoredGearList(const QString &path);

} // namespace storage
