// The real window bound to a gear-set file in a temporary folder: start-up order and wiring.
#include "main_window/gears_window.h"

#include "storage/gears_table.h"
#include "tests/settings/card_values.h"
#include "tests/settings/gear_file.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {

// Drives a real gears window with simulated clicks and keys, then compares what it shows with the
// bytes or records left in its gear file. A test usually prepares the file first, because the
// window reads it while starting, and then opens one or more windows on that path. The free
// functions look widgets up by object name and turn their state into plain lists that can be
// compared. Reading the file after a window is destroyed covers the effects of quitting too. Each
// test gets its own temporary folder, so nothing stored by one reaches the next.
const QStringList kFirst = gearfile::record({"20", "25", "30", "40"}, "1", "1", "1");
// The three values after the gears are FMI, LST and Langue, and here they differ from those of
// kFirst, so a test can tell whose choices are in force. The gears hold a comma number, an empty
// text and a word, texts that must come through reading and saving as they are.
const QStringList kSecond = gearfile::record({"127", "20,5", "", "forty"}, "2", "2", "2");

// The choice buttons that are selected, by name, e.g. "Metr mm Option5".
QString selectedButtons(const main_window::GearsWindow &window)
{
    // Names are gathered in the order of the list below, not in the order of the clicks, so
    // expected strings must keep that order too.
    QStringList names;
    for (const char *name : {"Metr", "Impe", "mm", "tpi", "Option5", "Option6"}) {
        if (window.findChild<QRadioButton *>(name)->isChecked())
            names << QString::fromLatin1(name);
    }
    return names.join(u' ');
}

QStringList gearTexts(const main_window::GearsWindow &window)
{
    // Position in the list equals the number in the box name, which lets callers compare it with
    // the first kGearFieldCount values of a stored record.
    QStringList texts;
    for (int i = 0; i < storage::kGearFieldCount; ++i)
        texts << window.findChild<QLineEdit *>(QStringLiteral("Gear_set_%1").arg(i))->text();
    return texts;
}

// Searches the window's descendants afresh on each call. A test that wants to know whether a
// second message appeared must therefore call it again instead of looking at an earlier list.
QList<QMessageBox *> faultMessages(const main_window::GearsWindow &window)
{
    return window.findChildren<QMessageBox *>(QStringLiteral("fileFault"));
}

// The 63 result boxes, row by row.
QStringList gridTexts(const main_window::GearsWindow &window)
{
    QStringList texts;
    for (int row = 0; row < window_layout::kGridRows; ++row) {
        for (const char *box :
             {"Numero", "Gear_A", "Gear_B", "Gear_C", "Gear_D", "Marge", "Real_pitch"})
            texts
                << window.findChild<QLineEdit *>(QStringLiteral("%1_%2").arg(box).arg(row))->text();
    }
    // Seven texts for each of the grid's rows, so index 7 * row + column finds one box, e.g. 7 * 2
    // + 5 = 19 for Marge_2.
    return texts;
}

bool upToDate(const main_window::GearsWindow &window)
{
    // isVisible() is true only while the parents are visible as well, so the window has to be
    // shown before this can answer true.
    return window.findChild<QWidget *>("temoin_OK")->isVisible();
}

// Types into a gear box as a user would, replacing what it holds. The box number counts from 0.
// Mod_gear must have been clicked in the window first, since the boxes do not take keys before
// that.
void typeGear(const main_window::GearsWindow &window, int box, const QString &text)
{
    auto *gear = window.findChild<QLineEdit *>(QStringLiteral("Gear_set_%1").arg(box));
    gear->setFocus();
    // With the old text selected, the first key replaces it. Without this the keys would be added
    // to the old text, e.g. 45 typed over 20 would not give 45. Keys arrive one at a time, so the
    // window sees 4 and then 45.
    gear->selectAll();
    QTest::keyClicks(gear, text);
}

} // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the slots ending in
// _data, which supply the rows for the test of the same name. init and cleanup run around each
// row, so rows share no file either.
class GearsWindowStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartCreatesFileWithInitialRecord();
    void choicesMadeAreThereAtNextStart_data();
    void choicesMadeAreThereAtNextStart();
    void unreadableChoiceLeavesItsButtonsAlone();
    void choosingTheLanguageOnViewStoresIt();
    void loadStepNeverOverwritesStoredLanguage();
    void typedGearReachesFileAndNextCalculation();
    void browsingShowsListsAndLeavesOptionsAlone();
    void startBrowsingAndQuitLeaveTheFileAsItIs();
    void garbageFileIsLeftAloneAndReported();
    void preferencesThatCannotBeKeptAreSaidOnce_data();
    void preferencesThatCannotBeKeptAreSaidOnce();
    void readOnlyFileIsShownAndSaidOnce();
    void failedWriteDuringSessionIsSaidOnce();
    void linkToNothingIsSaidAndLeftAlone();
    void readOnlyFolderIsSaidAtStart_data();
    void readOnlyFolderIsSaidAtStart();
    void namedPipeInPlaceIsSaidAndNothingSaved();
    void fileGoneIsSaidAndTypedTextStays();
    void pathInMessageStaysOnItsLine();
    void otherWindowsEditIsSaidOnce();
    void setDeletedByOtherWindowIsShownAsStoredAndSavingGoesOn();
    void storedTextIsEchoedOnOneLine();
    void setControlsSitBetweenData1AndModGear();
    void deletingASetIsConfirmedInTheCaptionLanguage_data();
    void deletingASetIsConfirmedInTheCaptionLanguage();
    void gearListChangeAsksForACalculation_data();
    void gearListChangeAsksForACalculation();
    void cardValuesMoveAfterTheFirstFrame_data();
    void cardValuesMoveAfterTheFirstFrame();
    void fileFoundReadOnlyAtTheWriteCheckKeepsEveryCardValue();

