/*
 * Checks how the gear database is opened, read and written, and that a file which cannot be used
 * is reported with the right kind of fault and left as it was. Many tests prepare a file or its
 * surroundings, try the window's way through GearDatabase, the command line's way through
 * readStoredGearList, or both, and then compare bytes, records and folder entries. Faults of the
 * file system are produced for real, by permissions, by mounts in a private namespace, by a pipe
 * or by a killed writer process. Since permissions and mounts outlast a failed step, their order
 * matters, and several tests put them back before they read the file again.
 */
#include "storage/gear_database.h"

#include "storage/driver_preload.h"
#include "storage/gears_table.h"
#include "storage/stored_gear_list.h"
#include "tests/settings/gear_file.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

using storage::DatabaseFault;
using Kind = storage::DatabaseFault::Kind;

namespace {

// A disk of a few pages over a folder, seen by this thread alone and gone with the object.
// Mounting needs a privilege that some machines do not grant.
class SmallDisk
{
public:
    // options as mount(8) takes them for tmpfs
    explicit SmallDisk(const QString &folder, const char *options = "size=64k")
        : m_folder(QFile::encodeName(folder))
    {
        // The thread first gets a mount namespace of its own, and then marks all mounts in it
        // private so that nothing done here spreads to the rest of the system. Only then is the
        // small disk mounted. The chain stops at the first failure, which leaves m_mounted false
        // for the test to skip on.
        m_mounted = ::unshare(CLONE_NEWNS) == 0 &&
                    ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options) == 0;
    }
    ~SmallDisk()
    {
        // Unmounts only what the constructor managed to mount; the folder's former contents are
        // then visible again.
        if (m_mounted)
            ::umount(m_folder.constData());
    }
    // A copy would unmount the same folder a second time, so copying is ruled out.
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }

    // Writes a filler file until no byte more fits.
    void fill() const
    {
        QFile filler(QString::fromLocal8Bit(m_folder) + QStringLiteral("/filler"));
        // Unbuffered, so that the result of write comes from the disk itself. With a buffer,
        // blocks would seem to be written after the space had run out.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        // A full disk makes write return fewer bytes than asked, or -1. Either one differs from
        // 512 and ends the loop.
        while (filler.write(block) == block.size()) {
        }
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

// A folder mounted over itself read-only, seen by this thread alone and writable again once the
// object is gone.
class ReadOnlyMount
{
public:
    explicit ReadOnlyMount(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        // Making a folder read-only takes two mounts: Linux does not apply the read-only flag
        // while it creates a bind mount, so the folder is bound to itself first and then remounted
        // with the flag.
        m_mounted =
            ::unshare(CLONE_NEWNS) == 0 &&
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount(m_folder.constData(), m_folder.constData(), nullptr, MS_BIND, nullptr) == 0 &&
            ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                    nullptr) == 0;
    }
    ~ReadOnlyMount()
    {
        // Takes the mount away, after which the folder has its own permissions again. Files that a
        // test still holds open in it could prevent this.
        if (m_mounted)
            ::umount(m_folder.constData());
    }
    ReadOnlyMount(const ReadOnlyMount &) = delete;
    ReadOnlyMount &operator=(const ReadOnlyMount &) = delete;

    bool isMounted() const { return m_mounted; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

} // namespace

// The helpers below fix one file name for the tests, so folder listings can be compared with exact
// names.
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
    void readOnlyFolderIsNoticedAtStart_data();
    void readOnlyFolderIsNoticedAtStart();
    void changeByAnotherConnectionIsNoticed();
    void namedPipeInPlaceIsNeverOpened();
    void fullDiskIsSaidAtStart();
    void diskWithNoFileEntryLeftIsSaidFull_data();
    void diskWithNoFileEntryLeftIsSaidFull();
    void folderMadeReadOnlyDuringTheSessionIsSaid_data();
    void folderMadeReadOnlyDuringTheSessionIsSaid();
    void fileGoneIsSaidAndNothingTakesItsPlace_data();
    void fileGoneIsSaidAndNothingTakesItsPlace();
    void commandLineLeavesNothingBesideWalFile();
    void draftsOfEndedStartsAreCleared();
    void refusalByTheTableIsInTheEnginesWords_data();
    void refusalByTheTableIsInTheEnginesWords();
    void driverLoadedAheadLeavesNoConnectionBehind();

private:
    QString filePath() const { return m_dir->filePath(QStringLiteral("gearset.sqlite")); }
    // Lists plain files only, sorted by name. Folders, pipes and broken links do not appear here,
    // so tests about those ask QDir for system entries too.
    QStringList folderEntries() const { return QDir(m_dir->path()).entryList(QDir::Files); }
    // SQLite names its rollback journal by adding this suffix to the database's full name, so the
    // file stands in the same folder.
    QString journalPath() const { return filePath() + QStringLiteral("-journal"); }
    void leaveInterruptedSave() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void GearDatabaseTest::init()
{
    // Replacing the pointer removes the previous folder, and each data row starts with an empty
    // one.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void GearDatabaseTest::firstStartCreatesFileWithInitialRecord()
{
    // The default path is built from this variable and the application name, so both are set
    // before it is asked for. That also keeps the test out of the user's real data folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path()));
    QCoreApplication::setApplicationName(QStringLiteral("gearcalc"));
    const QString path = storage::GearDatabase::defaultPath();
    QCOMPARE(path, m_dir->path() + QStringLiteral("/gearcalc/gearset.sqlite"));
    // The program's own folder does not exist yet, so open has to create it along with the file.
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));

    {
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(path));
        QVERIFY(database.isWritable());
        QCOMPARE(database.recordKeys().size(), 1);
    }
    QCOMPARE(gearfile::records(path), QList<QStringList>{storage::initialRecord()});
    // With the database closed, only the file itself may be left: no journal and no draft from its
    // creation.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
             QStringList{QStringLiteral("gearset.sqlite")});

    // Text affinity throughout, so that no text is turned into a number on the way in.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("types"));
    db.setDatabaseName(path);
    QVERIFY(db.open());
    {
        // The query has to be gone before the connection is removed. Qt warns that a connection is
        // still in use when a query or a handle to it remains, which is also why db is emptied
        // below.
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA table_info(Gears)")));
        QStringList types;
        while (query.next())
            types << query.value(2).toString();
        // One type for each field of a set and one more for the key. Column 2 of the table_info
        // answer holds the declared type.
        QCOMPARE(types, QStringList(storage::kSetFieldCount + 1, QStringLiteral("TEXT")));
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("types"));
}

