/*
 * Checks that preferences survive in their file, that a file they cannot keep themselves in is
 * left byte for byte as it was, and that a failing save is reported once. The tests about
 * permissions prepare the folder with the rights the process started with, then put a
 * PermissionsApply around the Preferences, since root would pass by the permission bits. They
 * compare the place through whatIsAt before and after, outside that scope.
 */
#include "settings/preferences.h"

#include "tests/settings/gear_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using settings::Preference;
using settings::Preferences;
using Kind = storage::DatabaseFault::Kind;

namespace {

// Reading and entering for all, but no writing. On a folder this still lets files in it be opened,
// while none can be created, renamed or removed there.
const auto kEveryone = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner |
                       QFile::ExeGroup | QFile::ExeOther;
const auto kWritable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// What sits at the file's place, each as the preferences meet it.
enum class Shape {
    // The first three shapes leave nothing to read at the start; the others hold readable settings
    // that still must not be overwritten.
    NamedPipe,
    Folder,
    Unreadable,
    ReadOnlyFile,
    ReadOnlyFolder,
    CommentLine,
    ForeignLine,
    GroupOfOthers,
    GroupNamedLikeOurs,
};

// The module here is the "1.25" that the rows expect wherever the file can be read.
constexpr const char *kStored = "[card]\nmodule=1.25\n";

// A folder that the user nobody may use, holding the file in the shape asked for.
void makeShape(const QString &folder, const QString &path, Shape shape)
{
    QVERIFY(QDir().mkpath(folder));
    // Set apart from mkpath, because the umask may have taken write rights away, and nobody must
    // be able to write here when root made the folder.
    QVERIFY(QFile::setPermissions(folder, kEveryone | kWritable));
    switch (shape) {
    case Shape::NamedPipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        return;
    case Shape::Folder:
        QVERIFY(QDir(folder).mkdir(QFileInfo(path).fileName()));
        return;
    case Shape::CommentLine:
        gearfile::writeBytes(path, QByteArray("; kept by hand\n") + kStored);
        return;
    case Shape::ForeignLine:
        // The line follows [card] without a header of its own, so it is a strange key inside one
        // of our groups; the next shape has a strange group instead.
        gearfile::writeBytes(path, QByteArray(kStored) + "key=value with ; semicolon\n");
        return;
    case Shape::GroupOfOthers:
        gearfile::writeBytes(path, QByteArray(kStored) + "[theirs]\nname=1\n");
        return;
    case Shape::GroupNamedLikeOurs:
        // Empty, and the start of "window": our next save would drop it.
        gearfile::writeBytes(path, QByteArray(kStored) + "[win]\n");
        return;
    // These three share the stored file and differ only in the permissions, which can be set once
    // the file is written.
    case Shape::Unreadable:
    case Shape::ReadOnlyFile:
    case Shape::ReadOnlyFolder:
        break;
    }
    gearfile::writeBytes(path, kStored);
    // Owner and others get the same right in each shape: an ordinary user meets the file as its
    // owner, while nobody meets root's file as one of the others.
    if (shape == Shape::Unreadable)
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner | QFile::WriteOther));
    if (shape == Shape::ReadOnlyFile)
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));
    if (shape == Shape::ReadOnlyFolder) {
        // The file itself stays writable, so that the folder is the only obstacle and the fault
        // must name it.
        QVERIFY(QFile::setPermissions(path, kEveryone | kWritable));
        QVERIFY(QFile::setPermissions(folder, kEveryone));
    }
}

// The bytes at the place, or what it is when it is no plain file.
QByteArray whatIsAt(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return "folder";
    // Asked before opening, because opening a named pipe to read would wait for a writer.
    if (!info.isFile())
        return "special file";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

} // namespace

