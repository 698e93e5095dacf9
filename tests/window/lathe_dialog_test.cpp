// Edits the lathe of the gear set on view through its dialog, as a user would, and reads what
// the main window, the train card and the chart make of it.
#include "chart_dialog/chart_dialog.h"
#include "chart_dialog/chart_texts.h"
#include "lathe_dialog/lathe_dialog.h"
#include "main_window/gears_window.h"
#include "settings/gear_set_model.h"
#include "tests/window/window_driver.h"
#include "train_card/card_lathe.h"
#include "train_card/train_card.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A 7x14 mini-lathe's stock gears.
const QStringList kMiniLatheGears = {"20", "20", "30", "35", "40", "40", "45",
                                     "50", "55", "57", "60", "65", "80", "80"};

} // namespace

// Drives the real main window, with settings in a temporary directory, through simulated clicks
// and keystrokes, and checks what the lathe dialog, the train card, the chart and the result grid
// show afterwards. Small helpers find widgets by object name, type into them and run a
// calculation, so the tests read as a user's steps. Starting the window a second time over the
// same directory stands for a restart, which is how the tests tell stored values from values
// merely displayed. A widget pointer taken before such a restart belongs to the destroyed window
// and must be looked up again.
class LatheDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these two around each test function, and around each data row of a data-driven
    // one, so no test sees the settings another has written.
    void init();
    void cleanup();

    // Qt Test runs the slots below in the order declared. A slot ending in _data only supplies the
    // rows for the test of the same name and is not a test itself.
    void opensFromTheWindowAndTheCard();
    void captionsFollowTheLanguage();
    void valuesAreStoredAsTypedAcrossARestart();
    void badValuesAreSaidAndNeverStored_data();
    void badValuesAreSaidAndNeverStored();
    void lengthChangesTheLeadErrorAndTheTips();
    void aBadStoredLatheIsRefusedByTheCalculation();
    void aRefusedBoxIsWhatIsJudged();
    void cardAndChartNameTheLatheAlike_data();
    void cardAndChartNameTheLatheAlike();
    void anyLatheChangeTurnsTheResultsStale();
    void miniLatheWorkedExamples_data();
    void miniLatheWorkedExamples();
    void noTrainThatMountsIsSaidUnderTheGrid();
    void chartJudgesByTheLathe();
    void anotherLeadScrewIsNamedBesideTheOptions_data();
    void anotherLeadScrewIsNamedBesideTheOptions();
    void choosingAnOptionSetsTheLathesLeadScrew();
    void eachSetKeepsItsOwnLathe();
    void cardGeometryMovesOnceIntoTheLathe();

private:
    template <typename T = QWidget> T *get(const QString &name) const
    {
        // The search starts at the main window, so the dialog's boxes are reached the same way as
        // the window's own.
        return windowtest::control<T>(*m_window, name);
    }
    void startWindow();
    lathe_dialog::LatheDialog *openLathe();
    void type(const QString &box, const QString &text);
    void setGearList(const QStringList &teeth);
    void useMiniLathe();
    // Types the pitch and calculates, with the lead screw as the lathe has it.
    void calculate(const QString &pitch, const char *unit);
    // Returns the text alone. A test that cares whether the line is on show asks for its
    // visibility as well.
    QString fault() const { return get<QLabel>("Lathe_fault")->text(); }
    train_card::TrainCard *card() const { return m_window->findChild<train_card::TrainCard *>(); }
    QString cardText(const char *name) const
    {
        // The card is used without a null check, so a test clicks a gear in the result grid to
        // bring up the card before reading from it.
        return card()->findChild<QLabel *>(QLatin1String(name))->text();
    }
    // isVisible() is also false when a parent is hidden, so this can hold only while the main
    // window itself is shown.
    bool upToDate() const { return get("temoin_OK")->isVisible(); }

    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the directory must outlive the window that uses it.
    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<main_window::GearsWindow> m_window;
};

void LatheDialogTest::init()
{
    // Fixes the decimal point as "." whatever the machine's own locale, and does so before the
    // window is built. Tests that want a decimal comma set their locale and start the window
    // again.
    QLocale::setDefault(QLocale::c());
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    startWindow();
}

void LatheDialogTest::cleanup()
{
    // The window goes before the directory holding its settings, the same order the member
    // declarations give.
    m_window.reset();
    m_store.reset();
    QLocale::setDefault(QLocale::c());
}

void LatheDialogTest::startWindow()
{
    // Without this reset the assignment below would build the new window first and destroy the old
    // one after, so both would be alive over the same settings and the new one would read them
    // before the old one had closed.
    m_window.reset();
    m_window = windowtest::startWindowIn(QDir(m_store->path()));
}

lathe_dialog::LatheDialog *LatheDialogTest::openLathe()
{
    QTest::mouseClick(get<QPushButton>("Lathe_edit"), Qt::LeftButton);
    auto *dialog = get<lathe_dialog::LatheDialog>("Lathe_dialog");
    // Returns null when the click did not bring the dialog up, so callers can wrap the call in
    // QVERIFY.
    return dialog->isVisible() ? dialog : nullptr;
}

void LatheDialogTest::type(const QString &box, const QString &text)
{
    // The text arrives key by key, so the dialog judges every prefix of it on the way. Typing 2500
    // offers 2, 25 and 250 before the final text, and a prefix that is acceptable gets stored.
    windowtest::typeOver(get<QLineEdit>(box), text);
}

