#include "storage/file_reach.h"

#include <QFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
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

} // namespace storage
