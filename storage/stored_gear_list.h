// The gear list and lathe of one record of the gear-set file, for the command line.
#pragma once

#include "storage/database_fault.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace storage {

struct StoredGearList
{
    QStringList gears; // 24 texts, empty on a fault or when there is no such record
    qsizetype setCount = 0;
    std::optional<DatabaseFault> fault;
    QStringList lathe;       // the set's lathe's texts, all empty while the file holds none
    QString leadScrewChoice; // LST: "1" for 1.5 mm, "2" for 16 TPI
};

// The list and lathe of the record at index (0 for the first), or none when the file holds fewer
// records. Opens the file read-only and never creates it: a missing file is the fault NoFile.
StoredGearList readStoredGearList(const QString &path, qsizetype index = 0);

} // namespace storage