private:
    // The gearcalc folder lies one level below the temporary one. Tests can thus rename it, remove
    // it or take away its write permission while the temporary folder keeps its place.
    QString filePath() const { return m_dir->filePath(QStringLiteral("gearcalc/gearset.sqlite")); }
    // A window as the program starts it, shown, on the test's file.
    std::unique_ptr<main_window::GearsWindow> start(const QString &preferencesPath = {}) const;
    void click(const main_window::GearsWindow &window, const QString &name) const;
    void clickData1(const main_window::GearsWindow &window, const char *button) const;
    void calculate(const main_window::GearsWindow &window) const;

    // Owns the folder on disk: destroying the object deletes the folder and what is in it. Windows
    // are locals of the tests, so they are gone before cleanup drops it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void GearsWindowStoreTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A check that fails in init makes Qt Test skip the test function, so no window is started on
    // a path that does not exist.
    QVERIFY(m_dir->isValid());
    // The folder is made here so that tests can put a file, link or pipe at filePath() before a
    // window starts.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("gearcalc")));
}

void GearsWindowStoreTest::cleanup()
{
    m_dir.reset();
}

std::unique_ptr<main_window::GearsWindow>
GearsWindowStoreTest::start(const QString &preferencesPath) const
{
    // Construction alone is not the whole start: some of the work waits for the first frame. Tests
    // that need the finished state should come through here and not build the window themselves.
    auto window = std::make_unique<main_window::GearsWindow>(filePath(), preferencesPath);
    window->show();
    // Runs the event loop until the window is exposed or the wait times out. qFatal ends the
    // program here because QVERIFY returns without a value, which cannot compile in a function
    // that returns a pointer.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the window did not show");
    // The start ends a turn of the event loop after the first frame, with the check whether the
    // file takes changes.
    QCoreApplication::processEvents();
    return window;
}

void GearsWindowStoreTest::click(const main_window::GearsWindow &window, const QString &name) const
{
    auto *button = window.findChild<QAbstractButton *>(name);
    // A check that fails here leaves this helper only; the calling test goes on to its next line.
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

void GearsWindowStoreTest::clickData1(const main_window::GearsWindow &window,
                                      const char *button) const
{
    // Looks for the button inside Data1, because names such as first and next are meant as its
    // browsing buttons. Data1 must exist, as it is used without a check.
    auto *found = window.findChild<QWidget *>(QStringLiteral("Data1"))
                      ->findChild<QAbstractButton *>(QString::fromLatin1(button));
    QVERIFY(found);
    QTest::mouseClick(found, Qt::LeftButton);
}

void GearsWindowStoreTest::firstStartCreatesFileWithInitialRecord()
{
    // The file has to go before the folder, since rmdir removes an empty folder only. The start
    // then has to create both.
    QFile::remove(filePath());
    QDir(m_dir->path()).rmdir(QStringLiteral("gearcalc"));
    const auto window = start();
    // Nothing has been clicked or typed yet, so the record must have been written by the start
    // itself and not by a first edit.
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{storage::initialRecord()});
    QCOMPARE(gearTexts(*window), storage::initialRecord().mid(0, storage::kGearFieldCount));
    QCOMPARE(selectedButtons(*window), QStringLiteral("Metr mm Option5"));
    QVERIFY(faultMessages(*window).isEmpty());
}

void GearsWindowStoreTest::choicesMadeAreThereAtNextStart_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("stored"); // FMI, LST, Langue
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("exitCaption");
    QTest::newRow("per inch, 16 TPI, English")
        << QStringList{"Option6", "Impe", "tpi"} << QStringList{"2", "2", "2"} << "Impe tpi Option6"
        << "Exit";
    // Each choice is made one way and then back, so the stored 1s must have replaced 2s. A window
    // that saved only the first click of each pair would fail this row.
    QTest::newRow("back to metric, 1.5 mm, French")
        << QStringList{"Option6", "Impe", "tpi", "Option5", "Metr", "mm"}
        << QStringList{"1", "1", "1"} << "Metr mm Option5"
        << "Quitter";
}

void GearsWindowStoreTest::choicesMadeAreThereAtNextStart()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, stored);
    QFETCH(QString, selected);
    QFETCH(QString, exitCaption);
    {
        // The first window lives in this block only. The second one can then learn the choices
        // from the file alone, not from a window that is still open.
        const auto first = start();
        for (const QString &name : clicks)
            click(*first, name);
    }
    // value(0) gives an empty list when the file has no record, so a missing record fails the
    // comparison instead of stopping the program. The rest of the record after the gears is FMI,
    // LST and Langue.
    QCOMPARE(gearfile::records(filePath()).value(0).mid(storage::kGearFieldCount), stored);
    const auto second = start();
    QCOMPARE(selectedButtons(*second), selected);
    QCOMPARE(second->findChild<QPushButton *>("Sortir")->text(), exitCaption);
}

void GearsWindowStoreTest::unreadableChoiceLeavesItsButtonsAlone()
{
    // The layout's initial selection is Impe, which a stored 1 would clear.
    gearfile::write(filePath(), {gearfile::record({"20"}, "3", "1", "1")});
    const auto window = start();
    // Stored 3 stands for neither button, so Impe stays selected as the layout had it, while the
    // readable 1s for LST and Langue still select mm and Option5.
    QCOMPARE(selectedButtons(*window), QStringLiteral("Impe mm Option5"));
    QCOMPARE(window->findChild<QLabel *>("FILET_CHOIX")->text(), QStringLiteral("3"));
    // The label shows the raw 3 and the file keeps it: a value the window cannot use is not
    // replaced until the user makes a choice.
    QCOMPARE(gearfile::records(filePath()).value(0).at(storage::kGearFieldCount),
             QStringLiteral("3"));
}

void GearsWindowStoreTest::choosingTheLanguageOnViewStoresIt()
{
    // An unreadable stored language leaves the load step's French captions on view.
    gearfile::write(filePath(), {gearfile::record({"20"}, "1", "1", "9")});
    const auto window = start();
    QCOMPARE(window->findChild<QPushButton *>("Sortir")->text(), QStringLiteral("Quitter"));
    // French is on view already, so this click changes no caption. It must still count as a choice
    // and put 1 in place of the stored 9.
    click(*window, "Option5");
    QCOMPARE(window->findChild<QLabel *>("lang")->text(), QStringLiteral("1"));
    QCOMPARE(gearfile::records(filePath()).value(0).last(), QStringLiteral("1"));
}

