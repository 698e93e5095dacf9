/*
 * Runs the binding between gear-set controls and their SQLite file against real files in a
 * temporary folder, and checks both what is shown and what is stored. A test usually writes a
 * starting file, starts one or two BoundControls on it, acts through the model, the buttons or the
 * binding itself, and then reads the file again by a separate route. Equal bytes show that nothing
 * was written, while equal records show which set a change reached. Two BoundControls on one path
 * stand for two running copies of the program, and signal spies count what the binding announces.
 * The last test uses a child process instead, because it has to be killed in the middle of its
 * work.
 */
#include "settings/record_binding.h"
#include "settings/set_lathe.h"

#include "tests/settings/bound_controls.h"
#include "storage/gear_database.h"
#include "tests/settings/gear_file.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>

using storage::DatabaseFault;
using Kind = storage::DatabaseFault::Kind;

namespace {

// The last three arguments are the choice texts, which follow the gear texts in a record: unit,
// lead screw and language, at kGearFieldCount, +1 and +2.
const QStringList kFirst = gearfile::record({"20", "25", "30"}, "1", "1", "1");
// A decimal comma, an empty text and a word are all stored as typed. A number conversion anywhere
// on the way would alter them and fail the comparisons.
const QStringList kSecond = gearfile::record({"127", "20,5", "", "forty"}, "2", "2", "2");
// The choices here are neither 1 nor 2, so browsing to this record shows that such texts are
// displayed as stored and that no button moves for them.
const QStringList kThird = gearfile::record({"33"}, "3", "", "x");

// A sound file whose only record is too long for its page: the list of records reads, but the
// record itself does not, for the page that holds the rest of it points past the file's end.
QByteArray fileWithABrokenRecord()
{
    // The folder goes when the function returns, so the damaged file is handed back as bytes and
    // the test writes it into its own folder.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.sqlite"));
    // A text of 20000 characters cannot fit in a page of 4096 bytes, so SQLite has to spread the
    // record over a chain of overflow pages.
    gearfile::write(path, {gearfile::record({QString(20000, u'9')}, "1", "1", "1")});
    QByteArray bytes = gearfile::bytes(path);
    // Page 1 holds the schema and page 2 the table; from page 3 on, each page of the record's
    // overflow begins with the number of the next one.
    constexpr qsizetype kPageSize = 4096;
    // Pages are numbered from 1, so page 3 starts at byte 2 * 4096 = 8192. Its first four bytes
    // become 0x7f7f7f7f, a page number far beyond a file this small, and the chain breaks there
    // while pages 1 and 2 stay intact.
    for (qsizetype page = 2 * kPageSize; page < bytes.size(); page += kPageSize)
        bytes.replace(page, 4, QByteArray(4, '\x7f'));
    return bytes;
}

// Put an hour back, so that a file made or removed in the folder would show in its time.
std::filesystem::file_time_type setBack(const QString &path)
{
    const std::filesystem::path place(QFile::encodeName(path).toStdString());
    // An hour is far more than the resolution of any file system's time stamps, so a later write
    // cannot end up with the same time by chance.
    const auto past = std::filesystem::last_write_time(place) - std::chrono::hours(1);
    std::filesystem::last_write_time(place, past);
    return past;
}

// Reads the time in the same type that setBack returns, so the two compare exactly, with no
// rounding through a Qt date.
std::filesystem::file_time_type modified(const QString &path)
{
    return std::filesystem::last_write_time(QFile::encodeName(path).toStdString());
}

// Data1's four moves, by the names of its buttons.
void browse(BoundControls &controls, const char *button)
{
    // Pairs a name with a pointer to the member function, so that tables of moves in the tests can
    // hold plain strings.
    const struct
    {
        const char *button;
        void (settings::RecordBinding::*move)();
    } moves[] = {
        {"first", &settings::RecordBinding::moveFirst},
        {"previous", &settings::RecordBinding::movePrevious},
        {"next", &settings::RecordBinding::moveNext},
        {"last", &settings::RecordBinding::moveLast},
    };
    for (const auto &entry : moves) {
        // Compares the characters, since two equal string literals need not have the same address.
        if (qstrcmp(entry.button, button) == 0)
            return (controls.binding.*entry.move)();
    }
    // An unknown name fails the test with that name as the message. QFAIL returns from this helper
    // only, so the calling test runs on but is already marked as failed.
    QFAIL(button);
}

} // namespace

