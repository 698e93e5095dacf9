#include "storage/driver_preload.h"

#include "storage/sqlite_driver.h"

#include <QSqlDatabase>

#include <atomic>
#include <system_error>

namespace storage {

namespace {

void loadDriver(const QString &connectionName)
{
    // A missing driver is said by the real connection, once.
    if (!QSqlDatabase::isDriverAvailable(kSqliteDriver))
        return;
    QSqlDatabase::addDatabase(kSqliteDriver, connectionName);
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace

std::jthread preloadDriver()
{
    // Of its own, as every connection must be: two windows may start at once in one process.
    static std::atomic<int> preloads = 0;
    const QString connectionName = QStringLiteral("driver-preload-%1").arg(++preloads);
    try {
        return std::jthread(loadDriver, connectionName);
    } catch (const std::system_error &) {
        return {};
    }
}

} // namespace storage
