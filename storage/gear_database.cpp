#include "storage/gear_database.h"

#include "storage/file_reach.h"
#include "storage/gears_table.h"
#include "storage/sql_names.h"
#include "storage/sqlite_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <utility>

#include <signal.h>

namespace storage {
namespace {

// Long enough to ride out another copy's write, short enough not to look hung.
const QString kBusyTimeout = QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000");

// SQLite's result codes. The Qt driver reports the extended code, whose low byte is the
// primary one.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteFull = 13;
constexpr int kSqliteNotADatabase = 26;
constexpr int kSqliteReadOnlyRollback = kSqliteReadOnly | (3 << 8);
constexpr int kSqliteReadOnlyDirectory = kSqliteReadOnly | (6 << 8);

QString createTableStatement()
{
    QStringList fields;
    for (const QString &name : setFieldNames() + QStringList{setKeyName()})
        fields << quoted(name) + QStringLiteral(" TEXT");
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(gearsTableName()), fields.join(u", "));
}

QString insertInitialStatement()
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoted(gearsTableName()), quotedList(gearsFieldNames() + QStringList{setKeyName()}),
             QStringList(kFieldCount + 1, QStringLiteral("?")).join(u", "));
}

// The key a record that has none is known by meanwhile, which no new key ever looks like.
QString rowidKey(qint64 rowid)
{
    return QStringLiteral("rowid:%1").arg(rowid);
}

std::optional<qint64> rowidOfKey(const QString &key)
{
    if (!key.startsWith(QLatin1String("rowid:")))
        return std::nullopt;
    bool ok = false;
    const qint64 rowid = key.mid(6).toLongLong(&ok);
    return ok ? std::optional<qint64>(rowid) : std::nullopt;
}

DatabaseFault::Kind kindOf(const QSqlError &error, DatabaseFault::Kind otherwise)
{
    const int code = error.nativeErrorCode().toInt();
    if (code == kSqliteReadOnlyRollback)
        return DatabaseFault::Kind::InterruptedSave;
    if (code == kSqliteReadOnlyDirectory)
        return DatabaseFault::Kind::FolderReadOnly;
    switch (code & 0xff) {
    case kSqliteBusy:
    case kSqliteLocked:
        return DatabaseFault::Kind::Busy;
    case kSqliteReadOnly:
        return DatabaseFault::Kind::ReadOnly;
    case kSqliteFull:
        return DatabaseFault::Kind::DiskFull;
    case kSqliteNotADatabase:
        return DatabaseFault::Kind::NotADatabase;
    default:
        return otherwise;
    }
}

QString wordsOf(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// Running as root, the engine would write a file its owner marked read-only; leave it alone.
bool isMarkedReadOnly(const QString &path)
{
    const QFileInfo info(path);
    const auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !info.isWritable() || !(info.permissions() & anyWrite);
}

// The header of a file in WAL mode says so.
bool isInWalMode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.at(18) == 2 && header.at(19) == 2;
}

// With no -wal file beside it, no connection has the file open in WAL mode, and every change
// is in the file itself.
bool isWalWithNoLog(const QString &path)
{
    return isInWalMode(path) && !QFileInfo::exists(path + QStringLiteral("-wal"));
}

bool isRunning(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// What a draft's name adds to the file's, before the pid of the start that makes it.
QString draftMark()
{
    return QStringLiteral(".new-");
}

// A start killed while it made the file leaves its draft behind; the pid in its name tells
// whether the start that made it still runs.
void removeAbandonedDrafts(const QString &path)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    const QString prefix = QFileInfo(path).fileName() + draftMark();
    QDirIterator entries(folder.path(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QString name = entries.nextFileInfo().fileName();
        if (!name.startsWith(prefix))
            continue;
        bool isPid = false;
        const qint64 pid = name.mid(prefix.size()).section(u'-', 0, 0).toLongLong(&isPid);
        if (isPid && pid > 0 && !isRunning(pid))
            QFile::remove(folder.filePath(name));
    }
}

} // namespace

GearDatabase::GearDatabase()
{
    static std::atomic<int> serial{0};
    m_connectionName = QStringLiteral("gearset-%1").arg(serial++);
}

GearDatabase::~GearDatabase()
{
    disconnect();
}