void LatheDialogTest::setGearList(const QStringList &teeth)
{
    // Fills all 24 boxes of the set. Those past the end of the list get "0", so with the 14
    // mini-lathe gears the last ten boxes are cleared of whatever gears they held.
    for (int i = 0; i < 24; ++i)
        get<QLineEdit>(QStringLiteral("Gear_set_%1").arg(i))->setText(teeth.value(i, "0"));
}

// The lathe of the worked examples: module 1, 95 mm, the slot 40 to 80 mm, clearances as default.
void LatheDialogTest::useMiniLathe()
{
    setGearList(kMiniLatheGears);
    // A failed check in a helper returns from the helper only. The calling test is marked as
    // failed but runs on with the lathe half entered.
    QVERIFY(openLathe());
    type("Lathe_name", "7x14 mini-lathe");
    // Chooses the 1.5 mm lead screw, on which the gear trains expected by the worked examples
    // depend.
    get<QRadioButton>("Lathe_mm")->click();
    type("Lathe_module", "1");
    type("Lathe_distance", "95");
    type("Lathe_slot_min", "40");
    // On the way to 80 the box holds 8, which lies below the slot's start of 40 and is refused for
    // a moment. The check that follows is therefore made only once the whole number is in.
    type("Lathe_slot_max", "80");
    QCOMPARE(fault(), "");
}

void LatheDialogTest::calculate(const QString &pitch, const char *unit)
{
    get<QRadioButton>(unit)->click();
    auto *box = get<QLineEdit>("Pitch");
    box->clear();
    QTest::keyClicks(box, pitch);
    QTest::mouseClick(get<QPushButton>("Calcul"), Qt::LeftButton);
    // Checked straight after the click: the results are expected to be current by the time the
    // click returns, with no waiting.
    QVERIFY(upToDate());
}

void LatheDialogTest::opensFromTheWindowAndTheCard()
{
    lathe_dialog::LatheDialog *dialog = openLathe();
    QVERIFY(dialog);
    QTest::mouseClick(get<QPushButton>("Lathe_close"), Qt::LeftButton);
    // Closing only hides the dialog. The pointer stays valid, and the rest of the test relies on
    // it to show that the card brings back this same object.
    QVERIFY(!dialog->isVisible());

    calculate("11", "Impe");
    QTest::mouseClick(get("Gear_A_0"), Qt::LeftButton);
    QVERIFY(card());
    QTest::mouseClick(card()->findChild<QPushButton *>("Card_lathe_edit"), Qt::LeftButton);
    QVERIFY2(dialog->isVisible(), "the card opens the same dialog");
    // Guards against the card building a second dialog of its own, which would leave two editors
    // for one lathe.
    QCOMPARE(m_window->findChildren<lathe_dialog::LatheDialog *>().size(), 1);
}

void LatheDialogTest::captionsFollowTheLanguage()
{
    // A fresh window starts in French, so the French captions are checked first and no language
    // needs choosing.
    QCOMPARE(get<QPushButton>("Lathe_edit")->text(), QString::fromUtf8("Tour…"));
    lathe_dialog::LatheDialog *dialog = openLathe();
    QCOMPARE(dialog->windowTitle(), "Tour");
    QCOMPARE(get<QAbstractButton>("Lathe_tpi")->text(), "16 F/po");
    QCOMPARE(get<QAbstractButton>("Lathe_mm")->text(), "1.5 mm");
    // Leaves a fault on show before the switch, to prove that a message already displayed is put
    // into the new language and not just the fixed captions.
    type("Lathe_module", "x");
    QCOMPARE(fault(), QString::fromUtf8("Le module contient « x », qui n'est pas un nombre."));

    QTest::mouseClick(get("Option6"), Qt::LeftButton);
    // The main window's own button changes within the click, so a plain comparison is enough here,
    // unlike for the dialog's title.
    QCOMPARE(get<QPushButton>("Lathe_edit")->text(), QString::fromUtf8("Lathe…"));
    // The dialog follows the LanguageChange that the switch posts to every window.
    QTRY_COMPARE(dialog->windowTitle(), "Lathe");
    QCOMPARE(get<QAbstractButton>("Lathe_tpi")->text(), "16 Tpi");
    QCOMPARE(get<QAbstractButton>("Lead_other")->text(), "Other:");
    QCOMPARE(get<QAbstractButton>("Lathe_close")->text(), "Close");
    QCOMPARE(fault(), "The module holds \"x\", which is not a number.");
    // This caption is looked for by its text among all the dialog's labels, so the test depends on
    // the wording and not on an object name.
    const auto captions = dialog->findChildren<QLabel *>();
    QVERIFY(std::any_of(captions.begin(), captions.end(), [](const QLabel *label) {
        return label->text() == "Largest gear the cover takes (teeth)";
    }));
}

