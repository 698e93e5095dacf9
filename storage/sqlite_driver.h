// The name of the Qt Sql driver that reads and writes the gear-set file.
#pragma once

#include <QString>

namespace storage {

inline const QString kSqliteDriver = QStringLiteral("QSQLITE");

} // namespace storage