QString GearDatabase::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/gearset.sqlite");
}

std::optional<DatabaseFault> GearDatabase::open(const QString &path)
{
    if (auto failed = openDeferringWriteCheck(path))
        return failed;
    return checkWritable();
}

std::optional<DatabaseFault> GearDatabase::openDeferringWriteCheck(const QString &path)
{
    m_path = path;
    removeAbandonedDrafts(path);
    if (const auto absent = findFile(path); absent && absent->kind == DatabaseFault::Kind::NoFile) {
        if (auto failed = createFile(path))
            return failed;
    }
    // Check with a read-only connection first, so that a file we cannot use is never written.
    if (auto failed = openReadOnly(path))
        return failed;
    if (isMarkedReadOnly(path))
        return fault(DatabaseFault::Kind::ReadOnly);
    if (auto failed = connect(path, false)) {
        openReadOnly(path);
        return failed;
    }
    m_identity = identityOf(path);
    m_writeCheckDue = true;
    // A writing connection may not even read a WAL-mode file in a read-only folder, so such a
    // file is checked before anything is read through it.
    if (isInWalMode(path))
        return checkWritable();
    return std::nullopt;
}

std::optional<DatabaseFault> GearDatabase::checkWritable()
{
    if (!std::exchange(m_writeCheckDue, false))
        return std::nullopt;
    auto failed = probeWrite();
    if (!failed) {
        m_writable = true;
        failed = upgradeLayout();
    }
    if (failed) {
        // The records stay readable, as a writing connection may not read where it may not write.
        openReadOnly(m_path);
        return failed;
    }
    return std::nullopt;
}

std::optional<DatabaseFault> GearDatabase::openReadOnly(const QString &path)
{
    m_path = path;
    m_writable = false;
    m_writeCheckDue = false;
    m_recordKeys.clear();
    m_recordRowids.clear();
    if (auto absent = findFile(path))
        return absent;
    if (auto failed = undoInterruptedSave(path))
        return failed;
    if (auto failed = connect(path, true))
        return failed;
    return checkTables();
}

bool GearDatabase::changedElsewhere()
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
        return false;
    const qint64 version = query.value(0).toLongLong();
    const bool changed = m_dataVersion && *m_dataVersion != version;
    m_dataVersion = version;
    return changed;
}

int GearDatabase::indexOf(const QString &key) const
{
    if (const int index = int(m_recordKeys.indexOf(key)); index >= 0)
        return index;
    if (const std::optional<qint64> rowid = rowidOfKey(key))
        return int(m_recordRowids.indexOf(*rowid));
    return -1;
}

QString GearDatabase::whereRecord(const QString &key)
{
    return rowidOfKey(key) ? QStringLiteral(" WHERE rowid = ?")
                           : QStringLiteral(" WHERE %1 = ?").arg(quoted(setKeyName()));
}

void GearDatabase::bindRecord(QSqlQuery &query, const QString &key)
{
    if (const std::optional<qint64> rowid = rowidOfKey(key))
        query.addBindValue(*rowid);
    else
        query.addBindValue(key);
}

RecordTexts GearDatabase::readRecord(const QString &key) const
{
    const QStringList fields = m_setColumns ? setFieldNames() : gearsFieldNames();
    QStringList selected;
    for (const QString &name : fields)
        selected << (m_missingLaterColumns.contains(name) ? QStringLiteral("NULL")
                                                          : qualified(gearsTableName(), name));
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT rowid, %1 FROM %2")
                      .arg(selected.join(u", "), quoted(gearsTableName())) +
                  whereRecord(key));
    bindRecord(query, key);
    if (!query.exec())
        return {{}, fault(query.lastError(), DatabaseFault::Kind::Unreadable)};
    if (!query.next())
        return {{}, fault(DatabaseFault::Kind::NoRecord)};
    QStringList texts;
    for (int i = 0; i < fields.size(); ++i)
        texts << query.value(i + 1).toString();
    if (m_setColumns)
        return {texts, std::nullopt};
    if (auto failed = readOldLathe(query.value(0).toLongLong(), texts))
        return {{}, failed};
    return {texts, std::nullopt};
}