// Stored as typed, in the user's locale, and read back as gearcalc reads it.
void LatheDialogTest::valuesAreStoredAsTypedAcrossARestart()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The window from init() was built under the C locale, so it is replaced by one that starts
    // with the French decimal comma in force.
    startWindow();
    QVERIFY(openLathe());
    // The order matters, since the boxes are typed from top to bottom: the slot's start goes in
    // while its end is blank, and the dial's teeth before its marks, so that the last key of each
    // pair leaves a valid combination.
    const QList<std::pair<const char *, QString>> typed = {
        {"Lathe_name", "Mon tour"},    {"Lathe_module", "1,5"},
        {"Lathe_distance", "140"},     {"Lathe_slot_min", "60"},
        {"Lathe_slot_max", "120"},     {"Lathe_spindle_clearance", "9,5"},
        {"Lathe_lead_clearance", "7"}, {"Lathe_largest", "90"},
        {"Lathe_length", "10"},        {"Lathe_dial_teeth", "16"},
        {"Lathe_dial_marks", "8"},
    };
    for (const auto &[box, text] : typed)
        type(box, text);
    QCOMPARE(fault(), "");

    startWindow();
    QVERIFY(openLathe());
    // Compared as text and not as numbers: "1,5" must come back with its comma, exactly as it was
    // typed.
    for (const auto &[box, text] : typed)
        QCOMPARE(get<QLineEdit>(box)->text(), text);
    calculate("1,5", "Metr");
    // The wanted pitch equals the 1.5 mm lead screw, so the train must have a ratio of 1: 80/40 x
    // 30/60 = 2 x 0.5. Its 67.5 mm from stud to lead screw lies inside the slot of 60 to 120 mm
    // typed above.
    QTest::mouseClick(get("Gear_A_0"), Qt::LeftButton);
    // 80/40 x 30/60 at module 1.5: R1 = 90 mm, R2 = 67.5 mm.
    QCOMPARE(cardText("Card_mount"),
             QString::fromUtf8("Le train se monte : l'axe intermédiaire à 90 mm de la broche et à "
                               "67,5 mm de la vis mère."));
    QVERIFY2(cardText("Card_lathe").startsWith("Mon tour\nModule (mm) : 1,5\n"),
             qPrintable(cardText("Card_lathe")));
}

// Each row gives the box, the text typed into it, the exact message expected and the text found
// after a restart. The rows lean on the starting values the test types first: distance 100, slot
// end 80 and, for some boxes, a partner value.
void LatheDialogTest::badValuesAreSaidAndNeverStored_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // What the box holds at the next start: the last good text on the way, typed key by key.
    QTest::addColumn<QString>("kept");
    QTest::newRow("not a number") << "Lathe_distance"
                                  << "abc"
                                  << "The spindle to lead screw distance holds \"abc\", which is "
                                     "not a number."
                                  << "100";
    QTest::newRow("negative distance") << "Lathe_distance"
                                       << "-100"
                                       << "The spindle to lead screw distance holds \"-100\": it "
                                          "must be greater than 0."
                                       << "100";
    QTest::newRow("zero distance") << "Lathe_distance"
                                   << "0"
                                   << "The spindle to lead screw distance holds \"0\": it must "
                                      "be greater than 0."
                                   << "100";
    QTest::newRow("zero module") << "Lathe_module"
                                 << "0"
                                 << "The module holds \"0\": it must be greater than 0."
                                 << "";
    // Kept is "1": that first key is a valid module, "1e" is no number, and "1e3" is already 1000,
    // past the limit of 10.
    QTest::newRow("huge module") << "Lathe_module"
                                 << "1e308"
                                 << "The module holds \"1e308\": it must lie between 0.1 and 10."
                                 << "1";
    QTest::newRow("negative slot") << "Lathe_slot_min"
                                   << "-1"
                                   << "The stud to lead screw distance \"from\" holds \"-1\": it "
                                      "cannot be negative."
                                   << "";
    QTest::newRow("distance past 2000") << "Lathe_distance"
                                        << "2500"
                                        << "The spindle to lead screw distance holds \"2500\": "
                                           "it must lie between 0 and 2000."
                                        << "250";
    // The slot starts at 10 for this box, so the first key, 1, is refused as lying before it.
    // "1e3" is 1000 and accepted, "1e30" is past 2000, so "1e3" is what stays, in the spelling
    // typed.
    QTest::newRow("slot past 2000") << "Lathe_slot_max"
                                    << "1e308"
                                    << "The stud to lead screw distance \"to\" holds \"1e308\": "
                                       "it must lie between 0 and 2000."
                                    << "1e3";
    // 9 is below the slot's end of 80 and is stored; the second key makes it 90, and both ends are
    // then named in the message.
    QTest::newRow("slot start beyond its end")
        << "Lathe_slot_min"
        << "90"
        << "The stud to lead screw distance \"from\" (90 mm) "
           "lies beyond \"to\" (80 mm)."
        << "9";
    QTest::newRow("slot end before its start")
        << "Lathe_slot_max"
        << "5"
        << "The stud to lead screw distance \"from\" (10 mm) "
           "lies beyond \"to\" (5 mm)."
        << "80";
    QTest::newRow("negative clearance") << "Lathe_spindle_clearance"
                                        << "-2"
                                        << "The clearance around the spindle's shaft holds "
                                           "\"-2\": it cannot be negative."
                                        << "";
    QTest::newRow("no gear") << "Lathe_largest"
                             << "0"
                             << "The largest gear holds \"0\": it must lie between 1 and 1000."
                             << "";
    // "2." still reads as the whole number 2, so it is accepted and kept with its trailing point.
    // Only the 5 makes it a fraction.
    QTest::newRow("part of a tooth") << "Lathe_largest"
                                     << "2.5"
                                     << "The largest gear holds \"2.5\": it must be a whole "
                                        "number of teeth."
                                     << "2.";
    // A number too large for a double must be reported as out of range, not as something that is
    // no number.
    QTest::newRow("distance past a double") << "Lathe_distance"
                                            << "1e309"
                                            << "The spindle to lead screw distance holds "
                                               "\"1e309\": it must lie between 0 and 2000."
                                            << "1e3";
    QTest::newRow("clearance past a double") << "Lathe_lead_clearance"
                                             << "-1e309"
                                             << "The clearance around the lead screw holds "
                                                "\"-1e309\": it cannot be negative."
                                             << "";
    QTest::newRow("no length") << "Lathe_length"
                               << "0"
                               << "The length holds \"0\": it must be greater than 0."
                               << "";
    QTest::newRow("dial of no teeth") << "Lathe_dial_teeth"
                                      << "0"
                                      << "The threading dial's teeth holds \"0\": it must lie "
                                         "between 1 and 1000."
                                      << "";
    // With 8 marks already set, 1 is refused, 10 and 100 are accepted and 1001 is past the limit,
    // which leaves 100.
    QTest::newRow("dial teeth past 1000") << "Lathe_dial_teeth"
                                          << "1001"
                                          << "The threading dial's teeth holds \"1001\": it "
                                             "must lie between 1 and 1000."
                                          << "100";
    QTest::newRow("part of a dial tooth") << "Lathe_dial_teeth"
                                          << "16.5"
                                          << "The threading dial's teeth holds \"16.5\": it "
                                             "must be a whole number of teeth."
                                          << "16.";
    // The first key, 1, is a valid count of marks for 8 teeth and is stored; 16 exceeds the teeth
    // and is not.
    QTest::newRow("dial marks past its teeth")
        << "Lathe_dial_marks"
        << "16"
        << "The threading dial has more marks (16) than teeth (8): are the two swapped?"
        << "1";
    QTest::newRow("dial teeth below its marks")
        << "Lathe_dial_teeth"
        << "4"
        << "The threading dial has more marks (8) than teeth (4): are the two swapped?"
        << "";
    QTest::newRow("lead screw without a unit")
        << "Lead_other_text"
        << "2"
        << "The lead screw holds \"2\": give it in mm or in threads per inch, as 2mm or 8tpi."
        << "";
    QTest::newRow("lead screw of 0") << "Lead_other_text"
                                     << "0mm"
                                     << "The lead screw holds \"0mm\": it must be greater than 0."
                                     << "";
}

