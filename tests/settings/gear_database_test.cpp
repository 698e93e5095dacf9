/*
 * Exercises the gear database and the command-line reader on real files in a temporary folder.
 * Tests typically prepare a file, open it in an inner block, and compare its contents once the
 * connection is closed. A recurring rule is that a file that cannot be used is reported with a
 * specific fault and keeps its bytes. Locks, file permissions and a killed writer process supply
 * the conditions under which opening or writing has to fail.
 */
#include "storage/gear_database.h"

#include "storage/gears_table.h"
#include "storage/stored_gear_list.h"
#include "tests/settings/gear_file.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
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
    void interruptedSaveIsRolledBack_data();
    void interruptedSaveIsRolledBack();
    void interruptedSaveInReadOnlyFileIsSaid();
    void unreachableFileIsNeverTakenForMissing_data();
    void unreachableFileIsNeverTakenForMissing();
    void readOnlyFolderIsNoticedAtStart();
    void changeByAnotherConnectionIsNoticed();

private:
    QString filePath() const { return m_dir->filePath(QStringLiteral("gearset.sqlite")); }
    // Lists plain files only, which is enough to reveal a journal or any other file left beside
    // the database.
    QStringList folderEntries() const { return QDir(m_dir->path()).entryList(QDir::Files); }
    QString journalPath() const { return filePath() + QStringLiteral("-journal"); }
    void leaveInterruptedSave() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and again for each data row, so every run starts in
// an empty folder of its own.
void GearDatabaseTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void GearDatabaseTest::firstStartCreatesFileWithInitialRecord()
{
    // On Linux the data folder is derived from this variable and the application name, so both
    // must be set before defaultPath is asked. It also keeps the test away from the user's own
    // gear file.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path()));
    QCoreApplication::setApplicationName(QStringLiteral("gearcalc"));
    const QString path = storage::GearDatabase::defaultPath();
    QCOMPARE(path, m_dir->path() + QStringLiteral("/gearcalc/gearset.sqlite"));
    // Not even the folder exists yet, so open has to create it along with the file.
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));

    {
        // The block closes this connection before the file is read through another one.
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
        // The query must be destroyed before its connection is removed. For the same reason db is
        // replaced by an empty handle below, since Qt warns when a connection is removed while
        // still in use.
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA table_info(Gears)")));
        QStringList types;
        // Column 2 of the table_info result is the declared type of a field.
        while (query.next())
            types << query.value(2).toString();
        // The list comparison checks the number of fields as well as their types.
        QCOMPARE(types, QStringList(storage::kFieldCount, QStringLiteral("TEXT")));
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("types"));
}

// Each text would be altered or misread if it were treated as a number or as SQL: with numeric
// affinity, 040 would come back as 40. The quote with DROP TABLE shows that a value is stored as
// data and not run as a statement.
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
    // Under a French default locale, a number formatted or parsed on the way through would show
    // itself by its comma.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    gearfile::write(filePath(), {storage::initialRecord(), storage::initialRecord()});
    {
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(filePath()));
        const qint64 second = database.recordIds().at(1);
        // Fields are counted from 0 with the gears first, so the number of gear fields is also the
        // index of the first field after them. One field of each kind is written.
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

