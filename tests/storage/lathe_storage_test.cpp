/*
 * Drives storage::GearDatabase on a real SQLite file in a fresh temporary folder for each test. A
 * test first makes the file, either with this version's own calls (writeThreeLathes) or as an
 * older version left it (gearfile::writeOlder). It then alters the file over a second connection
 * with runElsewhere, and opens it again to see what the database made of it. lathesOf and lathesIn
 * flatten the lathe of each set to one string, so a whole file is compared as a short list in
 * record order. Several tests also compare the file's bytes before and after, to prove that an
 * opening wrote nothing.
 */
#include "storage/gear_database.h"

#include "storage/gears_table.h"
#include "storage/old_lathes_table.h"
#include "storage/stored_gear_list.h"
#include "tests/settings/gear_file.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using LatheField = calculation::Lathe_field;
using Kind = storage::DatabaseFault::Kind;

namespace {

// The statements of the versions before, which know no column past LST and Langue.
QString fieldList()
{
    // Quotes each column name and joins them for use in SQL: LST and Langue alone would give
    // "LST", "Langue". The names are quoted so that SQLite takes them as identifiers whatever
    // letters they hold.
    QStringList fields;
    for (const QString &name : storage::gearsFieldNames())
        fields << u'"' + name + u'"';
    return fields.join(u", ");
}

// arg() fills both places of %1 at once, so the columns written and the columns read are the same
// list in the same order. The key and lathe columns are not named, so SQLite gives them their
// defaults in the new row. Fill %1 first, then %2 with the rowid to copy.
const QString kOlderCopy =
    QStringLiteral("INSERT INTO \"Gears\" (%1) SELECT %1 FROM \"Gears\" WHERE rowid = %2");
// Takes the rowid as it is when the statement runs; in a file just made by writeThreeLathes,
// rowids 1, 2 and 3 are the sets on L1, L2 and L3.
const QString kOlderDelete = QStringLiteral("DELETE FROM \"Gears\" WHERE rowid = %1");

// The version before kept the lathes in a table of their own, keyed by the set's rowid.
const QStringList kPreviousLathes{
    QStringLiteral("CREATE TABLE IF NOT EXISTS \"Lathes\" (\"SetId\" INTEGER PRIMARY KEY, "
                   "\"Name\" TEXT, \"LeadScrew\" TEXT, \"Module\" TEXT, \"Distance\" TEXT, "
                   "\"SlotMin\" TEXT, \"SlotMax\" TEXT, \"SpindleClearance\" TEXT, "
                   "\"LeadScrewClearance\" TEXT, \"Largest\" TEXT, \"Length\" TEXT)"),
    QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"Lathe_goes_with_its_set\" AFTER DELETE ON "
                   "\"Gears\" BEGIN DELETE FROM \"Lathes\" WHERE \"SetId\" = old.rowid; END"),
    QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"New_set_has_no_lathe\" AFTER INSERT ON "
                   "\"Gears\" BEGIN DELETE FROM \"Lathes\" WHERE \"SetId\" = new.rowid; END")};

// What the version before ran to store one field of a set's lathe.
QStringList previousLatheWrite(qint64 rowid, const QString &field, const QString &text)
{
    // The order matters: table and triggers first, then a row for the set, then the one field. IF
    // NOT EXISTS and OR IGNORE let calls be chained on one file: "Name" and then "Distance" for
    // set 1 fill the same row. Fields not written stay NULL, which is how the tests tell an
    // untouched field from an edited one.
    return kPreviousLathes +
           QStringList{QStringLiteral("INSERT OR IGNORE INTO \"Lathes\" (\"SetId\") VALUES (%1)")
                           .arg(rowid),
                       QStringLiteral("UPDATE \"Lathes\" SET \"%1\" = '%2' WHERE \"SetId\" = %3")
                           .arg(field, text)
                           .arg(rowid)};
}

// Runs statements as another program would.
void runElsewhere(const QString &path, const QStringList &statements)
{
    {
        // A connection name of its own keeps this apart from the connection of a GearDatabase that
        // may be open on the same file. The inner block destroys the database handle and the query
        // before removeDatabase, which warns about a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "elsewhere");
        db.setDatabaseName(path);
        // A set-up that fails ends the whole run here, rather than letting a later comparison fail
        // for a reason that has nothing to do with the code under test.
        if (!db.open())
            qFatal("cannot open the file");
        QSqlQuery query(db);
        // One exec for each statement, as Qt's SQLite driver runs only one at a time. No
        // transaction is opened around them, since VACUUM cannot run inside one.
        for (const QString &statement : statements) {
            if (!query.exec(statement))
                qFatal("%s", qPrintable(statement));
        }
    }
    QSqlDatabase::removeDatabase("elsewhere");
}

