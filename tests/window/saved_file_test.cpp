#include "window_shared/saved_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum class Step { None, Open, Write, Flush, Commit };

// A file whose chosen step fails with a reason of its own, as a full disk makes a flush fail.
class FailingTarget : public window::SaveTarget
{
public:
    explicit FailingTarget(Step failing) : m_failing(failing) {}

    bool open(QIODevice::OpenMode mode) override
    {
        return passes(Step::Open) && m_buffer.open(mode);
    }
    QIODevice &device() override { return m_buffer; }
    bool flush() override { return passes(Step::Flush); }
    bool commit() override
    {
        m_committed = passes(Step::Commit);
        return m_committed;
    }
    QString errorString() const override { return m_reason; }

    bool committed() const { return m_committed; }
    QByteArray written() const { return m_buffer.data(); }

private:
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

bool writeHello(QIODevice &device)
{
    return device.write("hello") == 5;
}

} // namespace

class SavedFileTest : public QObject
{
    Q_OBJECT

private slots:
    void eachStepThatFailsIsReportedAndNothingIsCommitted_data();
    void eachStepThatFailsIsReportedAndNothingIsCommitted();
    void aWriterThatFailsIsReported();
    void aFailedSaveLeavesTheOldFileAsItWas();
    void aSaveIntoAMissingFolderSaysWhy();
    void aSaveReplacesTheOldFile();
};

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
    const std::optional<QString> fault = window::save(target, QIODevice::WriteOnly, writeHello);
    QCOMPARE(fault, std::optional<QString>("No space left on device"));
    QVERIFY(!target.committed());
}

void SavedFileTest::aWriterThatFailsIsReported()
{
    FailingTarget target(Step::None);
    const std::optional<QString> fault =
        window::save(target, QIODevice::WriteOnly, [](QIODevice &device) {
            device.write("half");
            return false;
        });
    QVERIFY(fault.has_value());
    QVERIFY(!target.committed());

    FailingTarget sound(Step::None);
    QCOMPARE(window::save(sound, QIODevice::WriteOnly, writeHello), std::nullopt);
    QVERIFY(sound.committed());
    QCOMPARE(sound.written(), QByteArray("hello"));
}

void SavedFileTest::aFailedSaveLeavesTheOldFileAsItWas()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("chart.csv");
    QVERIFY(window::saveFile(path, QIODevice::WriteOnly, writeHello) == std::nullopt);
    const std::optional<QString> fault =
        window::saveFile(path, QIODevice::WriteOnly, [](QIODevice &device) {
            device.write("half a chart");
            return false;
        });
    QVERIFY(fault.has_value());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("hello"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"chart.csv"});
}

void SavedFileTest::aSaveIntoAMissingFolderSaysWhy()
{
    const QTemporaryDir dir;
    const std::optional<QString> fault =
        window::saveFile(dir.filePath("gone/chart.csv"), QIODevice::WriteOnly, writeHello);
    QVERIFY(fault.has_value());
    QVERIFY(!fault->isEmpty());
}

void SavedFileTest::aSaveReplacesTheOldFile()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("chart.csv");
    QVERIFY(window::saveFile(path, QIODevice::WriteOnly, writeHello) == std::nullopt);
    QVERIFY(window::saveFile(path, QIODevice::WriteOnly, [](QIODevice &device) {
                return device.write("bye") == 3;
            }) == std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("bye"));
}

QTEST_GUILESS_MAIN(SavedFileTest)
#include "saved_file_test.moc"
