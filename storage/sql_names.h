// Names of tables and columns as the gear-set file's statements write them.
#pragma once

#include <QString>
#include <QStringList>

namespace storage {

inline QString quoted(const QString &name)
{
    return u'"' + name + u'"';
}

// The column with its table's name: SQLite reads an unknown name in double quotes alone as a
// text, which would then stand as the column's value.
inline QString qualified(const QString &table, const QString &column)
{
    return quoted(table) + u'.' + quoted(column);
}

inline QString qualifiedList(const QString &table, const QStringList &columns)
{
    QStringList fields;
    for (const QString &column : columns)
        fields << qualified(table, column);
    return fields.join(u", ");
}

inline QString quotedList(const QStringList &names)
{
    QStringList fields;
    for (const QString &name : names)
        fields << quoted(name);
    return fields.join(u", ");
}

} // namespace storage