// Lists what the file's schema holds as "type name" strings, triggers, views and indexes included.
// A result of just "table Gears" therefore proves that the old table and both of its triggers are
// gone.
QStringList schemaNames(const QString &path)
{
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "schema");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT type || ' ' || name FROM sqlite_master ORDER BY name"));
        while (query.next())
            names << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase("schema");
    return names;
}

// Starts from a blank lathe, so fields other than these two are expected to be blank, the dial's
// included. Texts are placed by the value of the Lathe_field enumerator, the order in which a
// record gives them.
QStringList lathe(const QString &name, const QString &distance)
{
    QStringList texts = storage::blankLathe();
    texts[int(LatheField::Name)] = name;
    texts[int(LatheField::Distance)] = distance;
    return texts;
}

// Gives one string for each set, in the order of recordKeys. A record that cannot be read gives
// the description of its fault instead, so it shows up as a readable mismatch in the caller's
// comparison.
QStringList lathesOf(const storage::GearDatabase &database)
{
    QStringList texts;
    for (const QString &key : database.recordKeys()) {
        const storage::RecordTexts record = database.readRecord(key);
        // A record's texts hold the set's own fields first and the lathe's after them, so cutting
        // at kFieldCount leaves the lathe alone.
        texts << (record.fault ? gearfile::describe(*record.fault)
                               : record.texts.mid(storage::kFieldCount).join(u'|'));
    }
    return texts;
}

// Uses openReadOnly and not open, because open moves old lathes and adds columns: a look at the
// file between two steps of a test must not do that work itself.
QStringList lathesIn(const QString &path)
{
    storage::GearDatabase database;
    if (auto failed = database.openReadOnly(path))
        return {gearfile::describe(*failed)};
    return lathesOf(database);
}

// Must use the same separator as lathesOf, since the two results are compared as whole strings.
QString joined(const QStringList &texts)
{
    return texts.join(u'|');
}

} // namespace

// Qt Test calls the private slots in turn and init before each of them, and before each data row
// too. No test relies on the file of another.
class LatheStorageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void eachSetKeepsItsLatheThroughVacuumCopyAndDelete();
    void keysAreOwnAndKept();
    void previousVersionsLathesMoveOnceIntoTheirSets();
    void previousVersionsLaterEditsMoveToo();
    void fileThatMayNotBeWrittenIsReadAsItStands();
    void olderVersionsSeeEverySetIntact();
    void damagedFileNamesWhatIsWrong_data();
    void damagedFileNamesWhatIsWrong();
    void columnDroppedWhileOpenIsNoValue();
    void fileWithoutTheDialGetsItsColumns();

private:
    QString filePath() const { return m_dir->filePath(QStringLiteral("gearset.sqlite")); }
    QStringList gearsOfSet(int n) const
    {
        // Gives each set a first gear of its own, 21 teeth for set 1, 22 for set 2 and 23 for set
        // 3, so that swapped or lost sets show in a comparison.
        return gearfile::record({QString::number(20 + n), QStringLiteral("40")}, "1", "1", "1");
    }
    // Three sets on lathes L1, L2 and L3, 100, 102 and 103 mm, as this version writes them.
    void writeThreeLathes();
    // Set by init, so filePath may be called only after it. Replacing the pointer destroys the
    // previous folder and the files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void LatheStorageTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // When this fails, Qt Test skips the test function that would have followed.
    QVERIFY(m_dir->isValid());
}

void LatheStorageTest::writeThreeLathes()
{
    storage::GearDatabase database;
    VERIFY_NO_FAULT(database.open(filePath()));
    // Opening a path where no file exists yet makes one that already holds a set. The copies are
    // taken from it before any lathe is written, so each of the three starts alike and then gets
    // its own name and distance.
    const QString first = database.recordKeys().at(0);
    VERIFY_NO_FAULT(database.addCopy(first));
    VERIFY_NO_FAULT(database.addCopy(first));
    const QList<std::pair<QString, QString>> lathes{{"L1", "100"}, {"L2", "102"}, {"L3", "103"}};
    for (int i = 0; i < 3; ++i) {
        const QString key = database.recordKeys().at(i);
        VERIFY_NO_FAULT(
            database.writeField(key, storage::setFieldOf(LatheField::Name), lathes[i].first));
        VERIFY_NO_FAULT(
            database.writeField(key, storage::setFieldOf(LatheField::Distance), lathes[i].second));
    }
}

