// The part of GearDatabase that knows the file's layouts: a set's lathe and key in its record,
// or, in a file of a version before, the lathes in the table "Lathes" or none at all.
#include "storage/gear_database.h"

#include "storage/gears_table.h"
#include "storage/old_lathes_table.h"
#include "storage/sql_names.h"

#include <QSqlError>
#include <QSqlQuery>

namespace storage {
namespace {

QStringList missingFrom(const QStringList &present, const QStringList &wanted)
{
    QStringList missing;
    for (const QString &name : wanted) {
        if (!present.contains(name, Qt::CaseInsensitive))
            missing << name;
    }
    return missing;
}

// The lathe's columns that came with the key, all together, or those added since.
QStringList latheColumns(bool cameWithKey)
{
    QStringList names;
    for (const calculation::Lathe_field_description &field : calculation::Lathe_fields()) {
        if (bool(field.oldColumn) == cameWithKey)
            names << QString::fromLatin1(field.column);
    }
    return names;
}

// The columns a version before knew nothing of: the lathe's and the key.
QStringList setColumnNames()
{
    return latheColumns(true) + QStringList{setKeyName()};
}

} // namespace

QStringList GearDatabase::columnsOf(const QString &table) const
{
    QSqlQuery query(m_db);
    QStringList present;
    if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)))) {
        while (query.next())
            present << query.value(1).toString();
    }
    return present;
}

bool GearDatabase::holds(const QString &table, const QString &type) const
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE") +
                  (type.isEmpty() ? QString() : QStringLiteral(" AND type = ?")));
    query.addBindValue(table);
    if (!type.isEmpty())
        query.addBindValue(type);
    return query.exec() && query.next();
}

std::optional<DatabaseFault> GearDatabase::checkTables()
{
    QSqlQuery query(m_db);
    // Reads the schema, so that a file that is no database says so here.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return fault(query.lastError(), DatabaseFault::Kind::Unreadable);
    const QStringList present = columnsOf(gearsTableName());
    if (present.isEmpty())
        return fault(DatabaseFault::Kind::TableMissing, gearsTableName());
    QStringList missing = missingFrom(present, gearsFieldNames());
    // The lathe and the key come all together, or not at all in a file of a version before.
    const QStringList missingSetColumns = missingFrom(present, setColumnNames());
    if (missingSetColumns.size() < setColumnNames().size())
        missing << missingSetColumns;
    if (!missing.isEmpty())
        return fault(DatabaseFault::Kind::FieldMissing, missing.join(u", "));
    m_setColumns = missingSetColumns.isEmpty();
    m_missingLaterColumns = missingFrom(present, latheColumns(false));
    if (auto failed = checkOldLathes())
        return failed;
    return readRecordKeys();
}

// Where the file holds one, the table "Lathes" must be what the version before made of it,
// since its lathes are read from it until they have moved.
std::optional<DatabaseFault> GearDatabase::checkOldLathes()
{
    if (!holds(oldLathesTableName(), {}))
        return std::nullopt;
    if (!holds(oldLathesTableName()))
        return fault(DatabaseFault::Kind::OldLathesNotATable, oldLathesTableName());
    QStringList wanted = QStringList{oldLatheKeyName()} + oldLatheFieldNames();
    wanted.removeAll(QString());
    const QStringList missing = missingFrom(columnsOf(oldLathesTableName()), wanted);
    if (!missing.isEmpty())
        return fault(DatabaseFault::Kind::OldLathesFieldMissing, missing.join(u", "));
    return std::nullopt;
}

std::optional<DatabaseFault> GearDatabase::readOldLathe(qint64 rowid, QStringList &texts) const
{
    if (!holds(oldLathesTableName())) {
        texts << blankLathe();
        return std::nullopt;
    }
    QStringList fields;
    for (const QString &name : oldLatheFieldNames())
        fields << (name.isEmpty() ? QStringLiteral("NULL")
                                  : quoted(oldLathesTableName()) + u'.' + quoted(name));
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
            .arg(fields.join(u", "), quoted(oldLathesTableName()), quoted(oldLatheKeyName())));
    query.addBindValue(rowid);
    if (!query.exec())
        return fault(query.lastError(), DatabaseFault::Kind::Unreadable);
    if (!query.next()) {
        texts << blankLathe();
        return std::nullopt;
    }
    for (int i = 0; i < calculation::kLatheFieldCount; ++i)
        texts << query.value(i).toString();
    return std::nullopt;
}

