/*
 * Checks that lathe texts can live in a gear-set file that is also read, copied and deleted from
 * through its "Gears" table alone. The tests write plain gear records with gearfile::write, mostly
 * add lathes through GearDatabase, then read back through that class or by raw SQL on a second
 * connection. The raw statements know only "Gears", so the file itself must keep lathes and sets
 * matched. A set is picked by its place in recordIds(), while its lathe is read and written by
 * rowid.
 */
#include "storage/gear_database.h"

#include "storage/gears_table.h"
#include "storage/lathe_table.h"
#include "tests/settings/gear_file.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using storage::LatheField;

namespace {

// The previous version's own statements for "Copy this set" and "Delete this set", run on a
// connection that knows nothing of lathes.
QString fieldList()
{
    // Names are quoted as SQL identifiers: G1 and G2 become "G1", "G2". The rowid is not among
    // them, so SQLite chooses a new one for a copy.
    QStringList fields;
    for (const QString &name : storage::gearsFieldNames())
        fields << u'"' + name + u'"';
    return fields.join(u", ");
}

// The first arg() fills both %1 with the same list, so the columns pair up in order; the second
// arg() fills %2 with the rowid to copy.
const QString kPreviousCopy =
    QStringLiteral("INSERT INTO \"Gears\" (%1) SELECT %1 FROM \"Gears\" WHERE rowid = %2");
const QString kPreviousDelete = QStringLiteral("DELETE FROM \"Gears\" WHERE rowid = %1");

// Runs statements as another program would, returning the rowid of the last insert.
qint64 runElsewhere(const QString &path, const QStringList &statements)
{
    qint64 inserted = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "elsewhere");
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot open the file");
        QSqlQuery query(db);
        for (const QString &statement : statements) {
            if (!query.exec(statement))
                qFatal("%s", qPrintable(statement));
            // SQLite remembers the last inserted rowid per connection and a DELETE leaves it
            // alone, so a delete followed by a copy gives the copy's rowid, and a lone delete
            // gives 0.
            inserted = query.lastInsertId().toLongLong();
        }
    }
    // Qt needs the connection's QSqlDatabase and QSqlQuery objects gone before the name is
    // removed, hence the inner scope above.
    QSqlDatabase::removeDatabase("elsewhere");
    return inserted;
}

// Fills four fields over unknownLathe(), so the rest stay unknown and a comparison also shows a
// field written by mistake.
QStringList latheNamed(const QString &name)
{
    QStringList texts = storage::unknownLathe();
    texts[int(LatheField::Name)] = name;
    texts[int(LatheField::LeadScrew)] = QStringLiteral("2mm");
    texts[int(LatheField::Distance)] = QStringLiteral("95");
    texts[int(LatheField::SlotMin)] = QStringLiteral("40");
    return texts;
}

void writeLathe(storage::GearDatabase &database, qint64 id, const QStringList &texts)
{
    for (int f = 0; f < storage::kLatheFieldCount; ++f) {
        // Empty texts are not written, so a field left out here must read back as unknown by
        // itself.
        if (!texts.at(f).isEmpty())
            VERIFY_NO_FAULT(database.writeLatheField(id, LatheField(f), texts.at(f)));
    }
}

// Opens the file afresh, so the result is what was stored, not what an earlier object held.
QStringList latheOf(const QString &path, int index)
{
    storage::GearDatabase database;
    const auto failed = database.openReadOnly(path);
    // The fault's description comes back as the only text, so the caller's comparison fails and
    // prints the reason.
    if (failed)
        return {gearfile::describe(*failed)};
    return database.readLathe(database.recordIds().at(index)).texts;
}

} // namespace

class LatheStorageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileOfThePreviousVersionHasEveryLatheUnknown();
    void eachSetKeepsItsOwnLathe();
    void previousVersionSeesEverySetIntact();
    void previousVersionNeverGivesOneSetAnothersLathe();
    void copyTakesTheLatheAndDeleteDropsIt();