void LatheDialogTest::badValuesAreSaidAndNeverStored()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, kept);
    m_window->Set_english_captions();
    QVERIFY(openLathe());
    type("Lathe_distance", "100");
    type("Lathe_slot_max", "80");
    // Only this box needs a slot start, so that an end of 5 can fall before it. Setting it for
    // every row would change what the other rows expect to find.
    if (box == "Lathe_slot_max")
        type("Lathe_slot_min", "10");
    if (box == "Lathe_dial_marks")
        type("Lathe_dial_teeth", "8");
    // Typed while the teeth are still blank, so the marks are accepted alone and each key of the
    // teeth is then judged against 8.
    if (box == "Lathe_dial_teeth")
        type("Lathe_dial_marks", "8");
    type(box, text);
    QCOMPARE(fault(), message);
    QVERIFY(get("Lathe_fault")->isVisible());

    // The restart drops what the dialog merely displayed, so the box now shows what was really
    // stored.
    startWindow();
    QVERIFY(openLathe());
    QCOMPARE(get<QLineEdit>(box)->text(), kept);
    QVERIFY2(!get("Lathe_fault")->isVisible(), "what is stored reads");
    // Matters most for the lead screw rows: typing a refused lead screw must not leave the set on
    // the "other" option with nothing valid behind it.
    QVERIFY(get<QRadioButton>("Lathe_mm")->isChecked());
}

void LatheDialogTest::lengthChangesTheLeadErrorAndTheTips()
{
    m_window->Set_english_captions();
    calculate("11", "Impe");
    QTest::mouseClick(get("Gear_A_0"), Qt::LeftButton);
    auto *marge = windowtest::gridBox(*m_window, "Marge", 0);
    // The lead error grows in proportion to the length: about 2.25 µm per mm gives 56.2 over 25
    // mm, 22.5 over 10 mm and 253.1 over 112.5 mm. It is not simply the card's percentage times
    // the length, as 0.22447% of 25 mm would be 56.1 µm.
    QCOMPARE(marge->toolTip(), QString::fromUtf8("56.2 µm over 25 mm"));
    QVERIFY(openLathe());
    type("Lathe_length", "10");
    // No new calculation is run: the card and the grid's tips must follow the length box directly.
    QCOMPARE(cardText("Card_error"),
             QString::fromUtf8("Deviation: 0.22447%; lead error 22.5 µm over 10 mm"));
    QCOMPARE(marge->toolTip(), QString::fromUtf8("22.5 µm over 10 mm"));
    type("Lathe_length", "112.5");
    QCOMPARE(marge->toolTip(), QString::fromUtf8("253.1 µm over 112.5 mm"));
    type("Lathe_length", "");
    // A blank length falls back to 25 mm, the value in use before anything was typed.
    QCOMPARE(marge->toolTip(), QString::fromUtf8("56.2 µm over 25 mm"));
    QVERIFY(cardText("Card_mount").startsWith("Enter the distance"));
}