// Qt Test runs the private slots as tests, apart from init and the slots ending in _data, which
// supply the rows for the test of the same name.
class RecordBindingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void browsingShowsEachRecordAndChangesNothingElse();
    void startUpAndMovesWriteNothingWhateverTheStoredTypes();
    void typedGearReachesItsOwnRecordAtOnce();
    void writtenChoiceReachesRecord();
    void changesAreThereAtNextStart();
    void loadStepNeverOverwritesStoredLanguage();
    void unusableFileShowsInitialRecordAndStaysUnchanged_data();
    void unusableFileShowsInitialRecordAndStaysUnchanged();
    void readOnlyFileShowsStoredRecordAndStaysUnchanged();
    void startWritesNothingBeforeTheWriteCheck();
    void refusalFoundByTheWriteCheckIsSaidOnce_data();
    void refusalFoundByTheWriteCheckIsSaidOnce();
    void failedWriteIsReportedOnceAndSavingStops();
    void twoCopiesBothSaveToOneFile();
    void otherCopysEditIsShownAndAnnouncedOnce();
    void setsAreAddedAndDeletedInTheFileAtOnce();
    void readOnlyFileOffersNoSetChanges();
    void otherCopysSetsAreTakenIn();
    void eachSetShowsItsOwnLathe();
    void setButtonsOnASetDeletedElsewhereTouchNoOtherSet();
    void editOfASetWhoseRowidACopyTookIsDropped_data();
    void editOfASetWhoseRowidACopyTookIsDropped();
    void killedRightAfterChangeLeavesSoundFileWithChange();

private:
    // Names the file without creating it. A test that writes nothing here first makes startUp
    // begin with no file at all.
    QString filePath() const { return m_dir->filePath(QStringLiteral("gearset.sqlite")); }

    // Held by pointer so that init can replace it; destroying the old object removes its folder
    // with the files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and again before each data row, so no row sees a
// file or permissions left by another.
void RecordBindingTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Walks through three records and past both ends. Only the texts follow the record: the option
// buttons and the captions keep what the first record set at start, even on records with other
// choices.
void RecordBindingTest::browsingShowsEachRecordAndChangesNothingElse()
{
    gearfile::write(filePath(), {kFirst, kSecond, kThird});
    const QByteArray stored = gearfile::bytes(filePath());
    BoundControls controls;
    VERIFY_NO_FAULT(controls.startUp(filePath()));
    QCOMPARE(controls.binding.recordCount(), 3);
    QCOMPARE(controls.shownTexts(), kFirst);
    const QString buttons = controls.selectedButtons();
    // These are the buttons for the first record's choices 1, 1 and 1. The second record holds 2,
    // 2 and 2, so a move that also set the buttons would show up below.
    QCOMPARE(buttons, QStringLiteral("Metr mm Option5"));

    // The third "next" stays on the third record, and "previous" on the first record stays there
    // too, so moves stop at the ends and do not wrap round.
    const struct
    {
        const char *button;
        QStringList shown;
    } moves[] = {
        {"next", kSecond}, {"next", kThird},     {"next", kThird}, {"previous", kSecond},
        {"first", kFirst}, {"previous", kFirst}, {"last", kThird}, {"last", kThird},
    };
    for (const auto &move : moves) {
        browse(controls, move.button);
        QCOMPARE(controls.shownTexts(), move.shown);
        QCOMPARE(controls.selectedButtons(), buttons);
        QCOMPARE(controls.captions, QStringLiteral("French"));
    }
    // Comparing bytes also catches a write that puts back the same texts, which a comparison of
    // records would miss.
    QCOMPARE(gearfile::bytes(filePath()), stored);
}

void RecordBindingTest::startUpAndMovesWriteNothingWhateverTheStoredTypes()
{
    // Numbers and NULLs read as texts that differ from what is stored: writing any of them
    // back would change the file.
    QStringList numbers(storage::kFieldCount, QStringLiteral("0"));
    // These entries go into the SQL as they stand: 40.0 is a real number, NULL has no quotes, and
    // '35' in quotes is a text. The columns are declared without a type, so SQLite keeps each
    // value in the type given.
    numbers[1] = QStringLiteral("40.0");
    numbers[2] = QStringLiteral("NULL");
    numbers[3] = QStringLiteral("'35'");
    numbers[storage::kGearFieldCount] = QStringLiteral("2.0");
    numbers[storage::kGearFieldCount + 2] = QStringLiteral("2.0");
    QStringList nulls(storage::kFieldCount, QStringLiteral("NULL"));
    nulls[1] = QStringLiteral("127");
    nulls[storage::kGearFieldCount + 1] = QStringLiteral("2");
    // Keyed, with a blank lathe: a file this version may take without changing it.
    auto insert = [key = 0](const QStringList &values) mutable {
        // The values come first, then one NULL for each lathe field, then the key in quotes. The
        // counter lives in the lambda, and a braced list is evaluated from left to right, so the
        // three rows get the keys 1, 2 and 3.
        return QStringLiteral("INSERT INTO Gears VALUES (%1, %2'%3')")
            .arg(values.join(u','), QStringLiteral("NULL,").repeated(calculation::kLatheFieldCount))
            .arg(++key);
    };
    gearfile::writeWithSql(
        filePath(),
        {QStringLiteral("CREATE TABLE Gears (%1)")
             .arg((storage::setFieldNames() + QStringList{storage::setKeyName()}).join(u',')),
         insert(numbers), insert(nulls), insert(numbers)});
    const QByteArray stored = gearfile::bytes(filePath());

    BoundControls controls;
    VERIFY_NO_FAULT(controls.startUp(filePath()));
    // The stored 2.0 selects the same buttons as the text 2 would, and the 0 for the lead screw
    // leaves mm selected.
    QCOMPARE(controls.selectedButtons(), QStringLiteral("Impe mm Option6"));
    for (const char *button : {"next", "next", "previous", "first", "last", "first"})
        browse(controls, button);
    // The stored 40.0 is shown as 40. Saving the shown text on a move would replace the number
    // with a different value, which the byte comparison below would reveal.
    QCOMPARE(controls.model.gearText(1), QStringLiteral("40"));
    QCOMPARE(gearfile::bytes(filePath()), stored);
}