void GearsWindowStoreTest::loadStepNeverOverwritesStoredLanguage()
{
    gearfile::write(filePath(), {kSecond});
    const auto window = start();
    // Start-up passes through French captions before the stored language applies. If that step
    // were saved like a click, the 2 in the file would turn into 1.
    QCOMPARE(window->language(), window_shared::Language::English);
    QCOMPARE(window->findChild<QLabel *>("lang")->text(), QStringLiteral("2"));
    // Comparing the whole record also covers the odd gear texts in kSecond, which must not be
    // tidied up by being loaded.
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{kSecond});
}

void GearsWindowStoreTest::typedGearReachesFileAndNextCalculation()
{
    const auto window = start();
    auto *box = window->findChild<QLineEdit *>("Gear_set_13");
    // Mod_gear has not been clicked yet, so the key must have no effect and the box keeps the 0 of
    // the initial record.
    QTest::keyClicks(box, "9");
    QCOMPARE(box->text(), QStringLiteral("0"));

    click(*window, "Mod_gear");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "127");
    click(*window, "Mod_fin");
    // Mod_fin ends the editing that Mod_gear began, so the box refuses keys again. The text typed
    // in between is in the file by now.
    QVERIFY(box->isReadOnly());
    QCOMPARE(gearfile::records(filePath()).value(0).at(13), QStringLiteral("127"));

    QTest::keyClicks(window->findChild<QLineEdit *>("Pitch"), "1");
    click(*window, "Calcul");
    // The state holds numbers, not texts. Box 13 with text 127 must arrive at the same index 13 as
    // 127.0, so a shift between boxes and calculation would show here.
    QCOMPARE(window->calculationState().gears[13], 127.0);
}

void GearsWindowStoreTest::browsingShowsListsAndLeavesOptionsAlone()
{
    gearfile::write(filePath(), {kFirst, kSecond});
    const auto window = start();
    QCOMPARE(gearTexts(*window), kFirst.mid(0, storage::kGearFieldCount));

    clickData1(*window, "next");
    QCOMPARE(gearTexts(*window), kSecond.mid(0, storage::kGearFieldCount));
    QCOMPARE(window->findChild<QLabel *>("LSP_CHOIX")->text(), QStringLiteral("2"));
    // The second record is the last one, so a further next has to stay on it and must neither wrap
    // round to the first nor show an empty set.
    clickData1(*window, "next");
    QCOMPARE(gearTexts(*window), kSecond.mid(0, storage::kGearFieldCount));
    // The record on view stores 2, 2, 2, but browsing takes over only its gears and labels. The
    // selected buttons and the language remain those of the first record, read at start.
    QCOMPARE(selectedButtons(*window), QStringLiteral("Metr mm Option5"));
    QCOMPARE(window->language(), window_shared::Language::French);

    // A click writes the choice into the record on view.
    click(*window, "mm");
    clickData1(*window, "first");
    QCOMPARE(gearTexts(*window), kFirst.mid(0, storage::kGearFieldCount));
    QStringList second = kSecond;
    // Index kGearFieldCount + 1 is LST. Clicking mm changes this one value from 2 to 1; FMI and
    // Langue of the second record stay 2 although Metr and Option5 are selected in the window.
    second[storage::kGearFieldCount + 1] = QStringLiteral("1");
    QCOMPARE(gearfile::records(filePath()), (QList<QStringList>{kFirst, second}));
}

void GearsWindowStoreTest::startBrowsingAndQuitLeaveTheFileAsItIs()
{
    // Choices and gears stored as numbers or NULL read as texts unlike what is stored ("2.0"
    // shows as "2"): any of them written back would change the file.
    QStringList numbers(storage::kFieldCount, QStringLiteral("0"));
    numbers[0] = QStringLiteral("20.0");
    numbers[1] = QStringLiteral("NULL");
    numbers[storage::kGearFieldCount] = QStringLiteral("2.0");
    numbers[storage::kGearFieldCount + 1] = QStringLiteral("1");
    numbers[storage::kGearFieldCount + 2] = QStringLiteral("2.0");
    QStringList nulls(storage::kFieldCount, QStringLiteral("NULL"));
    nulls[0] = QStringLiteral("40");
    // Keyed, with a blank lathe: a file this version may take without changing it.
    auto insert = [key = 0](const QStringList &values) mutable {
        // The first arg call fills in the record's values and one NULL for each lathe field, and
        // the second fills in the key as a quoted text. With two lathe fields, say, the end of the
        // statement would read NULL,NULL,'1'. The number of values must match the columns created
        // below.
        return QStringLiteral("INSERT INTO Gears VALUES (%1, %2'%3')")
            .arg(values.join(u','), QStringLiteral("NULL,").repeated(calculation::kLatheFieldCount))
            .arg(++key);
    };
    // Columns declared by name alone have no type affinity in SQLite, so 20.0 and 2.0 stay real
    // numbers as inserted. The braced list is evaluated from left to right, which gives the
    // numbers key 1 and the NULLs key 2.
    gearfile::writeWithSql(
        filePath(),
        {QStringLiteral("CREATE TABLE Gears (%1)")
             .arg((storage::setFieldNames() + QStringList{storage::setKeyName()}).join(u',')),
         insert(numbers), insert(nulls)});
    // Bytes are compared and not records, because reading back as text would hide a change from
    // the number 2.0 to the text 2.
    const QByteArray stored = gearfile::bytes(filePath());
    {
        const auto window = start();
        QCOMPARE(window->language(), window_shared::Language::English);
        // FMI 2.0, LST 1 and Langue 2.0 must be understood like the texts 2, 1 and 2, which
        // selects Impe, mm and Option6.
        QCOMPARE(selectedButtons(*window), QStringLiteral("Impe mm Option6"));
        QCOMPARE(gearTexts(*window).mid(0, 2), (QStringList{"20", ""}));
        QCOMPARE(gearfile::bytes(filePath()), stored);
        // The clicks go to record 2, back to 1, to 2 again and back to 1, so both records are
        // loaded by more than one button before the file is compared.
        for (const char *button : {"next", "previous", "last", "first"})
            clickData1(*window, button);
        QCOMPARE(gearTexts(*window).mid(0, 2), (QStringList{"20", ""}));
    }
    // The window has been destroyed by now, so this comparison also covers anything that quitting
    // might write.
    QCOMPARE(gearfile::bytes(filePath()), stored);
}

