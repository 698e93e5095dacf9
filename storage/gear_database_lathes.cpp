// The part of GearDatabase that keeps each set's lathe in the table "Lathes".
#include "storage/gear_database.h"

#include "storage/gears_table.h"
#include "storage/lathe_table.h"

#include <QSqlError>
#include <QSqlQuery>

namespace storage {
namespace {

// Joins the names in latheFieldNames() order, so two names a and b give "a", "b". readLathe()
// relies on that order when it reads columns by index.
QString quotedLatheFields()
{
    QStringList fields;
    for (const QString &name : latheFieldNames())
        fields << u'"' + name + u'"';
    return fields.join(u", ");
}

} // namespace

// Asks the schema, since preparing a statement on a table the file lacks would fail.
bool GearDatabase::holdsLathes() const
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(lathesTableName());
    return query.exec() && query.next();
}

RecordTexts GearDatabase::readLathe(qint64 id) const
{
    if (!holdsLathes())
        return {unknownLathe(), std::nullopt};
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT %1 FROM \"%2\" WHERE \"%3\" = ?")
                      .arg(quotedLatheFields(), lathesTableName(), latheKeyName()));
    query.addBindValue(id);
    if (!query.exec())
        return {{}, fault(query.lastError(), DatabaseFault::Kind::Unreadable)};
    // A set without a row of its own reads the same as a file without the table: an unknown lathe,
    // not a fault.
    if (!query.next())
        return {unknownLathe(), std::nullopt};
    QStringList texts;
    for (int i = 0; i < kLatheFieldCount; ++i)
        texts << query.value(i).toString();
    return {texts, std::nullopt};
}

std::optional<DatabaseFault> GearDatabase::writeLatheField(qint64 id, LatheField field,
                                                           const QString &text)
{
    // Checked here as well as in changeOneRecord(), because the statements before that call
    // already write.
    if (!m_writable)
        return fault(DatabaseFault::Kind::ReadOnly);
    // One transaction holds the table, the row and the text, so a fault at any step takes them all
    // back.
    if (!m_db.transaction())
        return fault(m_db.lastError(), DatabaseFault::Kind::SaveFailed);
    QSqlQuery query(m_db);
    for (const QString &statement : createLathesStatements()) {
        if (!query.exec(statement))
            return endChange(fault(query.lastError(), DatabaseFault::Kind::SaveFailed));
    }
    // Only a set the file holds gets a lathe.
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO \"%1\" (\"%2\") SELECT rowid FROM \"%3\" "
                                 "WHERE rowid = ?")
                      .arg(lathesTableName(), latheKeyName(), gearsTableName()));
    query.addBindValue(id);
    if (!query.exec())
        return endChange(fault(query.lastError(), DatabaseFault::Kind::SaveFailed));
    // The enum's values must follow the order of latheFieldNames(), as the field serves as an
    // index into it.
    query.prepare(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE \"%3\" = ?")
                      .arg(lathesTableName(), latheFieldNames().at(int(field)), latheKeyName()));
    query.addBindValue(text);
    query.addBindValue(id);
    // If the file has no set with this id, the insert adds nothing and the update touches 0 rows.
    // changeOneRecord() then answers NoRecord, and endChange() rolls back even a table just made.
    return endChange(changeOneRecord(query));
}

// Runs inside the transaction addCopy() began, and leaves its end to endChange().
std::optional<DatabaseFault> GearDatabase::copyLathe(qint64 from, qint64 to)
{
    if (!holdsLathes())
        return std::nullopt;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO \"%1\" (\"%2\", %3) SELECT ?, %3 FROM \"%1\" WHERE "
                                 "\"%2\" = ?")
                      .arg(lathesTableName(), latheKeyName(), quotedLatheFields()));
    query.addBindValue(to);
    query.addBindValue(from);
    // Not run through changeOneRecord(): a set with no lathe copies 0 rows, which is no fault
    // here.
    if (!query.exec())
        return fault(query.lastError(), DatabaseFault::Kind::SaveFailed);
    return std::nullopt;
}

std::optional<DatabaseFault> GearDatabase::endChange(std::optional<DatabaseFault> failed)
{
    if (failed) {
        m_db.rollback();
        return failed;
    }
    if (!m_db.commit()) {
        // The fault is taken before the rollback, which could replace the connection's last error.
        // A refused commit can leave the transaction open, and the next one could not begin.
        const DatabaseFault refused = fault(m_db.lastError(), DatabaseFault::Kind::SaveFailed);
        m_db.rollback();
        return refused;
    }
    return std::nullopt;
}

} // namespace storage
