#include "storage/file_reach.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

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
std::optional<DatabaseFault> openForReading(const QString &path)
{
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (file) {
        std::fclose(file);
        return std::nullopt;
    }
    return refusal(path, std::error_code(errno, std::generic_category()));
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

} // namespace storage