// SQLite renumbers the rowids of a table without an INTEGER PRIMARY KEY at VACUUM.
void LatheStorageTest::eachSetKeepsItsLatheThroughVacuumCopyAndDelete()
{
    writeThreeLathes();
    // The sets had rowids 1, 2 and 3. With the first gone, VACUUM may number the remaining two 1
    // and 2, so a lathe found by rowid would end up with the wrong set.
    runElsewhere(filePath(), {kOlderDelete.arg(1), QStringLiteral("VACUUM")});
    QCOMPARE(lathesIn(filePath()),
             (QStringList{joined(lathe("L2", "102")), joined(lathe("L3", "103"))}));

    storage::GearDatabase database;
    VERIFY_NO_FAULT(database.open(filePath()));
    // The copy goes to the end, making L2, L3, L2. Deleting the record at index 1 then removes L3,
    // and both L2 lathes must remain: a copy brings its lathe along and a deletion takes only its
    // own.
    VERIFY_NO_FAULT(database.addCopy(database.recordKeys().at(0)));
    VERIFY_NO_FAULT(database.deleteRecord(database.recordKeys().at(1)));
    QCOMPARE(lathesOf(database),
             (QStringList{joined(lathe("L2", "102")), joined(lathe("L2", "102"))}));
    QCOMPARE(gearfile::integrityCheck(filePath()), QStringLiteral("ok"));
}

void LatheStorageTest::keysAreOwnAndKept()
{
    writeThreeLathes();
    QStringList keys;
    {
        // The block closes the database before the file is changed from outside; what matters is
        // that the keys survive to the next opening.
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(filePath()));
        keys = database.recordKeys();
    }
    QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), 3);
    // Copied whole by hand, or added by a version before: a key of its own at the next start.
    runElsewhere(filePath(),
                 {QStringLiteral("INSERT INTO Gears SELECT * FROM Gears WHERE rowid = 1"),
                  kOlderCopy.arg(fieldList()).arg(2), QStringLiteral("VACUUM")});
    storage::GearDatabase database;
    VERIFY_NO_FAULT(database.open(filePath()));
    const QStringList now = database.recordKeys();
    // The sets that had keys keep them through the VACUUM, and in the same order; only the two
    // rows added from outside get new ones.
    QCOMPARE(now.first(3), keys);
    // The row copied with SELECT * arrived with the key of set 1, and the other with no key from
    // its source. Five different keys show that opening settled both cases.
    QCOMPARE(QSet<QString>(now.cbegin(), now.cend()).size(), 5);
    for (const QString &key : now)
        QCOMPARE(key.size(), 32);
    // SELECT * copied the lathe columns too, so the fourth set has L1's lathe. The fifth came
    // through kOlderCopy, which names only the old columns, and so its lathe is blank.
    QCOMPARE(lathesOf(database).at(3), joined(lathe("L1", "100")));
    QCOMPARE(lathesOf(database).at(4), joined(storage::blankLathe()));
}

void LatheStorageTest::previousVersionsLathesMoveOnceIntoTheirSets()
{
    // Set 2 gets no row in the old table, and set 3 gets a name but no distance. These must come
    // out as a blank lathe and as a lathe with only its name.
    gearfile::writeOlder(filePath(), {gearsOfSet(1), gearsOfSet(2), gearsOfSet(3)});
    runElsewhere(filePath(), previousLatheWrite(1, "Name", "L1") +
                                 previousLatheWrite(1, "Distance", "100") +
                                 previousLatheWrite(3, "Name", "L3"));
    {
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(filePath()));
        QCOMPARE(lathesOf(database),
                 (QStringList{joined(lathe("L1", "100")), joined(storage::blankLathe()),
                              joined(lathe("L3", ""))}));
    }
    // The move also removes the old table and its triggers, which is what keeps it from being made
    // a second time.
    QCOMPARE(schemaNames(filePath()), QStringList{QStringLiteral("table Gears")});
    QCOMPARE(gearfile::records(filePath()),
             (QList<QStringList>{gearsOfSet(1), gearsOfSet(2), gearsOfSet(3)}));
    // A start that finds nothing to move writes nothing.
    const QByteArray moved = gearfile::bytes(filePath());
    {
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(filePath()));
    }
    QCOMPARE(gearfile::bytes(filePath()), moved);
}