void RecordBindingTest::typedGearReachesItsOwnRecordAtOnce()
{
    // Two equal records: a change must reach the record on view and no other.
    gearfile::write(filePath(), {kFirst, kFirst});
    // The file is read while these controls are still open, so an edit has to be stored by the
    // time the setter returns, not on a move or at the end.
    BoundControls controls;
    VERIFY_NO_FAULT(controls.startUp(filePath()));
    controls.Mod_gear->click();

    browse(controls, "next");
    controls.model.setGearText(5, QStringLiteral("127"));
    QStringList expected = kFirst;
    expected[5] = QStringLiteral("127");
    QCOMPARE(gearfile::records(filePath()), (QList<QStringList>{kFirst, expected}));

    // Leaving the record and coming back reads both again, which shows that the edit belongs to
    // the second record and did not just stay on view.
    browse(controls, "first");
    QCOMPARE(controls.model.gearText(5), kFirst.at(5));
    browse(controls, "next");
    QCOMPARE(controls.model.gearText(5), QStringLiteral("127"));
}

// Sets two of the three choices through the model on the second record. The lead screw between
// them must keep its 2, and the first record must not change.
void RecordBindingTest::writtenChoiceReachesRecord()
{
    gearfile::write(filePath(), {kFirst, kSecond});
    BoundControls controls;
    VERIFY_NO_FAULT(controls.startUp(filePath()));
    browse(controls, "next");
    controls.model.setChoiceText(settings::Choice::Unit, QStringLiteral("1"));
    controls.model.setChoiceText(settings::Choice::Language, QStringLiteral("1"));

    QStringList expected = kSecond;
    expected[storage::kGearFieldCount] = QStringLiteral("1");
    expected[storage::kGearFieldCount + 2] = QStringLiteral("1");
    QCOMPARE(gearfile::records(filePath()), (QList<QStringList>{kFirst, expected}));
}

void RecordBindingTest::changesAreThereAtNextStart()
{
    // No file is written first, so the first start creates one holding the initial record, and the
    // expected texts are that record plus the two edits.
    QStringList expected = storage::initialRecord();
    {
        // The inner block closes the first controls before the second start, so the texts compared
        // at the end can only have come from the file.
        BoundControls controls;
        VERIFY_NO_FAULT(controls.startUp(filePath()));
        controls.model.setGearText(13, QStringLiteral("127"));
        controls.model.setChoiceText(settings::Choice::LeadScrew, QStringLiteral("2"));
        expected[13] = QStringLiteral("127");
        expected[storage::kGearFieldCount + 1] = QStringLiteral("2");
    }
    BoundControls controls;
    VERIFY_NO_FAULT(controls.startUp(filePath()));
    QCOMPARE(controls.shownTexts(), expected);
}

// The stored language 2 has to survive the start and also choose the English captions. A start
// that saved its own default would replace the 2 and fail the last comparison.
void RecordBindingTest::loadStepNeverOverwritesStoredLanguage()
{
    gearfile::write(filePath(), {kSecond});
    BoundControls controls;
    VERIFY_NO_FAULT(controls.startUp(filePath()));
    QCOMPARE(controls.model.choiceText(settings::Choice::Language), QStringLiteral("2"));
    QCOMPARE(controls.captions, QStringLiteral("English"));
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{kSecond});
}

void RecordBindingTest::unusableFileShowsInitialRecordAndStaysUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Kind>("kind");
    // The 25 bytes repeated 20 times make 500, longer than SQLite's header of 100 bytes, so the
    // file is refused for its content and not for being short.
    QTest::newRow("not a database")
        << QByteArray("gear list\n20 40 30 35 80\n").repeated(20) << Kind::NotADatabase;
    QTest::newRow("first record unreadable") << fileWithABrokenRecord() << Kind::Unreadable;
}

