/*
 * Supplies the fixed names of the older lathe table, its key and its triggers, and draws the
 * column names from the shared lathe description.
 */
#include "storage/old_lathes_table.h"

#include "calculation/lathe_fields.h"

namespace storage {

QString oldLathesTableName()
{
    return QStringLiteral("Lathes");
}

QString oldLatheKeyName()
{
    return QStringLiteral("SetId");
}

QStringList oldLatheFieldNames()
{
    QStringList names;
    // Skipping no field keeps positions equal to the description's.
    for (const calculation::Lathe_field_description &field : calculation::Lathe_fields())
        names << QString::fromLatin1(field.oldColumn);
    return names;
}

QStringList oldLatheTriggerNames()
{
    return {QStringLiteral("Lathe_goes_with_its_set"), QStringLiteral("New_set_has_no_lathe")};
}

} // namespace storage