// The version before, run again after the move, makes its table anew for an edit; that edit
// is not lost, and the fields it did not touch keep the set's texts.
void LatheStorageTest::previousVersionsLaterEditsMoveToo()
{
    writeThreeLathes();
    // The old table now holds a new name for set 2 and NULL for its distance. Only the name may
    // replace what the set has, so L2 on 102 mm becomes "L2 new", still on 102 mm.
    runElsewhere(filePath(), previousLatheWrite(2, "Name", "L2 new"));
    storage::GearDatabase database;
    VERIFY_NO_FAULT(database.open(filePath()));
    QCOMPARE(lathesOf(database).at(1), joined(lathe("L2 new", "102")));
    QCOMPARE(schemaNames(filePath()), QStringList{QStringLiteral("table Gears")});
}

void LatheStorageTest::fileThatMayNotBeWrittenIsReadAsItStands()
{
    gearfile::writeOlder(filePath(), {gearsOfSet(1), gearsOfSet(2)});
    runElsewhere(filePath(), previousLatheWrite(2, "Distance", "95"));
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray before = gearfile::bytes(filePath());
    {
        storage::GearDatabase database;
        // A fault does not always mean an unusable database: with ReadOnly the records can still
        // be read, and the lathe in the old table is shown with its set although it could not be
        // moved.
        const auto fault = database.open(filePath());
        QVERIFY(fault);
        QCOMPARE(fault->kind, Kind::ReadOnly);
        QCOMPARE(lathesOf(database),
                 (QStringList{joined(storage::blankLathe()), joined(lathe("", "95"))}));
    }
    // The index counts from 0, so 1 is the second set, the one given a distance of 95.
    const storage::StoredGearList stored = storage::readStoredGearList(filePath(), 1);
    VERIFY_NO_FAULT(stored.fault);
    QCOMPARE(stored.lathe, lathe("", "95"));
    QCOMPARE(gearfile::bytes(filePath()), before);
}

// What the older versions ask of "Gears" is still there; a set they add has a blank lathe.
void LatheStorageTest::olderVersionsSeeEverySetIntact()
{
    writeThreeLathes();
    // SQLite gives a new row the largest rowid plus one, so after set 3 is deleted the added row
    // gets rowid 3 again. Its lathe must be blank and not the L3 that belonged to that rowid.
    runElsewhere(filePath(), {kOlderDelete.arg(3), kOlderCopy.arg(fieldList()).arg(1)});
    QCOMPARE(gearfile::records(filePath()),
             (QList<QStringList>{storage::initialRecord(), storage::initialRecord(),
                                 storage::initialRecord()}));
    QCOMPARE(lathesIn(filePath()),
             (QStringList{joined(lathe("L1", "100")), joined(lathe("L2", "102")),
                          joined(storage::blankLathe())}));
    QCOMPARE(gearfile::integrityCheck(filePath()), QStringLiteral("ok"));
}

void LatheStorageTest::damagedFileNamesWhatIsWrong_data()
{
    QTest::addColumn<QStringList>("damage");
    // The fault's kind travels as an int, and the test casts the kind it gets in the same way
    // before comparing.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("detail");
    // Each row spoils a sound file in one way and names the fault and the detail expected.
    // Dropping one of these lathe columns is damage, while the dial's columns may be absent, as
    // fileWithoutTheDialGetsItsColumns shows.
    QTest::newRow("a lathe column missing")
        << QStringList{QStringLiteral("ALTER TABLE Gears DROP COLUMN Lathe_length")}
        << int(Kind::FieldMissing) << QStringLiteral("Lathe_length");
    QTest::newRow("the key missing")
        << QStringList{QStringLiteral("ALTER TABLE Gears DROP COLUMN Set_key")}
        << int(Kind::FieldMissing) << QStringLiteral("Set_key");
    // The view does offer SetId, so it is refused for being a view and not for a field it lacks.
    QTest::newRow("old lathes a view")
        << QStringList{QStringLiteral("CREATE VIEW Lathes AS SELECT rowid AS SetId FROM Gears")}
        << int(Kind::OldLathesNotATable) << QStringLiteral("Lathes");
    // The other columns are all there, so the detail must name SetId alone.
    QTest::newRow("old lathes without their key")
        << QStringList{QStringLiteral("CREATE TABLE Lathes (Name, LeadScrew, Module, Distance, "
                                      "SlotMin, SlotMax, SpindleClearance, LeadScrewClearance, "
                                      "Largest, Length)")}
        << int(Kind::OldLathesFieldMissing) << QStringLiteral("SetId");
    QTest::newRow("old lathes without a field")
        << QStringList{QStringLiteral("CREATE TABLE Lathes (SetId INTEGER PRIMARY KEY, Name, "
                                      "LeadScrew, Module, Distance, SlotMin, SlotMax, "
                                      "SpindleClearance, LeadScrewClearance, Largest)")}
        << int(Kind::OldLathesFieldMissing) << QStringLiteral("Length");
}