void RecordBindingTest::unusableFileShowsInitialRecordAndStaysUnchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Kind, kind);
    gearfile::writeBytes(filePath(), bytes);
    BoundControls controls;
    // Text put in before the start shows that a failed start fills in the whole initial record and
    // does not simply leave the boxes as they were.
    controls.model.setGearText(0, QStringLiteral("left over"));
    const auto fault = controls.startUp(filePath());
    QVERIFY(fault);
    QCOMPARE(fault->kind, kind);
    QVERIFY(!controls.binding.savesChanges());
    QCOMPARE(controls.shownTexts(), storage::initialRecord());

    // With saving off, edits still work on view. The move finds no other record to load, so the
    // typed 99 stays in its box while the file keeps its bytes.
    controls.model.setGearText(0, QStringLiteral("99"));
    controls.choices.Impe->click();
    browse(controls, "next");
    QCOMPARE(controls.model.gearText(0), QStringLiteral("99"));
    QCOMPARE(gearfile::bytes(filePath()), bytes);
}

void RecordBindingTest::readOnlyFileShowsStoredRecordAndStaysUnchanged()
{
    gearfile::write(filePath(), {kFirst, kSecond});
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray stored = gearfile::bytes(filePath());
    BoundControls controls;
    const auto fault = controls.startUp(filePath());
    QVERIFY(fault);
    QCOMPARE(fault->kind, Kind::ReadOnly);
    QCOMPARE(controls.shownTexts(), kFirst);

    // The spy is set up after startUp, whose own fault is returned to the caller, so it counts
    // only what the edits and the move say afterwards.
    QSignalSpy faults(&controls.binding, &settings::RecordBinding::fileFault);
    controls.model.setGearText(0, QStringLiteral("99"));
    controls.choices.tpi->click();
    browse(controls, "next");
    // Moving on still reads from the file. The edit made to the first record is dropped without a
    // further fault, since the start has already said that the file is read-only.
    QCOMPARE(controls.shownTexts(), kSecond);
    QCOMPARE(faults.size(), 0);
    QCOMPARE(gearfile::bytes(filePath()), stored);
}

void RecordBindingTest::startWritesNothingBeforeTheWriteCheck()
{
    gearfile::write(filePath(), {kFirst, kSecond});
    const QByteArray stored = gearfile::bytes(filePath());
    // Both times are set back after the file is written, because creating a file updates the time
    // of its folder and would undo the folder's setting.
    const auto fileTime = setBack(filePath());
    const auto folderTime = setBack(m_dir->path());
    BoundControls controls;
    VERIFY_NO_FAULT(controls.startUp(filePath()));
    QCOMPARE(controls.shownTexts(), kFirst);
    // Until checkWritable has run, the file counts as writable, so edits and the button for adding
    // a set are available from the start.
    QVERIFY(controls.binding.savesChanges());
    QVERIFY(controls.controls.Set_add->isEnabled());
    // Not even a journal came and went.
    QVERIFY(modified(m_dir->path()) == folderTime);
    QVERIFY(modified(filePath()) == fileTime);
    QCOMPARE(gearfile::bytes(filePath()), stored);

    // The check writes its journal, which shows that the folder's time would tell; the file's
    // bytes stay as they are.
    controls.binding.checkWritable();
    // Creating and removing the journal changes the folder's entries and so its time. Without this
    // line, an unchanged time after the start would prove little.
    QVERIFY(modified(m_dir->path()) != folderTime);
    QVERIFY(controls.binding.savesChanges());
    QCOMPARE(gearfile::bytes(filePath()), stored);
}

void RecordBindingTest::refusalFoundByTheWriteCheckIsSaidOnce_data()
{
    // In one row the check itself meets the refusal; in the other an edit meets it first and the
    // check comes afterwards. Both must lead to a single fault.
    QTest::addColumn<bool>("editFirst");
    QTest::newRow("checked after the first frame") << false;
    QTest::newRow("an edit comes before the check") << true;
}

