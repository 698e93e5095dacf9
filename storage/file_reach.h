// Whether the gear-set file is there to open, truly missing, or there but out of reach.
#pragma once

#include "storage/database_fault.h"

#include <QString>

#include <optional>

namespace storage {

// Empty when the file can be opened for reading. NoFile only when nothing at all is at the
// path: QFileInfo::exists() also says no for a dangling link or a folder we may not enter,
// and such a file must never be taken for a first start.
std::optional<DatabaseFault> findFile(const QString &path);

} // namespace storage
