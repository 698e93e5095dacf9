/*
 * Checks that a save either succeeds and returns nothing, or returns a reason and leaves what
 * stood at its path as it was. The first tests drive save() with FailingTarget, which keeps its
 * bytes in memory and can fail at a chosen step; the others call saveFile() on real paths in
 * temporary directories. Both functions take a writer, which gets the open device and returns
 * whether it wrote everything. A false from the writer has to stop the commit just as a failing
 * step does.
 */
#include "window_shared/saved_file.h"

#include "window_shared/caption_language.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// What stands at the place a save is asked to go to.
enum class Target { NamedPipe, DeviceNode, Folder, LinkToPipe, LinkToNothing };

// None lets each step pass, for tests where the writer decides the outcome or nothing fails.
enum class Step { None, Open, Write, Flush, Commit };

// A file whose chosen step fails with a reason of its own, as a full disk makes a flush fail.
class FailingTarget : public window_shared::SaveTarget
{
public:
    explicit FailingTarget(Step failing) : m_failing(failing) {}

    bool open(QIODevice::OpenMode mode) override
    {
        // When Open is the failing step, the buffer is never opened, as with a real file that
        // cannot be.
        return passes(Step::Open) && m_buffer.open(mode);
    }
    QIODevice &device() override { return m_buffer; }
    bool flush() override { return passes(Step::Flush); }
    bool commit() override
    {
        // Set only by a commit that passes, so a failing commit leaves committed() false like a
        // commit never reached.
        m_committed = passes(Step::Commit);
        return m_committed;
    }
    QString errorString() const override { return m_reason; }

    bool committed() const { return m_committed; }
    QByteArray written() const { return m_buffer.data(); }

private:
    // Each step of the target asks here first. Only the chosen one stores the reason, so
    // errorString() stays empty until that step has been reached.
    bool passes(Step step)
    {
        if (step != m_failing)
            return true;
        m_reason = QStringLiteral("No space left on device");
        return false;
    }

    Step m_failing;
    QBuffer m_buffer;
    QString m_reason;
    bool m_committed = false;
};

// Compares the count with all five bytes, so a short write counts as a failure.
bool writeHello(QIODevice &device)
{
    return device.write("hello") == 5;
}

} // namespace

class SavedFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachStepThatFailsIsReportedAndNothingIsCommitted_data();
    void eachStepThatFailsIsReportedAndNothingIsCommitted();
    void aWriterThatFailsIsReported();
    void aFailedSaveLeavesTheOldFileAsItWas();
    void aSaveIntoAMissingFolderSaysWhy();
    void aSaveReplacesTheOldFile();
    void aTargetThatIsNoPlainFileIsRefusedAndKept_data();
    void aTargetThatIsNoPlainFileIsRefusedAndKept();
    void aSaveThroughALinkReachesItsFile();
};

// The refusals below are quoted in English.
void SavedFileTest::initTestCase()
{
    window_shared::setCaptionLanguage(window_shared::Language::English);
}

void SavedFileTest::eachStepThatFailsIsReportedAndNothingIsCommitted_data()
{
    QTest::addColumn<Step>("failing");
    QTest::newRow("open") << Step::Open;
    QTest::newRow("flush") << Step::Flush;
    QTest::newRow("commit") << Step::Commit;
}

void SavedFileTest::eachStepThatFailsIsReportedAndNothingIsCommitted()
{
    QFETCH(Step, failing);
    FailingTarget target(failing);
    const std::optional<QString> fault =
        window_shared::save(target, QIODevice::WriteOnly, writeHello);
    // The target's own reason must come back word for word, since it is what tells the user why
    // the save failed.
    QCOMPARE(fault, std::optional<QString>("No space left on device"));
    QVERIFY(!target.committed());
}

void SavedFileTest::aWriterThatFailsIsReported()
{
    FailingTarget target(Step::None);
    const std::optional<QString> fault =
        window_shared::save(target, QIODevice::WriteOnly, [](QIODevice &device) {
            // The bytes do reach the device; it is the returned false that must make the save
            // fail.
            device.write("half");
            return false;
        });
    // Just the presence of a fault is checked, because no step of this target failed and it has no
    // reason of its own to give.
    QVERIFY(fault.has_value());
    QVERIFY(!target.committed());

    // The counterpart without a failure: it shows that committed() does turn true, so the checks
    // for false above mean something.
    FailingTarget sound(Step::None);
    QCOMPARE(window_shared::save(sound, QIODevice::WriteOnly, writeHello), std::nullopt);
    QVERIFY(sound.committed());
    QCOMPARE(sound.written(), QByteArray("hello"));
}