// A folder that takes no new file, the journal, is the refusal that only a write finds.
void RecordBindingTest::refusalFoundByTheWriteCheckIsSaidOnce()
{
    QFETCH(bool, editFirst);
    gearfile::write(filePath(), {kFirst});
    // Read and enter, but no write: existing files can be opened, while no journal can be created
    // beside them.
    const auto readAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // The file itself stays writable for its owner and for others, so the folder is the only thing
    // that refuses.
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ReadOther | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(m_dir->path(), readAndEnter));
    {
        // It lives in the inner block, so its effect has ended before the folder's permissions are
        // put back below.
        const gearfile::PermissionsApply asUser;
        BoundControls controls;
        VERIFY_NO_FAULT(controls.startUp(filePath()));
        QCOMPARE(controls.shownTexts(), kFirst);
        QSignalSpy faults(&controls.binding, &settings::RecordBinding::fileFault);
        if (editFirst)
            controls.model.setGearText(0, QStringLiteral("99"));
        controls.binding.checkWritable();
        QCOMPARE(faults.size(), 1);
        QCOMPARE(faults.first().first().value<DatabaseFault>().kind, Kind::FolderReadOnly);
        QVERIFY(!controls.binding.savesChanges());
        QVERIFY(!controls.controls.Set_add->isEnabled());

        // After the refusal, neither another edit nor another check adds a fault: the count stays
        // at the one already announced.
        controls.model.setGearText(1, QStringLiteral("98"));
        controls.binding.checkWritable();
        QCOMPARE(faults.size(), 1);
    }
    // The folder is made writable again so that the file can be read back normally and the
    // temporary folder can be removed.
    QVERIFY(QFile::setPermissions(m_dir->path(), readAndEnter | QFile::WriteOwner));
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{kFirst});
}

void RecordBindingTest::failedWriteIsReportedOnceAndSavingStops()
{
    gearfile::write(filePath(), {kFirst});
    BoundControls controls;
    VERIFY_NO_FAULT(controls.startUp(filePath()));
    QSignalSpy faults(&controls.binding, &settings::RecordBinding::fileFault);
    {
        // An exclusive transaction on another connection keeps everyone else from writing. The
        // block ends it right after the edit, so the later edit meets no lock.
        gearfile::LockHolder otherCopy(filePath(), QStringLiteral("BEGIN EXCLUSIVE"));
        controls.model.setGearText(0, QStringLiteral("99"));
    }
    QCOMPARE(faults.size(), 1);
    QCOMPARE(faults.first().first().value<storage::DatabaseFault>().kind, Kind::Busy);
    QVERIFY(!controls.binding.savesChanges());

    // The file is free again by now, yet this edit is not stored either: one failed write turns
    // saving off for the rest of the session, and the fault is not repeated.
    controls.model.setGearText(1, QStringLiteral("98"));
    QCOMPARE(faults.size(), 1);
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{kFirst});
}

void RecordBindingTest::twoCopiesBothSaveToOneFile()
{
    // Neither copy finds a file prepared for it. The first start creates it and the second opens
    // what the first has made.
    BoundControls one;
    BoundControls two;
    VERIFY_NO_FAULT(one.startUp(filePath()));
    VERIFY_NO_FAULT(two.startUp(filePath()));
    // The copies take turns on different fields of one record. In the last round i is 19, so 119
    // and 219 must both be there; a copy that saved its whole record from memory would put back an
    // older text of the other's.
    for (int i = 0; i < 20; ++i) {
        one.model.setGearText(0, QString::number(100 + i));
        two.model.setGearText(1, QString::number(200 + i));
    }
    QStringList expected = storage::initialRecord();
    expected[0] = QStringLiteral("119");
    expected[1] = QStringLiteral("219");
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{expected});
    QCOMPARE(gearfile::integrityCheck(filePath()), QStringLiteral("ok"));
}

void RecordBindingTest::otherCopysEditIsShownAndAnnouncedOnce()
{
    gearfile::write(filePath(), {kFirst});
    BoundControls one;
    BoundControls two;
    VERIFY_NO_FAULT(one.startUp(filePath()));
    VERIFY_NO_FAULT(two.startUp(filePath()));
    QSignalSpy oneSaid(&one.binding, &settings::RecordBinding::changedElsewhere);
    QSignalSpy twoSaid(&two.binding, &settings::RecordBinding::changedElsewhere);
    // Reads the file anew at each call, so the result does not depend on what either copy holds in
    // memory.
    const auto stored = [&](int field) { return gearfile::records(filePath()).at(0).at(field); };

    // Both type into one box: the later edit wins, but not without a word.
    two.model.setGearText(2, QStringLiteral("44"));
    // The file already holds the 44 from the other copy. This copy notices the foreign change,
    // announces it once, and still stores its own 33 over it.
    one.model.setGearText(2, QStringLiteral("33"));
    QCOMPARE(oneSaid.size(), 1);
    QCOMPARE(one.model.gearText(2), QStringLiteral("33"));
    QCOMPARE(stored(2), QStringLiteral("33"));

    // Each takes the other's change before writing its own, and says so only once.
    two.model.setGearText(3, QStringLiteral("55"));
    QCOMPARE(twoSaid.size(), 1);
    QCOMPARE(two.model.gearText(2), QStringLiteral("33"));
    // This click takes in the 55 that the other copy stored in field 3, and stores 2 as the lead
    // screw. The count of announcements stays at 1, although this is the second foreign change
    // met.
    one.choices.tpi->click();
    QCOMPARE(one.model.gearText(3), QStringLiteral("55"));
    QCOMPARE(oneSaid.size(), 1);
    QStringList expected = kFirst;
    expected[2] = QStringLiteral("33");
    expected[3] = QStringLiteral("55");
    expected[storage::kGearFieldCount + 1] = QStringLiteral("2");
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{expected});
    QCOMPARE(one.shownTexts(), expected);
}

