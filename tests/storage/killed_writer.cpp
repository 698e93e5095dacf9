// Test helper: starts a large change of gear G5 in the file named on the command line, so big
// that SQLite must write into the file before the end, then dies by SIGKILL mid-transaction.
#include "storage/gears_table.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <csignal>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    if (!db.open())
        return 1;
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA cache_size = 1"));
    query.exec(QStringLiteral("BEGIN"));
    query.prepare(QStringLiteral("UPDATE %1 SET G5 = ?").arg(storage::gearsTableName()));
    query.addBindValue(QString(200 * 1024, u'9'));
    if (!query.exec())
        return 1;
    std::raise(SIGKILL);
    return 1;
}