void SavedFileTest::aFailedSaveLeavesTheOldFileAsItWas()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("chart.csv");
    // Puts a good file in place first, so that there is something for the failed save to spoil.
    QVERIFY(window_shared::saveFile(path, QIODevice::WriteOnly, writeHello) == std::nullopt);
    const std::optional<QString> fault =
        window_shared::saveFile(path, QIODevice::WriteOnly, [](QIODevice &device) {
            device.write("half a chart");
            return false;
        });
    QVERIFY(fault.has_value());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("hello"));
    // The folder may hold nothing but the old file: the half-written text must not be left beside
    // it under another name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"chart.csv"});
}

void SavedFileTest::aSaveIntoAMissingFolderSaysWhy()
{
    const QTemporaryDir dir;
    // The folder "gone" is never made, so there is no place to write to, and the system's refusal
    // must reach the caller as a text that is not empty.
    const std::optional<QString> fault =
        window_shared::saveFile(dir.filePath("gone/chart.csv"), QIODevice::WriteOnly, writeHello);
    QVERIFY(fault.has_value());
    QVERIFY(!fault->isEmpty());
}

void SavedFileTest::aSaveReplacesTheOldFile()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("chart.csv");
    QVERIFY(window_shared::saveFile(path, QIODevice::WriteOnly, writeHello) == std::nullopt);
    // The second text is shorter on purpose: written over "hello" without removing the old bytes,
    // "bye" would read back as "byelo".
    QVERIFY(window_shared::saveFile(path, QIODevice::WriteOnly, [](QIODevice &device) {
                return device.write("bye") == 3;
            }) == std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("bye"));
}

// Each row pairs what stands at the path with the exact refusal. A link is judged by what it leads
// to, so a link to a pipe gets the pipe's reason.
void SavedFileTest::aTargetThatIsNoPlainFileIsRefusedAndKept_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("reason");
    const QString special = "it is a named pipe, a device or a socket, not a file";
    QTest::newRow("named pipe") << Target::NamedPipe << special;
    QTest::newRow("device node") << Target::DeviceNode << special;
    QTest::newRow("folder") << Target::Folder << QString("it is a folder, not a file");
    QTest::newRow("link to a named pipe") << Target::LinkToPipe << special;
    QTest::newRow("link to nothing")
        << Target::LinkToNothing << QString("the link points to nothing");
}

void SavedFileTest::aTargetThatIsNoPlainFileIsRefusedAndKept()
{
    QFETCH(Target, target);
    QFETCH(QString, reason);
    const QTemporaryDir dir;
    const QString path = dir.filePath("chart.csv");
    // Used by the LinkToPipe row alone. mkfifo takes a path in the file system's own encoding,
    // hence encodeName.
    const QByteArray pipe = QFile::encodeName(dir.filePath("pipe"));
    switch (target) {
    case Target::NamedPipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    case Target::DeviceNode:
        // The null device's numbers; only a privileged user may make one.
        if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("no device node can be made here");
        break;
    case Target::Folder:
        QVERIFY(QDir(dir.path()).mkdir("chart.csv"));
        break;
    case Target::LinkToPipe:
        QCOMPARE(::mkfifo(pipe.constData(), 0644), 0);
        QVERIFY(QFile::link(dir.filePath("pipe"), path));
        break;
    case Target::LinkToNothing:
        // The link's target is never created, so the link exists while the file it names does not.
        QVERIFY(QFile::link(dir.filePath("gone.csv"), path));
        break;
    }
    // Lists each name with its kind. QDir::System is needed for pipes, devices and broken links to
    // be listed at all, and isFile() follows links. A pipe replaced by a saved file would change
    // from "chart.csv other" to "chart.csv file".
    const auto entries = [&dir] {
        QStringList listed;
        for (const QFileInfo &entry :
             QDir(dir.path()).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            listed << entry.fileName() + (entry.isFile() ? " file" : " other");
        return listed;
    };
    const QStringList before = entries();
    // Opening a pipe for writing waits for a reader, and none comes here, so the refusal has to be
    // made before the path is opened.
    QCOMPARE(window_shared::saveFile(path, QIODevice::WriteOnly, writeHello),
             std::optional<QString>(reason));
    QCOMPARE(entries(), before);
}

void SavedFileTest::aSaveThroughALinkReachesItsFile()
{
    const QTemporaryDir dir;
    const QString file = dir.filePath("chart.csv");
    const QString link = dir.filePath("link.csv");
    QVERIFY(window_shared::saveFile(file, QIODevice::WriteOnly, writeHello) == std::nullopt);
    QVERIFY(QFile::link(file, link));
    QVERIFY(window_shared::saveFile(link, QIODevice::WriteOnly, [](QIODevice &device) {
                return device.write("bye") == 3;
            }) == std::nullopt);
    // The link must still be a link: a save that put its new file in the link's place would leave
    // the real file with the old text.
    QCOMPARE(QFile::symLinkTarget(link), file);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Read through the file's own path and not the link's, to show that the new text arrived
    // there.
    QCOMPARE(saved.readAll(), QByteArray("bye"));
}

// Nothing here needs a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(SavedFileTest)
#include "saved_file_test.moc"