private:
    QString filePath() const { return m_dir->filePath(QStringLiteral("gearset.sqlite")); }
    QStringList gearsOfSet(int n) const
    {
        // The first gear tells the sets apart: set 1 starts with 21, set 2 with 22, set 3 with 23.
        return gearfile::record({QString::number(20 + n), QStringLiteral("40")}, "1", "1", "1");
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void LatheStorageTest::init()
{
    // QTest calls init() before each test; replacing the pointer deletes the former folder, so no
    // file passes from one test to the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void LatheStorageTest::fileOfThePreviousVersionHasEveryLatheUnknown()
{
    gearfile::write(filePath(), {gearsOfSet(1), gearsOfSet(2)});
    storage::GearDatabase database;
    VERIFY_NO_FAULT(database.open(filePath()));
    for (qint64 id : database.recordIds()) {
        const storage::RecordTexts lathe = database.readLathe(id);
        QVERIFY(!lathe.fault);
        QCOMPARE(lathe.texts, storage::unknownLathe());
    }
}

void LatheStorageTest::eachSetKeepsItsOwnLathe()
{
    gearfile::write(filePath(), {gearsOfSet(1), gearsOfSet(2)});
    {
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(filePath()));
        // Only the second set gets a lathe, so a write that ignored the id would show up in the
        // first.
        writeLathe(database, database.recordIds().at(1), latheNamed("7x14 mini-lathe"));
        // A text is kept as typed, whatever it reads as.
        VERIFY_NO_FAULT(database.writeLatheField(database.recordIds().at(1), LatheField::Module,
                                                 QStringLiteral(" 1,0 ")));
    }
    QStringList expected = latheNamed("7x14 mini-lathe");
    expected[int(LatheField::Module)] = QStringLiteral(" 1,0 ");
    QCOMPARE(latheOf(filePath(), 0), storage::unknownLathe());
    QCOMPARE(latheOf(filePath(), 1), expected);
}

void LatheStorageTest::previousVersionSeesEverySetIntact()
{
    gearfile::write(filePath(), {gearsOfSet(1), gearsOfSet(2)});
    {
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(filePath()));
        writeLathe(database, database.recordIds().at(0), latheNamed("first"));
        VERIFY_NO_FAULT(database.addCopy(database.recordIds().at(0)));
    }
    // The copy comes last, with the gears of set 1 and nothing of its lathe.
    QCOMPARE(gearfile::records(filePath()),
             (QList<QStringList>{gearsOfSet(1), gearsOfSet(2), gearsOfSet(1)}));
    QCOMPARE(gearfile::integrityCheck(filePath()), QStringLiteral("ok"));
    // The previous version asks for exactly these fields of "Gears", and still finds only them.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fields");
        db.setDatabaseName(filePath());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA table_info(\"Gears\")")));
        QStringList names;
        while (query.next())
            names << query.value(1).toString();
        // Column 1 of table_info is the field's name; a lathe column added to "Gears" would make
        // this list longer.
        QCOMPARE(names, storage::gearsFieldNames());
    }
    QSqlDatabase::removeDatabase("fields");
}

// Without its triggers the file would hand the deleted last set's lathe to the copy, which
// takes the freed rowid.
void LatheStorageTest::previousVersionNeverGivesOneSetAnothersLathe()
{
    gearfile::write(filePath(), {gearsOfSet(1), gearsOfSet(2), gearsOfSet(3)});
    qint64 third = 0;
    {
        storage::GearDatabase database;
        VERIFY_NO_FAULT(database.open(filePath()));
        third = database.recordIds().at(2);
        writeLathe(database, database.recordIds().at(1), latheNamed("second"));
        writeLathe(database, third, latheNamed("third"));
    }
    // With rowids 1, 2 and 3, deleting 3 leaves 2 as the highest, so SQLite gives the copy of set
    // 1 rowid 3 again.
    const qint64 copy = runElsewhere(
        filePath(), {kPreviousDelete.arg(third), kPreviousCopy.arg(fieldList()).arg(1)});
    QCOMPARE(copy, third);
    QCOMPARE(latheOf(filePath(), 0), storage::unknownLathe());
    QCOMPARE(latheOf(filePath(), 1), latheNamed("second"));
    QCOMPARE(latheOf(filePath(), 2), storage::unknownLathe());

    // A set deleted elsewhere takes its lathe along; the others keep theirs.
    runElsewhere(filePath(), {kPreviousDelete.arg(1)});
    // Places shift after the delete: place 0 is now the second set and place 1 the copy.
    QCOMPARE(latheOf(filePath(), 0), latheNamed("second"));
    QCOMPARE(latheOf(filePath(), 1), storage::unknownLathe());
}

void LatheStorageTest::copyTakesTheLatheAndDeleteDropsIt()
{
    gearfile::write(filePath(), {gearsOfSet(1), gearsOfSet(2)});
    storage::GearDatabase database;
    VERIFY_NO_FAULT(database.open(filePath()));
    const qint64 first = database.recordIds().at(0);
    writeLathe(database, first, latheNamed("first"));
    VERIFY_NO_FAULT(database.addCopy(first));
    const qint64 copy = database.recordIds().last();
    QCOMPARE(database.readLathe(copy).texts, latheNamed("first"));
    // The copy's lathe is its own.
    VERIFY_NO_FAULT(database.writeLatheField(copy, LatheField::Name, QStringLiteral("copy")));
    QCOMPARE(database.readLathe(first).texts, latheNamed("first"));

    VERIFY_NO_FAULT(database.deleteRecord(first));
    // Reading by the deleted rowid shows that no lathe text stayed behind under it.
    QCOMPARE(database.readLathe(first).texts, storage::unknownLathe());
    // The raw copy carries gears only, so its source's lathe must neither follow it nor change,
    // even while GearDatabase has the file open.
    const qint64 left = runElsewhere(filePath(), {kPreviousCopy.arg(fieldList()).arg(copy)});
    QCOMPARE(database.readLathe(left).texts, storage::unknownLathe());
    QCOMPARE(database.readLathe(copy).texts[int(LatheField::Name)], QStringLiteral("copy"));
}

QTEST_GUILESS_MAIN(LatheStorageTest)
#include "lathe_storage_test.moc"