void GearDatabaseTest::textsComeBackUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal comma") << QStringLiteral("20,5");
    // As a number this would come back as 40, and the exponent below as 1000, so both rows show
    // whether a text has been converted.
    QTest::newRow("leading zero") << QStringLiteral("040");
    QTest::newRow("exponent") << QStringLiteral("1e3");
    QTest::newRow("blanks around") << QStringLiteral(" 40 ");
    QTest::newRow("empty") << QString();
    QTest::newRow("not a number") << QStringLiteral("forty");
    // The quote and bracket would end a statement built by pasting texts together, and the table
    // would be dropped. As a bound value it is only a text.
    QTest::newRow("SQL in the text") << QStringLiteral("0'); DROP TABLE Gears; --");
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0664\u0660");
}

void GearDatabaseTest::textsComeBackUnchanged()
{
    QFETCH(QString, text);
    // French writes a comma in decimal numbers, so any step that goes through the default locale
    // would show in the results. The setting holds for the whole process and is put back at the
    // end.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    gearfile::write(filePath(), {storage::initialRecord(), storage::initialRecord()});
    {
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(filePath()));
        // The second of two equal records is changed. A write that looked for its record by
        // content, or simply took the first, would alter the wrong one.
        const QString second = database.recordKeys().at(1);
        const int FMI = storage::kGearFieldCount;
        VERIFY_NO_FAULT(database.writeField(second, 3, text));
        VERIFY_NO_FAULT(database.writeField(second, FMI, text));
        // Several at once, each text to its own field.
        VERIFY_NO_FAULT(database.writeFields(second, {{7, text + "7"}, {5, text + "5"}}));
        const QStringList read = database.readRecord(second).texts;
        QCOMPARE(read.at(3), text);
        QCOMPARE(read.at(FMI), text);
        QCOMPARE(read.at(5), text + "5");
        QCOMPARE(read.at(7), text + "7");
    }
    QStringList expected = storage::initialRecord();
    expected[3] = text;
    expected[5] = text + "5";
    expected[7] = text + "7";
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
    // The padding makes the file longer than the 100 bytes of an SQLite header, so there is a full
    // header to be judged and refused.
    garbage += QByteArray(200, '\x7f');
    QTest::newRow("garbage") << garbage << QStringList() << Kind::NotADatabase << QString();
    // SQLite takes a file of no bytes for a valid database with nothing in it, so the missing
    // table is reported here and not a foreign format.
    QTest::newRow("empty file") << QByteArray() << QStringList() << Kind::TableMissing
                                << QStringLiteral("Gears");
    QTest::newRow("no table Gears")
        << QByteArray() << QStringList{QStringLiteral("CREATE TABLE Sets (G0 TEXT)")}
        << Kind::TableMissing << QStringLiteral("Gears");

    QStringList fields = storage::gearsFieldNames();
    // Two fields are taken out, one gear and one choice, to show that the fault names all that are
    // missing and not just the first one found.
    fields.removeAll(QStringLiteral("G7"));
    fields.removeAll(QStringLiteral("Langue"));
    QTest::newRow("fields missing")
        << QByteArray()
        << QStringList{QStringLiteral("CREATE TABLE Gears (%1)").arg(fields.join(u',')),
                       QStringLiteral("INSERT INTO Gears (G0) VALUES ('20')")}
        << Kind::FieldMissing << QStringLiteral("G7, Langue");
    // An empty detail in a row means that the test does not compare it.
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
    // Rows with SQL statements build a real database; the others write their bytes directly, which
    // for the empty file means none.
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
        // After a refused open, a write has to return a fault and not act on a file that was never
        // accepted.
        QVERIFY(database.writeField(QString(), 0, QStringLiteral("99")));
    }
    QCOMPARE(gearfile::bytes(filePath()), before);
    // No journal, no draft and no renamed copy may appear beside the refused file.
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
        QCOMPARE(fault->kind, Kind::ReadOnly);
        // The fault does not prevent reading. Only the gears and choices are compared, since the
        // texts read also include the lathe fields.
        QCOMPARE(database.readRecord(database.recordKeys().at(0)).texts.first(storage::kFieldCount),
                 stored);
        QVERIFY(database.writeField(database.recordKeys().at(0), 0, QStringLiteral("99")));
    }
    QCOMPARE(gearfile::bytes(filePath()), before);
}

