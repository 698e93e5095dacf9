#include "storage/gear_database.h"

#include "storage/gears_table.h"
#include "storage/stored_gear_list.h"
#include "tests/settings/gear_file.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using storage::DatabaseFault;
using Kind = storage::DatabaseFault::Kind;

class GearDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstStartCreatesFileWithInitialRecord();
    void textsComeBackUnchanged_data();
    void textsComeBackUnchanged();
    void unusableFileIsLeftAlone_data();
    void unusableFileIsLeftAlone();
    void readOnlyFileIsReadButNeverWritten();
    void lockedFileIsReportedBusy_data();
    void lockedFileIsReportedBusy();
    void commandLineReadsFirstRecordOnly();
    void commandLineNeverCreatesOrChangesFile();

private:
    QString filePath() const { return m_dir->filePath(QStringLiteral("gearset.sqlite")); }
    QStringList folderEntries() const { return QDir(m_dir->path()).entryList(QDir::Files); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void GearDatabaseTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void GearDatabaseTest::firstStartCreatesFileWithInitialRecord()
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path()));
    QCoreApplication::setApplicationName(QStringLiteral("gearcalc"));
    const QString path = storage::GearDatabase::defaultPath();
    QCOMPARE(path, m_dir->path() + QStringLiteral("/gearcalc/gearset.sqlite"));
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));

    {
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(path));
        QVERIFY(database.isWritable());
        QCOMPARE(database.recordIds().size(), 1);
    }
    QCOMPARE(gearfile::records(path), QList<QStringList>{storage::initialRecord()});
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
             QStringList{QStringLiteral("gearset.sqlite")});

    // Text affinity throughout, so that no text is turned into a number on the way in.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("types"));
    db.setDatabaseName(path);
    QVERIFY(db.open());
    {
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA table_info(Gears)")));
        QStringList types;
        while (query.next())
            types << query.value(2).toString();
        QCOMPARE(types, QStringList(storage::kFieldCount, QStringLiteral("TEXT")));
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("types"));
}

void GearDatabaseTest::textsComeBackUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal comma") << QStringLiteral("20,5");
    QTest::newRow("leading zero") << QStringLiteral("040");
    QTest::newRow("exponent") << QStringLiteral("1e3");
    QTest::newRow("blanks around") << QStringLiteral(" 40 ");
    QTest::newRow("empty") << QString();
    QTest::newRow("not a number") << QStringLiteral("forty");
    QTest::newRow("SQL in the text") << QStringLiteral("0'); DROP TABLE Gears; --");
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0664\u0660");
}

void GearDatabaseTest::textsComeBackUnchanged()
{
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    gearfile::write(filePath(), {storage::initialRecord(), storage::initialRecord()});
    {
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(filePath()));
        const qint64 second = database.recordIds().at(1);
        const int FMI = storage::kGearFieldCount;
        VERIFY_NO_FAULT(database.writeField(second, 3, text));
        VERIFY_NO_FAULT(database.writeField(second, FMI, text));
        const QStringList read = database.readRecord(second).texts;
        QCOMPARE(read.at(3), text);
        QCOMPARE(read.at(FMI), text);
    }
    QStringList expected = storage::initialRecord();
    expected[3] = text;
    expected[storage::kGearFieldCount] = text;
    // The first record is the same as the second was: only the record written may change.
    QCOMPARE(gearfile::records(filePath()),
             (QList<QStringList>{storage::initialRecord(), expected}));
    QLocale::setDefault(QLocale::c());
}

void GearDatabaseTest::unusableFileIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("detail");

    QByteArray garbage("Not a database at all, but long enough to fill a header. ");
    garbage += QByteArray(200, '\x7f');
    QTest::newRow("garbage") << garbage << QStringList() << Kind::NotADatabase << QString();
    QTest::newRow("empty file") << QByteArray() << QStringList() << Kind::TableMissing
                                << QStringLiteral("Gears");
    QTest::newRow("no table Gears")
        << QByteArray() << QStringList{QStringLiteral("CREATE TABLE Sets (G0 TEXT)")}
        << Kind::TableMissing << QStringLiteral("Gears");

    QStringList fields = storage::gearsFieldNames();
    fields.removeAll(QStringLiteral("G7"));
    fields.removeAll(QStringLiteral("Langue"));
    QTest::newRow("fields missing")
        << QByteArray()
        << QStringList{QStringLiteral("CREATE TABLE Gears (%1)").arg(fields.join(u',')),
                       QStringLiteral("INSERT INTO Gears (G0) VALUES ('20')")}
        << Kind::FieldMissing << QStringLiteral("G7, Langue");
    QTest::newRow("no record") << QByteArray()
                               << QStringList{QStringLiteral("CREATE TABLE Gears (%1)")
                                                  .arg(storage::gearsFieldNames().join(u','))}
                               << Kind::NoRecord << QString();
}