void RecordBindingTest::setsAreAddedAndDeletedInTheFileAtOnce()
{
    gearfile::write(filePath(), {kFirst, kSecond});
    QStringList copy = kSecond;
    {
        BoundControls controls;
        VERIFY_NO_FAULT(controls.startUp(filePath()));
        QCOMPARE(controls.controls.Set_position->text(), QStringLiteral("1 / 2"));
        browse(controls, "next");
        // The copy goes to the end and is shown at once, so the position jumps from 2 of 2 to 3 of
        // 3 while the texts stay the same.
        controls.controls.Set_add->click();
        QCOMPARE(controls.controls.Set_position->text(), QStringLiteral("3 / 3"));
        QCOMPARE(controls.shownTexts(), kSecond);
        // The copy is a record of its own: an edit reaches it and no other.
        controls.model.setGearText(7, QStringLiteral("77"));
        copy[7] = QStringLiteral("77");
        QCOMPARE(gearfile::records(filePath()), (QList<QStringList>{kFirst, kSecond, copy}));
    }
    BoundControls controls;
    VERIFY_NO_FAULT(controls.startUp(filePath()));
    QCOMPARE(controls.controls.Set_position->text(), QStringLiteral("1 / 3"));
    // Deleting the second of three sets shows the one that moves into its place, now 2 of 2.
    // Deleting that last set leaves nothing after it, so the view falls back to 1 of 1.
    const struct
    {
        const char *move;
        QString position;
        QStringList shown;
        QList<QStringList> stored;
    } deletions[] = {
        {"next", QStringLiteral("2 / 2"), copy, {kFirst, copy}},
        {"last", QStringLiteral("1 / 1"), kFirst, {kFirst}},
    };
    for (const auto &deletion : deletions) {
        browse(controls, deletion.move);
        QVERIFY(controls.controls.Set_delete->isEnabled());
        controls.controls.Set_delete->click();
        QCOMPARE(controls.controls.Set_position->text(), deletion.position);
        QCOMPARE(controls.shownTexts(), deletion.shown);
        QCOMPARE(gearfile::records(filePath()), deletion.stored);
    }
    // The last set stays, and no fault stops the saving.
    QVERIFY(!controls.controls.Set_delete->isEnabled());
    QSignalSpy faults(&controls.binding, &settings::RecordBinding::fileFault);
    // Calls the binding directly, since a disabled button ignores clicks. The binding must itself
    // keep the last set, and treat the request as no fault.
    controls.binding.deleteShown();
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{kFirst});
    QCOMPARE(faults.size(), 0);
    QVERIFY(controls.binding.savesChanges());
}

void RecordBindingTest::readOnlyFileOffersNoSetChanges()
{
    gearfile::write(filePath(), {kFirst, kSecond});
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray stored = gearfile::bytes(filePath());
    BoundControls controls;
    QVERIFY(controls.startUp(filePath()));
    QCOMPARE(controls.controls.Set_position->text(), QStringLiteral("1 / 2"));
    QVERIFY(!controls.controls.Set_add->isEnabled());
    QVERIFY(!controls.controls.Set_delete->isEnabled());
    // Both requests go past the disabled buttons, so the binding has to turn them down itself and
    // leave the bytes as they were.
    controls.binding.addCopy();
    controls.binding.deleteShown();
    QCOMPARE(gearfile::bytes(filePath()), stored);
}

