// A fault met before the window shows is said when it shows, once; the last file fault words
// why changes are not saved.
#include "main_window/fault_queue.h"

#include <QStringList>
#include <QTest>

namespace {

struct Said
{
    QStringList names;
    QStringList texts;
    main_window::FileFaultOutcome outcome{.showsInitialList = false, .savesChanges = true};
    main_window::FaultQueue queue{
        [this](const QString &name, const main_window::FileFaultMessage &message) {
            names << name;
            texts << message.text;
        },
        [this] { return outcome; }};
};

storage::DatabaseFault fault(storage::DatabaseFault::Kind kind, const QString &detail = {})
{
    return {kind, QStringLiteral("gearset.sqlite"), detail};
}

} // namespace

class FaultQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void faultsBeforeTheWindowShowsAreSaidWhenItShows()
    {
        Said said;
        said.queue.preferencesFault(fault(storage::DatabaseFault::Kind::ReadOnly), false);
        said.queue.fileFault(fault(storage::DatabaseFault::Kind::NotADatabase), false);
        QVERIFY(said.names.isEmpty());
        said.queue.windowShown();
        QCOMPARE(said.names, QStringList({"fileFault", "preferencesFault"}));
        said.queue.windowShown();
        QCOMPARE(said.names.size(), 2);
    }

    void aFaultWhileTheWindowShowsIsSaidAtOnce()
    {
        Said said;
        said.queue.fileFault(fault(storage::DatabaseFault::Kind::DiskFull), true);
        said.queue.preferencesFault(fault(storage::DatabaseFault::Kind::ReadOnly), true);
        QCOMPARE(said.names, QStringList({"fileFault", "preferencesFault"}));
        said.queue.windowShown();
        QCOMPARE(said.names.size(), 2);
    }

    // The outcome is asked when the fault is said, as the window may have changed since.
    void theMessageSaysWhatTheWindowDoesWhenItIsSaid()
    {
        Said said;
        said.queue.fileFault(fault(storage::DatabaseFault::Kind::ReadOnly), false);
        said.outcome = {.showsInitialList = false, .savesChanges = false};
        said.queue.windowShown();
        Said saving;
        saving.queue.fileFault(fault(storage::DatabaseFault::Kind::ReadOnly), true);
        QVERIFY(said.texts.at(0) != saving.texts.at(0));
    }

    void theLastFileFaultWordsTheRefusalToSave()
    {
        Said said;
        said.queue.fileFault(fault(storage::DatabaseFault::Kind::Busy), true);
        said.queue.fileFault(fault(storage::DatabaseFault::Kind::SaveFailed, "disk I/O error"),
                             true);
        QVERIFY(said.queue.savingRefusal().contains(QStringLiteral("disk I/O error")));
        // Whatever the window does now, the refusal is worded for a file that saves nothing.
        Said refusing;
        refusing.outcome.savesChanges = false;
        refusing.queue.fileFault(fault(storage::DatabaseFault::Kind::SaveFailed, "disk I/O error"),
                                 true);
        QCOMPARE(said.queue.savingRefusal(), refusing.texts.last());
    }
};

QTEST_GUILESS_MAIN(FaultQueueTest)
#include "fault_queue_test.moc"