void GearDatabaseTest::lockedFileIsReportedBusy_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("readable");
    // An immediate transaction reserves the right to write but still lets others read, whereas an
    // exclusive one shuts out readers as well in rollback mode.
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
        // Busy is reported in both rows, but the records are there only when the lock allows
        // reading.
        QCOMPARE(!database.recordKeys().isEmpty(), readable);
    }
    // The lock ended with the block above. A fresh open now succeeds, so being busy left no
    // lasting mark on the file.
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
    // The lock held here would make the window's open report a busy file, as another test shows.
    // This reader only needs to read, so it must return without a fault.
    const storage::StoredGearList list = storage::readStoredGearList(filePath());
    VERIFY_NO_FAULT(list.fault);
    // Only the gear texts of the first record are returned, with the comma, the empty text and the
    // word unchanged.
    QCOMPARE(list.gears, first.first(storage::kGearFieldCount));
}

void GearDatabaseTest::commandLineNeverCreatesOrChangesFile()
{
    storage::StoredGearList list = storage::readStoredGearList(filePath());
    QVERIFY(list.fault);
    QCOMPARE(list.fault->kind, Kind::NoFile);
    QVERIFY(list.gears.isEmpty());
    // The failed read must not have created the file, which SQLite does by default when it opens a
    // name that does not exist.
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
    // Kept to compare with later: the writer must really have changed the file, or there would be
    // nothing to undo. A failed check returns from this helper only, so callers look at
    // currentTestFailed before they go on.
    const QByteArray before = gearfile::bytes(filePath());
    QProcess writer;
    writer.start(QStringLiteral(KILLED_WRITER_PATH), {filePath()});
    QVERIFY(writer.waitForFinished());
    // The writer has to end by a signal. A normal exit would mean that it had finished or given up
    // its transaction, and the journal would be gone.
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo(journalPath()).size() > 0);
    QVERIFY(gearfile::bytes(filePath()) != before);
}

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
    // The first record differs from the initial one, so the comparison shows that the old contents
    // came back, not that the defaults were put in.
    gearfile::write(filePath(), {saved, storage::initialRecord()});
    leaveInterruptedSave();
    if (QTest::currentTestFailed())
        return;

    if (window) {
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(filePath()));
        QVERIFY(database.isWritable());
        // Reading the old texts shows that the engine has used the journal to undo the half-made
        // change before giving out any data.
        QCOMPARE(database.readRecord(database.recordKeys().at(0)).texts.first(storage::kFieldCount),
                 saved);
    } else {
        const storage::StoredGearList list = storage::readStoredGearList(filePath());
        VERIFY_NO_FAULT(list.fault);
        QCOMPARE(list.gears, saved.first(storage::kGearFieldCount));
    }
    // The journal is removed once the file is restored. If it stayed, a later start would try to
    // undo the change again.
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
    // The permission is taken away only after the writer has done its work. From here on the
    // change cannot be undone, since that would mean writing to the file.
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray file = gearfile::bytes(filePath());
    const QByteArray journal = gearfile::bytes(journalPath());

    storage::GearDatabase database;
    const auto opened = database.open(filePath());
    QVERIFY(opened);
    // The file on its own holds half a change, so this kind goes before the plain read-only one,
    // and neither the window nor the command line treats it as sound.
    QCOMPARE(opened->kind, Kind::InterruptedSave);
    QVERIFY(!database.isWritable());
    const storage::StoredGearList list = storage::readStoredGearList(filePath());
    QVERIFY(list.fault);
    QCOMPARE(list.fault->kind, Kind::InterruptedSave);
    QCOMPARE(gearfile::bytes(filePath()), file);
    // The journal is the only copy of what the change replaced, so it has to stay exactly as it
    // was along with the file.
    QCOMPARE(gearfile::bytes(journalPath()), journal);
}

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
        // The link's target does not exist. A plain test for existence follows the link and says
        // there is no file, which is how it could be taken for a first start.
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("moved.sqlite")), path));
    } else if (shape == QLatin1String("folder")) {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("gearset.sqlite")));
    } else if (shape == QLatin1String("closed folder")) {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data")));
        path = m_dir->filePath(QStringLiteral("data/gearset.sqlite"));
        gearfile::write(path, {storage::initialRecord()});
        // Without the right to enter the folder, one cannot even find out whether the file in it
        // exists. The file is written first, while that is still possible.
        QVERIFY(QFile::setPermissions(m_dir->filePath(QStringLiteral("data")), {}));
    } else {
        gearfile::write(path, {storage::initialRecord()});
        QVERIFY(QFile::setPermissions(path, {}));
    }
    // A temporary folder is open to its owner alone. Others are let in here, so that the refusal
    // comes from the prepared obstacle and not from the folder above it.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther));
    // System entries are included because a broken link is listed only among those.
    const QStringList entries = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System);

    // Declared outside the block, so that the results are compared after the change of user has
    // ended.
    std::optional<DatabaseFault> opened;
    storage::StoredGearList list;
    {
        const gearfile::PermissionsApply asUser;
        storage::GearDatabase database;
        opened = database.open(path);
        QVERIFY(!database.isWritable());
        list = storage::readStoredGearList(path);
    }
    for (const auto &fault : {opened, list.fault}) {
        QVERIFY(fault);
        QCOMPARE(fault->kind, kind);
        QCOMPARE(fault->path, path);
    }
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System), entries);
    // The closed folder gets its permissions back so that it can be removed with the rest. In the
    // other rows there is no such folder and the call fails, which the second half of the
    // condition allows.
    QVERIFY(QFile::setPermissions(m_dir->filePath(QStringLiteral("data")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
            shape != QLatin1String("closed folder"));
}

void GearDatabaseTest::readOnlyFolderIsNoticedAtStart_data()
{
    QTest::addColumn<bool>("wal");
    QTest::newRow("rollback mode") << false;
    // Read through a -shm index, which the engine cannot make there.
    QTest::newRow("WAL mode") << true;
}

void GearDatabaseTest::readOnlyFolderIsNoticedAtStart()
{
    QFETCH(bool, wal);
    const QString folder = m_dir->filePath(QStringLiteral("data"));
    const QString path = folder + QStringLiteral("/gearset.sqlite");
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data")));
    const QStringList stored = gearfile::record({QStringLiteral("25")}, "2", "2", "2");
    gearfile::write(path, {stored});
    if (wal)
        gearfile::switchToWal(path);
    // Read and enter for everyone, write for nobody. The file inside stays writable, so only the
    // missing journal, or in WAL mode the index, stands in the way.
    const auto everyone = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner |
                          QFile::ExeGroup | QFile::ExeOther;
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
        QCOMPARE(fault->kind, Kind::FolderReadOnly);
        QVERIFY(!database.isWritable());
        // The record can still be read, in WAL mode as well, although the fault has turned writing
        // off.
        QCOMPARE(database.recordKeys().size(), 1);
        QCOMPARE(database.readRecord(database.recordKeys().at(0)).texts.first(storage::kFieldCount),
                 stored);
        const storage::StoredGearList list = storage::readStoredGearList(path);
        // For the command line a folder that takes no new file is no fault at all, since it has
        // nothing to write.
        VERIFY_NO_FAULT(list.fault);
        QCOMPARE(list.gears, stored.first(storage::kGearFieldCount));
    }
    QCOMPARE(gearfile::bytes(path), before);
    // Neither way of reading may leave a journal, -wal or -shm file behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("gearset.sqlite")});
}