void RecordBindingTest::eachSetShowsItsOwnLathe()
{
    gearfile::write(filePath(), {kFirst, kSecond});
    BoundControls controls;
    VERIFY_NO_FAULT(controls.startUp(filePath()));
    QCOMPARE(controls.model.latheTexts(), storage::blankLathe());
    // Belongs to the first set alone. The second set must show a blank distance after the move,
    // not the 95 left in the box.
    controls.model.setLatheText(calculation::Lathe_field::Distance, QStringLiteral("95"));
    browse(controls, "next");
    QCOMPARE(controls.model.latheText(calculation::Lathe_field::Distance), QString());
    // The apostrophe would end a quoted SQL text if the name were pasted into a statement, so its
    // return unchanged also tests how it is passed.
    controls.model.setLatheText(calculation::Lathe_field::Name, QStringLiteral("friend's"));
    // "Copy this set" takes the lathe along; "Delete this set" drops it with its set.
    controls.binding.addCopy();
    QCOMPARE(controls.model.latheText(calculation::Lathe_field::Name), QStringLiteral("friend's"));
    browse(controls, "first");
    QCOMPARE(controls.model.latheText(calculation::Lathe_field::Distance), QStringLiteral("95"));
    controls.binding.deleteShown();
    QCOMPARE(controls.model.latheText(calculation::Lathe_field::Name), QStringLiteral("friend's"));

    // Three sets less the deleted one leave two, and the former second is now first. It has the
    // name but no distance, since the 95 went with its own set.
    BoundControls again;
    VERIFY_NO_FAULT(again.startUp(filePath()));
    QCOMPARE(again.binding.recordCount(), 2);
    QCOMPARE(again.model.latheText(calculation::Lathe_field::Name), QStringLiteral("friend's"));
    QCOMPARE(again.model.latheText(calculation::Lathe_field::Distance), QString());
    again.model.setLatheText(calculation::Lathe_field::Distance, QStringLiteral("95"));
    // Eight threads per inch are a pitch of 1/8 inch, which is the 0.125 compared below.
    again.model.setLatheText(calculation::Lathe_field::LeadScrew, QStringLiteral("8tpi"));
    const results::LatheReading lathe = settings::latheOf(again.model, QLocale::c());
    QVERIFY(!lathe.error);
    QCOMPARE(lathe.lathe.distance, 95.0);
    QCOMPARE(lathe.leadScrew->inches, 0.125);
    again.model.setLatheText(calculation::Lathe_field::Module, QStringLiteral("20"));
    QCOMPARE(settings::latheOf(again.model, QLocale::c()).faultyField,
             calculation::Lathe_field::Module);
}

void RecordBindingTest::otherCopysSetsAreTakenIn()
{
    gearfile::write(filePath(), {kFirst, kSecond});
    BoundControls one;
    BoundControls two;
    VERIFY_NO_FAULT(one.startUp(filePath()));
    VERIFY_NO_FAULT(two.startUp(filePath()));
    QSignalSpy oneFaults(&one.binding, &settings::RecordBinding::fileFault);

    browse(two, "last");
    two.controls.Set_add->click();
    // This copy still counts two sets until the edit makes it look at the file. It then takes in
    // the added one and shows 1 of 3.
    one.model.setGearText(4, QStringLiteral("44"));
    QCOMPARE(one.controls.Set_position->text(), QStringLiteral("1 / 3"));

    // The set on view is deleted elsewhere: the edit is dropped aloud, the set that took its
    // place is shown as stored, and saving goes on.
    QSignalSpy oneSaid(&one.binding, &settings::RecordBinding::deletedElsewhere);
    browse(two, "first");
    two.controls.Set_delete->click();
    const QList<QStringList> stored = gearfile::records(filePath());
    QCOMPARE(stored.size(), 2);
    // The edit was meant for a set that is gone. Writing it to the set now shown would change a
    // record the user had not been looking at.
    one.model.setGearText(5, QStringLiteral("55"));
    QCOMPARE(oneSaid.size(), 1);
    QCOMPARE(oneFaults.size(), 0);
    QCOMPARE(gearfile::records(filePath()), stored);
    QCOMPARE(one.shownTexts(), stored.at(0));
    QCOMPARE(one.controls.Set_position->text(), QStringLiteral("1 / 2"));
    QVERIFY(one.binding.savesChanges());
    QVERIFY(one.controls.Set_delete->isEnabled());

    // The next edit is made with the new set on view, so it is stored there as usual and brings no
    // second announcement.
    one.model.setGearText(6, QStringLiteral("66"));
    QCOMPARE(gearfile::records(filePath()).at(0).at(6), QStringLiteral("66"));
    QCOMPARE(oneSaid.size(), 1);
}

void RecordBindingTest::setButtonsOnASetDeletedElsewhereTouchNoOtherSet()
{
    gearfile::write(filePath(), {kFirst, kSecond, kThird});
    BoundControls one;
    BoundControls two;
    VERIFY_NO_FAULT(one.startUp(filePath()));
    VERIFY_NO_FAULT(two.startUp(filePath()));
    QSignalSpy oneSaid(&one.binding, &settings::RecordBinding::deletedElsewhere);
    browse(one, "next");
    browse(two, "next");
    two.controls.Set_delete->click();

    // Neither the copy nor the deletion asked for may fall on the set shown in its place.
    one.binding.addCopy();
    QCOMPARE(oneSaid.size(), 1);
    QCOMPARE(one.shownTexts(), kThird);
    QCOMPARE(gearfile::records(filePath()), (QList<QStringList>{kFirst, kThird}));
    browse(two, "last");
    two.controls.Set_delete->click();
    // The set on view is gone again, this time from the end, so the view steps back to the first.
    // The deletion must not carry over to it, or no set would be left.
    one.binding.deleteShown();
    QCOMPARE(oneSaid.size(), 2);
    QCOMPARE(one.shownTexts(), kFirst);
    QCOMPARE(one.controls.Set_position->text(), QStringLiteral("1 / 1"));
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{kFirst});
}

