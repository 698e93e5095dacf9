// Whether a file we keep is there to open, truly missing, or there but out of reach, and
// whether a save could reach it.
#pragma once

#include "storage/database_fault.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace storage {

// Empty when the file can be opened for reading. NoFile only when nothing at all is at the
// path: QFileInfo::exists() also says no for a dangling link or a folder we may not enter,
// and such a file must never be taken for a first start. Never waits, not even on a named pipe.
std::optional<DatabaseFault> findFile(const QString &path);

// Which file a path leads to, so that a file moved or deleted while open can be told
// (QFileInfo gives no inode).
struct FileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity &) const = default;
};

std::optional<FileIdentity> identityOf(const QString &path);

// ReadOnly when the file is there and this process may not write it, FolderReadOnly when the
// folder that a save makes its new copy or journal in (or the nearest one that is there, for a
// file whose folder is still to be made) may not be written. Empty otherwise.
std::optional<DatabaseFault> findWriteRefusal(const QString &path);

// Whether the disk that holds path, or would hold it, has no block or no file entry left.
bool isDiskFull(const QString &path);

} // namespace storage