void GearDatabaseTest::changeByAnotherConnectionIsNoticed()
{
    gearfile::write(filePath(), {storage::initialRecord()});
    storage::GearDatabase mine;
    storage::GearDatabase other;
    VERIFY_NO_FAULT(mine.open(filePath()));
    VERIFY_NO_FAULT(other.open(filePath()));
    const QString id = mine.recordKeys().at(0);
    QVERIFY(!mine.changedElsewhere());
    VERIFY_NO_FAULT(mine.writeField(id, 1, QStringLiteral("33")));
    // The connection's own write does not count as a foreign one. If it did, an edit would make
    // the window reload and announce its own change.
    QVERIFY(!mine.changedElsewhere());
    VERIFY_NO_FAULT(other.writeField(id, 1, QStringLiteral("44")));
    QVERIFY(mine.changedElsewhere());
    // Asking also takes note of the change, so the second question answers no until somebody else
    // writes again.
    QVERIFY(!mine.changedElsewhere());
}

// Blocking on the pipe would hang the test until its time-out.
void GearDatabaseTest::namedPipeInPlaceIsNeverOpened()
{
    // A pipe passes a test for existence like a file does, but opening one for reading waits until
    // somebody opens the other end to write.
    QCOMPARE(::mkfifo(QFile::encodeName(filePath()).constData(), 0644), 0);
    storage::GearDatabase database;
    const std::optional<DatabaseFault> opened = database.open(filePath());
    const storage::StoredGearList list = storage::readStoredGearList(filePath());
    for (const auto &fault : {opened, list.fault}) {
        QVERIFY(fault);
        QCOMPARE(fault->kind, Kind::NotAFile);
        QCOMPARE(fault->path, filePath());
    }
    QVERIFY(!database.isWritable());
    QVERIFY(database.recordKeys().isEmpty());
    // Pipes are listed as system entries. The name is still there, so the pipe was neither removed
    // nor replaced by a new database.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::System),
             QStringList{QStringLiteral("gearset.sqlite")});
}

