// The train card's values moved from the preferences into the lathe of the set on view: what
// moves, what stays, and that no fault or kill of the gear-set file loses a value.
#include "settings/card_geometry_move.h"

#include "tests/settings/bound_controls.h"
#include "tests/settings/card_values.h"
#include "tests/settings/gear_file.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using results::LatheTextError;

namespace {

// Five null strings, one for each card value; they compare equal to the empty texts read back.
const QStringList kNone(5);
// Values that all pass, in the order module, distance, slot from, slot to, length.
const QStringList kGood{"1.25", "112.5", "40", "90", "50"};

// Only the three errors a card value is expected to give get words of their own.
QString errorName(LatheTextError error)
{
    switch (error) {
    case LatheTextError::NotANumber:
        return QStringLiteral("not a number");
    case LatheTextError::OutOfBounds:
        return QStringLiteral("out of bounds");
    case LatheTextError::SlotReversed:
        return QStringLiteral("slot reversed");
    // Listed by name instead of under a default, so a compiler that checks enum switches points
    // out a new error. These end in a text that no row expects, and so fail the comparison.
    case LatheTextError::NotWholeTeeth:
    case LatheTextError::DialMarksPastTeeth:
    case LatheTextError::NoLeadScrewUnit:
    case LatheTextError::NoLeadScrew:
    case LatheTextError::OtherUnit:
        break;
    }
    return QStringLiteral("no value of the card");
}

// "card/module not a number", one a refused value.
QStringList described(const std::vector<settings::RefusedCardValue> &refused)
{
    QStringList lines;
    for (const settings::RefusedCardValue &value : refused)
        lines << settings::preferenceKey(value.preference) + u' ' + errorName(value.error);
    return lines;
}

} // namespace

// Runs the move against real files: a set file and a preferences file, both made afresh for each
// test and each data row.
class CardGeometryMoveTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void eachValueMovesOrStays_data();
    void eachValueMovesOrStays();
    void fileThatRefusesTheWriteKeepsEveryValue_data();
    void fileThatRefusesTheWriteKeepsEveryValue();
    void valueForASetDeletedElsewhereStays();
    void killDuringTheMoveLosesNothing();

private:
    // The set file and the preferences lie in separate folders, so that one test can take the
    // write right from the first folder and leave the second writable.
    QString filePath() const { return m_dir->filePath(QStringLiteral("gearset.sqlite")); }
    QString preferencesPath() const { return m_config->filePath(QStringLiteral("gears.conf")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_config;
};

// QTest calls this before each test function and each of its rows. Assigning new folders deletes
// the ones before, so nothing carries over; the file starts with a single set that has no lathe
// values.
void CardGeometryMoveTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid() && m_config->isValid());
    gearfile::write(filePath(), {gearfile::record({"20"}, "1", "1", "1")});
}

// Texts in the order module, distance, slot from, slot to, length.
void CardGeometryMoveTest::eachValueMovesOrStays_data()
{
    // The preferences before the move. "lathe" is what the set holds afterwards, "stays" what the
    // preferences still hold, and "refused" the values reported.
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("given"); // by the set's lathe before the move
    QTest::addColumn<QStringList>("lathe");
    QTest::addColumn<QStringList>("stays");
    QTest::addColumn<QStringList>("refused");
    QTest::newRow("good values move and leave")
        << kGood << kNone << kGood << kNone << QStringList{};
    // The set's own 2 and 70 win over 1.25 and 50 from the preferences, and only its three empty
    // fields are filled. The preferences lose all five.
    QTest::newRow("a field given keeps its text, and the value leaves")
        << kGood << QStringList{"2", "", "", "", "70"}
        << QStringList{"2", "112.5", "40", "90", "70"} << kNone << QStringList{};
    // A value that is not needed is dropped without being reported, so "abc" gives no refusal
    // here, unlike in the next row.
    QTest::newRow("a refused value leaves where the field is given")
        << QStringList{"abc", "", "", "", ""} << QStringList{"2", "", "", "", ""}
        << QStringList{"2", "", "", "", ""} << kNone << QStringList{};
    // Each value is judged by itself: the module stays behind while the distance moves.
    QTest::newRow("not a number stays")
        << QStringList{"abc", "112.5", "", "", ""} << kNone << QStringList{"", "112.5", "", "", ""}
        << QStringList{"abc", "", "", "", ""} << QStringList{"card/module not a number"};
    QTest::newRow("negative stays")
        << QStringList{"", "-5", "", "", "50"} << kNone << QStringList{"", "", "", "", "50"}
        << QStringList{"", "-5", "", "", ""} << QStringList{"card/distance out of bounds"};
    // 1e999 is a well-formed number above the largest double, so it counts as out of bounds and
    // not as bad text.
    QTest::newRow("beyond every double stays")
        << QStringList{"", "", "", "", "1e999"} << kNone << kNone
        << QStringList{"", "", "", "", "1e999"} << QStringList{"card/length out of bounds"};
    QTest::newRow("module below its least stays")
        << QStringList{"0.05", "", "", "", ""} << kNone << kNone
        << QStringList{"0.05", "", "", "", ""} << QStringList{"card/module out of bounds"};
    // Neither end is wrong alone, so both are kept and both are reported.
    QTest::newRow("a slot from 90 to 10 stays, both ends")
        << QStringList{"", "", "90", "10", ""} << kNone << kNone
        << QStringList{"", "", "90", "10", ""}
        << QStringList{"card/slotMin slot reversed", "card/slotMax slot reversed"};
    // The order is checked against the slot end the set already has: 40 would start after 30.
    QTest::newRow("a slot start beyond the set's end stays")
        << QStringList{"", "", "40", "", ""} << QStringList{"", "", "", "30", ""}
        << QStringList{"", "", "", "30", ""} << QStringList{"", "", "40", "", ""}
        << QStringList{"card/slotMin slot reversed"};
    // The same check from the other side: an end of 30 lies before the set's start of 40.
    QTest::newRow("a slot end before the set's start stays")
        << QStringList{"", "", "", "30", ""} << QStringList{"", "", "40", "", ""}
        << QStringList{"", "", "40", "", ""} << QStringList{"", "", "", "30", ""}
        << QStringList{"card/slotMax slot reversed"};
    // Equal ends are in order; only a start greater than the end is refused.
    QTest::newRow("a slot of one point moves")
        << QStringList{"", "", "50", "50", ""} << kNone << QStringList{"", "", "50", "50", ""}
        << kNone << QStringList{};
    // An end that is no number cannot be compared, so it does not hold back the start of 90.
    QTest::newRow("a slot start moves beside an end that stays by itself")
        << QStringList{"", "", "90", "x", ""} << kNone << QStringList{"", "", "90", "", ""}
        << QStringList{"", "", "", "x", ""} << QStringList{"card/slotMax not a number"};
}