void GearsWindowStoreTest::garbageFileIsLeftAloneAndReported()
{
    // 15 bytes repeated 40 times make 600, which is more than the 100-byte header of a SQLite
    // database, and they do not begin as such a header does.
    const QByteArray garbage = QByteArray("20 40 30 35 80\n").repeated(40);
    gearfile::writeBytes(filePath(), garbage);
    const auto window = start();
    // With nothing readable in the file the window falls back to the initial gear list, and the
    // message must say that this is what is on view.
    QCOMPARE(gearTexts(*window), storage::initialRecord().mid(0, storage::kGearFieldCount));
    const auto messages = faultMessages(*window);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first()->isVisible());
    const QString text = messages.first()->text();
    QVERIFY2(text.contains(filePath()) && text.contains("SQLite") &&
                 text.contains(QString::fromUtf8("liste d'engrenages initiale")) &&
                 text.contains(QString::fromUtf8("Aucune modification ne sera enregistrée")),
             qPrintable(text));

    // The key and the clicks below would normally be saved. None of them may bring a second
    // message, and the file must keep its bytes.
    click(*window, "Mod_gear");
    QTest::keyClicks(window->findChild<QLineEdit *>("Gear_set_20"), "5");
    click(*window, "Impe");
    click(*window, "Option6");
    QCOMPARE(faultMessages(*window).size(), 1);
    QCOMPARE(gearfile::bytes(filePath()), garbage);
}

void GearsWindowStoreTest::preferencesThatCannotBeKeptAreSaidOnce_data()
{
    QTest::addColumn<bool>("pipe"); // else a folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << true << QString::fromUtf8("tube nommé");
    QTest::newRow("folder") << false << QString::fromUtf8("dossier");
}

// A named pipe would hold the start until a writer came: the test's time limit catches it.
void GearsWindowStoreTest::preferencesThatCannotBeKeptAreSaidOnce()
{
    QFETCH(bool, pipe);
    QFETCH(QString, reason);
    const QString preferences = m_dir->filePath(QStringLiteral("gears.conf"));
    // Either way something that is not a regular file sits at the preferences path before the
    // window is built, because the window looks at it while starting.
    if (pipe)
        QCOMPARE(::mkfifo(QFile::encodeName(preferences).constData(), 0644), 0);
    else
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("gears.conf")));
    main_window::GearsWindow window(filePath(), preferences);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *starts = window.findChild<QLineEdit *>(QStringLiteral("Starts"));
    // The window must still come up with a usable value when no preferences can be read.
    QCOMPARE(starts->text(), QStringLiteral("1"));
    // A lambda and not a stored list, so each call counts the messages present at that moment.
    const auto said = [&window] {
        return window.findChildren<QMessageBox *>(QStringLiteral("preferencesFault"));
    };
    QCOMPARE(said().size(), 1);
    QVERIFY2(said().first()->text().contains(preferences) &&
                 said().first()->text().contains(reason) &&
                 said().first()->text().contains(QString::fromUtf8("jusqu'à la fin de la session")),
             qPrintable(said().first()->text()));
    // setText sends the change signal just as typing does, giving the window a new value to keep.
    // It must not report the same trouble again.
    starts->setText(QStringLiteral("2"));
    QCOMPARE(said().size(), 1);
    // Trouble with the preferences is reported apart from trouble with the gear file, which is in
    // order here.
    QVERIFY(faultMessages(window).isEmpty());
    // The pipe or folder must still be there: the window may not replace it with a file of its
    // own.
    QCOMPARE(QFileInfo(preferences).isDir(), !pipe);
    QVERIFY(!QFileInfo(preferences).isFile());
}

void GearsWindowStoreTest::readOnlyFileIsShownAndSaidOnce()
{
    gearfile::write(filePath(), {kSecond});
    // Taken away after the record is written, since gearfile::write needs to write too. Reading
    // remains allowed, so the stored gears and choices can be shown.
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray stored = gearfile::bytes(filePath());
    const auto window = start();
    QCOMPARE(gearTexts(*window), kSecond.mid(0, storage::kGearFieldCount));
    QCOMPARE(selectedButtons(*window), QStringLiteral("Impe tpi Option6"));
    const auto messages = faultMessages(*window);
    QCOMPARE(messages.size(), 1);
    const QString text = messages.first()->text();
    // The message is in English because Langue 2 could be read from the file. It must not mention
    // the initial gear list, as the stored one is on view.
    QVERIFY2(text.contains(filePath()) && text.contains("read-only") &&
                 text.contains("No change will be saved") && !text.contains("initial gear list"),
             qPrintable(text));

    click(*window, "Mod_gear");
    QTest::keyClicks(window->findChild<QLineEdit *>("Gear_set_20"), "5");
    click(*window, "mm");
    click(*window, "Option5");
    QCOMPARE(faultMessages(*window).size(), 1);
    QCOMPARE(gearfile::bytes(filePath()), stored);
}

