/*
 * Builds, from one set of names, the SQL for the lathe table and for the two triggers on the gears
 * table that remove a lathe row.
 */
#include "storage/lathe_table.h"

#include "storage/gears_table.h"

namespace storage {

QString lathesTableName()
{
    return QStringLiteral("Lathes");
}

const QStringList &latheFieldNames()
{
    // Same order and number as LatheField: a field added to one belongs at the same place in the
    // other.
    static const QStringList names{QStringLiteral("Name"),
                                   QStringLiteral("LeadScrew"),
                                   QStringLiteral("Module"),
                                   QStringLiteral("Distance"),
                                   QStringLiteral("SlotMin"),
                                   QStringLiteral("SlotMax"),
                                   QStringLiteral("SpindleClearance"),
                                   QStringLiteral("LeadScrewClearance"),
                                   QStringLiteral("Largest"),
                                   QStringLiteral("Length")};
    return names;
}

QString latheKeyName()
{
    return QStringLiteral("SetId");
}

QStringList unknownLathe()
{
    return QStringList(kLatheFieldCount, QString());
}

QStringList createLathesStatements()
{
    // In SQLite an INTEGER PRIMARY KEY is the rowid itself, so a set has at most one lathe row.
    QStringList fields{QStringLiteral("\"%1\" INTEGER PRIMARY KEY").arg(latheKeyName())};
    for (const QString &name : latheFieldNames())
        fields << QStringLiteral("\"%1\" TEXT").arg(name);
    // %3 stays open here, so that one text serves both triggers: old for a deleted record, new for
    // an added one.
    const QString dropLathe = QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = %3.rowid;")
                                  .arg(lathesTableName(), latheKeyName());
    // The triggers sit on the gears table, so SQLite accepts them only once that table exists.
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2)")
                .arg(lathesTableName(), fields.join(QStringLiteral(", "))),
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"Lathe_goes_with_its_set\" AFTER DELETE "
                           "ON \"%1\" BEGIN %2 END")
                .arg(gearsTableName(), dropLathe.arg(QStringLiteral("old"))),
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"New_set_has_no_lathe\" AFTER INSERT "
                           "ON \"%1\" BEGIN %2 END")
                .arg(gearsTableName(), dropLathe.arg(QStringLiteral("new")))};
}

} // namespace storage