// A file written by hand may hold what the dialog never stores.
void LatheDialogTest::aBadStoredLatheIsRefusedByTheCalculation()
{
    m_window->Set_english_captions();
    calculate("11", "Impe");
    QTest::mouseClick(get("Gear_A_0"), Qt::LeftButton);
    auto *model = m_window->findChild<settings::GearSetModel *>();
    QVERIFY(model);
    // Writes straight into the model, past the dialog's checks, which puts the lathe in the state
    // a hand-edited file could give.
    model->setLatheText(calculation::Lathe_field::Distance, "abc");
    QCOMPARE(cardText("Card_mount"),
             "The spindle to lead screw distance holds \"abc\", which is not a number.");
    QTest::mouseClick(get<QPushButton>("Calcul"), Qt::LeftButton);
    // The message box is still open when the click returns, so the test can find it, read it and
    // then close it with accept().
    auto *message = m_window->findChild<QMessageBox *>("inputError");
    QVERIFY(message);
    QCOMPARE(message->text(), "The spindle to lead screw distance holds \"abc\", which is not a "
                              "number.\nThe calculation was not started.");
    QVERIFY(!upToDate());
    message->accept();
}

// Typed key by key, 3000 passes through 300, which is accepted and stored; the refused 3000
// the box then shows is what the calculation and the card judge by, and say.
void LatheDialogTest::aRefusedBoxIsWhatIsJudged()
{
    m_window->Set_english_captions();
    calculate("11", "Impe");
    QTest::mouseClick(get("Gear_A_0"), Qt::LeftButton);
    QVERIFY(openLathe());
    type("Lathe_distance", "3000");
    // Only the presence of a fault is checked here; its wording is compared through the card and
    // the message box below.
    QVERIFY(!fault().isEmpty());
    const QString refusal = QStringLiteral(
        "The spindle to lead screw distance holds \"3000\": it must lie between 0 and 2000.");
    QCOMPARE(cardText("Card_mount"), refusal);
    QTest::mouseClick(get<QPushButton>("Calcul"), Qt::LeftButton);
    auto *message = m_window->findChild<QMessageBox *>("inputError");
    QVERIFY(message);
    QCOMPARE(message->text(), refusal + "\nThe calculation was not started.");
    QVERIFY(!upToDate());
    message->accept();

    // What was accepted is kept; the refused text is not.
    startWindow();
    QVERIFY(openLathe());
    QCOMPARE(get<QLineEdit>("Lathe_distance")->text(), "300");
    type("Lathe_distance", "3000");
    // Removing the last 0 turns the refused 3000 back into 300. The refusal has to be lifted with
    // it, or the calculation that follows would not start.
    QTest::keyClick(get<QLineEdit>("Lathe_distance"), Qt::Key_Backspace);
    calculate("1.5", "Metr");
    QVERIFY(upToDate());
}

void LatheDialogTest::cardAndChartNameTheLatheAlike_data()
{
    // The lathe's texts: name, lead screw, module, distance, slot ends, and the rest blank.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("line");
    // The texts stand in the order of the lathe's fields, so a field inserted among the first six
    // would shift the meaning of every row.
    QTest::newRow("named, slot closed")
        << QStringList{"7x14", "", "1", "95", "40", "80"}
        << "Lathe: 7x14, module 1 mm, spindle to lead screw 95 mm, slot 40 to 80 mm";
    QTest::newRow("slot from")
        << QStringList{"", "", "1.5", "95", "40", ""}
        << "Lathe: module 1.5 mm, spindle to lead screw 95 mm, slot from 40 mm";
    // A blank module is read as 1 mm, and the line says so. A blank name adds nothing, not even a
    // comma.
    QTest::newRow("slot up to")
        << QStringList{"", "", "", "95", "", "80"}
        << "Lathe: module 1 mm, spindle to lead screw 95 mm, slot up to 80 mm";
}

// Calls the functions behind the card and the chart directly, without going through the window,
// and holds both to one expected line so that their wording cannot drift apart.
void LatheDialogTest::cardAndChartNameTheLatheAlike()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, line);
    // The rows give six texts; the rest are padded with blanks because the geometry is read from a
    // full list of fields.
    while (texts.size() < calculation::kLatheFieldCount)
        texts << QString();
    window_shared::setCaptionLanguage(window_shared::Language::English);
    const train_card::GeometryReading geometry = train_card::cardGeometry(texts);
    const train_card::CardSource source{
        {80, 60, 50, 80, 1, 1, true}, 1, {80, 60, 50, 80}, 1, 1.25, true, "/inch"};
    QCOMPARE(train_card::cardPage(source, geometry).texts.lathe, line);
    chart_dialog::ChartSource chart;
    // The chart gets the name as text and the measurements as the card's reading gave them, so a
    // difference can come only from how each composes its line.
    chart.lathe = chart_dialog::ChartLathe{texts.at(0), geometry.lathe};
    QCOMPARE(chart_dialog::latheLine(chart), line);
}

void LatheDialogTest::anyLatheChangeTurnsTheResultsStale()
{
    QVERIFY(openLathe());
    for (const char *box : {"Lathe_name", "Lathe_module", "Lathe_distance", "Lathe_slot_min",
                            "Lathe_slot_max", "Lathe_spindle_clearance", "Lathe_lead_clearance",
                            "Lathe_largest", "Lathe_length", "Lead_other_text"}) {
        // Makes the results current again on each pass, so that the box edited next is the only
        // thing that can turn them stale. The values typed in earlier passes stay in place.
        calculate("1.5", "Metr");
        // 3 is acceptable in every other box, and a slot from 3 to 3 is still valid, as its start
        // does not lie beyond its end. The lead screw needs a unit.
        type(box, box == QLatin1String("Lead_other_text") ? "2mm" : "3");
        QVERIFY2(!upToDate(), box);
        QVERIFY(get("Shown_for")->isVisible());
    }
}

