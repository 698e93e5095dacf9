/*
 * Derives a set's column names and starting texts from one constant table, so that a name and its
 * text share an index. The lathe's columns come from the calculation code's descriptions and
 * follow the table's own.
 */
#include "storage/gears_table.h"

#include <QUuid>

#include <array>

namespace storage {
namespace {

struct Field
{
    const char *name;
    const char *initialText;
};

// Row order is the field index: G0 is 0, FMI is 24. Too few rows for kFieldCount would still
// compile, leaving null names at the end.
constexpr std::array<Field, kFieldCount> kFields{{
    {"G0", "20"},  {"G1", "40"}, {"G2", "30"},    {"G3", "35"}, {"G4", "80"},  {"G5", "40"},
    {"G6", "42"},  {"G7", "50"}, {"G8", "54"},    {"G9", "60"}, {"G10", "63"}, {"G11", "80"},
    {"G12", "20"}, {"G13", "0"}, {"G14", "0"},    {"G15", "0"}, {"G16", "0"},  {"G17", "0"},
    {"G18", "0"},  {"G19", "0"}, {"G20", "0"},    {"G21", "0"}, {"G22", "0"},  {"G23", "0"},
    {"FMI", "1"},  {"LST", "1"}, {"Langue", "1"},
}};

template <typename Member> QStringList column(Member member)
{
    QStringList texts;
    for (const Field &field : kFields)
        texts << QString::fromLatin1(field.*member);
    return texts;
}

} // namespace

QString gearsTableName()
{
    return QStringLiteral("Gears");
}

const QStringList &gearsFieldNames()
{
    static const QStringList names = column(&Field::name);
    return names;
}

const QStringList &latheColumnNames()
{
    static const QStringList names = [] {
        QStringList columns;
        for (const calculation::Lathe_field_description &field : calculation::Lathe_fields())
            columns << QString::fromLatin1(field.column);
        return columns;
    }();
    return names;
}

// With the 27 rows above, the first lathe column has index 27. initialSetTexts() must join its
// parts in this same order.
const QStringList &setFieldNames()
{
    static const QStringList names = gearsFieldNames() + latheColumnNames();
    return names;
}

QString setKeyName()
{
    return QStringLiteral("Set_key");
}

// A random UUID as 32 hex digits, without braces or hyphens.
QString newSetKey()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

const QStringList &initialRecord()
{
    static const QStringList texts = column(&Field::initialText);
    return texts;
}

// Cuts from the front, so the gear fields must stay first in kFields.
QStringList initialGearTexts()
{
    return initialRecord().first(kGearFieldCount);
}

QStringList initialSetTexts()
{
    return initialRecord() + blankLathe();
}

QStringList blankLathe()
{
    return QStringList(calculation::kLatheFieldCount, QString());
}

} // namespace storage