void LatheStorageTest::damagedFileNamesWhatIsWrong()
{
    QFETCH(QStringList, damage);
    QFETCH(int, kind);
    QFETCH(QString, detail);
    writeThreeLathes();
    runElsewhere(filePath(), damage);
    const QByteArray before = gearfile::bytes(filePath());
    storage::GearDatabase database;
    const auto fault = database.open(filePath());
    QVERIFY(fault);
    QCOMPARE(int(fault->kind), kind);
    QCOMPARE(fault->detail, detail);
    // The fault must also shut off writing, and the bytes compared at the end show that a refused
    // file was not changed in part before the fault was found.
    QVERIFY(!database.isWritable());
    const storage::StoredGearList stored = storage::readStoredGearList(filePath());
    QVERIFY(stored.fault);
    QCOMPARE(int(stored.fault->kind), kind);
    QCOMPARE(gearfile::bytes(filePath()), before);
}

// SQLite reads a name in double quotes that names no column as a text.
void LatheStorageTest::columnDroppedWhileOpenIsNoValue()
{
    writeThreeLathes();
    storage::GearDatabase database;
    VERIFY_NO_FAULT(database.open(filePath()));
    // The column goes while the database is open, after its check at opening has passed. Without a
    // check on reading, the text "Lathe_length" itself would come back as the lathe's length.
    runElsewhere(filePath(), {QStringLiteral("ALTER TABLE Gears DROP COLUMN Lathe_length")});
    const storage::RecordTexts record = database.readRecord(database.recordKeys().at(0));
    QVERIFY(record.fault);
    // The kind is Unreadable here, not the FieldMissing that opening such a file gives.
    QCOMPARE(record.fault->kind, Kind::Unreadable);
    QVERIFY2(record.fault->detail.contains(QLatin1String("Lathe_length")),
             qPrintable(record.fault->detail));
}

// The file of the version before the dial: read as it stands, its dial blank, until it may be
// written, when the dial's columns are added and its lathes kept.
void LatheStorageTest::fileWithoutTheDialGetsItsColumns()
{
    writeThreeLathes();
    // Dropping the dial's columns turns a file of this version into one from before the dial, with
    // the lathes already in "Gears".
    runElsewhere(filePath(), {QStringLiteral("ALTER TABLE Gears DROP COLUMN Lathe_dial_teeth"),
                              QStringLiteral("ALTER TABLE Gears DROP COLUMN Lathe_dial_marks")});
    const QStringList before{joined(lathe("L1", "100")), joined(lathe("L2", "102")),
                             joined(lathe("L3", "103"))};
    // lathe() leaves the dial blank, so this equality also proves that absent dial columns read as
    // blank texts and not as a fault.
    QCOMPARE(lathesIn(filePath()), before);
    storage::GearDatabase database;
    VERIFY_NO_FAULT(database.open(filePath()));
    QCOMPARE(lathesOf(database), before);
    const QString key = database.recordKeys().at(1);
    // These writes can succeed only if opening has added the two columns. The final comparison
    // then shows that they reached set 2 and left its neighbours alone.
    VERIFY_NO_FAULT(database.writeField(key, storage::setFieldOf(LatheField::DialTeeth), "16"));
    VERIFY_NO_FAULT(database.writeField(key, storage::setFieldOf(LatheField::DialMarks), "8"));
    QStringList withDial = lathe("L2", "102");
    withDial[int(LatheField::DialTeeth)] = "16";
    withDial[int(LatheField::DialMarks)] = "8";
    QCOMPARE(lathesIn(filePath()), (QStringList{before[0], joined(withDial), before[2]}));
    QCOMPARE(gearfile::integrityCheck(filePath()), QStringLiteral("ok"));
}

// A main with no GUI is enough for storage tests. The .moc file is included below the class
// because a class with Q_OBJECT that is declared in a .cpp needs its generated code in the same
// unit.
QTEST_GUILESS_MAIN(LatheStorageTest)
#include "lathe_storage_test.moc"