void GearDatabaseTest::fullDiskIsSaidAtStart()
{
    const SmallDisk disk(m_dir->path());
    if (!disk.isMounted())
        QSKIP("no small disk can be mounted here");
    // The file is written before the disk is filled, so it is whole and readable; only the room
    // for a journal is missing.
    gearfile::write(filePath(), {storage::initialRecord()});
    disk.fill();
    const QByteArray before = gearfile::bytes(filePath());
    {
        storage::GearDatabase database;
        const auto fault = database.open(filePath());
        QVERIFY(fault);
        QCOMPARE(fault->kind, Kind::DiskFull);
        QVERIFY(!database.isWritable());
        // A full disk stops writing but not reading, so the stored record can still be shown.
        QCOMPARE(database.readRecord(database.recordKeys().at(0)).texts.first(storage::kFieldCount),
                 storage::initialRecord());
    }
    QCOMPARE(gearfile::bytes(filePath()), before);
    QCOMPARE(folderEntries(),
             (QStringList{QStringLiteral("filler"), QStringLiteral("gearset.sqlite")}));
}

void GearDatabaseTest::diskWithNoFileEntryLeftIsSaidFull_data()
{
    QTest::addColumn<QString>("within"); // the folders between the disk and the file
    QTest::newRow("file to make") << QString();
    QTest::newRow("folder and file to make") << QStringLiteral("gearcalc/");
}

