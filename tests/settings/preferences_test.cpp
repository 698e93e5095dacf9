#include "settings/preferences.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using settings::Preference;
using settings::Preferences;

class PreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void keptInTheFileAcrossSessions();
    void withoutAFileKeptForTheSessionOnly();
    void aChangeIsSignalledOnceAndARepeatNotAtAll();
};

void PreferencesTest::keptInTheFileAcrossSessions()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("gears.conf");
    {
        Preferences first(path);
        first.setText(Preference::CardDistance, "112.5");
        first.setText(Preference::CardLength, "10");
    }
    const Preferences second(path);
    QCOMPARE(second.text(Preference::CardDistance), QString("112.5"));
    QCOMPARE(second.text(Preference::CardLength), QString("10"));
    QCOMPARE(second.text(Preference::Zoom), QString());
}

void PreferencesTest::withoutAFileKeptForTheSessionOnly()
{
    {
        Preferences session;
        session.setText(Preference::Zoom, "1.5");
        QCOMPARE(session.text(Preference::Zoom), QString("1.5"));
    }
    QCOMPARE(Preferences().text(Preference::Zoom), QString());
}

void PreferencesTest::aChangeIsSignalledOnceAndARepeatNotAtAll()
{
    Preferences preferences;
    QSignalSpy changed(&preferences, &Preferences::changed);
    preferences.setText(Preference::CardLength, "10");
    preferences.setText(Preference::CardLength, "10");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<Preference>(), Preference::CardLength);
}

QTEST_GUILESS_MAIN(PreferencesTest)
#include "preferences_test.moc"
