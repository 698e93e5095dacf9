/*
 * Writes records as a JSON array, building each object by hand so that its fields keep their
 * order. writeJsonRows calls object for each row, object picks a JSON type for each value, and
 * encoded leaves quoting and escaping to Qt.
 */
#include "cli/json_rows.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace cli {

namespace {

QJsonValue jsonValue(const QString &text)
{
    if (text.isEmpty())
        return QJsonValue::Null;
    if (text == u"true" || text == u"false")
        return text == u"true";
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (isNumber && std::isfinite(number))
        return number;
    return text;
}

// One value as QJsonDocument writes it, quoted and escaped where it must be.
QByteArray encoded(const QJsonValue &value)
{
    // A JSON document holds an array or an object, so the value is wrapped in an array and the
    // brackets are cut off again: [1.5] gives 1.5.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray object(const QStringList &fields, const QStringList &row, const QStringList &textFields)
{
    QByteArrayList members;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // value gives an empty text past the row's end, so a short row yields null for the missing
        // fields.
        const QString text = row.value(i);
        const QJsonValue value =
            textFields.contains(fields[i]) && !text.isEmpty() ? QJsonValue(text) : jsonValue(text);
        members << encoded(fields[i]) + ": " + encoded(value);
    }
    return '{' + members.join(", ") + '}';
}

} // namespace

void writeJsonRows(const results::Records &records, QTextStream &out, const QStringList &textFields)
{
    out << '[';
    for (qsizetype r = 0; r < records.rows.size(); ++r)
        out << (r == 0 ? "\n  " : ",\n  ") << object(records.fields, records.rows[r], textFields);
    out << (records.rows.isEmpty() ? "]\n" : "\n]\n");
}

} // namespace cli