std::optional<DatabaseFault> GearDatabase::writeField(const QString &key, int field,
                                                      const QString &text)
{
    return writeFields(key, {{field, text}});
}

std::optional<DatabaseFault> GearDatabase::writeFields(const QString &key, const FieldTexts &texts)
{
    QStringList assignments;
    for (int field : texts.keys())
        assignments << quoted(setFieldNames().at(field)) + QStringLiteral(" = ?");
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE %1 SET %2")
                      .arg(quoted(gearsTableName()), assignments.join(QStringLiteral(", "))) +
                  whereRecord(key));
    for (const QString &text : texts)
        query.addBindValue(text);
    bindRecord(query, key);
    return changeOneRecord(query);
}

std::optional<DatabaseFault> GearDatabase::addCopy(const QString &key)
{
    const QString copyKey = newSetKey();
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %2, ? FROM %1")
            .arg(quoted(gearsTableName()), quotedList(setFieldNames()), quoted(setKeyName())) +
        whereRecord(key));
    query.addBindValue(copyKey);
    bindRecord(query, key);
    auto failed = changeOneRecord(query);
    if (!failed) {
        m_recordKeys << copyKey;
        m_recordRowids << query.lastInsertId().toLongLong();
    }
    return failed;
}

std::optional<DatabaseFault> GearDatabase::deleteRecord(const QString &key)
{
    if (m_recordKeys.size() <= 1)
        return fault(DatabaseFault::Kind::SaveFailed);
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM %1").arg(quoted(gearsTableName())) +
                  whereRecord(key));
    bindRecord(query, key);
    auto failed = changeOneRecord(query);
    if (!failed) {
        const int index = indexOf(key);
        m_recordKeys.removeAt(index);
        m_recordRowids.removeAt(index);
    }
    return failed;
}

// Runs the prepared change, which must touch exactly one record.
std::optional<DatabaseFault> GearDatabase::changeOneRecord(QSqlQuery &query)
{
    if (!m_writable)
        return fault(DatabaseFault::Kind::ReadOnly);
    // The engine itself refuses only in rollback mode; in WAL mode the change would go on into
    // a file moved or deleted, where no one looks for it.
    if (identityOf(m_path) != m_identity)
        return fault(DatabaseFault::Kind::FileGone);
    if (!query.exec()) {
        DatabaseFault failed = fault(query.lastError(), DatabaseFault::Kind::SaveFailed);
        // A folder made read-only since the start refuses the journal, which the engine words
        // as a file it cannot open.
        if (const auto refusal = findWriteRefusal(m_path);
            refusal && failed.kind == DatabaseFault::Kind::SaveFailed)
            failed.kind = refusal->kind;
        return failed;
    }
    if (query.numRowsAffected() != 1)
        return fault(DatabaseFault::Kind::NoRecord);
    return std::nullopt;
}

std::optional<DatabaseFault> GearDatabase::connect(const QString &path, bool readOnly)
{
    disconnect();
    m_dataVersion.reset();
    m_db = QSqlDatabase::addDatabase(kSqliteDriver, m_connectionName);
    QString name = path;
    QString options = readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;") : QString();
    // Read as it stands, the file needs no -shm and -wal beside it: those would be left behind,
    // or could not be made in a read-only folder. A writer that starts meanwhile keeps its
    // changes in its own -wal until a checkpoint, which takes many pages or its close.
    if (readOnly && isWalWithNoLog(path)) {
        name =
            QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1");
        options += QStringLiteral("QSQLITE_OPEN_URI;");
    }
    m_db.setDatabaseName(name);
    m_db.setConnectOptions(options + kBusyTimeout);
    if (!m_db.open())
        return fault(m_db.lastError(), DatabaseFault::Kind::Unreadable);
    return std::nullopt;
}