void GearDatabaseTest::diskWithNoFileEntryLeftIsSaidFull()
{
    QFETCH(QString, within);
    // Its one file entry is its own top folder.
    const SmallDisk disk(m_dir->path(), "size=64k,nr_inodes=1");
    if (!disk.isMounted())
        QSKIP("no small disk can be mounted here");
    const QString path = m_dir->filePath(within + QStringLiteral("gearset.sqlite"));
    // Declared after the disk and so destroyed before it. A database still open on the disk would
    // keep it from being unmounted.
    storage::GearDatabase database;
    const auto fault = database.open(path);
    QVERIFY(fault);
    QCOMPARE(fault->kind, Kind::DiskFull);
    QVERIFY(!database.isWritable());
    QCOMPARE(folderEntries(), QStringList());
}

void GearDatabaseTest::folderMadeReadOnlyDuringTheSessionIsSaid_data()
{
    QTest::addColumn<bool>("mounted"); // read-only by a mount of its own, else by its permissions
    QTest::addColumn<Kind>("kind");
    QTest::newRow("permissions") << false << Kind::FolderReadOnly;
    // The engine then says only that it cannot open the journal; the file is read-only too.
    QTest::newRow("read-only mount") << true << Kind::ReadOnly;
}

// The journal of a change cannot be made beside the file any more.
void GearDatabaseTest::folderMadeReadOnlyDuringTheSessionIsSaid()
{
    QFETCH(bool, mounted);
    QFETCH(Kind, kind);
    const QString folder = m_dir->filePath(QStringLiteral("data"));
    const QString path = folder + QStringLiteral("/gearset.sqlite");
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data")));
    gearfile::write(path, {storage::initialRecord()});
    const auto everyone = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner |
                          QFile::ExeGroup | QFile::ExeOther;
    const auto writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                            QFile::WriteOther));
    QVERIFY(QFile::setPermissions(folder, everyone | writable));
    QVERIFY(QFile::setPermissions(m_dir->path(), everyone | QFile::WriteOwner));
    storage::GearDatabase database;
    {
        const gearfile::PermissionsApply asUser;
        VERIFY_NO_FAULT(database.open(path));
        // The first change succeeds while the folder still takes a journal. It shows that the
        // later refusal comes from the change made to the folder in between.
        VERIFY_NO_FAULT(database.writeField(database.recordKeys().at(0), 0, QStringLiteral("21")));
    }
    // Optional because only one row mounts anything, and because the mount has to be taken away
    // before the end of the test.
    std::optional<ReadOnlyMount> mount;
    if (mounted) {
        mount.emplace(folder);
        if (!mount->isMounted())
            QSKIP("no folder can be mounted read-only here");
    } else {
        QVERIFY(QFile::setPermissions(folder, everyone));
    }
    {
        const gearfile::PermissionsApply asUser;
        const auto fault =
            database.writeField(database.recordKeys().at(0), 1, QStringLiteral("22"));
        QVERIFY(fault);
        QCOMPARE(fault->kind, kind);
        QCOMPARE(fault->path, path);
    }
    // The folder becomes writable again before the file is read back. Only the first change, 21,
    // may be in it; the refused 22 must have left no trace.
    mount.reset();
    QStringList first = storage::initialRecord();
    first[0] = QStringLiteral("21");
    QCOMPARE(gearfile::records(path), QList<QStringList>{first});
}

void GearDatabaseTest::fileGoneIsSaidAndNothingTakesItsPlace_data()
{
    QTest::addColumn<bool>("wal");
    QTest::addColumn<bool>("moved"); // else deleted
    QTest::newRow("rollback mode, folder moved") << false << true;
    QTest::newRow("rollback mode, folder deleted") << false << false;
    QTest::newRow("WAL mode, folder moved") << true << true;
    QTest::newRow("WAL mode, folder deleted") << true << false;
}