// Runs the preferences against real files in a temporary folder, and twice without any file. Every
// test makes its own folder or object, so they do not depend on their order.
class PreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void keptInTheFileAcrossSessions();
    void withoutAFileKeptForTheSessionOnly();
    void aChangeIsSignalledOnceAndARepeatNotAtAll();
    void aFileThatCannotKeepThemIsLeftAsItWas_data();
    void aFileThatCannotKeepThemIsLeftAsItWas();
    void ourOwnFileIsOursAtTheNextStart();
    void aSaveThatFailsIsSaidOnceAndTheTextStays();
};

void PreferencesTest::keptInTheFileAcrossSessions()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("gears.conf");
    {
        // The block ends the first object before the second is made, so the second can know the
        // texts only from the file.
        Preferences first(path);
        first.setText(Preference::CardDistance, "112.5");
        first.setText(Preference::CardLength, "10");
    }
    const Preferences second(path);
    QCOMPARE(second.text(Preference::CardDistance), QString("112.5"));
    QCOMPARE(second.text(Preference::CardLength), QString("10"));
    // A preference never set reads as an empty text.
    QCOMPARE(second.text(Preference::Zoom), QString());
}

void PreferencesTest::withoutAFileKeptForTheSessionOnly()
{
    {
        Preferences session;
        session.setText(Preference::Zoom, "1.5");
        QCOMPARE(session.text(Preference::Zoom), QString("1.5"));
    }
    // A new object without a file starts empty, so the text above lived only in the object that
    // held it.
    QCOMPARE(Preferences().text(Preference::Zoom), QString());
}

void PreferencesTest::aChangeIsSignalledOnceAndARepeatNotAtAll()
{
    Preferences preferences;
    QSignalSpy changed(&preferences, &Preferences::changed);
    preferences.setText(Preference::CardLength, "10");
    // The repeat is the case under test: the same text again leaves the count at 1.
    preferences.setText(Preference::CardLength, "10");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<Preference>(), Preference::CardLength);
}

void PreferencesTest::aFileThatCannotKeepThemIsLeftAsItWas_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<Kind>("kind");
    // A file that can be read still gives its values even though nothing can be kept in it, hence
    // "1.25" in the rows from the read-only file on.
    QTest::addColumn<QString>("module"); // as read at the start
    QTest::newRow("named pipe") << Shape::NamedPipe << Kind::NotAFile << QString();
    QTest::newRow("folder") << Shape::Folder << Kind::FolderInPlace << QString();
    QTest::newRow("unreadable") << Shape::Unreadable << Kind::NoPermission << QString();
    QTest::newRow("read-only file") << Shape::ReadOnlyFile << Kind::ReadOnly << QString("1.25");
    QTest::newRow("read-only folder")
        << Shape::ReadOnlyFolder << Kind::FolderReadOnly << QString("1.25");
    QTest::newRow("comment line") << Shape::CommentLine << Kind::ForeignContent << QString("1.25");
    QTest::newRow("foreign key") << Shape::ForeignLine << Kind::ForeignContent << QString("1.25");
    QTest::newRow("foreign group")
        << Shape::GroupOfOthers << Kind::ForeignContent << QString("1.25");
    QTest::newRow("group named like ours")
        << Shape::GroupNamedLikeOurs << Kind::ForeignContent << QString("1.25");
}