// The bytes column is used only when there are no statements. An empty detail means that the
// detail is not compared.
void GearDatabaseTest::unusableFileIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("detail");

    // An SQLite header takes 100 bytes, so with 200 bytes of filler the file is refused for its
    // content and not for being short.
    QByteArray garbage("Not a database at all, but long enough to fill a header. ");
    garbage += QByteArray(200, '\x7f');
    QTest::newRow("garbage") << garbage << QStringList() << Kind::NotADatabase << QString();
    // SQLite takes a file of zero length for a valid database without tables, hence TableMissing
    // and not NotADatabase. It must not be filled in as on a first start either.
    QTest::newRow("empty file") << QByteArray() << QStringList() << Kind::TableMissing
                                << QStringLiteral("Gears");
    QTest::newRow("no table Gears")
        << QByteArray() << QStringList{QStringLiteral("CREATE TABLE Sets (G0 TEXT)")}
        << Kind::TableMissing << QStringLiteral("Gears");

    QStringList fields = storage::gearsFieldNames();
    // With two fields removed, the detail has to name both, in field order: G7, Langue.
    fields.removeAll(QStringLiteral("G7"));
    fields.removeAll(QStringLiteral("Langue"));
    // The table gets a record, so that the absent fields are the only thing wrong with it.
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
    // Taken before the first open, so that even a change made by opening alone would be found.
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
        // writeField returns a fault or nothing, so a true value here means that the write was
        // refused.
        QVERIFY(database.writeField(1, 0, QStringLiteral("99")));
    }
    // Compared after the block, when the connection is closed and anything it still had to write
    // would be in the file.
    QCOMPARE(gearfile::bytes(filePath()), before);
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("gearset.sqlite")});
}

void GearDatabaseTest::readOnlyFileIsReadButNeverWritten()
{
    const QStringList stored = gearfile::record({QStringLiteral("25")}, "2", "2", "2");
    gearfile::write(filePath(), {stored});
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray before = gearfile::bytes(filePath());
    // Left by an engine that keeps its journal file; there is nothing to undo.
    gearfile::writeBytes(journalPath(), {});

    {
        storage::GearDatabase database;
        const auto fault = database.open(filePath());
        QVERIFY(fault);
        // Being read-only is reported as a fault, yet the records are still loaded. Callers must
        // not take a fault from open to mean that there is nothing to show.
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
    // BEGIN IMMEDIATE reserves the right to write while others may go on reading; BEGIN EXCLUSIVE
    // shuts out readers too. Opening reports Busy in both cases, but only the first one yields
    // records.
    QTest::newRow("writing, others may read") << QStringLiteral("BEGIN IMMEDIATE") << true;
    QTest::newRow("exclusive") << QStringLiteral("BEGIN EXCLUSIVE") << false;
}

void GearDatabaseTest::lockedFileIsReportedBusy()
{
    QFETCH(QString, lock);
    QFETCH(bool, readable);
    gearfile::write(filePath(), {storage::initialRecord()});
    {
        // The lock lasts as long as this object, so it must be created before the open and kept
        // until the checks are done.
        gearfile::LockHolder otherCopy(filePath(), lock);
        storage::GearDatabase database;
        const auto fault = database.open(filePath());
        QVERIFY(fault);
        QCOMPARE(fault->kind, Kind::Busy);
        QVERIFY(!database.isWritable());
        QCOMPARE(!database.recordIds().isEmpty(), readable);
    }
    // With the other lock gone, the same file must open without a fault: being busy leaves no
    // lasting mark.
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
    // Only the gear fields of the first record are returned, as stored: the empty text and the
    // word are neither dropped nor refused.
    QCOMPARE(list.gears, first.first(storage::kGearFieldCount));
}

void GearDatabaseTest::commandLineNeverCreatesOrChangesFile()
{
    // Unlike the first start of the window, reading for the command line must leave an absent file
    // absent and the folder empty.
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

// A writer killed in the middle of a save: the file holds part of the change, the journal
// beside it what the change replaced.
void GearDatabaseTest::leaveInterruptedSave() const
{
    const QByteArray before = gearfile::bytes(filePath());
    // The save is broken off in a separate process, because a connection closed within this one
    // would undo its own unfinished change.
    QProcess writer;
    writer.start(QStringLiteral(KILLED_WRITER_PATH), {filePath()});
    QVERIFY(writer.waitForFinished());
    // The three checks prove that the situation is real: the writer was killed, the journal has
    // content, and the file has already changed. Without them a writer that did nothing would let
    // the rollback tests pass.
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo(journalPath()).size() > 0);
    QVERIFY(gearfile::bytes(filePath()) != before);
}

// Both ways of reading must repair the file, whichever comes first after the interruption.
void GearDatabaseTest::interruptedSaveIsRolledBack_data()
{
    QTest::addColumn<bool>("window");
    QTest::newRow("the window") << true;
    QTest::newRow("the command line") << false;
}

void GearDatabaseTest::interruptedSaveIsRolledBack()
{
    QFETCH(bool, window);
    const QStringList saved =
        gearfile::record({QStringLiteral("21"), QStringLiteral("22")}, "2", "1", "2");
    gearfile::write(filePath(), {saved, storage::initialRecord()});
    leaveInterruptedSave();
    // A failed QVERIFY returns only from the function it stands in, so the caller has to ask
    // whether the helper failed.
    if (QTest::currentTestFailed())
        return;

    if (window) {
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(filePath()));
        QVERIFY(database.isWritable());
        // The texts must be those from before the interrupted save, not the part of the change
        // that had reached the file.
        QCOMPARE(database.readRecord(database.recordIds().at(0)).texts, saved);
    } else {
        const storage::StoredGearList list = storage::readStoredGearList(filePath());
        VERIFY_NO_FAULT(list.fault);
        QCOMPARE(list.gears, saved.first(storage::kGearFieldCount));
    }
    // The journal has to be gone as well; if it stayed, a later open might play it back again.
    QVERIFY(!QFileInfo::exists(journalPath()));
    QCOMPARE(gearfile::records(filePath()), (QList<QStringList>{saved, storage::initialRecord()}));
    QCOMPARE(gearfile::integrityCheck(filePath()), QStringLiteral("ok"));
}