std::optional<DatabaseFault> GearDatabase::upgradeLayout()
{
    if (!m_db.transaction())
        return fault(m_db.lastError(), DatabaseFault::Kind::SaveFailed);
    QSqlQuery query(m_db);
    auto failed = addSetColumns(query);
    if (!failed)
        failed = moveOldLathes(query);
    if (auto ended = endChange(failed)) {
        m_setColumns = false;
        return ended;
    }
    return readRecordKeys();
}

// Another copy may have added them since the file was opened.
std::optional<DatabaseFault> GearDatabase::addSetColumns(QSqlQuery &query)
{
    const QStringList missing =
        missingFrom(columnsOf(gearsTableName()), setColumnNames() + latheColumns(false));
    for (const QString &name : missing) {
        if (!query.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT")
                            .arg(quoted(gearsTableName()), quoted(name))))
            return fault(query.lastError(), DatabaseFault::Kind::SaveFailed);
    }
    m_setColumns = true;
    m_missingLaterColumns.clear();
    return std::nullopt;
}

// A field the table holds no text for keeps the record's: the version before writes a lathe's
// fields one at a time.
std::optional<DatabaseFault> GearDatabase::moveOldLathes(QSqlQuery &query)
{
    if (!holds(oldLathesTableName()))
        return std::nullopt;
    if (auto damaged = checkOldLathes())
        return damaged;
    const QStringList oldFields = oldLatheFieldNames();
    QStringList sets;
    for (int i = 0; i < calculation::kLatheFieldCount; ++i) {
        if (oldFields.at(i).isEmpty())
            continue;
        sets << QStringLiteral("%1 = coalesce((SELECT %2.%3 FROM %2 WHERE %2.%4 = %5.rowid), %1)")
                    .arg(quoted(latheColumnNames().at(i)), quoted(oldLathesTableName()),
                         quoted(oldFields.at(i)), quoted(oldLatheKeyName()),
                         quoted(gearsTableName()));
    }
    QStringList statements{
        QStringLiteral("UPDATE %1 SET %2").arg(quoted(gearsTableName()), sets.join(u", "))};
    for (const QString &trigger : oldLatheTriggerNames())
        statements << QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoted(trigger));
    statements << QStringLiteral("DROP TABLE %1").arg(quoted(oldLathesTableName()));
    for (const QString &statement : statements) {
        if (!query.exec(statement))
            return fault(query.lastError(), DatabaseFault::Kind::SaveFailed);
    }
    return std::nullopt;
}

// Records added by a version before, or copied whole by hand, have no key of their own.
std::optional<DatabaseFault> GearDatabase::giveMissingKeys(QSqlQuery &query)
{
    const QString key = quoted(setKeyName());
    const QString table = quoted(gearsTableName());
    if (!query.exec(
            QStringLiteral("SELECT rowid FROM %1 WHERE coalesce(%2, '') = '' OR rowid NOT IN "
                           "(SELECT min(rowid) FROM %1 GROUP BY %2)")
                .arg(table, key)))
        return fault(query.lastError(), DatabaseFault::Kind::Unreadable);
    QList<qint64> keyless;
    while (query.next())
        keyless << query.value(0).toLongLong();
    if (keyless.isEmpty())
        return std::nullopt;
    if (!m_db.transaction())
        return fault(m_db.lastError(), DatabaseFault::Kind::SaveFailed);
    std::optional<DatabaseFault> failed;
    for (const qint64 rowid : keyless) {
        query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, key));
        query.addBindValue(newSetKey());
        query.addBindValue(rowid);
        if (!query.exec()) {
            failed = fault(query.lastError(), DatabaseFault::Kind::SaveFailed);
            break;
        }
    }
    return endChange(failed);
}

std::optional<DatabaseFault> GearDatabase::endChange(std::optional<DatabaseFault> failed)
{
    if (failed) {
        m_db.rollback();
        return failed;
    }
    if (!m_db.commit()) {
        const DatabaseFault refused = fault(m_db.lastError(), DatabaseFault::Kind::SaveFailed);
        m_db.rollback();
        return refused;
    }
    return std::nullopt;
}

} // namespace storage