void GearDatabaseTest::fileGoneIsSaidAndNothingTakesItsPlace()
{
    QFETCH(bool, wal);
    QFETCH(bool, moved);
    const QString folder = m_dir->filePath(QStringLiteral("data"));
    const QString path = folder + QStringLiteral("/gearset.sqlite");
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data")));
    gearfile::write(path, {storage::initialRecord()});
    if (wal)
        gearfile::switchToWal(path);

    storage::GearDatabase database;
    VERIFY_NO_FAULT(database.open(path));
    const QString id = database.recordKeys().at(0);
    // A change that succeeds first makes sure that the connection has really been used before its
    // file goes away.
    VERIFY_NO_FAULT(database.writeField(id, 0, QStringLiteral("21")));
    const QString movedFolder = m_dir->filePath(QStringLiteral("moved"));
    // On Linux an open file stays usable when its folder is renamed, or even after it is deleted.
    // The engine could therefore go on writing to a file that the path no longer leads to, unless
    // the path is checked.
    if (moved)
        QVERIFY(QDir().rename(folder, movedFolder));
    else
        QVERIFY(QDir(folder).removeRecursively());

    // Both an edit and an added set are tried, so the two ways of changing the file must report
    // its loss with the same kind.
    for (const auto &fault :
         {database.writeField(id, 1, QStringLiteral("22")), database.addCopy(id)}) {
        QVERIFY(fault);
        QCOMPARE(fault->kind, Kind::FileGone);
        QCOMPARE(fault->path, path);
    }
    // The refused changes must not have made the folder again, as a first start would.
    QVERIFY(!QFileInfo::exists(folder));
    if (moved) {
        QStringList first = storage::initialRecord();
        first[0] = QStringLiteral("21");
        // The moved file still holds the 21 from before the move and not the 22, so nothing was
        // written to it behind the user's back.
        QCOMPARE(gearfile::records(movedFolder + QStringLiteral("/gearset.sqlite")),
                 QList<QStringList>{first});
    }
}

// The folder's name holds what a file name given to the engine as a URI must escape.
void GearDatabaseTest::commandLineLeavesNothingBesideWalFile()
{
    // In a URI the question mark starts the query, the number sign starts the fragment, and %41
    // stands for the letter A. Left unescaped, the name would lead to another path.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("a ?#%41 b")));
    const QDir folder(m_dir->filePath(QStringLiteral("a ?#%41 b")));
    const QString path = folder.filePath(QStringLiteral("gearset.sqlite"));
    const QStringList stored = gearfile::record({QStringLiteral("25")}, "2", "2", "2");
    gearfile::write(path, {stored});
    gearfile::switchToWal(path);
    const QByteArray before = gearfile::bytes(path);
    storage::StoredGearList list = storage::readStoredGearList(path);
    VERIFY_NO_FAULT(list.fault);
    QCOMPARE(list.gears, stored.first(storage::kGearFieldCount));
    // A usual connection to a WAL file creates -wal and -shm files beside it, even for reading.
    // The command line must leave neither.
    QCOMPARE(folder.entryList(QDir::Files), QStringList{QStringLiteral("gearset.sqlite")});
    QCOMPARE(gearfile::bytes(path), before);

    // While the window has the file open, its latest change is in the -wal alone.
    storage::GearDatabase window;
    VERIFY_NO_FAULT(window.open(path));
    VERIFY_NO_FAULT(window.writeField(window.recordKeys().at(0), 0, QStringLiteral("33")));
    const QStringList inUse = folder.entryList(QDir::Files);
    list = storage::readStoredGearList(path);
    VERIFY_NO_FAULT(list.fault);
    // Reading the main file alone would give the old 25, so the reader has to take the -wal into
    // account when there is one.
    QCOMPARE(list.gears.at(0), QStringLiteral("33"));
    // The window is still using the files beside its database, so the reader must not clear them
    // away either.
    QCOMPARE(folder.entryList(QDir::Files), inUse);
}