void CardGeometryMoveTest::eachValueMovesOrStays()
{
    QFETCH(QStringList, kept);
    QFETCH(QStringList, given);
    QFETCH(QStringList, lathe);
    QFETCH(QStringList, stays);
    QFETCH(QStringList, refused);
    cardvalues::writeStored(filePath(), given);
    cardvalues::writeKept(preferencesPath(), kept);
    {
        // The inner block destroys the controls and the preferences before the files are read
        // again, so the comparisons below see what reached the files.
        BoundControls controls;
        VERIFY_NO_FAULT(controls.startUp(filePath()));
        // Opened after start-up, because the move needs a set on view to put the values into.
        settings::Preferences preferences(preferencesPath());
        QCOMPARE(
            described(settings::moveCardGeometry(preferences, controls.model, controls.binding)),
            refused);
        // A refused value is no fault of the file, so the binding must go on saving.
        QVERIFY(controls.binding.savesChanges());
    }
    QCOMPARE(cardvalues::stored(filePath()), lathe);
    QCOMPARE(cardvalues::kept(preferencesPath()), stays);
}

void CardGeometryMoveTest::fileThatRefusesTheWriteKeepsEveryValue_data()
{
    // The test compares this text with its own literals. A row whose text matched none of them
    // would run with nothing refused.
    QTest::addColumn<QString>("refusal");
    QTest::newRow("lock held by another program") << "lock";
    QTest::newRow("read-only file") << "read-only file";
    // A folder that takes no journal is found only when the file is first written.
    QTest::newRow("read-only folder found at the write check") << "read-only folder";
}

void CardGeometryMoveTest::fileThatRefusesTheWriteKeepsEveryValue()
{
    QFETCH(QString, refusal);
    cardvalues::writeKept(preferencesPath(), kGood);
    // Both files are kept as raw bytes, so that even a rewrite with the same values would show up
    // at the end.
    const QByteArray preferences = gearfile::bytes(preferencesPath());
    const QByteArray file = gearfile::bytes(filePath());
    // Without the write right a folder can be listed and entered, but no file can be made in it,
    // which is what stops a journal.
    const auto readAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const auto readAndWrite =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther;
    const auto everyone = readAndEnter | QFile::WriteOwner | QFile::WriteOther;
    QVERIFY(QFile::setPermissions(m_config->path(), everyone));
    QVERIFY(QFile::setPermissions(preferencesPath(), readAndWrite));
    // Owner and others get the same rights, so the outcome does not hang on which of the two the
    // test runs as.
    QVERIFY(QFile::setPermissions(filePath(), refusal == "read-only file"
                                                  ? QFile::ReadOwner | QFile::ReadOther
                                                  : readAndWrite));
    QVERIFY(QFile::setPermissions(m_dir->path(),
                                  refusal == "read-only folder" ? readAndEnter : everyone));
    {
        // Declared first in the block and so destroyed last: it covers the start-up, the move and
        // the closing of both files.
        const gearfile::PermissionsApply asUser;
        BoundControls controls;
        const std::optional<storage::DatabaseFault> opening = controls.startUp(filePath());
        // Only the read-only file is noticed at start-up. The folder shows itself at the first
        // write, and the lock is not taken yet.
        QCOMPARE(opening.has_value(), refusal == "read-only file");
        // The lock comes after start-up, so the file opens normally and the move is the first to
        // meet the refusal. The pointer holds it until the block ends.
        std::unique_ptr<gearfile::LockHolder> otherProgram;
        if (refusal == "lock")
            otherProgram = std::make_unique<gearfile::LockHolder>(
                filePath(), QStringLiteral("BEGIN EXCLUSIVE"));
        settings::Preferences kept(preferencesPath());
        // The preferences themselves can be written, so if they stay unchanged below, it is
        // because the move held back.
        QVERIFY(!kept.notKeptReason());
        // No value is reported, since all five are good; the trouble with the file shows only in
        // savesChanges() below.
        QCOMPARE(described(settings::moveCardGeometry(kept, controls.model, controls.binding)),
                 QStringList{});
        QVERIFY(!controls.binding.savesChanges());
    }
    QCOMPARE(gearfile::bytes(preferencesPath()), preferences);
    QCOMPARE(gearfile::bytes(filePath()), file);
}

