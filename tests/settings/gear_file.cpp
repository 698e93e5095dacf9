/*
 * Builds gear-set files in chosen states, reads them back, and holds locks or drops root rights
 * while a test runs. The writers funnel into writeWithSql and withConnection, which gives each
 * task a short-lived SQLite connection; LockHolder alone keeps its connection open between calls.
 * Most failures of the setup end the program through qFatal, so that a test never goes on with a
 * file it did not get.
 */
#include "tests/settings/gear_file.h"

#include "storage/gears_table.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <unistd.h>

namespace gearfile {
namespace {

// Runs body on a connection of its own, closed and removed afterwards.
template <typename Body> void withConnection(const QString &path, Body body)
{
    // The count keeps connection names apart: addDatabase with a name already in use would replace
    // that connection.
    static int serial = 0;
    const QString name = QStringLiteral("test-file-%1").arg(serial++);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot open %s", qPrintable(path));
        body(db);
    }
    // The block above has destroyed db, and body's queries ended with body. Qt warns that the
    // connection is still in use if a handle outlives this call.
    QSqlDatabase::removeDatabase(name);
}

void run(QSqlQuery &query, const QString &statement)
{
    if (!query.exec(statement))
        qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
}

} // namespace

QByteArray describe(const storage::DatabaseFault &fault)
{
    return QStringLiteral("fault %1 on %2: %3")
        .arg(int(fault.kind))
        .arg(fault.path, fault.detail)
        .toUtf8();
}

QStringList record(const QStringList &gears, const QString &FMI, const QString &LST,
                   const QString &Langue)
{
    QStringList texts = gears;
    // With 3 gears given, 21 zeros follow, so FMI always comes after a full row of gears. A list
    // already long enough is not cut.
    while (texts.size() < storage::kGearFieldCount)
        texts << QStringLiteral("0");
    return texts << FMI << LST << Langue;
}

namespace {

// A table of the fields given, holding the records' texts, each padded with blanks.
void writeTable(const QString &path, const QStringList &names, const QList<QStringList> &records,
                bool keyed)
{
    QStringList fields;
    for (const QString &name : names)
        fields << name + QStringLiteral(" TEXT");
    // This removes an earlier file at the path and closes its own connection before the inserts
    // open theirs.
    writeWithSql(path, {QStringLiteral("CREATE TABLE Gears (%1)").arg(fields.join(u','))});
    withConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        for (qsizetype r = 0; r < records.size(); ++r) {
            QStringList texts = records.at(r);
            // The key is the last of the names, so a keyed record is padded to one text fewer and
            // the key then falls into its own column.
            while (texts.size() < names.size() - (keyed ? 1 : 0))
                texts << QString();
            // The key is the row number padded to 32 digits: record 0 gets 31 zeros and a 1. This
            // keeps keys distinct and the same on each run.
            if (keyed)
                texts << QStringLiteral("%1").arg(r + 1, 32, 10, QLatin1Char('0'));
            // VALUES without column names needs one text per column, so a record longer than the
            // table fails at exec below.
            query.prepare(QStringLiteral("INSERT INTO Gears VALUES (%1)")
                              .arg(QStringList(texts.size(), QStringLiteral("?")).join(u',')));
            for (const QString &text : texts)
                query.addBindValue(text);
            if (!query.exec())
                qFatal("insert: %s", qPrintable(query.lastError().text()));
        }
    });
}

} // namespace

void write(const QString &path, const QList<QStringList> &records)
{
    writeTable(path, storage::setFieldNames() + QStringList{storage::setKeyName()}, records, true);
}

void writeOlder(const QString &path, const QList<QStringList> &records)
{
    writeTable(path, storage::gearsFieldNames(), records, false);
}

void writeWithSql(const QString &path, const QStringList &statements)
{
    // A table left from an earlier file would make CREATE TABLE fail.
    QFile::remove(path);
    withConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        for (const QString &statement : statements)
            run(query, statement);
    });
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void switchToWal(const QString &path)
{
    withConnection(path, [](QSqlDatabase &db) {
        QSqlQuery query(db);
        run(query, QStringLiteral("PRAGMA journal_mode = WAL"));
        if (!query.next() || query.value(0).toString() != QLatin1String("wal"))
            qFatal("no WAL mode");
    });
}

QList<QStringList> records(const QString &path)
{
    QList<QStringList> result;
    withConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        // Naming the fields leaves out the key, so files from write and writeOlder read back
        // alike.
        run(query, QStringLiteral("SELECT %1 FROM Gears ORDER BY rowid")
                       .arg(storage::gearsFieldNames().join(u',')));
        while (query.next()) {
            QStringList texts;
            for (int i = 0; i < storage::kFieldCount; ++i)
                texts << query.value(i).toString();
            result << texts;
        }
    });
    return result;
}

QByteArray bytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty bytes as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString integrityCheck(const QString &path)
{
    QString verdict;
    withConnection(path, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        run(query, QStringLiteral("PRAGMA integrity_check"));
        // The first row is "ok" for a sound file, otherwise the first problem found.
        query.next();
        verdict = query.value(0).toString();
    });
    return verdict;
}

LockHolder::LockHolder(const QString &path, const QString &begin)
{
    static int serial = 0;
    m_name = QStringLiteral("test-lock-%1").arg(serial++);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    if (!db.open())
        qFatal("cannot open %s", qPrintable(path));
    QSqlQuery query(db);
    // The transaction outlives the query, since the connection stays registered under m_name, and
    // with it the lock.
    run(query, begin);
}

LockHolder::~LockHolder()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name);
        QSqlQuery query(db);
        query.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(m_name);
}

PermissionsApply::PermissionsApply()
{
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNoGroup = 65534;
    if (geteuid() != 0)
        return;
    // The group goes first: once the user is nobody, the process may no longer change its group.
    if (setegid(kNoGroup) != 0 || seteuid(kNobody) != 0)
        qFatal("cannot act as the user nobody");
    m_switched = true;
}

PermissionsApply::~PermissionsApply()
{
    // The reverse order: root must be back as the user before the group can be restored.
    if (m_switched && (seteuid(0) != 0 || setegid(0) != 0))
        qFatal("cannot act as root again");
}

} // namespace gearfile
