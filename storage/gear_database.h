// The gear-set file: where it lives, opening and checking it, reading and writing its records.
#pragma once

#include "storage/database_fault.h"
#include "storage/file_reach.h"
#include "storage/lathe_table.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

class QSqlError;
class QSqlQuery;

namespace storage {

struct RecordTexts
{
    QStringList texts; // in the order of gearsFieldNames()
    std::optional<DatabaseFault> fault;
};

class GearDatabase
{
public:
    GearDatabase();
    ~GearDatabase();
    GearDatabase(const GearDatabase &) = delete;
    GearDatabase &operator=(const GearDatabase &) = delete;

    // The file in the user's application data folder, shared by the window and the command line.
    static QString defaultPath();

    // Opens for reading and writing, first creating a missing file (and its folder) with the
    // initial record. After ReadOnly or Busy the records may still be readable.
    std::optional<DatabaseFault> open(const QString &path);
    // As open(), but an existing file is only read: whether it takes changes is left for
    // checkWritable(), so that a start writes nothing before it shows (a file in WAL mode is
    // checked at once). Until then isWritable() is false.
    std::optional<DatabaseFault> openDeferringWriteCheck(const QString &path);
    // The check that openDeferringWriteCheck() left, if any: refused when the file or its
    // folder is read-only, the disk is full, or another program holds the file past the busy
    // timeout.
    std::optional<DatabaseFault> checkWritable();
    // Opens an existing file to read it. It writes only to roll back a save that was cut
    // off, so that the last completed save is what is read.
    std::optional<DatabaseFault> openReadOnly(const QString &path);

    bool isWritable() const { return m_writable; }
    bool isWriteCheckDue() const { return m_writeCheckDue; }
    // The records' rowids in the table's own order.
    const QList<qint64> &recordIds() const { return m_recordIds; }

    RecordTexts readRecord(qint64 id) const;
    std::optional<DatabaseFault> writeField(qint64 id, int field, const QString &text);

    // The texts of the set's lathe, in the order of latheFieldNames(); all empty while the file
    // holds none for it, as a file of an earlier version never does.
    RecordTexts readLathe(qint64 id) const;
    // Makes the table "Lathes" first where the file has none.
    std::optional<DatabaseFault> writeLatheField(qint64 id, LatheField field, const QString &text);

    // A copy of the record, with its lathe, as a new last record, whose rowid then ends
    // recordIds().
    std::optional<DatabaseFault> addCopy(qint64 id);
    // Never the last remaining record: the file must always hold one. Its lathe goes with it.
    std::optional<DatabaseFault> deleteRecord(qint64 id);

    // Reads the records' rowids again, after another connection may have added or deleted some.
    std::optional<DatabaseFault> readRecordIds();

    // Whether another connection changed the file since this one last asked; the first
    // question only marks the start.
    bool changedElsewhere();

private:
    std::optional<DatabaseFault> connect(const QString &path, bool readOnly);
    void disconnect();
    std::optional<DatabaseFault> createFile(const QString &path);
    std::optional<DatabaseFault> createDraftInPlace(const QString &path);
    std::optional<DatabaseFault> fillNewFile(const QString &path);
    std::optional<DatabaseFault> checkTable();
    std::optional<DatabaseFault> undoInterruptedSave(const QString &path);
    std::optional<DatabaseFault> changeOneRecord(QSqlQuery &query);
    std::optional<DatabaseFault> probeWrite();
    bool holdsLathes() const;
    std::optional<DatabaseFault> copyLathe(qint64 from, qint64 to);
    // Commits the transaction begun, or rolls it back after a fault.
    std::optional<DatabaseFault> endChange(std::optional<DatabaseFault> failed);
    DatabaseFault fault(DatabaseFault::Kind kind, const QString &detail = {}) const;
    // The engine's refusal, as the kind its code names, or otherwise.
    DatabaseFault fault(const QSqlError &error, DatabaseFault::Kind otherwise) const;

    QString m_connectionName;
    QSqlDatabase m_db;
    QString m_path;
    QList<qint64> m_recordIds;
    bool m_writable = false;
    bool m_writeCheckDue = false;
    std::optional<FileIdentity> m_identity; // of the file as opened for writing
    std::optional<qint64> m_dataVersion;
};

} // namespace storage