void LatheDialogTest::miniLatheWorkedExamples_data()
{
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("row1");
    QTest::addColumn<QString>("idler");
    // 40/35 x 65/57 would put C's tips 4 mm into the spindle's clearance.
    QTest::newRow("13 TPI") << "13"
                            << "Impe" << QStringList{"40", "57", "65", "35"} << "";
    QTest::newRow("3.5 mm") << "3.5"
                            << "Metr" << QStringList{"80", "20", "35", "60"} << "";
    QTest::newRow("1 mm") << "1"
                          << "Metr" << QStringList{"80", "60", "40", "80"} << "";
}

void LatheDialogTest::miniLatheWorkedExamples()
{
    QFETCH(QString, pitch);
    QFETCH(QString, unit);
    QFETCH(QStringList, row1);
    m_window->Set_english_captions();
    useMiniLathe();
    calculate(pitch, qPrintable(unit));
    // The four texts after the first are gears A, B, C and D of the best train.
    QCOMPARE(windowtest::rowTexts(*m_window, 0).mid(1, 4), row1);
    QTest::mouseClick(get("Gear_A_0"), Qt::LeftButton);
    QVERIFY2(cardText("Card_mount").startsWith("The train mounts"),
             qPrintable(cardText("Card_mount")));
    QVERIFY(cardText("Card_lathe").startsWith("7x14 mini-lathe\n"));

    const std::size_t unmounted = m_window->calculationState().unmountedTrains;
    auto *line = get<QLabel>("Unmounted");
    // The line is tied to the count in both directions: shown when trains were left out, hidden
    // when there were none.
    QCOMPARE(line->isVisible(), unmounted > 0);
    // One train is worded in the singular, so only the plural is compared here.
    if (unmounted > 1) {
        QCOMPARE(line->text(), QStringLiteral("%1 trains within 0.5 % do not mount on 7x14 "
                                              "mini-lathe")
                                   .arg(unmounted));
        QTest::mouseClick(get("Option5"), Qt::LeftButton);
        // The comma in "0,5 %" belongs to the French wording; the locale is still C, with its
        // decimal point.
        QCOMPARE(line->text(), QString::fromUtf8("%1 trains à 0,5 % près ne se montent pas sur "
                                                 "7x14 mini-lathe")
                                   .arg(unmounted));
    }
}

// 1.25 mm: the simple train 50, 0, 0, 60 takes 57, whose stud sits nearest the slot's middle.
void LatheDialogTest::noTrainThatMountsIsSaidUnderTheGrid()
{
    m_window->Set_english_captions();
    useMiniLathe();
    // For the train 50 to 60, the idler 57 puts the stud (57+60)/2 = 58.5 mm from the lead screw,
    // 1.5 mm off the slot's middle of 60. A 65 would give 62.5, which is 2.5 mm off, and the set's
    // only 60 is already in the train.
    calculate("1.25", "Metr");
    QCOMPARE(windowtest::rowTexts(*m_window, 0).mid(1, 4), QStringList({"80", "60", "50", "80"}));
    bool idlerShown = false;
    for (int row = 0; row < 9; ++row) {
        const QStringList teeth = windowtest::rowTexts(*m_window, row).mid(1, 4);
        const QString tip = windowtest::gridBox(*m_window, "Gear_B", row)->toolTip();
        // In a simple train the idler takes the place of both B and C, so both boxes must carry
        // the same tip.
        QCOMPARE(windowtest::gridBox(*m_window, "Gear_C", row)->toolTip(), tip);
        if (teeth == QStringList{"50", "0", "0", "60"}) {
            QCOMPARE(tip, "Idler on the stud: 57");
            idlerShown = true;
        } else {
            // The tip must appear on simple trains, where B is 0, and nowhere else.
            QCOMPARE(tip.startsWith("Idler on the stud: "), teeth.at(1) == "0");
        }
    }
    // Without this the loop would pass even if the expected simple train had dropped out of the
    // grid.
    QVERIFY(idlerShown);

    // 0.2 mm: the built-in rules would give 20/50 x 20/60, whose pairs reach only 75 mm.
    calculate("0.2", "Metr");
    // An empty first text means the first row holds no result at all.
    QCOMPARE(windowtest::rowTexts(*m_window, 0).at(0), "");
    const std::size_t unmounted = m_window->calculationState().unmountedTrains;
    QVERIFY(unmounted > 0);
    QVERIFY(get("Unmounted")->isVisible());
    QVERIFY2(!get("No_result")->isVisible(), "the line in its place says why");

    // Without a name the line speaks of this lathe.
    type("Lathe_name", "");
    // Clearing the name has made the results stale, so they are calculated again. The name has no
    // part in which trains mount, which is why the earlier count still serves.
    calculate("0.2", "Metr");
    QCOMPARE(
        get<QLabel>("Unmounted")->text(),
        unmounted == 1
            ? QStringLiteral("1 train within 0.5 % does not mount on this lathe")
            : QStringLiteral("%1 trains within 0.5 % do not mount on this lathe").arg(unmounted));
    // Named after the calculation, the lathe the trains were judged on is still the one said,
    // in either language.
    type("Lathe_name", "Other");
    // Switching language writes the line afresh, which is the moment a name taken from the dialog
    // instead of from the calculation would slip in.
    QTest::mouseClick(get("Option5"), Qt::LeftButton);
    QVERIFY(get("Unmounted")->isVisible());
    QVERIFY2(!get<QLabel>("Unmounted")->text().contains("Other"),
             qPrintable(get<QLabel>("Unmounted")->text()));
    QTest::mouseClick(get("Option6"), Qt::LeftButton);
    type("Lathe_name", "");
    // Without a distance, the built-in rules as before, and nothing left out for the lathe.
    type("Lathe_distance", "");
    // The train that could not mount, 20/50 x 20/60, is now the answer: its ratio of 0.13333 times
    // 1.5 mm is exactly 0.2 mm.
    calculate("0.2", "Metr");
    QCOMPARE(windowtest::rowTexts(*m_window, 0).mid(1, 4), QStringList({"20", "50", "20", "60"}));
    QVERIFY(!get("Unmounted")->isVisible());
}