void GearsWindowStoreTest::failedWriteDuringSessionIsSaidOnce()
{
    const auto window = start();
    // English is chosen while the file still accepts changes, so the later message is expected in
    // English.
    click(*window, "Option6");
    click(*window, "Mod_gear");
    {
        // An exclusive transaction on another connection keeps the window from writing. It lasts
        // until the end of this block, so the key inside meets the lock and the key after it does
        // not.
        gearfile::LockHolder otherCopy(filePath(), QStringLiteral("BEGIN EXCLUSIVE"));
        QTest::keyClicks(window->findChild<QLineEdit *>("Gear_set_20"), "5");
    }
    // The lock has gone, yet this key must not be saved either: after one failed write the window
    // stops saving for the session, as its message said.
    QTest::keyClicks(window->findChild<QLineEdit *>("Gear_set_21"), "6");
    const auto messages = faultMessages(*window);
    QCOMPARE(messages.size(), 1);
    const QString text = messages.first()->text();
    QVERIFY2(text.contains(filePath()) && text.contains("locked") &&
                 text.contains("No change will be saved"),
             qPrintable(text));
    // Both boxes still read 0 in the file. Either key, had it been saved, would have changed one
    // of these two values.
    QCOMPARE(gearfile::records(filePath()).value(0).mid(20, 2),
             (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
}

void GearsWindowStoreTest::linkToNothingIsSaidAndLeftAlone()
{
    const QString moved = m_dir->filePath(QStringLiteral("moved.sqlite"));
    // Makes filePath() a symbolic link whose target does not exist. A plain existence check
    // follows the link and would call the file missing.
    QVERIFY(QFile::link(moved, filePath()));
    const auto window = start();
    QCOMPARE(gearTexts(*window), storage::initialGearTexts());
    const auto messages = faultMessages(*window);
    QCOMPARE(messages.size(), 1);
    const QString text = messages.first()->text();
    QVERIFY2(text.contains(filePath()) && text.contains("lien symbolique") &&
                 text.contains("liste d'engrenages initiale"),
             qPrintable(text));
    click(*window, "Mod_gear");
    typeGear(*window, 3, QStringLiteral("7"));
    QCOMPARE(QFile::symLinkTarget(filePath()), moved);
    // Opening such a link for creation would make the target file. Its absence, with the link
    // still in place, shows that the window created nothing.
    QVERIFY(!QFileInfo::exists(moved));
}

void GearsWindowStoreTest::readOnlyFolderIsSaidAtStart_data()
{
    QTest::addColumn<bool>("wal");
    QTest::newRow("rollback mode") << false;
    QTest::newRow("WAL mode") << true;
}

void GearsWindowStoreTest::readOnlyFolderIsSaidAtStart()
{
    QFETCH(bool, wal);
    const QString folder = QFileInfo(filePath()).absolutePath();
    gearfile::write(filePath(), {kFirst});
    // SQLite keeps extra files beside the database, a journal in rollback mode and other files in
    // WAL mode. Both modes are run because each needs the folder in its own way. The switch itself
    // must come before the folder loses its write permission.
    if (wal)
        gearfile::switchToWal(filePath());
    const auto readAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // The file itself stays writable, so the folder is the only obstacle. Looking at the file's
    // own permissions would not reveal it.
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ReadOther | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(folder, readAndEnter));
    QVERIFY(QFile::setPermissions(m_dir->path(), readAndEnter | QFile::WriteOwner));
    {
        // Holds for this block only. The record is read back after it has ended.
        const gearfile::PermissionsApply asUser;
        const auto window = start();
        QCOMPARE(gearTexts(*window), kFirst.mid(0, storage::kGearFieldCount));
        const auto messages = faultMessages(*window);
        // No edit has been made yet, so the message comes from the write check at the end of the
        // start and not from a failed save.
        QCOMPARE(messages.size(), 1);
        const QString text = messages.first()->text();
        QVERIFY2(text.contains("dossier") && text.contains("lecture seule") &&
                     text.contains("Aucune modification ne sera enregistrée"),
                 qPrintable(text));
        click(*window, "Mod_gear");
        typeGear(*window, 3, QStringLiteral("7"));
        QCOMPARE(faultMessages(*window).size(), 1);
    }
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{kFirst});
}

void GearsWindowStoreTest::namedPipeInPlaceIsSaidAndNothingSaved()
{
    // A named pipe sits where the database should be. Opening one for reading normally blocks
    // until a writer appears, so the window has to recognise it without opening it that way.
    QCOMPARE(::mkfifo(QFile::encodeName(filePath()).constData(), 0644), 0);
    const auto window = start();
    QCOMPARE(gearTexts(*window), storage::initialGearTexts());
    const auto messages = faultMessages(*window);
    QCOMPARE(messages.size(), 1);
    const QString text = messages.first()->text();
    QVERIFY2(text.contains(filePath()) && text.contains("tube nommé") &&
                 text.contains("liste d'engrenages initiale") &&
                 text.contains("Aucune modification ne sera enregistrée"),
             qPrintable(text));
    click(*window, "Mod_gear");
    typeGear(*window, 3, QStringLiteral("7"));
    click(*window, "Option6");
    QCOMPARE(faultMessages(*window).size(), 1);
    QVERIFY(!QFileInfo(filePath()).isFile());
    // QDir::System makes the listing include the pipe itself. One entry means that no journal or
    // replacement file was left beside it.
    QCOMPARE(QDir(QFileInfo(filePath()).absolutePath()).entryList(QDir::Files | QDir::System),
             QStringList{QStringLiteral("gearset.sqlite")});
}

void GearsWindowStoreTest::fileGoneIsSaidAndTypedTextStays()
{
    gearfile::write(filePath(), {kFirst});
    const auto window = start();
    click(*window, "Mod_gear");
    typeGear(*window, 3, QStringLiteral("45"));
    const QString moved = m_dir->filePath(QStringLiteral("moved"));
    // Renaming the folder moves the file while the window has it in use. On Unix an open file can
    // still be written after such a move, so the loss has to be noticed by its path.
    QVERIFY(QDir().rename(QFileInfo(filePath()).absolutePath(), moved));

    typeGear(*window, 4, QStringLiteral("63"));
    const auto messages = faultMessages(*window);
    QCOMPARE(messages.size(), 1);
    const QString text = messages.first()->text();
    QVERIFY2(text.contains(filePath()) && text.contains(QString::fromUtf8("déplacé ou supprimé")) &&
                 text.contains("Aucune modification ne sera enregistrée"),
             qPrintable(text));
    typeGear(*window, 5, QStringLiteral("64"));
    // The typed texts stay on view even though 63 and 64 were not saved. The message has told the
    // user so once.
    QCOMPARE(gearTexts(*window).mid(3, 3), (QStringList{"45", "63", "64"}));
    QCOMPARE(faultMessages(*window).size(), 1);
    // The old folder must not come back, as a fresh file there would hide that the real one was
    // moved.
    QVERIFY(!QFileInfo::exists(QFileInfo(filePath()).absolutePath()));
    QStringList saved = kFirst;
    // 45 was typed before the move and is in the moved file; 63 and 64 came after it and must not
    // be.
    saved[3] = QStringLiteral("45");
    QCOMPARE(gearfile::records(moved + QStringLiteral("/gearset.sqlite")),
             QList<QStringList>{saved});
}

