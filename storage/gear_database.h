// The gear-set file: where it lives, opening and checking it, reading and writing its records.
#pragma once

#include "storage/database_fault.h"
#include "storage/file_reach.h"

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

class QSqlError;
class QSqlQuery;

namespace storage {

// Texts of a record's fields, each under its place in the order of setFieldNames().
using FieldTexts = QMap<int, QString>;

struct RecordTexts
{
    QStringList texts; // in the order of setFieldNames()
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
    // The records' keys in the table's own order. A record that has none yet, in a file that
    // may not be written or of a version before, is known by its rowid meanwhile.
    const QStringList &recordKeys() const { return m_recordKeys; }
    // Where the record of the key now stands in recordKeys(), or -1 when the file no longer
    // holds it. One known by its rowid is found by the key it has taken since.
    int indexOf(const QString &key) const;

    // The set's texts: its fields, then its lathe's. A set of a file that holds no lathe for it
    // has a blank lathe.
    RecordTexts readRecord(const QString &key) const;
    // field counts in the order of setFieldNames().
    std::optional<DatabaseFault> writeField(const QString &key, int field, const QString &text);
    // In one statement, so that the record takes all of the texts or none.
    std::optional<DatabaseFault> writeFields(const QString &key, const FieldTexts &texts);

    // A copy of the record, with its lathe, as a new last record under a key of its own, which
    // then ends recordKeys().
    std::optional<DatabaseFault> addCopy(const QString &key);
    // Never the last remaining record: the file must always hold one. Its lathe goes with it.
    std::optional<DatabaseFault> deleteRecord(const QString &key);

    // Reads the records' keys again, after another connection may have added or deleted some;
    // a writable file first gives a key to each record that lacks one.
    std::optional<DatabaseFault> readRecordKeys();

    // Whether another connection changed the file since this one last asked; the first
    // question only marks the start.
    bool changedElsewhere();

private:
    std::optional<DatabaseFault> connect(const QString &path, bool readOnly);
    void disconnect();
    std::optional<DatabaseFault> createFile(const QString &path);
    std::optional<DatabaseFault> createDraftInPlace(const QString &path);
    std::optional<DatabaseFault> fillNewFile(const QString &path);
    std::optional<DatabaseFault> checkTables();
    std::optional<DatabaseFault> checkOldLathes();
    QStringList columnsOf(const QString &table) const;
    // Brings a file of a version before to the lathe and key in each record, in one
    // transaction, and then gives a key to each record that lacks one.
    std::optional<DatabaseFault> upgradeLayout();
    std::optional<DatabaseFault> addSetColumns(QSqlQuery &query);
    std::optional<DatabaseFault> moveOldLathes(QSqlQuery &query);
    std::optional<DatabaseFault> giveMissingKeys(QSqlQuery &query);
    std::optional<DatabaseFault> readOldLathe(qint64 rowid, QStringList &texts) const;
    // Binds the record's key, or its rowid while it has none, to a statement that ends with the
    // clause whereRecord() gives.
    static QString whereRecord(const QString &key);
    static void bindRecord(QSqlQuery &query, const QString &key);
    std::optional<DatabaseFault> undoInterruptedSave(const QString &path);
    std::optional<DatabaseFault> changeOneRecord(QSqlQuery &query);
    std::optional<DatabaseFault> probeWrite();
    bool holds(const QString &table, const QString &type = QStringLiteral("table")) const;
    // Commits the transaction begun, or rolls it back after a fault.
    std::optional<DatabaseFault> endChange(std::optional<DatabaseFault> failed);
    DatabaseFault fault(DatabaseFault::Kind kind, const QString &detail = {}) const;
    // The engine's refusal, as the kind its code names, or otherwise.
    DatabaseFault fault(const QSqlError &error, DatabaseFault::Kind otherwise) const;

    QString m_connectionName;
    QSqlDatabase m_db;
    QString m_path;
    // The file's records hold their lathes and keys; otherwise the table "Lathes" may hold the
    // lathes, by rowid.
    bool m_setColumns = false;
    // Lathe columns added since the key came, which a file of that version lacks until its
    // layout is upgraded; read as blank meanwhile.
    QStringList m_missingLaterColumns;
    QStringList m_recordKeys;
    QList<qint64> m_recordRowids; // of recordKeys(), read with them
    bool m_writable = false;
    bool m_writeCheckDue = false;
    std::optional<FileIdentity> m_identity; // of the file as opened for writing
    std::optional<qint64> m_dataVersion;
};

} // namespace storage