void LatheDialogTest::chartJudgesByTheLathe()
{
    m_window->Set_english_captions();
    useMiniLathe();
    // No calculation is run in the window first, so the chart has to take the lathe from the set
    // on view.
    QTest::mouseClick(get<QPushButton>("Chart"), Qt::LeftButton);
    auto *chart = m_window->findChild<chart_dialog::ChartDialog *>();
    QVERIFY(chart);
    const QAbstractItemModel *model = chart->findChild<QTableView *>("chartTable")->model();
    bool found = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        // The row is found by its caption, so the test does not depend on where 13 tpi stands in
        // the table.
        if (model->index(row, chart_dialog::ChartColumn::Thread).data().toString() != "13 tpi")
            continue;
        QStringList teeth;
        for (int column : {chart_dialog::ChartColumn::A, chart_dialog::ChartColumn::B,
                           chart_dialog::ChartColumn::C, chart_dialog::ChartColumn::D})
            teeth << model->index(row, column).data().toString();
        // The same train the window gives for 13 TPI on this lathe, so the chart and the grid must
        // agree.
        QCOMPARE(teeth, QStringList({"40", "57", "65", "35"}));
        found = true;
    }
    // Fails the test if the chart has no 13 tpi row, in which case the loop would have compared
    // nothing.
    QVERIFY(found);
    chart->reject();
}

void LatheDialogTest::anotherLeadScrewIsNamedBesideTheOptions_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("inches"); // per turn of the lead screw
    QTest::newRow("2 mm") << "C" << true << "2mm"
                          << "2 mm" << 2 / 25.4;
    QTest::newRow("8 TPI, French") << "C" << false << "8tpi"
                                   << "8 F/po" << 0.125;
    // Captions in English with a French locale: the number keeps its comma, since that follows the
    // locale while the unit's wording follows the language.
    QTest::newRow("decimal comma") << "fr_FR" << true << "2,5mm"
                                   << "2,5 mm" << 2.5 / 25.4;
}

void LatheDialogTest::anotherLeadScrewIsNamedBesideTheOptions()
{
    QFETCH(QString, locale);
    QFETCH(bool, english);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    QFETCH(double, inches);
    QLocale::setDefault(QLocale(locale));
    // Started again so that the window is built under the row's locale and not under the C locale
    // of init().
    startWindow();
    if (english)
        m_window->Set_english_captions();
    auto *other = get<QLabel>("LSP_other");
    QVERIFY(!other->isVisible());
    QVERIFY(openLathe());
    type("Lead_other_text", typed);
    // Typing the text is enough to select its option, and the two fixed choices in the main window
    // must both let go.
    QVERIFY(get<QRadioButton>("Lead_other")->isChecked());
    QVERIFY(!get<QRadioButton>("mm")->isChecked());
    QVERIFY(!get<QRadioButton>("tpi")->isChecked());
    QVERIFY(other->isVisible());
    QCOMPARE(other->text(), label);
    // This label reads 1 for the mm option and 2 for the tpi one. Another lead screw, even one
    // given in threads per inch, leaves it at 1 here.
    QCOMPARE(get<QLabel>("LSP_CHOIX")->text(), "1");

    calculate("1", "Metr");
    QCOMPARE(m_window->calculationState().Lead_screw_in, inches);
    // Editing the pitch makes the results stale, and the line that then says what they were
    // calculated for must name the special lead screw.
    type("Pitch", "2");
    QVERIFY(get<QLabel>("Shown_for")->text().contains(label));

    // Kept with the set, and so shown at the next start.
    startWindow();
    QVERIFY(!get<QRadioButton>("mm")->isChecked());
    QVERIFY(get("LSP_other")->isVisible());
}

