// The real window's grid in words and in its stale look, and the Starts box, driven as a user
// would.
#include "tests/window/window_driver.h"
#include "main_window/gears_window.h"
#include "main_window/pitch_history.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

namespace {

using windowtest::kRowBoxes;
using windowtest::typeOver;

// The darkest pixel inside a box's border: its text's ink.
int darkestInk(QWidget *box)
{
    // grab() renders the widget itself, so the result carries the palette colours really used for
    // drawing and does not depend on what lies over the window.
    const QImage shot = box->grab().toImage();
    // Starts at white, 255 on the qGray scale where black is 0, so a box without text gives its
    // background and a smaller result means darker ink.
    int darkest = 255;
    // Two pixels are left out along each edge; a dark frame counted here would hide the change
    // from black to grey text.
    for (int y = 2; y < shot.height() - 2; ++y)
        for (int x = 2; x < shot.width() - 2; ++x)
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    return darkest;
}

} // namespace

// Drives a real window through its widgets, found by object name, and reads back what they show.
// Each test, and each data row of a test, gets a new window on an empty temporary folder from
// init(), so no typed value, option or stored pitch passes from one to the next. The window opens
// in French; tests that expect English click Option6 or call Set_english_captions() first.
class GearsWindowGridTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newControlsSitInFreeSpace();
    void deviationTipSaysExactOrTheLeadError_data();
    void deviationTipSaysExactOrTheLeadError();
    void realPitchTipGivesTheOtherUnit();
    void editDimsTheGridUntilTheNextCalculation();
    void shownForWordsTheResultsOnView_data();
    void shownForWordsTheResultsOnView();
    void shownForLeavesNoResultInItsPlace();
    void startsRefusedLikeThePitch_data();
    void startsRefusedLikeThePitch();
    void twoStartsLookForALeadOfTwoPitches();
    void lastPitchesAreOfferedWithTheirUnit();
    void recentPitchesOpenOnlyWhenAsked();
    void clickOrWheelWithTheListOpenReachesItsTarget();
    void startsBeginAtOneAndAnOldStoredValueGoes();
    void severalStartsShowThePitchAndSayTheLead_data();
    void severalStartsShowThePitchAndSayTheLead();

private:
    // The default type is enough for clicks, visibility, geometry and tips; a test names the type
    // where it needs a text, a value or a checked state.
    template <typename T = QWidget> T *get(const QString &name) const
    {
        return windowtest::control<T>(*m_window, name);
    }
    QLineEdit *box(const char *column, int row) const
    {
        return windowtest::gridBox(*m_window, column, row);
    }
    QStringList rowTexts(int row) const { return windowtest::rowTexts(*m_window, row); }
    // Reads the window's own indicator: it shows after a calculation and goes at the next change
    // of an input, so tests use it both to see that a calculation ran and that an edit made the
    // results stale.
    bool upToDate() const { return get("temoin_OK")->isVisible(); }
    // Replaces the window with a new one on the same gear-set file, which is how tests play a
    // restart. Pass a preferences path when the test is about what survives it.
    void start(const QString &preferencesPath = {});
    void type(const char *name, const QString &text);
    void calculate(const QString &pitch, const char *unit, const char *leadScrew);
    QAbstractItemView *recentList() const;
    // Through the window's own handle, as the platform delivers a click, so that an open popup
    // sees it first.
    void clickThroughTheWindow(QWidget *target);

    // Declared before the window so that it is destroyed after it, members going in reverse order:
    // the folder must outlive the window whose files stand in it.
    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<main_window::GearsWindow> m_window;
};

void GearsWindowGridTest::init()
{
    // The expected texts write numbers with a decimal point, as in "1.5", so the locale is set
    // before the window exists, whatever the machine's own is.
    QLocale::setDefault(QLocale::c());
    m_store = std::make_unique<QTemporaryDir>();
    // A failure here makes Qt Test skip the test function, so no test runs without its folder.
    QVERIFY(m_store->isValid());
    start();
}