void GearsWindowStoreTest::pathInMessageStaysOnItsLine()
{
    // A line break is legal in a Unix folder name. Shown as it is, it would split the path over
    // two lines of the message.
    const QString folder = m_dir->filePath(QStringLiteral("two\nlines"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/gearset.sqlite");
    // A link to nothing is a simple way to get a fault message that names the path.
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("moved.sqlite")), path));
    main_window::GearsWindow window(path);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto messages = faultMessages(window);
    QCOMPARE(messages.size(), 1);
    // Cuts at the first real line break, so the path is found here only if its own break was
    // turned into a backslash and the letter n.
    const QString firstLine = messages.first()->text().section(u'\n', 0, 0);
    QVERIFY2(firstLine.contains(m_dir->filePath(QStringLiteral("two\\nlines/gearset.sqlite"))),
             qPrintable(firstLine));
}

void GearsWindowStoreTest::otherWindowsEditIsSaidOnce()
{
    gearfile::write(filePath(), {kFirst});
    const auto one = start();
    const auto two = start();
    click(*one, "Mod_gear");
    click(*two, "Mod_gear");
    typeGear(*two, 2, QStringLiteral("44"));
    // Window one still has the first record as it read it, while window two has since stored 44 in
    // box 2. One has to notice the difference when it saves.
    typeGear(*one, 2, QStringLiteral("33"));
    typeGear(*one, 3, QStringLiteral("35"));
    const auto said = one->findChildren<QMessageBox *>(QStringLiteral("otherCopy"));
    // The notice comes with the first edit after the other window's change. The next edit finds
    // only one's own changes in the file, so nothing more is said.
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first()->text().contains("Une autre fenêtre a modifié ce jeu d'engrenages"),
             qPrintable(said.first()->text()));
    // Window two wrote before window one did and has not saved since, so it has met no foreign
    // change.
    QVERIFY(two->findChildren<QMessageBox *>(QStringLiteral("otherCopy")).isEmpty());
    // The later edit wins: 33 replaces 44 in box 2, and 35 in box 3 shows that saving goes on
    // after the notice.
    QCOMPARE(gearfile::records(filePath()).at(0).mid(2, 2),
             (QStringList{QStringLiteral("33"), QStringLiteral("35")}));
}

void GearsWindowStoreTest::setDeletedByOtherWindowIsShownAsStoredAndSavingGoesOn()
{
    gearfile::write(filePath(), {kFirst, kSecond});
    const auto one = start();
    const auto two = start();
    // Stores English in the first set, which puts the notice checked below in English.
    click(*one, "Option6");
    click(*one, "Mod_gear");
    // Going to the second set and back leaves the first set on view in window two, after window
    // one has changed the language stored in it.
    clickData1(*two, "next");
    clickData1(*two, "first");
    click(*two, "Set_delete");
    two->findChild<QMessageBox *>("deleteSet")->findChild<QPushButton *>("delete")->click();
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{kSecond});

    // One key: the notice it brings is modal, and takes the keys that follow.
    typeGear(*one, 5, QStringLiteral("5"));
    const auto said = one->findChildren<QMessageBox *>(QStringLiteral("otherCopyDeleted"));
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first()->text().startsWith("Another window deleted this gear set"),
             qPrintable(said.first()->text()));
    QVERIFY(faultMessages(*one).isEmpty());
    // The typed 5 belonged to a set that no longer exists. It must be dropped and not written into
    // box 5 of the set that has taken its place.
    QCOMPARE(gearTexts(*one), kSecond.mid(0, storage::kGearFieldCount));
    QCOMPARE(one->findChild<QLabel *>("Set_position")->text(), QStringLiteral("1 / 1"));
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{kSecond});

    // Window one now works on the remaining set, so this edit is saved there and brings no second
    // notice.
    typeGear(*one, 6, QStringLiteral("66"));
    QCOMPARE(gearfile::records(filePath()).at(0).at(6), QStringLiteral("66"));
    QCOMPARE(one->findChildren<QMessageBox *>(QStringLiteral("otherCopyDeleted")).size(), 1);
}

void GearsWindowStoreTest::storedTextIsEchoedOnOneLine()
{
    // The second gear holds a line break and an escape character. The hex escape ends before the
    // bracket, which is not a hex digit, so the text is 4, line break, 0, escape, [2J.
    gearfile::write(filePath(), {gearfile::record({"20", "4\n0\x1b[2J"}, "1", "1", "2")});
    const auto window = start();
    QTest::keyClicks(window->findChild<QLineEdit *>("Pitch"), "1");
    click(*window, "Calcul");
    const auto said = window->findChildren<QMessageBox *>(QStringLiteral("inputError"));
    QCOMPARE(said.size(), 1);
    // Box numbers in messages count from 1, so list index 1 is called gear box 2. Control
    // characters appear as written escapes, and the one real line break is the message's own.
    QCOMPARE(said.first()->text(),
             QStringLiteral("Gear box 2 holds \"4\\n0\\x1b[2J\", which is "
                            "not a number.\nThe calculation was not started."));
}