// The set that took the deleted one's place holds no module: the move goes on into it, and the
// module that went nowhere stays.
void CardGeometryMoveTest::valueForASetDeletedElsewhereStays()
{
    gearfile::write(filePath(), {gearfile::record({"20"}, "1", "1", "1"),
                                 gearfile::record({"33"}, "1", "1", "1")});
    cardvalues::writeKept(preferencesPath(), kGood);
    // Loads the first set and keeps showing it while the other window deletes it from the same
    // file.
    BoundControls one;
    VERIFY_NO_FAULT(one.startUp(filePath()));
    {
        // The block closes the second window, so its deletion is finished before the move begins.
        BoundControls two;
        VERIFY_NO_FAULT(two.startUp(filePath()));
        two.binding.deleteShown();
    }
    settings::Preferences preferences(preferencesPath());
    QCOMPARE(described(settings::moveCardGeometry(preferences, one.model, one.binding)),
             QStringList{});
    // The first window now shows the set with gear 33 in place of the one with gear 20.
    QCOMPARE(one.model.gearText(0), QStringLiteral("33"));
    // The module was the value on its way when the set was found gone. The other four went into
    // the set now on view, and none of them may be in both places or in neither.
    QCOMPARE(cardvalues::kept(preferencesPath()), (QStringList{"1.25", "", "", "", ""}));
    QCOMPARE(cardvalues::stored(filePath()), (QStringList{"", "112.5", "40", "90", "50"}));
}

// Each value is in the preferences, in the file or in both, wherever the kill falls.
void CardGeometryMoveTest::killDuringTheMoveLosesNothing()
{
    // The delays spread the kill over different points of a round. init() does not run between
    // them, so each child starts from the files as the kill before left them.
    for (int delayMs : {0, 1, 2, 3, 5, 8, 11, 13}) {
        QProcess child;
        // The child is a program of its own, named by the build and given both paths, because a
        // kill must take down the process that does the writing.
        child.start(QStringLiteral(KILL_CHILD_PATH), {filePath(), preferencesPath()});
        QVERIFY(child.waitForStarted());
        int rounds = 0;
        // Waits until the child has reported three rounds, so the kill hits work in progress and
        // not its start. Ten seconds without output end the loop, and the check below then shows
        // the child's error output.
        while (rounds < 3 && child.waitForReadyRead(10000)) {
            // Only whole lines are read, so a number cut in two by the pipe is not misread; the
            // last line counts.
            while (child.canReadLine())
                rounds = child.readLine().trimmed().toInt();
        }
        QVERIFY2(rounds >= 3, child.readAllStandardError().constData());
        QTest::qSleep(delayMs);
        child.kill();
        // The process must be gone before the files are opened, or it could still hold locks on
        // them.
        QVERIFY(child.waitForFinished());
        // A kill as the preferences' lock file is made leaves it empty, which holds the next
        // opener for QSettings' 30 s before it counts as stale; the next start is not the test.
        if (QFileInfo(preferencesPath() + ".lock").size() == 0)
            QFile::remove(preferencesPath() + ".lock");

        // The file must be sound before its values mean anything. SQLite answers "ok" when it
        // finds no damage.
        QCOMPARE(gearfile::integrityCheck(filePath()), QStringLiteral("ok"));
        const QStringList kept = cardvalues::kept(preferencesPath());
        const QStringList stored = cardvalues::stored(filePath());
        for (int v = 0; v < kGood.size(); ++v) {
            // A value in both places passes, because the kill may fall after the file is written
            // and before the preferences let go. A value in neither is a loss, and the message
            // gives the delay and the value's position.
            QVERIFY2(kept[v] == kGood[v] || stored[v] == kGood[v],
                     qPrintable(QStringLiteral("after %1 ms, value %2: kept \"%3\", stored \"%4\"")
                                    .arg(delayMs)
                                    .arg(v)
                                    .arg(kept[v], stored[v])));
        }
    }
}

// The controls under test are widgets and need an application object, which this main function
// creates. The include after it brings in the meta-object code, needed because the class is
// defined in a source file.
QTEST_MAIN(CardGeometryMoveTest)
#include "card_geometry_move_test.moc"