void GearsWindowGridTest::cleanup()
{
    // Same order as the members' destruction: the window goes first, then the folder with its
    // files.
    m_window.reset();
    m_store.reset();
}

void GearsWindowGridTest::start(const QString &preferencesPath)
{
    // Needed although the next line assigns anew: make_unique builds the new window before the
    // assignment destroys the old one, and two windows would then share the gear-set file and each
    // could own a list for recentList() to find.
    m_window.reset();
    m_window = std::make_unique<main_window::GearsWindow>(m_store->filePath("gearset.sqlite"),
                                                          preferencesPath);
    m_window->show();
    // A failing QVERIFY leaves only this helper; the calling test goes on with the failure
    // recorded.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void GearsWindowGridTest::type(const char *name, const QString &text)
{
    // Clearing first makes the text replace the old one, and makes an empty text meaningful: no
    // key is sent and the box stays blank, as the "blank" row of the refused starts needs.
    auto *edit = get<QLineEdit>(name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The unit and the lead screw are given by the object names of their options: "Impe" or "Metr",
// and "mm" or "tpi".
void GearsWindowGridTest::calculate(const QString &pitch, const char *unit, const char *leadScrew)
{
    windowtest::calculate(*m_window, pitch, unit, leadScrew);
}

QAbstractItemView *GearsWindowGridTest::recentList() const
{
    // The list is a popup, a top-level widget of its own, so it is sought among the application's
    // windows. Ask again after start(), since the list belongs to the window that was replaced.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == "Recent_pitches_list")
            return qobject_cast<QAbstractItemView *>(top);
    // QVERIFY cannot be used in a function that returns a value, so a missing list ends the whole
    // run instead of handing back null.
    qFatal("no list of recent pitches");
}

void GearsWindowGridTest::clickThroughTheWindow(QWidget *target)
{
    // The handle takes positions in the window's coordinates, hence the mapping from the target's
    // own centre.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                      target->mapTo(m_window.get(), target->rect().center()));
}

void GearsWindowGridTest::newControlsSitInFreeSpace()
{
    for (const char *name :
         {"Starts_caption", "Starts", "Shown_for", "Starts_lead", "LSP_other", "Lathe_edit",
          "Unmounted", "Recent_pitches", "Thread_names", "Identify"}) {
        const QWidget *added = get(name);
        // The rectangle is the window at its smallest, so a control that passes is not cut off at
        // any size allowed.
        QVERIFY(QRect(QPoint(0, 0), m_window->minimumSize()).contains(added->geometry()));
        // geometry() is relative to the parent, so only direct children of the window can be
        // compared with each other. Hidden ones are included, as they may show later.
        const auto controls = m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (const QWidget *other : controls) {
            // The line of trains that do not mount stands in for No_result, never beside it.
            const bool sharesByDesign = QLatin1String(name) == "Unmounted" &&
                                        other->objectName() == "No_result" &&
                                        other->geometry() == added->geometry();
            QVERIFY2(other == added || sharesByDesign ||
                         !other->geometry().intersects(added->geometry()),
                     qPrintable(QStringLiteral("%1 covers %2").arg(name, other->objectName())));
        }
    }
    // The lathe's command and lead screw stand in the lead-screw row, right of its options.
    const QRect options = get("Frame1")->geometry();
    for (const char *name : {"LSP_other", "Lathe_edit"}) {
        const QRect place = get(name)->geometry();
        // QRect's right() is the last column inside the rectangle, so a strictly greater left edge
        // means that the two share no column.
        QVERIFY(place.left() > options.right());
        QVERIFY(place.top() >= options.top() && place.bottom() <= options.bottom());
    }
    QCOMPARE(get<QPushButton>("Lathe_edit")->font(), get<QPushButton>("Chart")->font());
}

void GearsWindowGridTest::deviationTipSaysExactOrTheLeadError_data()
{
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("tip");
    QTest::newRow("exact, English") << "1.5"
                                    << "Metr" << true << "exact";
    QTest::newRow("exact, French") << "1.5"
                                   << "Metr" << false << "exact";
    // 80/35 x 54/80 cuts 2.3142857 mm for 2.3090909: 25 mm x |1/Ratio - 1| = 56.243 µm.
    QTest::newRow("11 /inch, English") << "11"
                                       << "Impe" << true << QString::fromUtf8("56.2 µm over 25 mm");
    QTest::newRow("11 /inch, French") << "11"
                                      << "Impe" << false << QString::fromUtf8("56.2 µm sur 25 mm");
}

void GearsWindowGridTest::deviationTipSaysExactOrTheLeadError()
{
    QFETCH(QString, pitch);
    QFETCH(QString, unit);
    QFETCH(bool, english);
    QFETCH(QString, tip);
    calculate(pitch, qPrintable(unit), "mm");
    // Clicked after the calculation, so the English rows also check that a change of language
    // rewrites the tips of results already shown.
    if (english)
        QTest::mouseClick(get("Option6"), Qt::LeftButton);
    QCOMPARE(box("Marge", 0)->toolTip(), tip);
    // A row without a number is blank. Its two tips must be missing exactly then, since a tip left
    // from an earlier calculation would describe a result no longer there.
    for (int row = 0; row < 9; ++row) {
        const bool blank = box("Numero", row)->text().isEmpty();
        QCOMPARE(box("Marge", row)->toolTip().isEmpty(), blank);
        QCOMPARE(box("Real_pitch", row)->toolTip().isEmpty(), blank);
    }
    // Makes sure that the loop met both cases: 11 /inch leaves the ninth row blank, while 1.5 mm
    // fills it.
    QVERIFY2(box("Numero", 8)->text().isEmpty() == (unit == "Impe"),
             "11 /inch leaves blank rows, whose boxes have no tip");
}

void GearsWindowGridTest::realPitchTipGivesTheOtherUnit()
{
    // 80/35 x 54/80 on the 1.5 mm screw: 25.4 / 2.3142857 mm = 10.97531 threads per inch.
    calculate("11", "Impe", "mm");
    QCOMPARE(box("Real_pitch", 0)->text(), "10.9753");
    QCOMPARE(box("Real_pitch", 0)->toolTip(), "2.31429 mm");
    QTest::mouseClick(get("Option6"), Qt::LeftButton);
    // For a thread asked in mm the other unit is per inch: 25.4 / 1.5 = 16.93333. Returning to
    // Option5 changes only the wording, TPI to F/po.
    calculate("1.5", "Metr", "mm");
    QCOMPARE(box("Real_pitch", 0)->toolTip(), "16.93333 TPI");
    QTest::mouseClick(get("Option5"), Qt::LeftButton);
    QCOMPARE(box("Real_pitch", 0)->toolTip(), "16.93333 F/po");

    // A unit switch shows at the next redraw, and the tips with it.
    get<QRadioButton>("Impe")->click();
    // Choosing the other unit leaves the tip as it was. The redraw caused by the language below
    // changes its wording alone: it is still per inch, the other unit of a thread calculated in
    // mm, although Impe is now chosen.
    QCOMPARE(box("Real_pitch", 0)->toolTip(), "16.93333 F/po");
    get<QRadioButton>("Option6")->click();
    QCOMPARE(box("Real_pitch", 0)->toolTip(), "16.93333 TPI");
}

void GearsWindowGridTest::editDimsTheGridUntilTheNextCalculation()
{
    auto *shownFor = get<QLabel>("Shown_for");
    // An edit before any calculation: there are no results to call stale, so the line must stay
    // hidden.
    type("Pitch", "11");
    QVERIFY2(!shownFor->isVisible(), "nothing is shown before the first calculation");

    calculate("11", "Impe", "mm");
    QWidget *gear = box("Gear_A", 0);
    // Stale results take the palette's disabled text colour, read from the window so that the test
    // follows the platform's style.
    const QColor dimmed = m_window->palette().color(QPalette::Disabled, QPalette::Text);
    // If the style drew both in one colour, the comparisons below would pass without showing
    // anything.
    QVERIFY(dimmed != m_window->palette().color(QPalette::Text));
    QCOMPARE(gear->palette().color(QPalette::Text), m_window->palette().color(QPalette::Text));
    // The palette says what colour is asked for, the pixels what is drawn; both are checked. The
    // gap between this limit, 64, and the one for stale text, 112, leaves room for smoothed edges.
    QVERIFY2(darkestInk(gear) < 0x40, "fresh results are drawn in black");
    QVERIFY(!shownFor->isVisible());

    type("Pitch", "12");
    QVERIFY(!upToDate());
    for (const char *column : kRowBoxes)
        QCOMPARE(box(column, 0)->palette().color(QPalette::Text), dimmed);
    QVERIFY2(darkestInk(gear) >= 0x70, "stale results are drawn in grey");
    QVERIFY(shownFor->isVisible());
    // Dimming keeps the old train in place: 80/35 x 54/80 is still the answer for 11 /inch, not
    // for the 12 just typed. mid(1, 4) skips the row's first text and takes the four gears.
    QCOMPARE(rowTexts(0).mid(1, 4), QStringList({"80", "35", "54", "80"}));

    QTest::mouseClick(get<QPushButton>("Calcul"), Qt::LeftButton);
    QVERIFY(upToDate());
    QCOMPARE(gear->palette().color(QPalette::Text), m_window->palette().color(QPalette::Text));
    QVERIFY(darkestInk(gear) < 0x40);
    QVERIFY(!shownFor->isVisible());

    // Any change that turns the indicator to waiting dims the grid.
    get<QRadioButton>("tpi")->click();
    QCOMPARE(gear->palette().color(QPalette::Text), dimmed);
    QVERIFY(shownFor->isVisible());
}

void GearsWindowGridTest::shownForWordsTheResultsOnView_data()
{
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("leadScrew");
    QTest::addColumn<QString>("starts");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    // With one start the sentence names the pitch alone; the second row shows that several starts
    // are put before it, and that the screw is worded in its own unit.
    QTest::newRow("per inch, one start")
        << "11"
        << "Impe"
        << "mm"
        << "1"
        << "Shown: 11 /inch on the 1.5 mm lead screw; press Calculate"
        << QString::fromUtf8(
               "Affiché : 11 /pouce sur la vis mère de 1.5 mm ; appuyez sur Calculer");
    QTest::newRow("mm, two starts, inch screw")
        << "1.25"
        << "Metr"
        << "tpi"
        << "2"
        << "Shown: 2 starts of 1.25 mm on the 16 Tpi lead screw; press Calculate"
        << QString::fromUtf8(
               "Affiché : 2 filets de 1.25 mm sur la vis mère de 16 F/po ; appuyez sur Calculer");
}

void GearsWindowGridTest::shownForWordsTheResultsOnView()
{
    QFETCH(QString, pitch);
    QFETCH(QString, unit);
    QFETCH(QString, leadScrew);
    QFETCH(QString, starts);
    QFETCH(QString, english);
    QFETCH(QString, french);
    // Typed before calculating, because an edit afterwards would make the results stale and the
    // check of the indicator would fail.
    type("Starts", starts);
    calculate(pitch, qPrintable(unit), qPrintable(leadScrew));
    QVERIFY(upToDate());
    // What was calculated, not what is chosen now.
    get<QRadioButton>(unit == "Impe" ? "Metr" : "Impe")->click();
    type("Starts", "7");
    type("Pitch", "3");

    auto *shownFor = get<QLabel>("Shown_for");
    QCOMPARE(shownFor->text(), french);
    QTest::mouseClick(get("Option6"), Qt::LeftButton);
    QCOMPARE(shownFor->text(), english);
    QVERIFY(shownFor->isVisible());
    // Two lines at most, within the band under the grid.
    const QRect needed = shownFor->fontMetrics().boundingRect(
        shownFor->contentsRect(), Qt::TextWordWrap | shownFor->alignment(), french);
    QVERIFY2(shownFor->contentsRect().contains(needed),
             qPrintable(QString::number(needed.height())));
    QVERIFY(shownFor->geometry().bottom() < m_window->minimumHeight());
}

void GearsWindowGridTest::shownForLeavesNoResultInItsPlace()
{
    auto *noResult = get<QLabel>("No_result");
    // Taken before the calculation, to show later that neither the notice nor the stale line moves
    // it.
    const QRect place = noResult->geometry();
    // A pitch of 1000 mm on the 1.5 mm screw needs a ratio of about 667, for which no train is
    // found.
    calculate("1000", "Metr", "mm");
    QVERIFY(noResult->isVisible());
    type("Pitch", "1001");
    QVERIFY(noResult->isVisible());
    QVERIFY(get("Shown_for")->isVisible());
    QCOMPARE(noResult->geometry(), place);
    QVERIFY(!get("Shown_for")->geometry().intersects(place));
}

void GearsWindowGridTest::startsRefusedLikeThePitch_data()
{
    QTest::addColumn<QString>("starts");
    QTest::addColumn<QString>("expected");
    // Shared by the entries that read as a number but are refused: 0 and 100 lie just outside the
    // range, while "2.0" and "1e1" have whole values within it and are refused for how they are
    // written. What is no number at all gets another sentence.
    const QString notStarts = ": a number of starts is a whole number from 1 to 99.";
    QTest::newRow("none") << "0"
                          << "The number of starts holds \"0\"" + notStarts;
    QTest::newRow("a fraction") << "1.5"
                                << "The number of starts holds \"1.5\"" + notStarts;
    QTest::newRow("too many") << "100"
                              << "The number of starts holds \"100\"" + notStarts;
    QTest::newRow("negative") << "-2"
                              << "The number of starts holds \"-2\"" + notStarts;
    QTest::newRow("whole, with a point") << "2.0"
                                         << "The number of starts holds \"2.0\"" + notStarts;
    QTest::newRow("whole, with an exponent") << "1e1"
                                             << "The number of starts holds \"1e1\"" + notStarts;
    QTest::newRow("a word") << "x"
                            << "The number of starts holds \"x\", which is not a number.";
    QTest::newRow("blank") << ""
                           << "The number of starts holds \"\", which is not a number.";
}

void GearsWindowGridTest::startsRefusedLikeThePitch()
{
    QFETCH(QString, starts);
    QFETCH(QString, expected);
    m_window->Set_english_captions();
    // A good calculation first, so that there are results for the refusal to leave untouched.
    calculate("11", "Impe", "mm");
    const QStringList shown = rowTexts(0);

    type("Starts", starts);
    QVERIFY(!upToDate());
    QTest::mouseClick(get<QPushButton>("Calcul"), Qt::LeftButton);
    // The click has returned with the message still open, so the message does not block; it is
    // found as a child of the window and must be closed by the test.
    auto *message = m_window->findChild<QMessageBox *>("inputError");
    QVERIFY(message);
    // Only the beginning is compared; the message may go on after it.
    QVERIFY2(message->text().startsWith(expected), qPrintable(message->text()));
    QCOMPARE(rowTexts(0), shown);
    QVERIFY(!upToDate());
    // The refusal came before the state was touched: the target is still the 11 /inch of the good
    // calculation.
    QCOMPARE(m_window->calculationState().Target_tpi, 11.0);
    message->accept();
}

void GearsWindowGridTest::twoStartsLookForALeadOfTwoPitches()
{
    QCOMPARE(get<QLineEdit>("Starts")->text(), "1");
    calculate("1.5", "Metr", "mm");
    // 1.5 mm on the 1.5 mm screw is a ratio of 1: 80/40 x 30/60 = 2 x 1/2.
    QCOMPARE(rowTexts(0).mid(1, 4), QStringList({"80", "40", "30", "60"}));
    type("Starts", "2");
    QVERIFY2(!upToDate(), "the starts are an input like the pitch");
    QTest::keyClick(get("Starts"), Qt::Key_Return);
    QVERIFY2(upToDate(), "Return in the box calculates, as in the pitch");
    // A lead of 3 mm on the 1.5 mm screw: a ratio of 2.
    QCOMPARE(rowTexts(0).mid(1, 4), QStringList({"80", "30", "60", "80"}));
    QVERIFY(m_window->calculationState().results.slot(0).exact);
}

void GearsWindowGridTest::startsBeginAtOneAndAnOldStoredValueGoes()
{
    const QString path = m_store->filePath("gears.conf");
    // The temporary QSettings writes its value to the file when it is destroyed at the end of this
    // statement, before the window opens the same path.
    QSettings(path, QSettings::IniFormat).setValue("calculation/starts", "3");
    start(path);
    QCOMPARE(get<QLineEdit>("Starts")->text(), "1");
    // QSettings objects on one file within a process see each other's changes at once, so the
    // removal shows here while the window is still open.
    QVERIFY2(!QSettings(path, QSettings::IniFormat).contains("calculation/starts"),
             "an old stored number of starts is removed");
    type("Starts", "2");
    // A number typed by the user is not carried over either: the next window begins at 1 again.
    start(path);
    QCOMPARE(get<QLineEdit>("Starts")->text(), "1");
    calculate("1", "Metr", "mm");
    // 1 mm is 25.4 threads per inch, so the calculation itself used one start, as the box says.
    QCOMPARE(m_window->calculationState().Target_tpi, 25.4);
}

void GearsWindowGridTest::severalStartsShowThePitchAndSayTheLead_data()
{
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("realPitch");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    // 80/30 x 60/80 cuts 3 mm of lead exactly: two pitches of 1.5 mm, 16.93333 per inch.
    QTest::newRow("two starts of 1.5 mm")
        << "1.5"
        << "Metr"
        << "1.5"
        << "16.93333 TPI"
        << "2 starts: lead 3 mm" << QString::fromUtf8("2 filets : pas de l'hélice 3 mm");
    // A lead of 5.5 /inch: the first train cuts 4.62857 mm of lead, two pitches of 2.31429 mm.
    QTest::newRow("two starts of 11 /inch")
        << "11"
        << "Impe"
        << "10.9753"
        << "2.31429 mm"
        << "2 starts: lead 5.5 /inch" << QString::fromUtf8("2 filets : pas de l'hélice 5.5 /pouce");
    // A thread by name says its lead in its own unit, whichever unit was chosen before.
    QTest::newRow("two starts of M10")
        << "M10"
        << "Impe"
        << "1.5"
        << "16.93333 TPI"
        << "2 starts: lead 3 mm" << QString::fromUtf8("2 filets : pas de l'hélice 3 mm");
}

void GearsWindowGridTest::severalStartsShowThePitchAndSayTheLead()
{
    QFETCH(QString, pitch);
    QFETCH(QString, unit);
    QFETCH(QString, realPitch);
    QFETCH(QString, tip);
    QFETCH(QString, english);
    QFETCH(QString, french);
    auto *lead = get<QLabel>("Starts_lead");
    QVERIFY2(!lead->isVisible(), "one start says no lead");
    // The starts come first, since calculate() ends with results that any later edit would make
    // stale.
    type("Starts", "2");
    calculate(pitch, qPrintable(unit), "mm");
    QVERIFY(upToDate());
    // The box gives the pitch of one thread, the lead cut divided by the starts: 4.62857 mm / 2 =
    // 2.31429 mm, or 10.9753 per inch.
    QCOMPARE(box("Real_pitch", 0)->text(), realPitch);
    QVERIFY(lead->isVisible());
    QCOMPARE(lead->text(), french);
    QCOMPARE(lead->font(), get("Shown_for")->font());
    QTest::mouseClick(get("Option6"), Qt::LeftButton);
    QCOMPARE(lead->text(), english);
    QCOMPARE(box("Real_pitch", 0)->toolTip(), tip);
    type("Starts", "1");
    // The line goes with the edit itself, without waiting for a calculation.
    QVERIFY(!lead->isVisible());
}

void GearsWindowGridTest::lastPitchesAreOfferedWithTheirUnit()
{
    const QString path = m_store->filePath("gears.conf");
    // The window from init() has no preferences path; this one must have it for the restart below
    // to find the pitches.
    start(path);
    const QString gearSetPath = m_store->filePath("gearset.sqlite");
    // The unit choices go there, the pitches not.
    const auto gearSetBytes = [&gearSetPath] {
        QFile file(gearSetPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Reads the model, so the list need not be open, and looks the list up at each call, which
    // keeps the lambda usable after start() has replaced the window.
    const auto offered = [this] {
        const QAbstractItemModel *model = recentList()->model();
        QStringList texts;
        for (int r = 0; r < model->rowCount(); ++r)
            texts << model->index(r, 0).data().toString();
        return texts;
    };
    QCOMPARE(offered(), QStringList());
    calculate("11", "Impe", "mm");
    calculate("1.25", "Metr", "mm");
    calculate("1.5", "Metr", "mm");
    // Again: it comes first, and only once.
    calculate("1.25", "Metr", "mm");
    QCOMPARE(offered(), QStringList({"1.25 mm", "1.5 mm", "11 F/po"}));
    // Refused: not calculated, so not offered.
    calculate("abc", "Metr", "mm");
    QMessageBox *refusal = m_window->findChild<QMessageBox *>("inputError");
    QVERIFY(refusal);
    refusal->accept();
    QCOMPARE(offered().size(), 3);

    // Kept in the preferences, never in the gear-set file, and there at the next start.
    start(path);
    QCOMPARE(offered(), QStringList({"1.25 mm", "1.5 mm", "11 F/po"}));
    QFile preferences(path);
    QVERIFY(preferences.open(QIODevice::ReadOnly));
    // Stored with the unit's option name before the number, not with the words shown. That is why
    // the same entry can read "11 F/po" in French and "11 TPI" in English.
    QVERIFY(preferences.readAll().contains("mm 1.25"));
    QVERIFY(!gearSetBytes().contains("1.25"));
    m_window->Set_english_captions();
    QCOMPARE(offered(), QStringList({"1.25 mm", "1.5 mm", "11 TPI"}));

    // Choosing one sets its unit too.
    get<QRadioButton>("Metr")->click();
    auto *pitch = get<QLineEdit>("Pitch");
    pitch->clear();
    QTest::keyClick(pitch, Qt::Key_Down);
    QAbstractItemView *list = recentList();
    QVERIFY(list->isVisible());
    // match() gives one hit at most by default, from the first row on. The size is checked before
    // front(), which must not be called on an empty list.
    const QModelIndexList inch =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, "11 TPI");
    QCOMPARE(inch.size(), 1);
    list->setCurrentIndex(inch.front());
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(pitch->text(), "11");
    QVERIFY(get<QRadioButton>("Impe")->isChecked());
    // The Return that chose it calculated nothing; the next one does.
    QVERIFY(!upToDate());
    QTest::keyClick(pitch, Qt::Key_Return);
    QVERIFY(upToDate());
    QCOMPARE(offered().front(), "11 TPI");

    // A thread by name is offered as the standard writes it, once however it was typed.
    calculate("m10", "Metr", "mm");
    calculate(" M10", "Metr", "mm");
    QCOMPARE(offered().mid(0, 2), QStringList({"M10 mm", "11 TPI"}));

    // Ten at most, the oldest dropped.
    for (int p = 1; p <= 12; ++p)
        calculate(QStringLiteral("0.%1").arg(p + 10), "Metr", "mm");
    QCOMPARE(offered().size(), main_window::PitchHistory::kKept);
    QCOMPARE(offered().front(), "0.22 mm");
    QCOMPARE(offered().back(), "0.13 mm");
}

// Typing never opens the list, over the way of the next click; the Down key or the button under
// the box does, and the list stands under the button, in the box's type.
void GearsWindowGridTest::recentPitchesOpenOnlyWhenAsked()
{
    auto *opener = get<QPushButton>("Recent_pitches");
    QVERIFY2(!opener->isEnabled(), "nothing to offer yet");
    calculate("1.5", "Metr", "mm");
    calculate("1.25", "Metr", "mm");
    QVERIFY(opener->isEnabled());
    QAbstractItemView *list = recentList();
    auto *pitch = get<QLineEdit>("Pitch");
    // "1" begins both pitches held, 1.5 and 1.25, the case in which a completing list would open.
    typeOver(pitch, "1");
    QVERIFY2(!list->isVisible(), "typing a pitch that the list holds opens nothing");

    QTest::keyClick(pitch, Qt::Key_Down);
    QVERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), 2);
    // No row is current when the list opens; a preselected one would be taken by Return in place
    // of the typed text.
    QVERIFY2(!list->currentIndex().isValid(), "Return still calculates what is typed");
    QCOMPARE(list->font(), pitch->font());
    const QRect shown = list->geometry();
    // A popup's geometry is in screen coordinates, so the button's lower edge is mapped to them:
    // the list begins on the first pixel row under the button.
    QCOMPARE(shown.top(), opener->mapToGlobal(QPoint(0, opener->height())).y());
    QVERIFY(
        !shown.intersects(QRect(get("Calcul")->mapToGlobal(QPoint(0, 0)), get("Calcul")->size())));
    QTest::keyClicks(pitch, "2");
    QVERIFY2(!list->isVisible(), "typing closes it");
    QCOMPARE(pitch->text(), "12");

    clickThroughTheWindow(opener);
    QVERIFY(list->isVisible());
    QVERIFY2(pitch->hasFocus(), "the keys that move in the list stay with the box");
    // The open popup sees this press first and closes; the button then gets the same press and
    // must not open the list again.
    clickThroughTheWindow(opener);
    QVERIFY2(!list->isVisible(), "the button closes what it opened");
    QTest::keyClick(pitch, Qt::Key_Down);
    QVERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!list->isVisible());
    QCOMPARE(pitch->text(), "12");
}

// The click or the wheel turn that closes the list also does what it would with the list shut.
void GearsWindowGridTest::clickOrWheelWithTheListOpenReachesItsTarget()
{
    calculate("1.5", "Metr", "mm");
    // Makes the results stale, so that the indicator can turn only if the click on Calcul takes
    // effect.
    typeOver(get<QLineEdit>("Pitch"), "1");
    QVERIFY(!upToDate());
    QAbstractItemView *list = recentList();
    QTest::keyClick(get("Pitch"), Qt::Key_Down);
    QVERIFY(list->isVisible());
    clickThroughTheWindow(get("Calcul"));
    QVERIFY(!list->isVisible());
    QVERIFY2(upToDate(), "the first click calculates");
    QCOMPARE(box("Real_pitch", 0)->text(), "1");

    auto *bar = get<QScrollBar>("VScroll1");
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(get("Pitch"), Qt::Key_Down);
    QVERIFY(list->isVisible());
    QLineEdit *gridBox = box("Marge", 4);
    const QPointF inWindow = gridBox->mapTo(m_window.get(), gridBox->rect().center());
    // -120 is one notch of an ordinary wheel, towards the user. It turns over a grid box, not over
    // the scroll bar, and is sent to the window's handle, the same way as the clicks, so that the
    // popup meets it before the grid.
    QWheelEvent turn(inWindow, gridBox->mapToGlobal(gridBox->rect().center()).toPointF(), {},
                     {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window->windowHandle(), &turn);
    QVERIFY(!list->isVisible());
    QVERIFY2(bar->value() > 0, "the wheel pages the grid");

    // A click elsewhere: the option clicked is chosen.
    QTest::keyClick(get("Pitch"), Qt::Key_Down);
    QVERIFY(list->isVisible());
    // The last calculation chose Metr, so Impe can be checked afterwards only through this click.
    clickThroughTheWindow(get("Impe"));
    QVERIFY(!list->isVisible());
    QVERIFY(get<QRadioButton>("Impe")->isChecked());
}

// Builds a QApplication, which widgets need, on the platform's own screens.
QTEST_MAIN(GearsWindowGridTest)
#include "gears_window_grid_test.moc"