void GearsWindowStoreTest::setControlsSitBetweenData1AndModGear()
{
    const auto window = start();
    const QRect data1 = window->findChild<QWidget *>("Data1")->geometry();
    const QRect modGear = window->findChild<QWidget *>("Mod_gear")->geometry();
    // Holds the right edge of the widget before, so the loop checks both order and lack of
    // overlap. QRect::right() is the last column inside: a widget at 10 with width 100 gives 109,
    // and the next may begin at 110.
    int left = data1.right();
    for (const char *name : {"Set_position", "Set_add", "Set_delete"}) {
        const QRect place = window->findChild<QWidget *>(name)->geometry();
        QVERIFY2(place.left() > left && place.top() >= data1.top() &&
                     place.bottom() <= data1.bottom(),
                 name);
        left = place.right();
    }
    QVERIFY(left < modGear.left());
}

void GearsWindowStoreTest::deletingASetIsConfirmedInTheCaptionLanguage_data()
{
    QTest::addColumn<QString>("Langue");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("addCaption");
    QTest::newRow("French") << "1"
                            << "Supprimer le jeu d'engrenages 2 / 2 du fichier ?"
                            << "Copier ce jeu";
    QTest::newRow("English") << "2"
                             << "Delete gear set 2 / 2 from the file?"
                             << "Copy this set";
}

void GearsWindowStoreTest::deletingASetIsConfirmedInTheCaptionLanguage()
{
    QFETCH(QString, Langue);
    QFETCH(QString, question);
    QFETCH(QString, addCaption);
    // Both records carry the same language, so the captions fit whichever of them is read.
    const QStringList first = gearfile::record({"20"}, "1", "1", Langue);
    const QStringList second = gearfile::record({"33"}, "1", "1", Langue);
    gearfile::write(filePath(), {first, second});
    const auto window = start();
    QCOMPARE(window->findChild<QPushButton *>("Set_add")->text(), addCaption);
    // The question names the set on view, so the window has to stand on 2 / 2 before it is asked.
    clickData1(*window, "last");
    // Asks for deletion and presses one of the two answers. Exactly one question must be open,
    // which also shows that the one before has gone. A failed check here leaves the lambda only,
    // not the test.
    const auto answer = [&](const char *button) {
        click(*window, "Set_delete");
        const auto asked = window->findChildren<QMessageBox *>(QStringLiteral("deleteSet"));
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first()->text().startsWith(question), qPrintable(asked.first()->text()));
        asked.first()->findChild<QPushButton *>(button)->click();
        // The box may be deleted later by the event loop, so this keeps processing events until it
        // has gone or time runs out. Otherwise the second call could count two questions.
        QTRY_VERIFY(window->findChildren<QMessageBox *>(QStringLiteral("deleteSet")).isEmpty());
    };
    answer("keep");
    QCOMPARE(gearfile::records(filePath()), (QList<QStringList>{first, second}));
    answer("delete");
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{first});
    QCOMPARE(window->findChild<QLabel *>("Set_position")->text(), QStringLiteral("1 / 1"));
    QCOMPARE(gearTexts(*window), first.mid(0, storage::kGearFieldCount));
    // One set is left, and the window does not offer to delete the last one.
    QVERIFY(!window->findChild<QPushButton *>("Set_delete")->isEnabled());
}

void GearsWindowStoreTest::calculate(const main_window::GearsWindow &window) const
{
    auto *pitch = window.findChild<QLineEdit *>("Pitch");
    // The same pitch is set each time, so results that are out of date later on cannot be put down
    // to a different pitch.
    pitch->setText(QStringLiteral("1.5"));
    click(window, "Calcul");
    QVERIFY(upToDate(window));
}

void GearsWindowStoreTest::gearListChangeAsksForACalculation_data()
{
    // A step is the name of a button or one of the words calculate, type and other window, which
    // the test turns into longer actions.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("stillUpToDate");
    QTest::newRow("gear box typed") << QStringList{"Mod_gear", "type"} << false;
    QTest::newRow("next set") << QStringList{"next"} << false;
    QTest::newRow("last set") << QStringList{"last"} << false;
    // Moving to the last set already puts the results out of date. Calculating there makes them
    // current again, so that the move back alone has to undo it.
    QTest::newRow("previous set") << QStringList{"last", "calculate", "previous"} << false;
    QTest::newRow("first set") << QStringList{"last", "calculate", "first"} << false;
    // The window ends on the list it was calculated for, yet a calculation is still asked for: a
    // move counts, and the lists are not compared.
    QTest::newRow("there and back") << QStringList{"next", "previous"} << false;
    QTest::newRow("a copy, the same list") << QStringList{"Set_add"} << false;
    QTest::newRow("set deleted") << QStringList{"Set_delete"} << false;
    // Clicking the language saves a choice, and in doing so the window meets the record changed by
    // the other one and takes over its gears. Compare the last row, where the same click alone
    // changes nothing.
    QTest::newRow("read again after another window's edit")
        << QStringList{"other window", "Option6"} << false;
    // Both clicks happen on the first set already, so no list changes and the results remain
    // current.
    QTest::newRow("no move past the first set") << QStringList{"first", "previous"} << true;
    QTest::newRow("language alone") << QStringList{"Option6"} << true;
}