void GearDatabase::disconnect()
{
    if (!m_db.isValid())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

// Builds the file under a name of its own and moves it into place whole, so that a failure or
// a second copy starting at the same moment never leaves a half-made file at the real path.
std::optional<DatabaseFault> GearDatabase::createFile(const QString &path)
{
    auto failed = createDraftInPlace(path);
    // The engine and mkdir say no more than that the file could not be made.
    if (failed && failed->kind == DatabaseFault::Kind::CannotCreate && isDiskFull(path))
        failed->kind = DatabaseFault::Kind::DiskFull;
    return failed;
}

std::optional<DatabaseFault> GearDatabase::createDraftInPlace(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fault(DatabaseFault::Kind::CannotCreate, folder);
    const QString draft = path + draftMark() + QString::number(QCoreApplication::applicationPid());
    QFile::remove(draft);
    auto failed = fillNewFile(draft);
    disconnect();
    if (!failed && !QFile::rename(draft, path) && !QFileInfo::exists(path))
        failed = fault(DatabaseFault::Kind::CannotCreate, path);
    QFile::remove(draft);
    return failed;
}

std::optional<DatabaseFault> GearDatabase::fillNewFile(const QString &path)
{
    if (auto failed = connect(path, false))
        return fault(DatabaseFault::Kind::CannotCreate, failed->detail);
    QSqlQuery query(m_db);
    if (!query.exec(createTableStatement()))
        return fault(DatabaseFault::Kind::CannotCreate, wordsOf(query.lastError()));
    query.prepare(insertInitialStatement());
    for (const QString &text : initialRecord())
        query.addBindValue(text);
    query.addBindValue(newSetKey());
    if (!query.exec())
        return fault(DatabaseFault::Kind::CannotCreate, wordsOf(query.lastError()));
    return std::nullopt;
}

std::optional<DatabaseFault> GearDatabase::readRecordKeys()
{
    QSqlQuery query(m_db);
    if (m_writable && m_setColumns) {
        if (auto failed = giveMissingKeys(query))
            return failed;
    }
    const QString key =
        m_setColumns ? qualified(gearsTableName(), setKeyName()) : QStringLiteral("NULL");
    if (!query.exec(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                        .arg(key, quoted(gearsTableName()))))
        return fault(query.lastError(), DatabaseFault::Kind::Unreadable);
    m_recordKeys.clear();
    m_recordRowids.clear();
    while (query.next()) {
        const qint64 rowid = query.value(0).toLongLong();
        const QString stored = query.value(1).toString();
        // A key another record holds too is no key of its own.
        const bool ownKey = !stored.isEmpty() && !m_recordKeys.contains(stored);
        m_recordKeys << (ownKey ? stored : rowidKey(rowid));
        m_recordRowids << rowid;
    }
    if (m_recordKeys.isEmpty())
        return fault(DatabaseFault::Kind::NoRecord);
    return std::nullopt;
}

// A hot journal is rolled back only by a connection that may write; a read-only one refuses
// the file. The first read through a writable connection does it.
std::optional<DatabaseFault> GearDatabase::undoInterruptedSave(const QString &path)
{
    // An empty journal undoes nothing.
    if (QFileInfo(path + QStringLiteral("-journal")).size() == 0)
        return std::nullopt;
    if (isMarkedReadOnly(path))
        return fault(DatabaseFault::Kind::InterruptedSave);
    if (auto failed = connect(path, false))
        return failed;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return fault(query.lastError(), DatabaseFault::Kind::Unreadable);
    return std::nullopt;
}

// Changes the file's user version and takes the change back: refused when the file or its
// folder is read-only (no journal can be made), when the disk is full, or when another program
// holds the file for longer than the busy timeout. Taking the lock alone would prove none of
// them. The header, not a record, is changed, so that no trigger or CHECK of the table
// answers for the file as a whole.
std::optional<DatabaseFault> GearDatabase::probeWrite()
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fault(query.lastError(), DatabaseFault::Kind::SaveFailed);
    bool written = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    if (written) {
        const qint64 version = query.value(0).toLongLong();
        written = query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version ^ 1));
    }
    const QSqlError error = query.lastError();
    query.exec(QStringLiteral("ROLLBACK"));
    if (!written)
        return fault(error, DatabaseFault::Kind::SaveFailed);
    return std::nullopt;
}

DatabaseFault GearDatabase::fault(DatabaseFault::Kind kind, const QString &detail) const
{
    return {kind, m_path, detail};
}

DatabaseFault GearDatabase::fault(const QSqlError &error, DatabaseFault::Kind otherwise) const
{
    return fault(kindOf(error, otherwise), wordsOf(error));
}

} // namespace storage