void GearDatabaseTest::unusableFileIsLeftAlone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, statements);
    QFETCH(Kind, kind);
    QFETCH(QString, detail);
    if (statements.isEmpty())
        gearfile::writeBytes(filePath(), bytes);
    else
        gearfile::writeWithSql(filePath(), statements);
    const QByteArray before = gearfile::bytes(filePath());

    {
        storage::GearDatabase database;
        const auto fault = database.open(filePath());
        QVERIFY(fault);
        QCOMPARE(fault->kind, kind);
        QCOMPARE(fault->path, filePath());
        if (!detail.isEmpty())
            QCOMPARE(fault->detail, detail);
        QVERIFY(!database.isWritable());
        QVERIFY(database.writeField(1, 0, QStringLiteral("99")));
    }
    QCOMPARE(gearfile::bytes(filePath()), before);
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("gearset.sqlite")});
}

void GearDatabaseTest::readOnlyFileIsReadButNeverWritten()
{
    const QStringList stored = gearfile::record({QStringLiteral("25")}, "2", "2", "2");
    gearfile::write(filePath(), {stored});
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray before = gearfile::bytes(filePath());

    {
        storage::GearDatabase database;
        const auto fault = database.open(filePath());
        QVERIFY(fault);
        QCOMPARE(fault->kind, Kind::ReadOnly);
        QCOMPARE(database.readRecord(database.recordIds().at(0)).texts, stored);
        QVERIFY(database.writeField(database.recordIds().at(0), 0, QStringLiteral("99")));
    }
    QCOMPARE(gearfile::bytes(filePath()), before);
}

void GearDatabaseTest::lockedFileIsReportedBusy_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("readable");
    QTest::newRow("writing, others may read") << QStringLiteral("BEGIN IMMEDIATE") << true;
    QTest::newRow("exclusive") << QStringLiteral("BEGIN EXCLUSIVE") << false;
}

void GearDatabaseTest::lockedFileIsReportedBusy()
{
    QFETCH(QString, lock);
    QFETCH(bool, readable);
    gearfile::write(filePath(), {storage::initialRecord()});
    {
        gearfile::LockHolder otherCopy(filePath(), lock);
        storage::GearDatabase database;
        const auto fault = database.open(filePath());
        QVERIFY(fault);
        QCOMPARE(fault->kind, Kind::Busy);
        QVERIFY(!database.isWritable());
        QCOMPARE(!database.recordIds().isEmpty(), readable);
    }
    storage::GearDatabase database;
    VERIFY_NO_FAULT(database.open(filePath()));
    QCOMPARE(gearfile::integrityCheck(filePath()), QStringLiteral("ok"));
}

void GearDatabaseTest::commandLineReadsFirstRecordOnly()
{
    const QStringList first = gearfile::record({"20,5", "127", "", "forty"}, "2", "2", "2");
    const QStringList second = gearfile::record({"33"}, "1", "1", "1");
    gearfile::write(filePath(), {first, second});

    // The window may be writing at the same time; reading does not wait for it.
    gearfile::LockHolder window(filePath(), QStringLiteral("BEGIN IMMEDIATE"));
    const storage::StoredGearList list = storage::readStoredGearList(filePath());
    VERIFY_NO_FAULT(list.fault);
    QCOMPARE(list.gears, first.first(storage::kGearFieldCount));
}

void GearDatabaseTest::commandLineNeverCreatesOrChangesFile()
{
    storage::StoredGearList list = storage::readStoredGearList(filePath());
    QVERIFY(list.fault);
    QCOMPARE(list.fault->kind, Kind::NoFile);
    QVERIFY(list.gears.isEmpty());
    QVERIFY(folderEntries().isEmpty());

    gearfile::writeBytes(filePath(), QByteArray(512, 'x'));
    list = storage::readStoredGearList(filePath());
    QVERIFY(list.fault);
    QCOMPARE(list.fault->kind, Kind::NotADatabase);
    QCOMPARE(gearfile::bytes(filePath()), QByteArray(512, 'x'));
}

QTEST_GUILESS_MAIN(GearDatabaseTest)
#include "gear_database_test.moc"