void GearsWindowStoreTest::gearListChangeAsksForACalculation()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, stillUpToDate);
    gearfile::write(filePath(), {gearfile::record({"20", "40", "50", "60"}, "1", "1", "1"),
                                 gearfile::record({"20", "30", "45", "80"}, "1", "1", "1")});
    const auto window = start();
    // Declared outside the loop so that the other window stays open until the test ends, not just
    // for the step that starts it.
    std::unique_ptr<main_window::GearsWindow> other;
    calculate(*window);
    QStringList grid = gridTexts(*window);
    double target = window->calculationState().Target_tpi;

    for (const QString &step : steps) {
        if (step == "calculate") {
            calculate(*window);
            // The remembered results must follow a new calculation, or the final comparison would
            // be made with those of the earlier set.
            grid = gridTexts(*window);
            target = window->calculationState().Target_tpi;
        } else if (step == "type") {
            typeGear(*window, 0, QStringLiteral("45"));
        } else if (step == "other window") {
            other = start();
            click(*other, "Mod_gear");
            typeGear(*other, 1, QStringLiteral("44"));
        } else if (step == "Set_delete") {
            click(*window, step);
            window->findChild<QMessageBox *>("deleteSet")
                ->findChild<QPushButton *>("delete")
                ->click();
        } else if (window->findChild<QAbstractButton *>(step)) {
            click(*window, step);
        } else {
            clickData1(*window, qPrintable(step));
        }
    }
    QCOMPARE(upToDate(*window), stillUpToDate);
    // The two signs exclude each other: one of them is visible and the other is not.
    QCOMPARE(window->findChild<QWidget *>("temoin_attend")->isVisible(), !stillUpToDate);
    QVERIFY(window->findChild<QWidget *>("Calcul")->isVisible());
    QVERIFY(!window->findChild<QWidget *>("Pr")->isVisible());
    // Old results stay in the boxes after the gear list changes. The window marks them as out of
    // date and leaves replacing them to the next calculation.
    QCOMPARE(gridTexts(*window), grid);
    QCOMPARE(window->calculationState().Target_tpi, target);
}

void GearsWindowStoreTest::cardValuesMoveAfterTheFirstFrame_data()
{
    QTest::addColumn<QString>("Langue");
    QTest::addColumn<QString>("left");
    // Both rows store the same five values, two of which raise a complaint. This row looks for the
    // one about the module and the English row for the one about the slot limits.
    QTest::newRow("French") << "1"
                            << "card/module n'a pas été déplacé dans le tour de ce jeu "
                               "d'engrenages et reste dans les préférences. Le module contient "
                               "« abc », qui n'est pas un nombre.";
    QTest::newRow("English") << "2"
                             << "card/slotMin was not moved into the lathe of this gear set, and "
                                "stays in the preferences. The stud to lead screw distance "
                                "\"from\" (90 mm) lies beyond \"to\" (10 mm).";
}

void GearsWindowStoreTest::cardValuesMoveAfterTheFirstFrame()
{
    QFETCH(QString, Langue);
    QFETCH(QString, left);
    gearfile::write(filePath(), {gearfile::record({"20"}, "1", "1", Langue)});
    const QString preferences = m_dir->filePath(QStringLiteral("gears.conf"));
    // 112.5 and 50 can be moved. The text abc is no number, and 90 with 10 is a range that ends
    // before it begins, so both ends of it have to stay.
    cardvalues::writeKept(preferences, {"abc", "112.5", "90", "10", "50"});
    const QByteArray stored = gearfile::bytes(filePath());
    const QByteArray kept = gearfile::bytes(preferences);
    {
        // This window is never shown. Running the event loop must not move anything either, since
        // the move waits for a first frame.
        main_window::GearsWindow unshown(filePath(), preferences);
        QCoreApplication::processEvents();
        QCOMPARE(gearfile::bytes(filePath()), stored);
        QCOMPARE(gearfile::bytes(preferences), kept);
    }
    {
        const auto window = start(preferences);
        const auto said = window->findChildren<QMessageBox *>(QStringLiteral("cardValuesLeft"));
        QCOMPARE(said.size(), 1);
        const QString text = said.first()->text();
        // The message names the values that stay behind and keeps silent about the two that were
        // moved.
        QVERIFY2(text.contains(left) && text.contains("card/slotMax") &&
                     !text.contains("card/distance") && !text.contains("card/length"),
                 qPrintable(text));
        QVERIFY(faultMessages(*window).isEmpty());
    }
    // Read together with the line below, each value is in exactly one place: those moved are gone
    // from the preferences, and those refused are not in the gear file.
    QCOMPARE(cardvalues::kept(preferences), (QStringList{"abc", "", "90", "10", ""}));
    QCOMPARE(cardvalues::stored(filePath()), (QStringList{"", "112.5", "", "", "50"}));
}

void GearsWindowStoreTest::fileFoundReadOnlyAtTheWriteCheckKeepsEveryCardValue()
{
    const QString folder = QFileInfo(filePath()).absolutePath();
    gearfile::write(filePath(), {kFirst});
    const QString config = m_dir->filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    const QString preferences = config + QStringLiteral("/gears.conf");
    // All five values are acceptable this time, with a range from 40 to 90. If any stays behind,
    // it is because of the gear file and not its own content.
    cardvalues::writeKept(preferences, {"1.25", "112.5", "40", "90", "50"});
    const QByteArray kept = gearfile::bytes(preferences);
    const auto readAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const auto readAndWrite =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther;
    QVERIFY(QFile::setPermissions(filePath(), readAndWrite));
    QVERIFY(QFile::setPermissions(preferences, readAndWrite));
    // Only the gear file's folder refuses changes. The preferences and their folder stay writable,
    // so nothing but the window's own order of steps protects the values from being removed there.
    QVERIFY(QFile::setPermissions(folder, readAndEnter));
    QVERIFY(QFile::setPermissions(config, readAndEnter | QFile::WriteOwner | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(m_dir->path(), readAndEnter | QFile::WriteOwner));
    {
        const gearfile::PermissionsApply asUser;
        const auto window = start(preferences);
        // The trouble with the gear file is said once. Two further messages about values left
        // behind or preferences not kept would describe the same cause again.
        QCOMPARE(faultMessages(*window).size(), 1);
        QVERIFY(window->findChildren<QMessageBox *>(QStringLiteral("cardValuesLeft")).isEmpty());
        QVERIFY(window->findChildren<QMessageBox *>(QStringLiteral("preferencesFault")).isEmpty());
    }
    // The values must not leave the preferences before the gear file is known to accept them, or
    // they would be in neither place.
    QCOMPARE(gearfile::bytes(preferences), kept);
    QCOMPARE(gearfile::records(filePath()), QList<QStringList>{kFirst});
}

// Supplies the main function, which creates the Qt application and runs the test slots. The moc
// file is included after it because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(GearsWindowStoreTest)
#include "gears_window_store_test.moc"