// A named pipe would hold the start until a writer came: the test's time limit catches it.
void PreferencesTest::aFileThatCannotKeepThemIsLeftAsItWas()
{
    QFETCH(Shape, shape);
    QFETCH(Kind, kind);
    QFETCH(QString, module);
    const QTemporaryDir dir;
    // QTemporaryDir opens its folder to the owner alone, so nobody could not get through it to the
    // folder "config".
    QVERIFY(QFile::setPermissions(dir.path(), kEveryone | QFile::WriteOwner));
    const QString folder = dir.filePath("config");
    const QString path = folder + "/gears.conf";
    makeShape(folder, path, shape);
    // Taken before the switch of user, so that root can read even the file that nobody cannot.
    const QByteArray before = whatIsAt(path);
    {
        // Declared before the preferences and so destroyed after them: whatever their destructor
        // does still happens as nobody.
        const gearfile::PermissionsApply asUser;
        Preferences preferences(path);
        QVERIFY(preferences.notKeptReason());
        QCOMPARE(preferences.notKeptReason()->kind, kind);
        QCOMPARE(preferences.notKeptReason()->path, path);
        QCOMPARE(preferences.text(Preference::CardModule), module);
        QSignalSpy stopped(&preferences, &Preferences::keepingStopped);
        preferences.setText(Preference::CardDistance, "112.5");
        // The new text holds for the session although it cannot be saved.
        QCOMPARE(preferences.text(Preference::CardDistance), QString("112.5"));
        // The reason was known from the start, so keeping never stopped on the way and no signal
        // is due.
        QCOMPARE(stopped.count(), 0);
    }
    // Gives the folder its write rights back, without which an ordinary user could not have the
    // temporary folder cleared away.
    QVERIFY(QFile::setPermissions(folder, kEveryone | kWritable));
    QCOMPARE(whatIsAt(path), before);
    // QDir::System is needed for the named pipe to be listed. The single name also shows that no
    // lock or temporary file was left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"gears.conf"});
}

// Texts that the file must quote or escape come back as typed, and the file is not taken
// for another program's.
void PreferencesTest::ourOwnFileIsOursAtTheNextStart()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("gears.conf");
    const QStringList texts{"1,5", "a;b", " 2 ", "@3", "4\"", "5\\6", "#7 [8]"};
    {
        Preferences first(path);
        // Text i goes to the preference of value i, so the seven texts take the values 0 to 6.
        for (int i = 0; i < texts.size(); ++i)
            first.setText(Preference(i), texts[i]);
    }
    const Preferences second(path);
    // No reason means that the file was accepted as ours, which a comment or strange key in it
    // would have prevented.
    QCOMPARE(second.notKeptReason(), std::nullopt);
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(second.text(Preference(i)), texts[i]);
}

void PreferencesTest::aSaveThatFailsIsSaidOnceAndTheTextStays()
{
    const QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), kEveryone | QFile::WriteOwner));
    const QString folder = dir.filePath("config");
    const QString path = folder + "/gears.conf";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, kEveryone | kWritable));
    // Declared outside the blocks because the object must live through both spells as nobody, with
    // the folder's rights changed in between.
    std::unique_ptr<Preferences> preferences;
    {
        const gearfile::PermissionsApply asUser;
        preferences = std::make_unique<Preferences>(path);
        QCOMPARE(preferences->notKeptReason(), std::nullopt);
        // This save succeeds, and the bytes it leaves are what the file must still hold at the
        // end.
        preferences->setText(Preference::CardLength, "2");
    }
    const QByteArray kept = whatIsAt(path);
    // Takes away the right to write in the folder while the preferences are in use, so the reason
    // arises only at the next save.
    QVERIFY(QFile::setPermissions(folder, kEveryone));
    {
        const gearfile::PermissionsApply asUser;
        QSignalSpy stopped(preferences.get(), &Preferences::keepingStopped);
        preferences->setText(Preference::CardLength, "3");
        preferences->setText(Preference::Zoom, "1.5");
        // Two texts were set but one signal came: the second finds keeping already stopped.
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(stopped.at(0).at(0).value<storage::DatabaseFault>().kind, Kind::FolderReadOnly);
        QCOMPARE(preferences->notKeptReason()->kind, Kind::FolderReadOnly);
        QCOMPARE(preferences->text(Preference::CardLength), QString("3"));
        QCOMPARE(preferences->text(Preference::Zoom), QString("1.5"));
        // Destroyed while still acting as nobody; as root, a last save here could get past the
        // read-only folder and change the bytes.
        preferences.reset();
    }
    QVERIFY(QFile::setPermissions(folder, kEveryone | kWritable));
    // The file still holds the length "2" of the first save, not the "3" that lived on in memory.
    QCOMPARE(whatIsAt(path), kept);
}

QTEST_GUILESS_MAIN(PreferencesTest)
#include "preferences_test.moc"
