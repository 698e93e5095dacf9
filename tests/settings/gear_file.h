// Gear-set files made and inspected with connections of their own, apart from the product code.
#pragma once

#include "storage/database_fault.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>

// Fails the test with the fault's kind and words when there is one.
#define VERIFY_NO_FAULT(expression)                                                                \
    do {                                                                                           \
        const std::optional<storage::DatabaseFault> fault_ = (expression);                         \
        QVERIFY2(!fault_, fault_ ? gearfile::describe(*fault_).constData() : "");                  \
    } while (false)

namespace gearfile {

QByteArray describe(const storage::DatabaseFault &fault);

// 24 gear texts (the given ones, then "0"), then FMI, LST and Langue.
QStringList record(const QStringList &gears, const QString &FMI, const QString &LST,
                   const QString &Langue);

// A new file whose table "Gears" holds the records, in order, each with a key of its own; a
// record of fewer texts than a set's has the rest blank.
void write(const QString &path, const QList<QStringList> &records);
// As a version before made it: the fields up to Langue, and no key.
void writeOlder(const QString &path, const QList<QStringList> &records);
// A new file made by running the statements.
void writeWithSql(const QString &path, const QStringList &statements);
void writeBytes(const QString &path, const QByteArray &bytes);
// Puts a file into WAL mode, which the file then keeps.
void switchToWal(const QString &path);

QList<QStringList> records(const QString &path);
QByteArray bytes(const QString &path);
QString integrityCheck(const QString &path);

// Another program's connection, holding a lock on the file while it lives.
class LockHolder
{
public:
    // begin is "BEGIN IMMEDIATE" (others may still read) or "BEGIN EXCLUSIVE".
    LockHolder(const QString &path, const QString &begin);
    ~LockHolder();
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

private:
    QString m_name;
};

// While it lives, file permissions apply to this process even when it runs as root: it then
// acts as the user nobody, for whom a temporary folder must be opened up first.
class PermissionsApply
{
public:
    PermissionsApply();
    ~PermissionsApply();
    PermissionsApply(const PermissionsApply &) = delete;
    PermissionsApply &operator=(const PermissionsApply &) = delete;

private:
    bool m_switched = false;
};

} // namespace gearfile