void LatheDialogTest::choosingAnOptionSetsTheLathesLeadScrew()
{
    QVERIFY(openLathe());
    type("Lead_other_text", "3mm");
    // The choice must travel both ways: here from the main window to the dialog, and further down
    // from the dialog to the main window.
    get<QRadioButton>("tpi")->click();
    QVERIFY(get<QRadioButton>("tpi")->isChecked());
    QVERIFY(get<QRadioButton>("Lathe_tpi")->isChecked());
    QVERIFY(!get("LSP_other")->isVisible());
    QCOMPARE(get<QLabel>("LSP_CHOIX")->text(), "2");
    get<QRadioButton>("Lathe_mm")->click();
    QVERIFY(get<QRadioButton>("mm")->isChecked());
    QCOMPARE(get<QLabel>("LSP_CHOIX")->text(), "1");
    // The other lead screw typed before comes back with its option.
    get<QRadioButton>("Lead_other")->click();
    QVERIFY(!get<QRadioButton>("mm")->isChecked());
    QCOMPARE(get<QLabel>("LSP_other")->text(), "3 mm");
}

// Data1 shows each set with its own lathe; a copy takes the lathe with it.
void LatheDialogTest::eachSetKeepsItsOwnLathe()
{
    QVERIFY(openLathe());
    type("Lathe_name", "7x14 mini-lathe");
    type("Lathe_distance", "95");
    // Adding copies the set on view and moves to the copy, so the lathe typed above must already
    // be in its boxes.
    QTest::mouseClick(get<QPushButton>("Set_add"), Qt::LeftButton);
    QCOMPARE(get<QLabel>("Set_position")->text(), "2 / 2");
    QCOMPARE(get<QLineEdit>("Lathe_name")->text(), "7x14 mini-lathe");
    QCOMPARE(get<QLineEdit>("Lathe_distance")->text(), "95");
    type("Lathe_name", "Friend's lathe");
    get<QRadioButton>("Lathe_tpi")->click();
    // Stops on a refused value on purpose, to see whether its message wrongly follows the user to
    // another set.
    type("Lathe_slot_max", "5000");
    QVERIFY(get("Lathe_fault")->isVisible());

    // The buttons are looked up inside Data1 itself, so a button of the same name elsewhere in the
    // window cannot be hit.
    const auto clickData1 = [this](const char *button) {
        QTest::mouseClick(get("Data1")->findChild<QAbstractButton *>(button), Qt::LeftButton);
    };
    // A move leaves the options as they are; the dialog shows the one in use. What was refused
    // for the set left goes with it, its line too.
    clickData1("first");
    QCOMPARE(get<QLineEdit>("Lathe_name")->text(), "7x14 mini-lathe");
    QVERIFY(!get("Lathe_fault")->isVisible());
    QVERIFY(get<QRadioButton>("Lathe_tpi")->isChecked());
    QVERIFY(get<QRadioButton>("tpi")->isChecked());
    // The label shows what the set has stored, 1, while the radio buttons still show the tpi
    // option in use. The two may differ after a move.
    QCOMPARE(get<QLabel>("LSP_CHOIX")->text(), "1");
    clickData1("last");
    QCOMPARE(get<QLineEdit>("Lathe_name")->text(), "Friend's lathe");
    QCOMPARE(get<QLineEdit>("Lathe_distance")->text(), "95");
    QCOMPARE(get<QLabel>("LSP_CHOIX")->text(), "2");

    startWindow();
    QVERIFY(openLathe());
    QCOMPARE(get<QLineEdit>("Lathe_name")->text(), "7x14 mini-lathe");
    // A start, unlike a move, takes the option from the set shown, so the first set's mm is back
    // although tpi was in use when the window closed.
    QVERIFY(get<QRadioButton>("Lathe_mm")->isChecked());
    QVERIFY(get<QRadioButton>("mm")->isChecked());
    clickData1("next");
    QCOMPARE(get<QLineEdit>("Lathe_name")->text(), "Friend's lathe");
}

void LatheDialogTest::cardGeometryMovesOnceIntoTheLathe()
{
    // A distance already typed into the lathe stays; the blank fields take the card's values.
    QVERIFY(openLathe());
    type("Lathe_distance", "95");
    // The window is closed before the file is edited by hand, so that its own settings and the
    // ones added below are not written over each other.
    m_window.reset();
    {
        // The block ends before the window starts because QSettings writes its changes out when
        // destroyed; without it the new window could miss them.
        QSettings kept(m_store->filePath("gears.conf"), QSettings::IniFormat);
        kept.setValue("card/module", "1.5");
        kept.setValue("card/distance", "140");
        kept.setValue("card/slotMax", "120");
        kept.setValue("card/length", "10");
        kept.setValue("window/zoom", "18");
    }
    // The first start moves the values; the second shows that they now live in the lathe and
    // survive with the card's entries gone.
    for (int start = 0; start < 2; ++start) {
        startWindow();
        QVERIFY(openLathe());
        QCOMPARE(get<QLineEdit>("Lathe_module")->text(), "1.5");
        QCOMPARE(get<QLineEdit>("Lathe_distance")->text(), "95");
        // The card had no slot start to hand over, so the field stays blank.
        QCOMPARE(get<QLineEdit>("Lathe_slot_min")->text(), "");
        QCOMPARE(get<QLineEdit>("Lathe_slot_max")->text(), "120");
        QCOMPARE(get<QLineEdit>("Lathe_length")->text(), "10");
        QFile file(m_store->filePath("gears.conf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray conf = file.readAll();
        // Searches the raw file, so a leftover section heading would be found as well as a key.
        // The zoom entry proves that only the card's settings were removed.
        QVERIFY2(!conf.contains("card") && conf.contains("zoom=18"), conf.constData());
    }
}

// Supplies main() with an application object. The moc file is included after it because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(LatheDialogTest)
#include "lathe_dialog_test.moc"