void GearDatabaseTest::interruptedSaveInReadOnlyFileIsSaid()
{
    gearfile::write(filePath(), {storage::initialRecord()});
    leaveInterruptedSave();
    if (QTest::currentTestFailed())
        return;
    // The file is closed to writing only now, since the writer needed access to leave its
    // half-finished save.
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray file = gearfile::bytes(filePath());
    const QByteArray journal = gearfile::bytes(journalPath());

    storage::GearDatabase database;
    const auto opened = database.open(filePath());
    QVERIFY(opened);
    // The journal cannot be played back into a file that may not be written, so the contents may
    // be a mixture of old and new. That is why the fault is InterruptedSave here, while an empty
    // journal beside a read-only file gives plain ReadOnly.
    QCOMPARE(opened->kind, Kind::InterruptedSave);
    QVERIFY(!database.isWritable());
    const storage::StoredGearList list = storage::readStoredGearList(filePath());
    QVERIFY(list.fault);
    QCOMPARE(list.fault->kind, Kind::InterruptedSave);
    // Both files must stay as they are, so that the save can still be undone once writing is
    // possible again.
    QCOMPARE(gearfile::bytes(filePath()), file);
    QCOMPARE(gearfile::bytes(journalPath()), journal);
}

// If any of these were reported as NoFile, a start could try to create a new gear file where one
// already exists or where something else stands.
void GearDatabaseTest::unreachableFileIsNeverTakenForMissing_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("a link to nothing") << QStringLiteral("link") << Kind::BrokenLink;
    QTest::newRow("a folder in its place") << QStringLiteral("folder") << Kind::FolderInPlace;
    QTest::newRow("a folder without access")
        << QStringLiteral("closed folder") << Kind::NoPermission;
    QTest::newRow("a file the user may not read")
        << QStringLiteral("closed file") << Kind::NoPermission;
}