void RecordBindingTest::editOfASetWhoseRowidACopyTookIsDropped_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("a gear box") << 0 << QStringLiteral("77");
    // Field numbers run through the whole set: gear texts first, then the choices, then the lathe
    // from kFieldCount on. The test picks the matching setter from them.
    QTest::newRow("a choice") << storage::kGearFieldCount << QStringLiteral("2");
    QTest::newRow("the lathe's name")
        << storage::setFieldOf(calculation::Lathe_field::Name) << QStringLiteral("B");
    QTest::newRow("the lathe's distance")
        << storage::setFieldOf(calculation::Lathe_field::Distance) << QStringLiteral("104");
}

// The copy of the second set takes the rowid that the deleted third one had.
void RecordBindingTest::editOfASetWhoseRowidACopyTookIsDropped()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    gearfile::write(filePath(), {kFirst, kSecond, kThird});
    BoundControls one;
    BoundControls two;
    VERIFY_NO_FAULT(one.startUp(filePath()));
    VERIFY_NO_FAULT(two.startUp(filePath()));
    // As each window does after its first frame.
    one.binding.checkWritable();
    two.binding.checkWritable();
    browse(one, "last");
    browse(two, "last");
    // For a table like this one, SQLite gives a new row the highest rowid plus one. With rows 1, 2
    // and 3, deleting 3 and then copying 2 uses 3 again, so the rowid alone cannot tell the copy
    // from the deleted set.
    two.binding.deleteShown();
    two.binding.addCopy();
    const QList<QStringList> stored = gearfile::records(filePath());
    QCOMPARE(stored, (QList<QStringList>{kFirst, kSecond, kSecond}));

    QSignalSpy oneSaid(&one.binding, &settings::RecordBinding::deletedElsewhere);
    if (field < storage::kGearFieldCount)
        one.model.setGearText(field, text);
    else if (field < storage::kFieldCount)
        one.model.setChoiceText(settings::Choice::Unit, text);
    else
        one.model.setLatheText(calculation::Lathe_field(field - storage::kFieldCount), text);
    QCOMPARE(oneSaid.size(), 1);
    QCOMPARE(gearfile::records(filePath()), stored);
    // The records compared above hold only gears and choices. The lathe fields are read
    // separately, so that a stray name or distance in any of the sets would be found.
    storage::GearDatabase database;
    VERIFY_NO_FAULT(database.openReadOnly(filePath()));
    for (const QString &key : database.recordKeys())
        QCOMPARE(database.readRecord(key).texts.mid(storage::kFieldCount), storage::blankLathe());
    QCOMPARE(one.shownTexts(), kSecond);
    QVERIFY(one.binding.savesChanges());
}

void RecordBindingTest::killedRightAfterChangeLeavesSoundFileWithChange()
{
    gearfile::write(filePath(), {kFirst});
    QProcess child;
    child.start(QStringLiteral(KILL_CHILD_PATH), {filePath()});
    QVERIFY(child.waitForStarted());
    int lastStored = 0;
    // Waits for at least 50 stored numbers, so that the kill falls within steady saving. Ten
    // seconds without output end the loop, and the check below then fails with the child's error
    // text.
    while (lastStored < 50 && child.waitForReadyRead(10000)) {
        while (child.canReadLine())
            lastStored = child.readLine().trimmed().toInt();
    }
    QVERIFY2(lastStored >= 50, child.readAllStandardError().constData());
    // On Unix this sends SIGKILL, which the child cannot catch, so it gets no chance to finish a
    // save or to close its file.
    child.kill();
    QVERIFY(child.waitForFinished());
    // Lines printed between the last read and the kill are still in the pipe, and they have to be
    // counted before the file is compared.
    while (child.canReadLine())
        lastStored = child.readLine().trimmed().toInt();

    QCOMPARE(gearfile::integrityCheck(filePath()), QStringLiteral("ok"));
    // The child may have stored one more number after the last line it printed.
    const int inFile = gearfile::records(filePath()).at(0).at(0).toInt();
    // If the last line printed was 57, the file may hold 57, or 58 when the kill came between the
    // save and the print. A lower number would mean that a reported save was lost.
    QVERIFY2(inFile == lastStored || inFile == lastStored + 1,
             qPrintable(QStringLiteral("file %1, printed %2").arg(inFile).arg(lastStored)));
}

// The controls are widgets, so the test needs a full application object and not just the core one.
QTEST_MAIN(RecordBindingTest)
#include "record_binding_test.moc"