void GearDatabaseTest::draftsOfEndedStartsAreCleared()
{
    QProcess ended;
    // The shell prints its own process number and exits, which gives a number that really belonged
    // to a process that has ended.
    ended.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    QVERIFY(ended.waitForFinished());
    const QString endedPid = QString::fromLatin1(ended.readAllStandardOutput().trimmed());
    const QString draft = filePath() + QStringLiteral(".new-");
    // pid 1 runs as long as the machine does.
    const QStringList kept{QStringLiteral("gearset.sqlite.new-1"),
                           QStringLiteral("gearset.sqlite.new-1-journal"),
                           QStringLiteral("gearset.sqlite.new-notes")};
    for (const QString &name : kept)
        gearfile::writeBytes(m_dir->filePath(name), "kept");
    gearfile::writeBytes(draft + endedPid, "left by a killed start");
    gearfile::writeBytes(draft + endedPid + QStringLiteral("-journal"), "and its journal");
    // Another file's draft is that file's to clear.
    const QString othersDraft = QStringLiteral("another.sqlite.new-") + endedPid;
    gearfile::writeBytes(m_dir->filePath(othersDraft), "another file's");

    storage::GearDatabase database;
    // There is no database yet, so this open also creates one, and its own draft must be gone
    // afterwards as well.
    VERIFY_NO_FAULT(database.open(filePath()));
    // The names are put together in sorted order, which is how folderEntries returns them.
    const QStringList left = QStringList{othersDraft, QStringLiteral("gearset.sqlite")} + kept;
    QCOMPARE(folderEntries(), left);
}

void GearDatabaseTest::refusalByTheTableIsInTheEnginesWords_data()
{
    QTest::addColumn<QStringList>("rule");
    QTest::addColumn<QString>("words");
    const QString fields =
        (storage::setFieldNames() + QStringList{storage::setKeyName()}).join(u',');
    // The trigger fires on updates only, so the record can still be inserted. The engine passes
    // its message on with the error.
    QTest::newRow("a trigger")
        << QStringList{QStringLiteral("CREATE TABLE Gears (%1)").arg(fields),
                       QStringLiteral("CREATE TRIGGER frozen BEFORE UPDATE ON Gears BEGIN "
                                      "SELECT RAISE(ABORT, 'gear sets are frozen'); END")}
        << QStringLiteral("gear sets are frozen");
    // The rule refuses a first gear that ends in a point: 20 passes and 20. does not, so the
    // starting record is accepted and the edit is refused.
    QTest::newRow("a CHECK") << QStringList{QStringLiteral(
                                                "CREATE TABLE Gears (%1, CHECK (G0 NOT LIKE '%.'))")
                                                .arg(fields)}
                             << QStringLiteral("CHECK constraint failed");
}

// The rule refuses some changes only: the file as a whole may still be written.
void GearDatabaseTest::refusalByTheTableIsInTheEnginesWords()
{
    QFETCH(QStringList, rule);
    QFETCH(QString, words);
    QStringList statements = rule;
    // Position 1 is right after CREATE TABLE, which has to come first, and before the trigger
    // where there is one. The texts are joined with quotes and commas between them, and the outer
    // quotes stand in the statement itself.
    statements.insert(1, QStringLiteral("INSERT INTO Gears VALUES ('%1', 'key')")
                             .arg(storage::initialSetTexts().join(QStringLiteral("', '"))));
    gearfile::writeWithSql(filePath(), statements);
    const QByteArray before = gearfile::bytes(filePath());

    storage::GearDatabase database;
    VERIFY_NO_FAULT(database.open(filePath()));
    // Opening must not take the rule for an unwritable file, since the same file may accept other
    // changes.
    QVERIFY(database.isWritable());
    QCOMPARE(gearfile::bytes(filePath()), before);
    const auto refused = database.writeField(database.recordKeys().at(0), 0, QStringLiteral("20."));
    QVERIFY(refused);
    // The refusal gets the general kind, and the detail carries the engine's own message, because
    // only that tells the user which rule was broken.
    QCOMPARE(refused->kind, Kind::SaveFailed);
    QVERIFY2(refused->detail.contains(words), qPrintable(refused->detail));
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{storage::initialRecord()});
}

// Two windows may start at once, each opening its file while its own load runs.
void GearDatabaseTest::driverLoadedAheadLeavesNoConnectionBehind()
{
    // Turns any warning into a failure, so that Qt's complaints about connections left open or
    // shared between threads are not missed.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const QString path = filePath();
    {
        // Both threads may still be loading while the database opens. They are declared before it,
        // so it is closed first, and their destructors then wait for them to end.
        const std::jthread first = storage::preloadDriver();
        const std::jthread second = storage::preloadDriver();
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(path));
        QCOMPARE(database.recordKeys().size(), 1);
    }
    // Connection names are kept in one list for the whole process, so a connection left by either
    // loading thread or by the database would show here.
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
}

// No widgets are used, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(GearDatabaseTest)
#include "gear_database_test.moc"
