#include "storage/file_reach.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace storage {
namespace {

namespace fs = std::filesystem;

DatabaseFault refusal(const QString &path, const std::error_code &error)
{
    if (error == std::errc::permission_denied)
        return {DatabaseFault::Kind::NoPermission, path, {}};
    return {DatabaseFault::Kind::Unreadable, path, QString::fromStdString(error.message())};
}

// The stat calls see the folders on the way; only opening the file sees its own permissions.
// Opened without waiting, as a named pipe would wait for a writer, and looked at as opened,
// so that nothing can be swapped in between.
std::optional<DatabaseFault> openForReading(const QString &path)
{
    const int file =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return refusal(path, std::error_code(errno, std::generic_category()));
    struct stat entry = {};
    const bool regular = ::fstat(file, &entry) == 0 && S_ISREG(entry.st_mode);
    ::close(file);
    if (!regular)
        return DatabaseFault{DatabaseFault::Kind::NotAFile, path, {}};
    return std::nullopt;
}

// As this process acts now: access() alone would ask for the user who started it.
bool mayWrite(const QString &path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

QString nearestFolder(const QString &path)
{
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo::exists(folder) && !QDir(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

} // namespace

std::optional<DatabaseFault> findFile(const QString &path)
{
    const fs::path file(QFile::encodeName(path).toStdString());
    std::error_code error;
    const fs::file_status entry = fs::symlink_status(file, error);
    if (entry.type() == fs::file_type::not_found)
        return DatabaseFault{DatabaseFault::Kind::NoFile, path, {}};
    if (error)
        return refusal(path, error);
    const fs::file_status target = fs::status(file, error);
    if (target.type() == fs::file_type::not_found)
        return DatabaseFault{DatabaseFault::Kind::BrokenLink, path, {}};
    if (error)
        return refusal(path, error);
    if (target.type() == fs::file_type::directory)
        return DatabaseFault{DatabaseFault::Kind::FolderInPlace, path, {}};
    return openForReading(path);
}

std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat entry = {};
    if (::stat(QFile::encodeName(path).constData(), &entry) != 0)
        return std::nullopt;
    return FileIdentity{std::uint64_t(entry.st_dev), std::uint64_t(entry.st_ino)};
}

std::optional<DatabaseFault> findWriteRefusal(const QString &path)
{
    if (QFileInfo::exists(path) && !mayWrite(path))
        return DatabaseFault{DatabaseFault::Kind::ReadOnly, path, {}};
    if (!mayWrite(nearestFolder(path)))
        return DatabaseFault{DatabaseFault::Kind::FolderReadOnly, path, {}};
    return std::nullopt;
}

bool isDiskFull(const QString &path)
{
    struct statvfs disk = {};
    if (::statvfs(QFile::encodeName(nearestFolder(path)).constData(), &disk) != 0)
        return false;
    // Some file systems count no file entries at all, and never run out of them.
    return disk.f_bavail == 0 || (disk.f_files > 0 && disk.f_favail == 0);
}

} // namespace storage