void GearDatabaseTest::unreachableFileIsNeverTakenForMissing()
{
    QFETCH(QString, shape);
    QFETCH(Kind, kind);
    QString path = filePath();
    if (shape == QLatin1String("link")) {
        // The link is created at path and points to moved.sqlite, which is never created.
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("moved.sqlite")), path));
    } else if (shape == QLatin1String("folder")) {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("gearset.sqlite")));
    } else if (shape == QLatin1String("closed folder")) {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data")));
        path = m_dir->filePath(QStringLiteral("data/gearset.sqlite"));
        gearfile::write(path, {storage::initialRecord()});
        // The file is written first, because after this call the folder can no longer be entered
        // by its name.
        QVERIFY(QFile::setPermissions(m_dir->filePath(QStringLiteral("data")), {}));
    } else {
        gearfile::write(path, {storage::initialRecord()});
        QVERIFY(QFile::setPermissions(path, {}));
    }
    // QTemporaryDir creates its folder for the owner alone. Opening it to others lets the fault
    // come from the prepared shape and not from the folder above it.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther));
    // The System filter is needed for QDir to list a link whose target does not exist.
    const QStringList entries = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System);

    // Declared outside the block, so that the results can be checked after asUser has ended.
    std::optional<DatabaseFault> opened;
    storage::StoredGearList list;
    {
        const gearfile::PermissionsApply asUser;
        storage::GearDatabase database;
        opened = database.open(path);
        QVERIFY(!database.isWritable());
        list = storage::readStoredGearList(path);
    }
    // The window's open and the command-line reader must agree on the kind of fault and on the
    // path they name.
    for (const auto &fault : {opened, list.fault}) {
        QVERIFY(fault);
        QCOMPARE(fault->kind, kind);
        QCOMPARE(fault->path, path);
    }
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System), entries);
    // Gives back access to the closed folder so that the temporary folder can be removed. For the
    // other shapes there is no data folder and the call fails, which the second condition accepts.
    QVERIFY(QFile::setPermissions(m_dir->filePath(QStringLiteral("data")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
            shape != QLatin1String("closed folder"));
}

void GearDatabaseTest::readOnlyFolderIsNoticedAtStart()
{
    const QString folder = m_dir->filePath(QStringLiteral("data"));
    const QString path = folder + QStringLiteral("/gearset.sqlite");
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data")));
    gearfile::write(path, {storage::initialRecord()});
    const auto everyone = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner |
                          QFile::ExeGroup | QFile::ExeOther;
    // The file itself may be written by others, so the folder is the only obstacle.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                            QFile::WriteOther));
    QVERIFY(QFile::setPermissions(folder, everyone));
    QVERIFY(QFile::setPermissions(m_dir->path(), everyone | QFile::WriteOwner));
    const QByteArray before = gearfile::bytes(path);
    {
        const gearfile::PermissionsApply asUser;
        storage::GearDatabase database;
        const auto fault = database.open(path);
        QVERIFY(fault);
        // SQLite keeps its rollback journal beside the database, so it cannot save in a folder
        // where no file may be created, even if the database file is writable. Noticing this at
        // the start avoids a failure at the first edit, and the records remain readable.
        QCOMPARE(fault->kind, Kind::FolderReadOnly);
        QVERIFY(!database.isWritable());
        QCOMPARE(database.readRecord(database.recordIds().at(0)).texts, storage::initialRecord());
    }
    QCOMPARE(gearfile::bytes(path), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("gearset.sqlite")});
}

void GearDatabaseTest::changeByAnotherConnectionIsNoticed()
{
    gearfile::write(filePath(), {storage::initialRecord()});
    storage::GearDatabase mine;
    storage::GearDatabase other;
    VERIFY_NO_FAULT(mine.open(filePath()));
    VERIFY_NO_FAULT(other.open(filePath()));
    const qint64 id = mine.recordIds().at(0);
    // Right after opening, nothing counts as a change, and the connection's own write two lines
    // below does not count either.
    QVERIFY(!mine.changedElsewhere());
    VERIFY_NO_FAULT(mine.writeField(id, 1, QStringLiteral("33")));
    QVERIFY(!mine.changedElsewhere());
    VERIFY_NO_FAULT(other.writeField(id, 1, QStringLiteral("44")));
    QVERIFY(mine.changedElsewhere());
    // Asking also takes note of the change, so the same change is reported once. A caller that
    // ignores a true result will not get it again.
    QVERIFY(!mine.changedElsewhere());
}

// Provides a main function with a QCoreApplication and no window system, which is enough because
// no widget is used.
QTEST_GUILESS_MAIN(GearDatabaseTest)
#include "gear_database_test.moc"
