// Drives the threading chart from the main window's Chart button as a user would.
#include "chart_dialog/chart_dialog.h"

#include "chart/chart_records.h"
#include "chart/gear_combinations.h"
#include "chart/what_if_gains.h"
#include "tests/settings/gear_file.h"
#include "chart_dialog/gear_suggestion_panel.h"
#include "main_window/gears_window.h"
#include "settings/gear_set_model.h"
#include "train_card/train_card.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

// Both types are carried in data columns, which store their values in a QVariant. The empty
// optional stands for a chart without a lathe, a case of its own and not a lathe with zero sizes.
Q_DECLARE_METATYPE(std::optional<calculation::Lathe>)
Q_DECLARE_METATYPE(calculation::Train)

namespace {

using Column = chart_dialog::ChartColumn;

// Thirteen gears, the largest of 80 teeth; the other boxes are zero, which means empty. The first
// free one is therefore index 13, shown to the user as box 14, and many expected texts below rest
// on that.
const calculation::Gear_list kInitialList = {20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20};

// All twenty-four boxes are taken, so a suggested gear has no empty box to go to and must replace
// one of these.
const QStringList kFullList = {"20", "20", "25", "30", "35", "40", "40",  "45",
                               "50", "52", "54", "55", "57", "60", "63",  "65",
                               "70", "72", "75", "80", "80", "90", "100", "127"};

// The rows of a chart, in its own order: 24 metric pitches from 0.2 mm, then the threads per inch
// from 4 at row 24, with the DP threads at the end, DP 48 in row 70.
const int kThreads = 71;

// The gears a 7x mini-lathe comes with.
const QStringList kStockList = {"20", "20", "30", "35", "40", "40", "45",
                                "50", "55", "57", "60", "65", "80", "80"};

qsizetype pdfPages(const QByteArray &pdf)
{
    // The line end after the word is part of the pattern: without it the "/Type /Pages" node of
    // the page tree would be counted too. It relies on the page entries standing uncompressed in
    // the file, with this spacing.
    return pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r");
}

// Writes past the size given fail as they do on a full disk, until it goes out of scope.
class FileSizeLimit
{
public:
    // A write past the limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored, the write fails with EFBIG instead, which is an error the program can
    // report. The limit holds for the whole process, so an object of this class should live no
    // longer than the one save it is meant to hit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old values keeps the hard limit as it was. Only the soft limit is
        // lowered, and that is what allows the destructor to raise it again without privileges.
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the signal's handler comes back, so that at no moment a low
        // limit meets the default handler.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would restore the limits a second time, at the end of its own life. This is why the
    // save test builds the object in place inside an optional.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// Each data row gets its own folder, gear-set file and window from init(), and cleanup() takes
// them away. A test sets up the window first, then calls openChart(), which fills m_dialog; the
// helpers that read or print the chart use that pointer and can't be called before. Controls are
// found by their object names, so renaming one in the program breaks the tests here.
class ChartDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chartOfTheShownListInTheCaptionLanguage_data();
    void chartOfTheShownListInTheCaptionLanguage();
    void anOpenChartFollowsTheLanguageSwitch();
    void qtsOwnWordsAreInTheCaptionLanguage_data();
    void qtsOwnWordsAreInTheCaptionLanguage();
    void columnsSortByTheirNumbers();
    void exactRowsAndUnitsSortByTheirNumbers();
    void columnsFitAtAnyTypeSize();
    void printFollowsTheOrderOnScreen();
    void shopPageHoldsTheWholeChartOnOnePage();
    void shopPageOfTheStockGearsOnA7xIsReadable();
    void aRowOpensTheTrainCardOnItsTrain();
    void whatIfMarksOnlyTheRowsItBetters();
    void noCandidateAboveTheLargestGear();
    void shopPageTypeIsTheLargestThatFits_data();
    void shopPageTypeIsTheLargestThatFits();
    void shopRowsSayTheIdlerAndTheError_data();
    void shopRowsSayTheIdlerAndTheError();
    void aShopPageTooLargeOffersTheNormalPrintout_data();
    void aShopPageTooLargeOffersTheNormalPrintout();
    void saveOffersANameWithTheLeadScrew_data();
    void saveOffersANameWithTheLeadScrew();
    void aSaveThatFailsSaysWhyAndKeepsTheOldFile_data();
    void aSaveThatFailsSaysWhyAndKeepsTheOldFile();
    void badGearBoxGivesTheCalculationsMessage();
    void savesCsvAndPdf();
    void printAsksForThePrinter();
    void tenBestGearsToAdd();
    void candidateSaysWhereItGoes_data();
    void candidateSaysWhereItGoes();
    void badToothRangeIsRefused_data();
    void badToothRangeIsRefused();
    void cancelLeavesTheWindowWorking();
    void addedGearIsAskedForStoredAndCharted_data();
    void addedGearIsAskedForStoredAndCharted();
    void aCandidateIsLookedAtWithoutStoringIt_data();
    void aCandidateIsLookedAtWithoutStoringIt();
    void aCandidateIsChartedOnTheSetsLathe();
    void printoutsNameTheSetsLathe_data();
    void printoutsNameTheSetsLathe();
    void readOnlyFileTakesNoGear();
    void anOpenChartTakesNoGearOnceSavingStops();
    void gearsTogetherAreTheBestOnAWholeChart_data();
    void gearsTogetherAreTheBestOnAWholeChart();
    void gearsTogetherAreAddedInOneSave();
    void gearsTogetherAreRefusedAsAWhole_data();
    void gearsTogetherAreRefusedAsAWhole();
    void cancelledGearsTogetherLeaveThePanelWorking();

private:
    template <typename T = QWidget> T *get(const char *name) const;
    template <typename T = QWidget> T *inDialog(const char *name) const;
    void startOn(const QString &path);
    void setGearList(const QStringList &texts);
    // The 7x's stock gears, and its lathe typed into the lathe dialog.
    void setUpSevenByLathe();
    void typeIntoLatheDialog(std::initializer_list<std::pair<const char *, const char *>> texts);
    chart_dialog::ChartDialog *openChart();
    // Searches the tooth counts from..to and waits for the list of candidates.
    QTableWidget *suggest(const QString &from, const QString &to);
    // As suggest, for count gears bought together, chosen as a user types it.
    QTableWidget *suggestTogether(int count, const QString &from, const QString &to);
    int chartRow(const QString &thread) const;
    QString cell(int row, int column) const;
    QStringList rowOnScreen(int row) const;
    QList<QStringList> rowsOnScreen() const;
    // Whether a what-if marks the row as one it betters.
    bool isMarked(int row) const;
    chart_dialog::PrintedChart printOnA4(qsizetype &pdfPageCount) const;
    chart_dialog::PrintedChart printOn(QPageSize::PageSizeId size, qsizetype &pdfPageCount) const;
    void saveThrough(const char *button, const char *fileDialog, const QString &path);

    // The folder is declared before the window and so outlives it, in the destructor as in
    // cleanup(): the window has the gear-set file inside that folder.
    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<main_window::GearsWindow> m_window;
    // Owned by the window, not by the test. It is left dangling once the chart is closed and
    // deleted, so nothing may use it after that until openChart() sets it again.
    chart_dialog::ChartDialog *m_dialog = nullptr;
    QPoint m_closeBeforeSave;
    // The page width of the last printout, in the units of the PDF writer. The printing helper is
    // const and the writer is gone when the test compares, so the width is kept here.
    mutable int m_printedPageWidth = 0;
};

// A missing control ends the whole run through qFatal, so callers can use the result without a
// check. Where absence is a legitimate outcome, such as a message box that may not have come, the
// tests call findChild themselves.
template <typename T> T *ChartDialogTest::get(const char *name) const
{
    T *found = m_window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The same for the chart, message boxes and file choosers included, as they are its children. It
// needs a successful openChart() first, since it searches m_dialog without checking it.
template <typename T> T *ChartDialogTest::inDialog(const char *name) const
{
    T *found = m_dialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s in the chart", name);
    return found;
}

void ChartDialogTest::init()
{
    // Numbers are then read and written with a decimal point whatever the machine's locale; the
    // texts typed and expected here, such as 1.5, count on it.
    QLocale::setDefault(QLocale::c());
    m_store = std::make_unique<QTemporaryDir>();
    // The file does not exist yet, so each test starts on the initial list of gears and in French,
    // the language of the captions until a test changes it.
    startOn(m_store->filePath("gearset.sqlite"));
}

void ChartDialogTest::startOn(const QString &path)
{
    // Replacing the window destroys the one before it first only where the caller has reset it;
    // the read-only test does so, as it changes the file between the two windows.
    m_window = std::make_unique<main_window::GearsWindow>(path);
    m_window->show();
    // Visibility checks and mouse clicks need a window that is really on screen. A failure only
    // warns, and the test then fails at its own checks.
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("the window is not shown");
}

void ChartDialogTest::setGearList(const QStringList &texts)
{
    // All 24 boxes are written. Past the end of the list value() gives an empty text, so the boxes
    // beyond it are emptied: the 14 stock gears leave boxes 15 to 24 free and nothing of the
    // initial list behind.
    for (int i = 0; i < 24; ++i)
        get<QLineEdit>(qPrintable(QStringLiteral("Gear_set_%1").arg(i)))->setText(texts.value(i));
}

// The values typed here must match kSevenByLathe, and the gears kStockList, because the expected
// charts are computed from those constants and compared with what the window makes of these texts.
void ChartDialogTest::setUpSevenByLathe()
{
    setGearList(kStockList);
    typeIntoLatheDialog({{"Lathe_distance", "88"},
                         {"Lathe_slot_min", "42"},
                         {"Lathe_slot_max", "80"},
                         {"Lathe_spindle_clearance", "4"}});
    get("Lathe_dialog")->close();
}

void ChartDialogTest::typeIntoLatheDialog(
    std::initializer_list<std::pair<const char *, const char *>> texts)
{
    // The dialog is opened by its button and stays open afterwards. The texts go in as key
    // strokes, so they pass through the same validation and editing signals as a user's.
    QTest::mouseClick(get<QPushButton>("Lathe_edit"), Qt::LeftButton);
    QWidget *lathe = get("Lathe_dialog");
    for (const auto &[box, text] : texts) {
        auto *edit = lathe->findChild<QLineEdit *>(QLatin1String(box));
        QVERIFY(edit);
        // Selecting first makes the typed text replace what the box holds; otherwise the digits
        // would be added to it.
        edit->selectAll();
        QTest::keyClicks(edit, QLatin1String(text));
    }
}

// The search runs while the event loop turns, so the helper has to wait for it. The panel hides
// its old list when a search begins and shows the table when it has ended: a visible table is
// therefore the sign of new results, also on a second search. On a timeout the table is returned
// all the same, with a warning. A range with a single value, such as 55 to 55, gives a single
// candidate.
QTableWidget *ChartDialogTest::suggest(const QString &from, const QString &to)
{
    inDialog<QLineEdit>("Suggest_from")->setText(from);
    inDialog<QLineEdit>("Suggest_to")->setText(to);
    QTest::mouseClick(inDialog<QPushButton>("suggest"), Qt::LeftButton);
    auto *candidates = inDialog<QTableWidget>("candidateTable");
    if (!QTest::qWaitFor([candidates] { return candidates->isVisible(); }, 60000))
        qWarning("no candidates shown");
    return candidates;
}

QTableWidget *ChartDialogTest::suggestTogether(int count, const QString &from, const QString &to)
{
    auto *choice = inDialog<QComboBox>("Suggest_count");
    // Home goes to the first entry, which is one gear, and each Down adds one: a count of 3 takes
    // two key strokes. Starting from Home makes the result independent of an earlier choice.
    QTest::keyClick(choice, Qt::Key_Home);
    for (int more = 1; more < count; ++more)
        QTest::keyClick(choice, Qt::Key_Down);
    if (choice->currentText() != QString::number(count))
        qWarning("the choice holds %s", qPrintable(choice->currentText()));
    return suggest(from, to);
}

// The row is the first whose text matches, in the present sort order and caption language, so it
// is valid only until the next sort. It is -1 if no thread has that name; cell() then gives an
// empty text and not an error.
int ChartDialogTest::chartRow(const QString &thread) const
{
    const QAbstractItemModel *model = inDialog<QTableView>("chartTable")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (cell(row, Column::Thread) == thread)
            return row;
    return -1;
}

void ChartDialogTest::cleanup()
{
    // The window goes before the folder, so that the gear-set file is let go before its directory
    // is removed. The chart dies with the window, and its pointer is cleared with it.
    m_window.reset();
    m_store.reset();
    m_dialog = nullptr;
}

// Returns null if the window refused to open a chart, which a test with a bad gear box expects;
// this is why it uses findChild and not the helper that ends the run. The other tests wrap the
// call in QVERIFY and stop there.
chart_dialog::ChartDialog *ChartDialogTest::openChart()
{
    QTest::mouseClick(get<QPushButton>("Chart"), Qt::LeftButton);
    m_dialog = m_window->findChild<chart_dialog::ChartDialog *>("Chart_dialog");
    if (m_dialog && !QTest::qWaitForWindowExposed(m_dialog))
        qWarning("the chart is not shown");
    return m_dialog;
}

QString ChartDialogTest::cell(int row, int column) const
{
    // The model is the one the view shows, so row 0 is the top row after any sorting. An index
    // outside the table gives an empty text.
    const QAbstractItemModel *model = m_dialog->findChild<QTableView *>("chartTable")->model();
    return model->index(row, column).data().toString();
}

QStringList ChartDialogTest::rowOnScreen(int row) const
{
    QStringList cells;
    for (int c = 0; c < Column::Count; ++c)
        cells << cell(row, c);
    return cells;
}

QList<QStringList> ChartDialogTest::rowsOnScreen() const
{
    QList<QStringList> rows;
    // The count is fixed, so a chart with fewer rows yields empty rows here, and these differ from
    // the expected ones.
    for (int r = 0; r < kThreads; ++r)
        rows << rowOnScreen(r);
    return rows;
}

// The mark is a bold font on the thread's name. A row for which the model gives no font reads as a
// default QFont, which is not bold, so an unmarked row needs no special case.
bool ChartDialogTest::isMarked(int row) const
{
    const QAbstractItemModel *model = inDialog<QTableView>("chartTable")->model();
    return model->index(row, Column::Thread).data(Qt::FontRole).value<QFont>().bold();
}

chart_dialog::PrintedChart ChartDialogTest::printOnA4(qsizetype &pdfPageCount) const
{
    return printOn(QPageSize::A4, pdfPageCount);
}

// With a printer's margins; the count of pages is the PDF's own.
chart_dialog::PrintedChart ChartDialogTest::printOn(QPageSize::PageSizeId size,
                                                    qsizetype &pdfPageCount) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    chart_dialog::PrintedChart printed;
    {
        // The writer completes the PDF when it is destroyed, so its scope ends before the pages
        // are counted in the buffer. Anything asked of the writer itself, such as its width, has
        // to be asked inside.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(size));
        pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        printed = m_dialog->printOn(pdf);
        m_printedPageWidth = pdf.width();
    }
    pdfPageCount = pdfPages(buffer.data());
    return printed;
}

void ChartDialogTest::chartOfTheShownListInTheCaptionLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("suggest");
    QTest::newRow("French") << false << QString::fromUtf8("Tableau des filetages")
                            << QString::fromUtf8("Engrenages : 20, 40, 30, 35, 80, 40, 42, 50, 54, "
                                                 "60, 63, 80, 20 — vis mère : 16 F/po")
                            << QString::fromUtf8("Quel engrenage ajouter ?");
    QTest::newRow("English") << true << "Threading chart"
                             << QString::fromUtf8("Gears: 20, 40, 30, 35, 80, 40, 42, 50, 54, 60, "
                                                  "63, 80, 20 — lead screw: 16 Tpi")
                             << "Which gear to add?";
}

void ChartDialogTest::chartOfTheShownListInTheCaptionLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QFETCH(QString, suggest);
    if (english)
        m_window->Set_english_captions();
    QCOMPARE(get<QPushButton>("Chart")->text(), title);
    // Changes the lead screw from the initial 1.5 mm to 16 threads per inch. It comes before the
    // chart is opened, as the chart takes its screw from the window then.
    get<QRadioButton>("tpi")->click();
    QVERIFY(openChart());
    QCOMPARE(m_dialog->windowTitle(), title);
    QCOMPARE(m_dialog->findChild<QLabel *>("heading")->text(), heading);
    QCOMPARE(m_dialog->findChild<QPushButton *>("suggest")->text(), suggest);
    QCOMPARE(m_dialog->findChild<QTableView *>("chartTable")->model()->rowCount(), 71);
    // 16 TPI on the 16 TPI screw: the row of the chart of the window's gears and lead screw.
    const int sixteenTpi = 24 + 13;
    QCOMPARE(cell(sixteenTpi, Column::Thread), english ? "16 tpi" : "16 F/po");
    // The expected row is computed from the same list and screw, without the dialog. It can be
    // taken by the same index because an unsorted table keeps the order of the chart.
    const chart::ChartRow row = chart::makeChart(kInitialList, calculation::kInchLeadScrewIn,
                                                 calculation::kInchLeadScrew)[sixteenTpi];
    // A row may have no train at all, so this comes before its gears are read. The train must be
    // exact as well, or the text checked for the deviation would be another one.
    QVERIFY(row.best && row.best->exact);
    for (const auto &[column, teeth] : {std::pair{Column::A, row.best->A},
                                        {Column::B, row.best->B},
                                        {Column::C, row.best->C},
                                        {Column::D, row.best->D}})
        QCOMPARE(cell(sixteenTpi, column), QString::number(teeth));
    QCOMPARE(cell(sixteenTpi, Column::Deviation), "exact");
    QCOMPARE(cell(sixteenTpi, Column::RealPitch), english ? "16 tpi" : "16 F/po");
    QCOMPARE(cell(sixteenTpi, Column::ExactTrains), QString::number(row.exactTrains));
}

void ChartDialogTest::anOpenChartFollowsTheLanguageSwitch()
{
    get<QRadioButton>("tpi")->click();
    QVERIFY(openChart());
    auto *table = inDialog<QTableView>("chartTable");
    // An order other than the initial one, chosen before the switch, so that a chart which merely
    // rebuilt its rows would show up in the first row.
    table->sortByColumn(Column::ExactTrains, Qt::DescendingOrder);
    const QStringList firstRow = rowOnScreen(0);
    QTest::mouseClick(get("Option6"), Qt::LeftButton);
    // The comparison is retried for a while rather than made once, so the chart may take up the
    // new language after the click has returned.
    QTRY_COMPARE(m_dialog->windowTitle(), "Threading chart");
    // Nothing saved yet: no line to say so in either language.
    QVERIFY(!inDialog("savedFile")->isVisible());
    QVERIFY(inDialog<QLabel>("heading")->text().startsWith("Gears: 20, 40"));
    QCOMPARE(inDialog<QPushButton>("print")->text(), QString::fromUtf8("Print…"));
    QCOMPARE(inDialog<QCheckBox>("shopPage")->text(), "Shop page");
    QCOMPARE(inDialog<QPushButton>("suggest")->text(), "Which gear to add?");
    QCOMPARE(table->model()->headerData(Column::Thread, Qt::Horizontal).toString(), "Thread");
    // The same rows in the order chosen, their units now in English.
    QCOMPARE(rowOnScreen(0).size(), firstRow.size());
    // Only the gear is compared: the name of the thread and its real pitch carry a unit that
    // changes with the language.
    QCOMPARE(rowOnScreen(0)[Column::A], firstRow[Column::A]);
    // Sorting by thread brings back the chart's own order, and with it the fixed row of 16 TPI.
    table->sortByColumn(Column::Thread, Qt::AscendingOrder);
    QCOMPARE(cell(24 + 13, Column::Thread), "16 tpi");
    QTest::mouseClick(get("Option5"), Qt::LeftButton);
    QTRY_COMPARE(m_dialog->windowTitle(), "Tableau des filetages");
    QCOMPARE(cell(24 + 13, Column::Thread), "16 F/po");
    const QString csvPath = m_store->filePath("chart.csv");
    // Saved while the captions are French. After the switch the line must be put together again in
    // English with the path it had, so the path has to be kept apart from the sentence.
    saveThrough("saveCsv", "saveCsvDialog", csvPath);
    QTest::mouseClick(get("Option6"), Qt::LeftButton);
    QTRY_COMPARE(inDialog<QLabel>("savedFile")->text(), "Saved: " + csvPath);
}

void ChartDialogTest::qtsOwnWordsAreInTheCaptionLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("French") << false << "Enregistrer"
                            << "Annuler";
    QTest::newRow("English") << true << "Save"
                             << "Cancel";
}

void ChartDialogTest::qtsOwnWordsAreInTheCaptionLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, save);
    QFETCH(QString, cancel);
    if (english)
        m_window->Set_english_captions();
    QVERIFY(openChart());
    QTest::mouseClick(inDialog<QPushButton>("saveCsv"), Qt::LeftButton);
    auto *chooser = inDialog<QFileDialog>("saveCsvDialog");
    // Qt's own file dialog has such a button box among its children; a dialog of the platform
    // would not, and the check on the pointer would fail. The same goes for the tests that choose
    // a file through it.
    auto *buttons = chooser->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    // The ampersand marks the access key and its place may vary with the translation, so it is
    // dropped before comparing.
    const auto shown = [](const QAbstractButton *button) {
        return button->text().remove(QLatin1Char('&'));
    };
    QCOMPARE(shown(buttons->button(QDialogButtonBox::Save)), save);
    QCOMPARE(shown(buttons->button(QDialogButtonBox::Cancel)), cancel);
    chooser->reject();
}

void ChartDialogTest::columnsSortByTheirNumbers()
{
    // Six gears: most threads have no train.
    for (int i = 6; i < 24; ++i)
        get<QLineEdit>(qPrintable(QStringLiteral("Gear_set_%1").arg(i)))->setText("0");
    QVERIFY(openChart());
    auto *table = m_dialog->findChild<QTableView *>("chartTable");
    // The errors are numbers shown as texts. Sorted as texts, 9 would come above 10, and the loop
    // further down would catch that.
    table->sortByColumn(Column::LeadError, Qt::DescendingOrder);
    // Rows without a train come first in descending order, then the errors, largest first.
    QCOMPARE(cell(0, Column::Deviation), "aucun train");
    QCOMPARE(cell(0, Column::A), "");
    int row = 0;
    while (cell(row, Column::LeadError).isEmpty())
        ++row;
    // There must be rows of both kinds: with none lacking a train the empty cells would go
    // untested, and with all of them lacking one there would be no errors to compare.
    QVERIFY(row > 0 && row < 71);
    // Stops at row 69, as each row is compared with the one after it. Equal errors are allowed.
    for (; row < 70; ++row)
        QVERIFY2(cell(row, Column::LeadError).toDouble() >=
                     cell(row + 1, Column::LeadError).toDouble(),
                 qPrintable(cell(row, Column::Thread)));
    table->sortByColumn(Column::Thread, Qt::AscendingOrder);
    // The order is that of the series and then of the pitch in each, not of the alphabet, which
    // would put the DP names after the digits but also 10 before 2.
    QCOMPARE(cell(0, Column::Thread), "0.2 mm");
    QCOMPARE(cell(70, Column::Thread), "DP 48");
}

void ChartDialogTest::exactRowsAndUnitsSortByTheirNumbers()
{
    QVERIFY(openChart());
    // The initial list on the 1.5 mm screw, as gearcalc --chart shows it.
    QCOMPARE(cell(13, Column::Thread), "1.5 mm");
    QCOMPARE(cell(13, Column::Deviation), "exact");
    QCOMPARE(cell(13, Column::RealPitch), "1.5 mm");
    // The deviation is taken relative to the pitch really cut: 1 - 5.5 / 5.48571 = -0.0026042,
    // shown as -0.26042%. Relative to the pitch wanted it would read about -0.2597%. Negative
    // means that the pitch cut is the shorter.
    QCOMPARE(cell(22, Column::Thread), "5.5 mm");
    QCOMPARE(cell(22, Column::Deviation), "-0.26042%");
    QCOMPARE(cell(22, Column::RealPitch), "5.48571 mm");
    // In threads per inch a smaller number is a longer pitch, so the deviation is positive
    // although 3.98197 is below 4: 1 - 3.98197 / 4 gives about 0.4507%. The sign always speaks of
    // the pitch and not of the number shown.
    QCOMPARE(cell(24, Column::Thread), "4 F/po");
    QCOMPARE(cell(24, Column::Deviation), "0.45072%");
    QCOMPARE(cell(24, Column::RealPitch), "3.98197 F/po");
    // By the threads per inch cut, not by the texts: DP 8 (2.55 tpi) is the coarsest, 0.2 mm
    // (127 tpi) the finest.
    m_dialog->findChild<QTableView *>("chartTable")
        ->sortByColumn(Column::RealPitch, Qt::AscendingOrder);
    QCOMPARE(cell(0, Column::Thread), "DP 8");
    QCOMPARE(cell(kThreads - 1, Column::Thread), "0.2 mm");
}

void ChartDialogTest::columnsFitAtAnyTypeSize()
{
    QVERIFY(openChart());
    auto *table = m_dialog->findChild<QTableView *>("chartTable");
    const QHeaderView *header = table->horizontalHeader();
    // The zero stands for the size the dialog opens with; the second pass enlarges the type of the
    // chart already open, so the columns have to follow a change of font and not just be measured
    // once.
    for (double points : {0.0, 24.0}) {
        if (points > 0) {
            QFont font = m_dialog->font();
            font.setPointSizeF(points);
            m_dialog->setFont(font);
        }
        // Lets the pending events run, so that the new font has reached the table and its layout
        // before anything is measured.
        QTest::qWait(0);
        const QByteArray size = QByteArray::number(table->font().pointSizeF());
        // Each column wider than its widest text, heading included.
        const QFontMetrics cells(table->font());
        // Headings and cells may use different fonts, so each text is measured in its own, and a
        // column has to be wider than the widest of both.
        const QFontMetrics headings(header->font());
        for (int c = 0; c < Column::Count; ++c) {
            int widest = headings.horizontalAdvance(
                table->model()->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < kThreads; ++r)
                widest = std::max(widest, cells.horizontalAdvance(cell(r, c)));
            QVERIFY2(header->sectionSize(c) > widest,
                     size + " pt, column " + QByteArray::number(c));
        }
        // All columns together must also fit the visible part of the table, which at 24 pt means
        // that the dialog has to give it more room. The second check says the same from the user's
        // side: there is nothing to scroll to.
        QVERIFY2(header->length() <= table->viewport()->width(), size);
        QVERIFY2(!table->horizontalScrollBar()->isVisible(), size);
    }
}

void ChartDialogTest::printFollowsTheOrderOnScreen()
{
    QVERIFY(openChart());
    // Not the initial order, so a printout made straight from the chart instead of the table would
    // be found out.
    m_dialog->findChild<QTableView *>("chartTable")
        ->sortByColumn(Column::LeadError, Qt::DescendingOrder);
    qsizetype pdfPageCount = 0;
    const chart_dialog::PrintedChart printed = printOnA4(pdfPageCount);
    const qsizetype pageCount = printed.pages.size();
    QVERIFY(pageCount >= 2);
    // The description returned by the printing code is held against the pages the PDF really
    // contains; the checks on its texts below would mean little otherwise.
    QCOMPARE(pdfPageCount, pageCount);
    // Across the page's width, in type a reader can read.
    QVERIFY2(printed.pointSize >= 9, qPrintable(QString::number(printed.pointSize)));
    // The table has to fill at least 99% of the printable width but never exceed it, as what
    // passes the edge would be cut off.
    QVERIFY2(printed.width > 0.99 * m_printedPageWidth && printed.width <= m_printedPageWidth,
             qPrintable(QStringLiteral("%1 of %2").arg(printed.width).arg(m_printedPageWidth)));
    QList<QStringList> rows;
    for (qsizetype p = 0; p < pageCount; ++p) {
        const chart_dialog::PrintedPage &page = printed.pages[p];
        QCOMPARE(page.heading.value(0), "Tableau des filetages");
        QCOMPARE(page.heading.value(1), m_dialog->findChild<QLabel *>("heading")->text());
        QVERIFY(page.heading.value(2).startsWith("Date : "));
        QCOMPARE(page.pageNumber, QStringLiteral("page %1 / %2").arg(p + 1).arg(pageCount));
        QCOMPARE(page.headings, chart_dialog::chartHeadings());
        // The normal printout has one column of rows on a page, where the shop page sets two side
        // by side.
        QCOMPARE(page.groups.size(), 1);
        // The rows of all pages are strung together before they are compared, so a row lost or
        // printed twice at a page break shows, as does a change of order.
        rows += page.groups[0];
    }
    QCOMPARE(rows.size(), kThreads);
    for (int r = 0; r < kThreads; ++r)
        QCOMPARE(rows[r], rowOnScreen(r));
}

void ChartDialogTest::shopPageHoldsTheWholeChartOnOnePage()
{
    m_window->Set_english_captions();
    QVERIFY(openChart());
    auto *shopPage = m_dialog->findChild<QCheckBox *>("shopPage");
    QCOMPARE(shopPage->text(), "Shop page");
    shopPage->click();
    // The shop page follows the order on screen as well; the deviation gives an order unlike the
    // chart's own.
    m_dialog->findChild<QTableView *>("chartTable")
        ->sortByColumn(Column::Deviation, Qt::AscendingOrder);
    qsizetype pdfPageCount = 0;
    const chart_dialog::PrintedChart printed = printOnA4(pdfPageCount);
    QCOMPARE(pdfPageCount, 1);
    QCOMPARE(printed.pages.size(), 1);
    QVERIFY(printed.fits);
    // Read from a step away: the initial list's 71 rows leave room for 12 pt.
    QVERIFY2(printed.pointSize >= 12, qPrintable(QString::number(printed.pointSize)));
    const chart_dialog::PrintedPage &page = printed.pages[0];
    QCOMPARE(page.heading.value(0), "Shop page");
    QCOMPARE(page.heading.value(1), m_dialog->findChild<QLabel *>("heading")->text());
    // No lathe is known: the line about it is left out, and the legends come last.
    QVERIFY(page.heading.value(2).startsWith("Date: "));
    // The title, the list, the date and three legends. With a lathe there would be one line more,
    // between the list and the date.
    QCOMPARE(page.heading.size(), 6);
    QCOMPARE(page.heading.value(3),
             "A (spindle's gear shaft) drives B (stud); C turns with B and drives D (lead screw). "
             "Two gears: A drives D through the idler on the stud.");
    QCOMPARE(page.heading.value(4),
             QString::fromUtf8("µm/25 mm: + the thread cut is longer than the one wanted, - "
                               "shorter, by so many µm over 25 mm."));
    QCOMPARE(page.heading.value(5),
             "Half-nut: keep it closed on a train through 127 or one not exact; on the others a "
             "threading dial would let it open: give the dial in the lathe dialog.");
    // A single page needs no number, unlike the pages of the normal printout.
    QCOMPARE(page.pageNumber, QString());
    // The standard threads would bring the type under 12 pt on A4: the chart on screen names them.
    QCOMPARE(page.headings, QStringList({"Thread", "A", "B", "C", "D", "Idler", "µm/25 mm"}));
    QCOMPARE(page.groups.size(), 2);
    // The left half of the page comes first and the right half continues it; joined, they must
    // give the whole chart in the order on screen.
    const QList<QStringList> rows = page.groups[0] + page.groups[1];
    QCOMPARE(rows.size(), kThreads);
    int twoGearRows = 0;
    for (int r = 0; r < kThreads; ++r) {
        const QStringList screen = rowOnScreen(r);
        const QString &deviation = screen[Column::Deviation];
        const QStringList gears = screen.mid(Column::A, 4);
        QStringList expected{screen[Column::Thread]};
        // A two-gear train's cells stand in their own columns, its idler in the last.
        if (screen[Column::B] == "0") {
            // On screen the gears that a two-gear train lacks read 0, while on the shop page their
            // cells are blank. The count makes sure further down that this branch has run at all.
            ++twoGearRows;
            QCOMPARE(screen[Column::Idler], "any gear");
            expected << screen[Column::A] << ""
                     << "" << screen[Column::D] << "any gear";
        } else {
            expected << gears << "";
        }
        // The deviation is that of the pitch: negative where the lead comes out short.
        const QString sign = deviation.startsWith('-') ? "-" : "+";
        // The error on screen has no sign, so the sign comes from the deviation. The comparison
        // used as the number of decimals gives 1 below 0.95 and 0 from there on: 0.5 stays "0.5
        // µm", while 0.97 becomes "1 µm" and not "1.0 µm".
        const double error = screen[Column::LeadError].toDouble();
        if (deviation == "exact" || deviation == "no train")
            expected << deviation;
        else
            expected << QString::fromUtf8("%1%2 µm").arg(sign).arg(error, 0, 'f', error < 0.95);
        QCOMPARE(rows[r], expected);
    }
    QVERIFY(twoGearRows > 0);
}

void ChartDialogTest::shopPageOfTheStockGearsOnA7xIsReadable()
{
    m_window->Set_english_captions();
    // Both the gears and the lathe have to be in place before the chart is opened. With a lathe
    // the chart must name one idler that fits for a two-gear train, where without one any gear
    // would do.
    setUpSevenByLathe();
    QVERIFY(openChart());
    inDialog<QCheckBox>("shopPage")->click();
    qsizetype pdfPageCount = 0;
    const chart_dialog::PrintedChart printed = printOnA4(pdfPageCount);
    QCOMPARE(pdfPageCount, 1);
    QVERIFY(printed.fits);
    QVERIFY2(printed.pointSize >= 12, qPrintable(QString::number(printed.pointSize)));
    QList<QStringList> rows;
    for (const QList<QStringList> &group : printed.pages.value(0).groups)
        rows += group;
    QCOMPARE(rows.size(), kThreads);
    // 20 -> 60 through the 65 that puts the stud nearest the middle of the slot, as gearcalc
    // --chart finds on this lathe; each gear in its own column.
    const auto halfMm = std::find_if(rows.begin(), rows.end(),
                                     [](const QStringList &r) { return r[0] == "0.5 mm"; });
    QVERIFY(halfMm != rows.end());
    // At module 1 the 65 and the 60 mesh at (65 + 60) / 2 = 62.5 mm, close to the middle of the
    // slot, (42 + 80) / 2 = 61 mm. A 60 would come closer, but the list holds just one and the
    // train uses it.
    QCOMPARE(*halfMm, QStringList({"0.5 mm", "20", "", "", "60", "65", "exact"}));
}

void ChartDialogTest::aRowOpensTheTrainCardOnItsTrain()
{
    QVERIFY(openChart());
    auto *table = inDialog<QTableView>("chartTable");
    // The card is made on first use, so there must be none yet; otherwise the next check would
    // find an old one.
    QVERIFY(!m_dialog->findChild<train_card::TrainCard *>());
    // Return on 6 mm: 80 -> 20, the lead screw four times as fast as the spindle.
    table->setFocus();
    // The row is looked up by name and made current first: Return acts on the current row.
    table->setCurrentIndex(table->model()->index(chartRow("6 mm"), 0));
    QTest::keyClick(table, Qt::Key_Return);
    auto *card = m_dialog->findChild<train_card::TrainCard *>();
    QVERIFY(card);
    QVERIFY(card->isVisible());
    QVERIFY(m_dialog->isVisible());
    // Reads the label afresh at each call, so the same lambda serves after the card has moved on
    // to another train.
    const auto cardText = [card](const char *name) {
        return card->findChild<QLabel *>(QLatin1String(name))->text();
    };
    QVERIFY2(cardText("Card_heading").endsWith(" : 80 / 20 (deux engrenages)"),
             qPrintable(cardText("Card_heading")));
    QVERIFY2(cardText("Card_step_up").contains("4 fois plus vite"),
             qPrintable(cardText("Card_step_up")));
    // The lathe's dialog belongs to the main window, which the chart keeps from input.
    QVERIFY(!card->findChild<QWidget *>("Card_lathe_edit")->isVisible());

    // A double-click on another row shows its train on the same card.
    const QModelIndex oneFive = table->model()->index(chartRow("1.5 mm"), Column::A);
    // A row outside the visible part has no useful rectangle to click on, so it is brought into
    // view before its position is taken.
    table->scrollTo(oneFive);
    const QPoint onRow = table->visualRect(oneFive).center();
    // A plain click comes first, as from a real mouse, so that the row has been pressed before the
    // double-click arrives on it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, onRow);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, onRow);
    // The second row must reuse the card of the first; a new one for each row would leave cards
    // piling up over the chart.
    QCOMPARE(m_dialog->findChildren<train_card::TrainCard *>().size(), 1);
    QVERIFY2(cardText("Card_heading").endsWith(" : 80 / 80 (deux engrenages)"),
             qPrintable(cardText("Card_heading")));
    // 80 / 80 turns the lead screw at the speed of the spindle, so the warning shown for 80 / 20
    // has to disappear and not keep its old text.
    QVERIFY(!card->findChild<QWidget *>("Card_step_up")->isVisible());
}

// 90 on the initial list: 20/60 stays the train of 0.5 mm rather than 30/90, as exact.
void ChartDialogTest::whatIfMarksOnlyTheRowsItBetters()
{
    QVERIFY(openChart());
    // Taken before the search, because the search selects its best candidate and thereby changes
    // the chart.
    const QList<QStringList> listRows = rowsOnScreen();
    QTableWidget *candidates = suggest("90", "90");
    QCOMPARE(candidates->item(0, 0)->text(), "90");
    QVERIFY(inDialog<QLabel>("whatIf")->isVisible());
    // 0.5 mm on the 1.5 mm screw needs a ratio of 1/3, which 20/60 gives and 30/90 would too. A
    // train that is merely equal must not displace the list's own, or the user would see changes
    // that gain nothing.
    for (const char *thread : {"0.25 mm", "0.3 mm", "0.45 mm", "0.5 mm"}) {
        const int row = chartRow(thread);
        QVERIFY2(!isMarked(row), thread);
        QCOMPARE(rowOnScreen(row), listRows[row]);
    }
    for (int r = 0; r < kThreads; ++r) {
        const QStringList before = listRows[r];
        if (!isMarked(r)) {
            // A row without the mark has to be the list's own to the last cell.
            QCOMPARE(rowOnScreen(r), before);
            continue;
        }
        // A thread that had no train, one now exact, or one nearer its lead.
        const bool gains =
            before[Column::Deviation] == "aucun train" ||
            (cell(r, Column::Deviation) == "exact" && before[Column::Deviation] != "exact") ||
            cell(r, Column::LeadError).toDouble() < before[Column::LeadError].toDouble();
        QVERIFY2(gains, qPrintable(cell(r, Column::Thread)));
    }
}

// A lathe whose cover takes 100 teeth at most: nothing larger is offered.
void ChartDialogTest::noCandidateAboveTheLargestGear()
{
    QTest::mouseClick(get<QPushButton>("Lathe_edit"), Qt::LeftButton);
    QWidget *lathe = get("Lathe_dialog");
    // The boxes are filled by key strokes, with the dialog left as it opened, so these texts must
    // be typed into empty boxes.
    for (const auto &[box, text] :
         {std::pair{"Lathe_distance", "95"}, std::pair{"Lathe_largest", "100"}}) {
        auto *edit = lathe->findChild<QLineEdit *>(QLatin1String(box));
        QVERIFY(edit);
        QTest::keyClicks(edit, QLatin1String(text));
    }
    lathe->close();
    QVERIFY(openChart());
    // The range runs well past 100, so gears of 101 to 127 teeth would be listed if the limit were
    // not applied.
    QTableWidget *candidates = suggest("95", "127");
    // Without any candidate the loop below would check nothing and pass.
    QVERIFY(candidates->rowCount() > 0);
    for (int r = 0; r < candidates->rowCount(); ++r)
        QVERIFY2(candidates->item(r, 0)->text().toInt() <= 100,
                 qPrintable(candidates->item(r, 0)->text()));
}

void ChartDialogTest::shopPageTypeIsTheLargestThatFits_data()
{
    // The two sizes fall on either side of a choice: on A4 naming the standard threads would cost
    // too much type size and the column is dropped, while on A3 it fits at the largest type.
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addColumn<double>("smallest");
    QTest::addColumn<double>("largest");
    QTest::addColumn<bool>("namesThreads");
    // The standard threads would take the type under 12 pt: they are left to the chart.
    QTest::newRow("A4") << QPageSize::A4 << 12.0 << 13.5 << false;
    // Room to spare: the type stops at 14 pt, with the threads named.
    QTest::newRow("A3") << QPageSize::A3 << 14.0 << 14.0 << true;
}

void ChartDialogTest::shopPageTypeIsTheLargestThatFits()
{
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(double, smallest);
    QFETCH(double, largest);
    QFETCH(bool, namesThreads);
    m_window->Set_english_captions();
    QVERIFY(openChart());
    m_dialog->findChild<QCheckBox *>("shopPage")->click();
    qsizetype pdfPageCount = 0;
    const chart_dialog::PrintedChart printed = printOn(size, pdfPageCount);
    QCOMPARE(pdfPageCount, 1);
    QVERIFY(printed.fits);
    // The range is wide on A4, where the size depends on the measure of the font, and a single
    // value on A3, where the upper bound decides. Twice the size must also be a whole number: 12.5
    // gives 25 and passes, 12.3 gives 24.6 and does not.
    QVERIFY2(printed.pointSize >= smallest && printed.pointSize <= largest,
             qPrintable(QString::number(printed.pointSize)));
    const chart_dialog::PrintedPage &page = printed.pages.at(0);
    QCOMPARE(page.headings.contains("Standard"), namesThreads);
    if (namesThreads) {
        const QList<QStringList> rows = page.groups.value(0) + page.groups.value(1);
        const auto m8 = std::find_if(rows.begin(), rows.end(),
                                     [](const QStringList &row) { return row[0] == "1.25 mm"; });
        QVERIFY(m8 != rows.end());
        // The column is found by its heading and not by a fixed place. The cell has room for one
        // name only; the ellipsis says that this pitch has more, such as M10x1.25.
        QCOMPARE(m8->value(page.headings.indexOf("Standard")), QString::fromUtf8("M8…"));
    }
    // Half points only.
    QCOMPARE(std::fmod(printed.pointSize * 2, 1.0), 0.0);
}

void ChartDialogTest::shopRowsSayTheIdlerAndTheError_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<std::optional<calculation::Lathe>>("lathe");
    QTest::addColumn<calculation::Train>("train");
    QTest::addColumn<QStringList>("cells");
    // Zero for B and C makes it a two-gear train, and 25.4 / 0.5 = 50.8 is its pitch in threads
    // per inch. The ratio of a train is the real pitch over the wanted one in threads per inch, so
    // 1 means exact.
    const calculation::Train twoGears{20, 0, 0, 60, 1, 50.8, true};
    // 1.5 mm screw, 0.5 mm wanted: 20/60 is exact; Real_tpi is the wanted 50.8 tpi.
    QTest::newRow("two gears, no lathe, English")
        << true << std::optional<calculation::Lathe>() << twoGears
        << QStringList{"0.5 mm", "20", "", "", "60", "any gear", "exact", QString::fromUtf8("M3…")};
    QTest::newRow("two gears, no lathe, French")
        << false << std::optional<calculation::Lathe>() << twoGears
        << QStringList{"0.5 mm", "20", "", "", "60", "au choix", "exact", QString::fromUtf8("M3…")};
    // Module 1, 80 mm between the shafts: the idler's two meshes must reach 80 mm, so 40 teeth
    // at least; 40 is the smallest of the list that does.
    QTest::newRow("two gears, idler chosen")
        << true << std::optional(calculation::Lathe{1, 80, {}, {}}) << twoGears
        << QStringList{"0.5 mm", "20", "", "", "60", "40", "exact", QString::fromUtf8("M3…")};
    // 20/60 on the 1.5 mm screw, a dial of 16 teeth and 8 marks: any mark brings the tool back.
    calculation::Lathe withDial{1, 80, {}, {}};
    // One mark of this dial is 16 / 8 = 2 turns of the screw, or 3 mm of travel on the 1.5 mm
    // screw, which is 6 whole threads of 0.5 mm. The cell therefore says 1, every mark. It is the
    // ninth cell, present only on a lathe with a dial.
    withDial.dial = calculation::Threading_dial{16, 8};
    QTest::newRow("two gears, a dial")
        << true << std::optional(withDial) << twoGears
        << QStringList{"0.5 mm", "20", "", "", "60", "40", "exact", QString::fromUtf8("M3…"), "1"};
    // With gears of 20 and 60 an idler of N teeth spans at most (20 + N) / 2 + (N + 60) / 2 = 40 +
    // N mm at module 1. For 500 mm it would need 460 teeth, and the list ends at 80; at 80 mm, 35
    // teeth give 75 and fall short, while 40 are just enough.
    QTest::newRow("two gears, no idler reaches")
        << true << std::optional(calculation::Lathe{1, 500, {}, {}}) << twoGears
        << QStringList{
               "0.5 mm", "20", "", "", "60", "no idler fits", "exact", QString::fromUtf8("M3…")};
    // Ratio 1.002: the lead is 1/1.002 of the one wanted, 25 mm x (1/1.002 - 1) = -49.9 µm short.
    QTest::newRow("four gears, lead short")
        << true << std::optional<calculation::Lathe>()
        << calculation::Train{40, 60, 50, 100, 1.002, 50.9016, false}
        << QStringList{"0.5 mm",
                       "40",
                       "60",
                       "50",
                       "100",
                       "",
                       QString::fromUtf8("-50 µm"),
                       QString::fromUtf8("M3…")};
    // 25 mm x (1/0.998 - 1) = 50.1 µm, rounded to whole micrometres. The gears are the same as in
    // the short case: the error must come from the ratio given, not from the teeth.
    QTest::newRow("four gears, lead long")
        << true << std::optional<calculation::Lathe>()
        << calculation::Train{40, 60, 50, 100, 0.998, 50.6984, false}
        << QStringList{"0.5 mm",
                       "40",
                       "60",
                       "50",
                       "100",
                       "",
                       QString::fromUtf8("+50 µm"),
                       QString::fromUtf8("M3…")};
    // Under a micrometre the tenth stays, so that the row does not read as "+0 µm".
    QTest::newRow("four gears, nearly exact")
        << true << std::optional<calculation::Lathe>()
        << calculation::Train{40, 60, 50, 100, 0.99998, 50.8, false}
        << QStringList{"0.5 mm",
                       "40",
                       "60",
                       "50",
                       "100",
                       "",
                       QString::fromUtf8("+0.5 µm"),
                       QString::fromUtf8("M3…")};
}

void ChartDialogTest::shopRowsSayTheIdlerAndTheError()
{
    QFETCH(bool, english);
    QFETCH(std::optional<calculation::Lathe>, lathe);
    QFETCH(calculation::Train, train);
    QFETCH(QStringList, cells);
    if (english)
        m_window->Set_english_captions();
    // The pitch is looked up by name in the standard table, so the test does not depend on where
    // 0.5 mm stands in it.
    const auto &pitches = chart::standardPitches();
    const auto halfMm = std::find_if(pitches.begin(), pitches.end(), [](const auto &p) {
        return chart::threadName(p) == "0.5 mm";
    });
    QVERIFY(halfMm != pitches.end());
    // A source made by hand, with the initial list on the 1.5 mm screw. No chart is opened: the
    // window serves only to set the language, which the function called below takes from the
    // program and not as an argument.
    chart_dialog::ChartSource source{kInitialList,
                                     calculation::kMetricLeadScrewIn,
                                     calculation::kMetricLeadScrew,
                                     "1.5 mm",
                                     std::nullopt,
                                     {},
                                     {}};
    // The lathe is filled in only where the row gives one, since its absence changes the cells for
    // the idler and the dial.
    if (lathe)
        source.lathe = chart_dialog::ChartLathe{"Mini lathe", *lathe};
    // The third value is the count of exact trains, which the shop page does not show.
    QCOMPARE(chart_dialog::shopCells({*halfMm, train, 1}, source), cells);
}

void ChartDialogTest::aShopPageTooLargeOffersTheNormalPrintout_data()
{
    QTest::addColumn<bool>("takePages");
    QTest::newRow("normal printout") << true;
    QTest::newRow("cancelled") << false;
}

void ChartDialogTest::aShopPageTooLargeOffersTheNormalPrintout()
{
    QFETCH(bool, takePages);
    m_window->Set_english_captions();
    QVERIFY(openChart());
    auto *shopPage = inDialog<QCheckBox>("shopPage");
    shopPage->click();
    QTest::mouseClick(inDialog<QPushButton>("print"), Qt::LeftButton);
    auto *printDialog = inDialog<QPrintDialog>("printDialog");
    // A6: even at 10 pt the chart's columns stand wider than the page.
    QPrinter *printer = printDialog->printer();
    const QString path = m_store->filePath("printed.pdf");
    // The paper has to be chosen before the dialog is accepted, as accepting it starts the layout
    // that finds the page too small.
    printer->setPageSize(QPageSize(QPageSize::A6));
    printDialog->accept();
    // Into a file, as the dialog cannot be told without a print server.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    auto *tooLarge = m_dialog->findChild<QMessageBox *>("shopPageTooLarge");
    QVERIFY(tooLarge);
    QCOMPARE(tooLarge->text(), "The shop page does not fit on one page, even in 10 pt type. Use "
                               "the normal printout, on as many pages as the chart needs?");
    QVERIFY(!QFileInfo::exists(path));
    if (takePages) {
        auto *pages = tooLarge->findChild<QPushButton *>("normalPrintout");
        QCOMPARE(pages->text(), "Normal printout");
        pages->click();
    } else {
        tooLarge->button(QMessageBox::Cancel)->click();
    }
    // Cancel must print nothing at all, not even a shop page that is cut off.
    QCOMPARE(QFileInfo::exists(path), takePages);
    // Choosing the normal printout also clears the box, so the state on screen matches what was
    // printed. After Cancel the user's choice stays as it was.
    QCOMPARE(shopPage->isChecked(), !takePages);
    if (takePages) {
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // More than one page shows that the fallback is the normal printout, and not the shop page
        // squeezed in.
        QVERIFY(pdfPages(pdf.readAll()) > 1);
    }
}

void ChartDialogTest::saveOffersANameWithTheLeadScrew_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("inchScrew");
    QTest::addColumn<QByteArray>("button");
    // Applies to the name offered for a PDF alone; the CSV row with the box checked makes sure of
    // that.
    QTest::addColumn<bool>("shopPage");
    QTest::addColumn<QString>("name");
    QTest::newRow("PDF, metric screw")
        << true << false << QByteArray("savePdf") << false << "threading-chart-1.5mm.pdf";
    QTest::newRow("CSV, inch screw")
        << true << true << QByteArray("saveCsv") << false << "threading-chart-16tpi.csv";
    QTest::newRow("in French") << false << false << QByteArray("saveCsv") << false
                               << "tableau-des-filetages-1.5mm.csv";
    // The shop page's own name, so that saving it never overwrites the chart's pages.
    QTest::newRow("shop page") << true << false << QByteArray("savePdf") << true
                               << "shop-page-1.5mm.pdf";
    QTest::newRow("shop page, French")
        << false << true << QByteArray("savePdf") << true << "fiche-atelier-16tpi.pdf";
    // The CSV holds the chart whatever the printout.
    QTest::newRow("CSV, shop page checked")
        << true << false << QByteArray("saveCsv") << true << "threading-chart-1.5mm.csv";
}

void ChartDialogTest::saveOffersANameWithTheLeadScrew()
{
    QFETCH(bool, english);
    QFETCH(bool, inchScrew);
    QFETCH(QByteArray, button);
    QFETCH(bool, shopPage);
    QFETCH(QString, name);
    if (english)
        m_window->Set_english_captions();
    if (inchScrew)
        get<QRadioButton>("tpi")->click();
    QVERIFY(openChart());
    if (shopPage)
        inDialog<QCheckBox>("shopPage")->click();
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    // The chooser is named after its button, savePdf giving savePdfDialog. The save test relies on
    // the same rule.
    auto *chooser = m_dialog->findChild<QFileDialog *>(button + "Dialog");
    QVERIFY(chooser);
    // Only the file name is compared, since the folder offered depends on the machine. The chooser
    // is then rejected, so nothing is written.
    QCOMPARE(QFileInfo(chooser->selectedFiles().value(0)).fileName(), name);
    chooser->reject();
}

void ChartDialogTest::aSaveThatFailsSaysWhyAndKeepsTheOldFile_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QByteArray>("old");
    // The expected reason is an errno value, turned into words by the test. A missing folder gives
    // ENOENT; the simulated full disk gives EFBIG, as the size limit is what stops the write.
    QTest::addColumn<int>("reason");
    QTest::newRow("CSV into a missing folder")
        << QByteArray("saveCsv") << "missing/chart.csv" << false << QByteArray() << ENOENT;
    QTest::newRow("CSV over a file, disk full")
        << QByteArray("saveCsv") << "chart.csv" << true << QByteArray("the old chart\n") << EFBIG;
    QTest::newRow("PDF over a file, disk full") << QByteArray("savePdf") << "chart.pdf" << true
                                                << QByteArray("%PDF the old chart") << EFBIG;
    QTest::newRow("new PDF, disk full")
        << QByteArray("savePdf") << "chart.pdf" << true << QByteArray() << EFBIG;
}

void ChartDialogTest::aSaveThatFailsSaysWhyAndKeepsTheOldFile()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, file);
    QFETCH(bool, fullDisk);
    QFETCH(QByteArray, old);
    QFETCH(int, reason);
    const QString path = m_store->filePath(file);
    // An empty value means that there is no file beforehand. The old contents are shorter than the
    // 256 bytes of the limit and are written before it is set.
    if (!old.isEmpty()) {
        QFile oldFile(path);
        QVERIFY(oldFile.open(QIODevice::WriteOnly));
        oldFile.write(old);
    }
    QVERIFY(openChart());
    // The line of an earlier save goes with the save that fails.
    saveThrough(button, button + "Dialog", m_store->filePath("earlier." + button.right(3)));
    // The earlier save must have worked and be on view, or the line being hidden at the end would
    // prove nothing.
    QVERIFY(inDialog<QLabel>("savedFile")->isVisible());
    {
        // Smaller than any chart, larger than the old files.
        const std::optional<FileSizeLimit> limit =
            fullDisk ? std::optional<FileSizeLimit>(std::in_place, 256) : std::nullopt;
        // The limit lasts for this one save. It ends with the block, before the message is read
        // and before anything else in the process has to write a larger file.
        saveThrough(button, button + "Dialog", path);
    }
    auto *fault = m_dialog->findChild<QMessageBox *>("fileFault");
    QVERIFY(fault);
    QVERIFY2(fault->text().contains(path), qPrintable(fault->text()));
    // The system's reason, in Qt's words for the caption language.
    const QString why = QCoreApplication::translate("QIODevice", std::strerror(reason));
    QVERIFY2(fault->text().contains(why), qPrintable(fault->text()));
    // A line that still said "saved", for the earlier file, could be taken for the outcome of this
    // save.
    QVERIFY(!inDialog<QLabel>("savedFile")->isVisible());
    fault->accept();
    // The old file as it was, or none, and nothing half-written beside it.
    const QFileInfo written(path);
    // The pattern ends in a star, so it also finds a partial or temporary file whose name starts
    // with that of the chart. For the missing folder the list is empty from the start.
    const QStringList beside =
        written.dir().exists() ? written.dir().entryList({written.fileName() + '*'}, QDir::Files)
                               : QStringList();
    if (old.isEmpty()) {
        QCOMPARE(beside, QStringList());
    } else {
        // Just the file itself, and then its bytes: the new chart must not have replaced or
        // shortened the old one before its writing had succeeded.
        QCOMPARE(beside, QStringList{written.fileName()});
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
    }
}

void ChartDialogTest::badGearBoxGivesTheCalculationsMessage()
{
    get<QLineEdit>("Gear_set_4")->setText("vingt");
    // No chart may open on a list that can't be read.
    QVERIFY(!openChart());
    auto *message = m_window->findChild<QMessageBox *>("inputError");
    QVERIFY(message);
    const QString chartMessage = message->text();
    message->accept();
    // Accepting hides the box but leaves it to be found under the same name. Deleting it makes
    // sure that the next search returns the message of the calculation and not this one again,
    // which would make the comparison true by itself.
    delete message;
    QTest::keyClicks(get<QLineEdit>("Pitch"), "1.5");
    QTest::mouseClick(get<QPushButton>("Calcul"), Qt::LeftButton);
    auto *calculationMessage = m_window->findChild<QMessageBox *>("inputError");
    QVERIFY(calculationMessage);
    // Both ways in have to explain the bad box in the same words.
    QCOMPARE(chartMessage, calculationMessage->text());
    calculationMessage->accept();
}

void ChartDialogTest::saveThrough(const char *button, const char *fileDialog, const QString &path)
{
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    auto *chooser = m_dialog->findChild<QFileDialog *>(fileDialog);
    QVERIFY(chooser);
    // Sets the path as if typed, with its folder. The choosers are used as plain objects here,
    // without waiting for them to appear.
    chooser->selectFile(path);
    // As the user answers yes to replacing a file that is there.
    chooser->setOption(QFileDialog::DontConfirmOverwrite);
    // accept() is protected in QFileDialog but public in QDialog. The function is virtual, so the
    // call through the base still runs the file dialog's own version, which reports the chosen
    // file.
    static_cast<QDialog *>(chooser)->accept(); // as the Save button does
}

void ChartDialogTest::savesCsvAndPdf()
{
    QVERIFY(openChart());
    // Taken before any save, to be compared after the line about the saved file has appeared.
    m_closeBeforeSave = inDialog("close")->mapTo(m_dialog, QPoint(0, 0));
    const QString csvPath = m_store->filePath("chart.csv");
    saveThrough("saveCsv", "saveCsvDialog", csvPath);
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.value(0),
             "series,name,pitch,unit,A,B,C,D,ratio,real_tpi,lead_error_um_25mm,"
             "exact_trains,deviation_percent,real_pitch_mm,exact,idler,threads,dial");
    QVERIFY2(lines.value(14).startsWith("metric,1.5 mm,1.5,mm,"), lines.value(14).constData());
    // Without a lathe's distance any gear serves as the idler of 80/80.
    QVERIFY2(lines.value(14).contains(",true,any,"), lines.value(14).constData());
    auto *saved = inDialog<QLabel>("savedFile");
    QVERIFY(saved->isVisible());
    // The line had its room from the start: the buttons stay under the pointer.
    const QPoint closeShown = inDialog("close")->mapTo(m_dialog, QPoint(0, 0));
    // The position is taken both before and after the layout is forced: a shift still waiting to
    // be carried out would show only in the second.
    m_dialog->layout()->activate();
    QCOMPARE(inDialog("close")->mapTo(m_dialog, QPoint(0, 0)), m_closeBeforeSave);
    QCOMPARE(closeShown, m_closeBeforeSave);
    QCOMPARE(saved->text(), QString::fromUtf8("Enregistré : ") + csvPath);

    const QString pdfPath = m_store->filePath("chart.pdf");
    saveThrough("savePdf", "savePdfDialog", pdfPath);
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // The chart needs two pages or more in its normal form, which gives the single page at the end
    // something to differ from.
    QVERIFY2(pdfPages(bytes) >= 2, qPrintable(QString::number(pdfPages(bytes))));
    QVERIFY(!m_dialog->findChild<QMessageBox *>("fileFault"));
    QCOMPARE(saved->text(), QString::fromUtf8("Enregistré : ") + pdfPath);

    m_dialog->findChild<QCheckBox *>("shopPage")->click();
    // Written over the PDF saved just before, so one page also shows that the old file was
    // replaced and nothing of it was left.
    saveThrough("savePdf", "savePdfDialog", pdfPath);
    QFile shopPage(pdfPath);
    QVERIFY(shopPage.open(QIODevice::ReadOnly));
    QCOMPARE(pdfPages(shopPage.readAll()), 1);
}

void ChartDialogTest::printAsksForThePrinter()
{
    QVERIFY(openChart());
    QTest::mouseClick(m_dialog->findChild<QPushButton *>("print"), Qt::LeftButton);
    auto *printDialog = m_dialog->findChild<QPrintDialog *>("printDialog");
    QVERIFY(printDialog);
    // The print button must ask before it prints. The dialog is rejected, so no printer is needed.
    QVERIFY(printDialog->isVisible());
    printDialog->reject();
}

void ChartDialogTest::tenBestGearsToAdd()
{
    m_window->Set_english_captions();
    QVERIFY(openChart());
    QCOMPARE(inDialog<QLineEdit>("Suggest_from")->text(), "20");
    QCOMPARE(inDialog<QLineEdit>("Suggest_to")->text(), "127");
    QTest::mouseClick(inDialog<QPushButton>("suggest"), Qt::LeftButton);
    auto *candidates = inDialog<QTableWidget>("candidateTable");
    QTRY_VERIFY_WITH_TIMEOUT(candidates->isVisible(), 60000);
    // The expected list is computed here by the same search the panel should run, over the default
    // range of 20 to 127 teeth and without a lathe. The panel may use another number of threads,
    // so the order of the candidates must not depend on it.
    chart::GrantedThreads team(3);
    const chart::Suggestions expected = chart::suggestGears(
        {kInitialList, calculation::kMetricLeadScrewIn, calculation::kMetricLeadScrew, {20, 127}},
        team);
    QCOMPARE(inDialog<QLabel>("score")->text(),
             QStringLiteral("List as it stands: %1 threads exact, %2 within 0.01 %.")
                 .arg(expected.before.exact)
                 .arg(expected.before.close));
    // The search may find more than the panel shows; the panel takes them from the top, in the
    // order of the search.
    QCOMPARE(candidates->rowCount(), chart_dialog::GearSuggestionPanel::kShownCandidates);
    QStringList headings;
    for (int c = 0; c < candidates->columnCount(); ++c)
        headings << candidates->horizontalHeaderItem(c)->text();
    QCOMPARE(headings, (QStringList{"Teeth", "Where", "Exact", "Within 0.01 %", "Makes exact"}));
    // The best gear has to make some thread exact, or the last column would be tested on reasons
    // alone.
    QVERIFY(!expected.candidates.front().score.exactRows.none());
    for (int r = 0; r < chart_dialog::GearSuggestionPanel::kShownCandidates; ++r) {
        const chart::Placement &p = expected.candidates[static_cast<std::size_t>(r)];
        QCOMPARE(candidates->item(r, 0)->text(), QString::number(p.teeth));
        // Each candidate is tried on its own, so they all go to the same first free box.
        QCOMPARE(candidates->item(r, 1)->text(), "in the empty box 14");
        QCOMPARE(candidates->item(r, 2)->text(),
                 chart::countWithGain(p.score.exact, expected.before.exact));
        QCOMPARE(candidates->item(r, 3)->text(),
                 chart::countWithGain(p.score.close, expected.before.close));
        // 127 teeth (5 x 25.4) say why they help, before the threads they make exact; a gear
        // larger than the list's 80, at module 1, the room it needs across: teeth + 2 mm.
        QStringList madeExact;
        if (p.teeth == 127)
            madeExact << "converts between metric and inch";
        // Measured across the tips of the teeth at module 1: a gear of 90 teeth needs 92 mm, one
        // of 127 needs 129 mm. At 80 teeth or fewer nothing is said, because the list already has
        // a gear of that size.
        if (p.teeth > 80)
            madeExact << QStringLiteral(
                             "needs %1 mm of room across, more than any gear of your list")
                             .arg(p.teeth + 2);
        const QString gained = chart::gainedThreadNames(p.score, expected.before);
        if (!gained.isEmpty())
            madeExact << gained;
        QCOMPARE(candidates->item(r, 4)->text(), madeExact.join("; "));
    }
    QVERIFY(!candidates->item(0, 4)->text().isEmpty());
    // The best candidate is selected without a click, and the button acts on the selection: it is
    // ready at once.
    QCOMPARE(candidates->currentRow(), 0);
    QVERIFY(inDialog<QPushButton>("Add_gear")->isEnabled());
}

void ChartDialogTest::candidateSaysWhereItGoes_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("gears");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("madeExact");
    // 55 teeth on the initial list makes 5.5 mm exact, as gearcalc --suggest says.
    QTest::newRow("empty box, French") << false << QStringList{} << "dans la case vide 14"
                                       << "5.5 mm";
    QTest::newRow("empty box, English") << true << QStringList{} << "in the empty box 14"
                                        << "5.5 mm";
    // A full list of twenty-four 20s: the first box is the lowest of equal placements, and 55
    // teeth at module 1 stand 57 mm across, wider than any 20.
    QTest::newRow("replaced gear, French")
        << false << QStringList(24, "20") << "à la place du 20 de la case 1"
        << QString::fromUtf8("demande 57 mm de place en diamètre, plus que tout engrenage de "
                             "votre liste");
    QTest::newRow("replaced gear, English")
        << true << QStringList(24, "20") << "in place of the 20 in box 1"
        << "needs 57 mm of room across, more than any gear of your list";
    // As large as the list's largest: no more room than it takes already.
    QTest::newRow("as large as the largest")
        << true << QStringList(23, "20") + QStringList{"55"} << "in place of the 20 in box 1"
        << "";
}

void ChartDialogTest::candidateSaysWhereItGoes()
{
    QFETCH(bool, english);
    QFETCH(QStringList, gears);
    QFETCH(QString, where);
    QFETCH(QString, madeExact);
    if (english)
        m_window->Set_english_captions();
    if (!gears.isEmpty())
        setGearList(gears);
    QVERIFY(openChart());
    // A range of one value leaves one candidate, whose texts can be written out in full.
    QTableWidget *candidates = suggest("55", "55");
    QCOMPARE(candidates->rowCount(), 1);
    QCOMPARE(candidates->item(0, 0)->text(), "55");
    QCOMPARE(candidates->item(0, 1)->text(), where);
    QCOMPARE(candidates->item(0, 4)->text(), madeExact);
    // The places in the list are called boxes. "Slot" is the word for the lathe's slot in the
    // printed heading, so it must not appear on the panel's buttons or headings with another
    // meaning.
    for (const QWidget *control : m_dialog->findChildren<QWidget *>()) {
        if (const auto *button = qobject_cast<const QPushButton *>(control))
            QVERIFY(!button->text().contains("slot", Qt::CaseInsensitive));
    }
    for (int c = 0; c < candidates->columnCount(); ++c)
        QVERIFY(!candidates->horizontalHeaderItem(c)->text().contains("slot", Qt::CaseInsensitive));
}

void ChartDialogTest::badToothRangeIsRefused_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << true << "twenty"
                                  << "127"
                                  << "The box \"Teeth from\" holds \"twenty\", which is not a "
                                     "whole number of teeth.";
    QTest::newRow("not whole") << true << "20"
                               << "12.5"
                               << "The box \"to\" holds \"12.5\", which is not a whole number "
                                  "of teeth.";
    QTest::newRow("empty, French") << false << ""
                                   << "127" << QString::fromUtf8("La case « Dents de » est vide.");
    QTest::newRow("no teeth") << true << "0"
                              << "127"
                              << "The box \"Teeth from\" holds \"0\": a gear has 1 tooth or more.";
    // The bounds themselves, 1 and 400, are allowed; this is the first value above.
    QTest::newRow("past the most") << true << "20"
                                   << "401"
                                   << "The box \"to\" holds \"401\": 400 teeth at most.";
    // Twenty digits are more than a 64-bit integer holds. The text is still a whole number, so the
    // message has to speak of the limit and not of a bad number.
    QTest::newRow("past any number")
        << true << "99999999999999999999"
        << "127"
        << "The box \"Teeth from\" holds \"99999999999999999999\": 400 teeth at most.";
    // Both values are good on their own; the refusal is about their order, and it quotes them
    // both.
    QTest::newRow("backwards, French")
        << false << "90"
        << "50"
        << QString::fromUtf8("La case « Dents de » contient « 90 », plus que « 50 » dans la "
                             "case « à ».");
}

void ChartDialogTest::badToothRangeIsRefused()
{
    QFETCH(bool, english);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    if (english)
        m_window->Set_english_captions();
    QVERIFY(openChart());
    inDialog<QLineEdit>("Suggest_from")->setText(from);
    inDialog<QLineEdit>("Suggest_to")->setText(to);
    QTest::mouseClick(inDialog<QPushButton>("suggest"), Qt::LeftButton);
    auto *refusal = m_dialog->findChild<QMessageBox *>("rangeError");
    QVERIFY(refusal);
    QCOMPARE(refusal->text(), message);
    // The range is checked before the search starts, so there must be no progress to cancel and
    // the button stays ready for another try.
    QVERIFY(!m_dialog->findChild<QProgressDialog *>("progress"));
    QVERIFY(inDialog<QPushButton>("suggest")->isEnabled());
    refusal->accept();
}

// A gear too large to be scored by differences makes every candidate a whole chart, so that the
// search runs for seconds: Cancel comes once it has shown progress, while it still runs.
void ChartDialogTest::cancelLeavesTheWindowWorking()
{
    m_window->Set_english_captions();
    QStringList slowList = kFullList;
    // Replaces the 127, so the list still has no empty box. It has to be set before the chart is
    // opened, as the panel works on the list the chart was made of.
    slowList.last() = "2000000";
    setGearList(slowList);
    QVERIFY(openChart());
    // A list found first, which must not stay on view once a later search is cancelled.
    QVERIFY(suggest("127", "127")->isVisible());
    // From 1 to 400 teeth, the widest range the panel accepts, which adds to the time the search
    // takes.
    inDialog<QLineEdit>("Suggest_from")->setText("1");
    inDialog<QLineEdit>("Suggest_to")->setText("400");
    auto *suggestButton = inDialog<QPushButton>("suggest");
    QTest::mouseClick(suggestButton, Qt::LeftButton);
    // Only one search may run at a time; the button stays off until this one has ended or its
    // cancelling is complete.
    QVERIFY(!suggestButton->isEnabled());
    QVERIFY(!inDialog<QTableWidget>("candidateTable")->isVisible());
    // The bar shows only once the work has lasted 0.3 s; Cancel works from the start.
    auto *progress = m_dialog->findChild<QProgressDialog *>("progress");
    QVERIFY(progress);
    QCOMPARE(progress->minimumDuration(), 300);
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 30000);
    // If the search had already finished, the click on Cancel would test nothing.
    QVERIFY(progress->value() < progress->maximum());
    // The progress dialog has a single push button, Cancel, so no name is needed to find it.
    progress->findChild<QPushButton *>()->click();
    // The button coming back is the sign that the search has really stopped and not just been
    // asked to. Only then are the other controls checked.
    QTRY_VERIFY_WITH_TIMEOUT(suggestButton->isEnabled(), 30000);
    QVERIFY(!inDialog<QTableWidget>("candidateTable")->isVisible());
    QVERIFY(!inDialog<QLabel>("score")->isVisible());
    // With the candidates gone there is nothing the button could add, and the selection of the
    // first search must not be remembered.
    QVERIFY(!inDialog<QPushButton>("Add_gear")->isEnabled());
    auto *cancelled = inDialog<QLabel>("cancelled");
    QVERIFY(cancelled->isVisible());
    QCOMPARE(cancelled->text(), "Search cancelled");

    inDialog<QPushButton>("close")->click();
    // The closed chart is deleted and not just hidden, some time after the click, hence the wait.
    // From here on m_dialog points to nothing.
    QTRY_VERIFY(!m_window->findChild<chart_dialog::ChartDialog *>());
    QTest::keyClicks(get<QLineEdit>("Pitch"), "1.5");
    // A calculation to the end shows that neither the cancelled search nor the closed chart left
    // the main window blocked.
    QTest::mouseClick(get<QPushButton>("Calcul"), Qt::LeftButton);
    QCOMPARE(get<QLineEdit>("Numero_0")->text(), "1");
    QVERIFY(get("temoin_OK")->isVisible());
}

void ChartDialogTest::addedGearIsAskedForStoredAndCharted_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("gears");
    QTest::addColumn<QString>("teeth");
    QTest::addColumn<QString>("question");
    QTest::newRow("empty box, English")
        << true << QStringList{} << "55"
        << "Add the 55-tooth gear to your list, in the empty box 14?\n"
           "The change is stored in the gear-set file at once.";
    // The %1 is filled in by the test with the place named in the candidate table, since which
    // gear of the full list is to go is for the search to decide.
    QTest::newRow("in place of a gear, French")
        << false << kFullList << "127"
        << QString::fromUtf8("Ajouter l'engrenage de 127 dents à votre liste, %1 ?\nLe "
                             "changement est enregistré tout de suite dans le fichier des jeux "
                             "d'engrenages.");
}

void ChartDialogTest::addedGearIsAskedForStoredAndCharted()
{
    QFETCH(bool, english);
    QFETCH(QStringList, gears);
    QFETCH(QString, teeth);
    QFETCH(QString, question);
    if (english)
        m_window->Set_english_captions();
    if (!gears.isEmpty())
        setGearList(gears);
    QVERIFY(openChart());
    QTableWidget *candidates = suggest(teeth, teeth);
    const QString where = candidates->item(0, 1)->text();
    // In both languages and for both kinds of place the number of the box is the last word: "in
    // the empty box 14" gives 14. It counts from 1, while the list and the names of the boxes
    // count from 0.
    const int box = where.section(' ', -1).toInt();
    QVERIFY(box >= 1 && box <= 24);
    const QString path = m_store->filePath("gearset.sqlite");
    const QStringList before = gearfile::records(path).value(0);
    // The last part of the cell is a thread made exact, if the gear gains one; before it come the
    // reason and the room needed. If the last part is such a remark instead, no row has that name
    // and the check on the chart is left out.
    const QString madeExact = candidates->item(0, 4)->text().section("; ", -1);
    const int madeExactRow = madeExact.isEmpty() ? -1 : chartRow(madeExact);

    // Asked first; Cancel leaves the list and its file as they were.
    auto *add = inDialog<QPushButton>("Add_gear");
    QTest::mouseClick(add, Qt::LeftButton);
    auto *asked = m_dialog->findChild<QMessageBox *>("addGear");
    QVERIFY(asked);
    QCOMPARE(asked->text(), question.contains("%1") ? question.arg(where) : question);
    asked->findChild<QPushButton *>("cancel")->click();
    // The box is deleted after its button has been handled, so the test waits for it to go.
    // Otherwise the next lookup by name could find this first question again.
    QTRY_VERIFY(!m_dialog->findChild<QMessageBox *>("addGear"));
    // Compared with the file and not just with the boxes, as the change would be stored at once.
    QCOMPARE(gearfile::records(path).value(0), before);

    QTest::mouseClick(add, Qt::LeftButton);
    m_dialog->findChild<QMessageBox *>("addGear")->findChild<QPushButton *>("add")->click();
    QStringList after = before;
    // One box changes and the other 23 have to be stored exactly as they were.
    after[box - 1] = teeth;
    QCOMPARE(gearfile::records(path).value(0), after);
    QCOMPARE(get<QLineEdit>(qPrintable(QStringLiteral("Gear_set_%1").arg(box - 1)))->text(), teeth);
    // The chart is that of the list with the gear, and the old candidates are gone.
    QVERIFY(inDialog<QLabel>("heading")->text().contains(teeth));
    if (madeExactRow >= 0)
        QVERIFY(cell(madeExactRow, Column::ExactTrains).toInt() > 0);
    // The candidates were scored against the old list, and their places may no longer be free. A
    // new search is needed before another gear can be added.
    QVERIFY(!candidates->isVisible());
    QVERIFY(!add->isEnabled());
    QVERIFY(get("temoin_attend")->isVisible());
}

void ChartDialogTest::aCandidateIsLookedAtWithoutStoringIt_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("whatIf");
    QTest::addColumn<QString>("reason");
    QTest::newRow("English") << true << "With 127 in box 14 (not in your list)"
                             << "converts between metric and inch";
    QTest::newRow("French") << false << "Avec 127 dans la case 14 (absent de votre liste)"
                            << QString::fromUtf8("convertit entre métrique et pouce");
}

void ChartDialogTest::aCandidateIsLookedAtWithoutStoringIt()
{
    QFETCH(bool, english);
    QFETCH(QString, whatIf);
    QFETCH(QString, reason);
    if (english)
        m_window->Set_english_captions();
    QVERIFY(openChart());
    const QString path = m_store->filePath("gearset.sqlite");
    // The bytes of the file are compared, not its records, so even a write that changed no gear
    // but touched the file would show.
    const QByteArray stored = gearfile::bytes(path);
    const QList<QStringList> listRows = rowsOnScreen();
    // Saved before any candidate is looked at, as the reference for the CSV saved later during the
    // what-if.
    saveThrough("saveCsv", "saveCsvDialog", m_store->filePath("list.csv"));

    // The search selects its best candidate, and the chart is that of the list with it.
    QTableWidget *candidates = suggest("127", "127");
    QCOMPARE(candidates->currentRow(), 0);
    const QStringList madeExact = candidates->item(0, 4)->text().split("; ");
    QCOMPARE(madeExact.value(0), reason);
    // After the reason there must be at least one more part, or the loop over the threads made
    // exact would have nothing to do.
    QVERIFY(madeExact.size() > 1);
    auto *line = inDialog<QLabel>("whatIf");
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), whatIf);
    int changed = 0;
    for (int r = 0; r < kThreads; ++r) {
        const bool differs = rowOnScreen(r) != listRows[r];
        changed += differs;
        // The mark has to stand on precisely those rows that differ from the list's own chart: a
        // change without a mark would mislead as much as a mark without a change.
        QVERIFY2(isMarked(r) == differs, qPrintable(cell(r, Column::Thread)));
    }
    // After the reason, the room 127 teeth need: 129 mm, wider than the list's 80.
    QVERIFY2(madeExact.value(1).contains("129"), qPrintable(madeExact.value(1)));
    for (const QString &thread : madeExact.mid(2))
        QCOMPARE(cell(chartRow(thread), Column::Deviation), "exact");
    // The first two parts are the reason and the room needed, the rest are threads. More rows may
    // change than are made exact, since some only come nearer to their pitch.
    QVERIFY(changed >= madeExact.size() - 2);
    // Its printout says which gear it assumes.
    qsizetype pdfPageCount = 0;
    QVERIFY(printOnA4(pdfPageCount).pages.value(0).heading.contains(whatIf));
    // A CSV has no heading to say so: it holds the list's own chart.
    saveThrough("saveCsv", "saveCsvDialog", m_store->filePath("whatIf.csv"));
    QCOMPARE(gearfile::bytes(m_store->filePath("whatIf.csv")),
             gearfile::bytes(m_store->filePath("list.csv")));
    // Nothing stored: neither the box nor the file.
    QCOMPARE(get<QLineEdit>("Gear_set_13")->text(), "0");
    QCOMPARE(gearfile::bytes(path), stored);

    // No candidate selected: the list's own chart, nothing marked.
    candidates->clearSelection();
    // The what-if follows the selection and nothing else: without one, both the line and the rows
    // have to return to the list.
    QVERIFY(!line->isVisible());
    for (int r = 0; r < kThreads; ++r) {
        QCOMPARE(rowOnScreen(r), listRows[r]);
        QVERIFY(!isMarked(r));
    }
    QVERIFY(!printOnA4(pdfPageCount).pages.value(0).heading.contains(whatIf));
    // Selected again, so that the following search starts with a what-if on view that it has to
    // put away.
    candidates->selectRow(0);
    QVERIFY(line->isVisible());
    // A new search puts the candidates away, and their chart with them.
    inDialog<QLineEdit>("Suggest_from")->setText("0");
    QTest::mouseClick(inDialog<QPushButton>("suggest"), Qt::LeftButton);
    // A range that is refused brings no search. The box is dismissed so that the next click is an
    // ordinary one.
    inDialog<QMessageBox>("rangeError")->accept();
    inDialog<QLineEdit>("Suggest_from")->setText("126");
    inDialog<QLineEdit>("Suggest_to")->setText("126");
    QTest::mouseClick(inDialog<QPushButton>("suggest"), Qt::LeftButton);
    // Checked right after the click, before the search can have ended: the chart goes back to the
    // list's own when the search starts, and not when its results arrive.
    QVERIFY(!line->isVisible());
    QCOMPARE(rowOnScreen(0), listRows[0]);
    QTRY_VERIFY_WITH_TIMEOUT(candidates->isVisible(), 60000);
    QCOMPARE(gearfile::bytes(path), stored);
}

void ChartDialogTest::readOnlyFileTakesNoGear()
{
    // The window lets go of the file before its permissions change; the new window then meets it
    // as a file that could not be written from the start.
    m_window.reset();
    const QString path = m_store->filePath("gearset.sqlite");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray stored = gearfile::bytes(path);
    startOn(path);
    m_window->Set_english_captions();
    // The window says at once that nothing can be saved. The message has to be dismissed before
    // the chart is used.
    auto *fault = m_window->findChild<QMessageBox *>("fileFault");
    QVERIFY(fault);
    fault->accept();
    QVERIFY(openChart());
    auto *add = inDialog<QPushButton>("Add_gear");
    // Searching only reads, so it must go on working; the button for adding is what has to be off,
    // with the reason and the path in its tip.
    QVERIFY(suggest("55", "55")->isVisible());
    QVERIFY(!add->isEnabled());
    QVERIFY2(add->toolTip().contains(path) && add->toolTip().contains("read-only"),
             qPrintable(add->toolTip()));
    QCOMPARE(gearfile::bytes(path), stored);
}

// The file deleted under the window stops the saving at the next edit.
void ChartDialogTest::anOpenChartTakesNoGearOnceSavingStops()
{
    const QString path = m_store->filePath("gearset.sqlite");
    m_window->Set_english_captions();
    QVERIFY(openChart());
    auto *add = inDialog<QPushButton>("Add_gear");
    QVERIFY(suggest("55", "55")->isVisible());
    QVERIFY(add->isEnabled());
    // The question is left open on purpose. It was asked while saving still worked and is answered
    // after it has stopped.
    QTest::mouseClick(add, Qt::LeftButton);
    auto *asked = m_dialog->findChild<QMessageBox *>("addGear");
    QVERIFY(asked);

    QVERIFY(QFile::remove(path));
    // The missing file is noticed when this edit is to be stored. The edit itself stays in the
    // box.
    get<QLineEdit>("Gear_set_20")->setText("5");
    auto *fault = m_window->findChild<QMessageBox *>("fileFault");
    QVERIFY(fault);
    fault->accept();
    // The open chart has to hear of the failure at once; it gets no new search or selection that
    // would make it look again.
    QVERIFY(!add->isEnabled());
    QVERIFY2(add->toolTip().contains(path) && add->toolTip().contains("moved or deleted"),
             qPrintable(add->toolTip()));

    // Read after the edit of box 21, so the comparison below is about the answer to the question
    // alone.
    QStringList before;
    for (int i = 0; i < 24; ++i)
        before << get<QLineEdit>(qPrintable(QStringLiteral("Gear_set_%1").arg(i)))->text();
    // The button here is part of the message box and still works. Whether saving is possible has
    // to be checked again when the answer comes, not only when the question is asked.
    asked->findChild<QPushButton *>("add")->click();
    for (int i = 0; i < 24; ++i)
        QCOMPARE(get<QLineEdit>(qPrintable(QStringLiteral("Gear_set_%1").arg(i)))->text(),
                 before.at(i));
    // Adding must not create the file anew in place of the one that was deleted.
    QVERIFY(!QFileInfo::exists(path));
}

// The chart with the candidate is judged by the same lathe as the list's own.
void ChartDialogTest::aCandidateIsChartedOnTheSetsLathe()
{
    // The module is not typed and keeps its initial value of 1, which the lathe built by hand
    // below has to repeat.
    typeIntoLatheDialog(
        {{"Lathe_distance", "95"}, {"Lathe_slot_min", "40"}, {"Lathe_slot_max", "80"}});
    QVERIFY(openChart());
    QTableWidget *candidates = suggest("127", "127");
    QCOMPARE(candidates->currentRow(), 0);
    calculation::Gear_list withCandidate = kInitialList;
    // Index 13 is the first empty box of the initial list, the one the search picks for the
    // candidate.
    withCandidate[13] = 127;
    const calculation::Lathe miniLathe{1, 95, 40, 80};
    const chart::ThreadingChart expected = chart::makeChart(
        withCandidate, calculation::kMetricLeadScrewIn, calculation::kMetricLeadScrew, miniLathe);
    const chart::ThreadingChart ofTheList = chart::makeChart(
        kInitialList, calculation::kMetricLeadScrewIn, calculation::kMetricLeadScrew, miniLathe);
    // The lathe changes some rows, or the test would show nothing.
    const chart::ThreadingChart unjudged = chart::makeChart(
        withCandidate, calculation::kMetricLeadScrewIn, calculation::kMetricLeadScrew);
    int changed = 0;
    for (std::size_t r = 0; r < expected.size(); ++r)
        changed += expected[r].exactTrains != unjudged[r].exactTrains;
    QVERIFY(changed > 0);
    // A row that the candidate makes no better keeps the list's train.
    chart_dialog::ChartSource source;
    // The cells are made from the row and this source; the lathe belongs in it because it decides
    // on the idler shown for a two-gear train.
    source.gears = withCandidate;
    source.lathe = chart_dialog::ChartLathe{QString(), miniLathe};
    for (std::size_t r = 0; r < expected.size(); ++r) {
        // As long as the gear is only looked at, the chart is a mixture: rows it betters come from
        // the chart with the gear, all others from the list's own.
        const bool gains = chart::gainsOver(expected[r], ofTheList[r]);
        QCOMPARE(rowOnScreen(int(r)),
                 chart_dialog::chartCells(gains ? expected[r] : ofTheList[r], source));
    }
    // And the candidate is scored on it: with the lathe it gains other threads than without.
    chart::GrantedThreads team(0);
    // Runs the search for this one gear on the lathe given and returns the cells of its best
    // place, so that the same steps serve for the typed lathe and for none. The list before the
    // gear is scored on that lathe too, as the gains shown are differences.
    const auto cellsOf = [&](const calculation::Lathe &judgedOn) {
        const chart::Suggestions judged = chart::suggestGears({kInitialList,
                                                               calculation::kMetricLeadScrewIn,
                                                               calculation::kMetricLeadScrew,
                                                               {127, 127},
                                                               judgedOn},
                                                              team);
        const chart::Placement &best = judged.candidates.at(0);
        return chart_dialog::suggestionCells(
            {{best.teeth}, {best.slot}, {best.replaced}, best.score}, {}, judged.before,
            {kInitialList,
             calculation::kMetricLeadScrewIn,
             calculation::kMetricLeadScrew,
             {127, 127},
             judgedOn});
    };
    QStringList shown;
    for (int c = 0; c < candidates->columnCount(); ++c)
        shown << candidates->item(0, c)->text();
    // One gear at a time shows no column of the chart without each gear.
    QCOMPARE(shown, cellsOf(calculation::Lathe{1, 95, 40, 80}).mid(0, shown.size()));
    // If both lathes gave the same cells, the comparison above could not tell whether the panel
    // uses the lathe at all.
    QVERIFY(shown != cellsOf(calculation::Lathe{}).mid(0, shown.size()));

    // Once added, the gear's chart is judged by that lathe too.
    QTest::mouseClick(inDialog<QPushButton>("Add_gear"), Qt::LeftButton);
    m_dialog->findChild<QMessageBox *>("addGear")->findChild<QPushButton *>("add")->click();
    // Now that the gear is in the list, every row comes from its chart, including those where it
    // gives an equal train. The mixture used for the what-if no longer applies.
    for (std::size_t r = 0; r < expected.size(); ++r)
        QCOMPARE(rowOnScreen(int(r)), chart_dialog::chartCells(expected[r], source));
}

void ChartDialogTest::printoutsNameTheSetsLathe_data()
{
    QTest::addColumn<bool>("shopPage");
    QTest::newRow("pages") << false;
    QTest::newRow("shop page") << true;
}

// The lathe's line stands under the list's, on every page.
void ChartDialogTest::printoutsNameTheSetsLathe()
{
    QFETCH(bool, shopPage);
    m_window->Set_english_captions();
    // The lower end of the slot is left out, so the line has to say "up to" and not give a range;
    // the module appears although it was not typed.
    typeIntoLatheDialog(
        {{"Lathe_name", "Mini lathe"}, {"Lathe_distance", "95"}, {"Lathe_slot_max", "80"}});
    QVERIFY(openChart());
    if (shopPage)
        m_dialog->findChild<QCheckBox *>("shopPage")->click();
    qsizetype pdfPageCount = 0;
    const chart_dialog::PrintedChart printed = printOnA4(pdfPageCount);
    for (const chart_dialog::PrintedPage &page : printed.pages) {
        QCOMPARE(page.heading.value(1), m_dialog->findChild<QLabel *>("heading")->text());
        QCOMPARE(page.heading.value(2),
                 "Lathe: Mini lathe, module 1 mm, spindle to lead screw 95 mm, slot up to 80 mm");
        // The line about the lathe pushes the date down by one place compared with a printout
        // without a lathe.
        QVERIFY(page.heading.value(3).startsWith("Date: "));
    }
}

namespace {

// The lathe as the core sees it, equal to the texts typed by setUpSevenByLathe(). The module and
// all else that is not set keep their defaults, as the boxes left alone in the dialog do.
const calculation::Lathe kSevenByLathe = [] {
    calculation::Lathe lathe;
    lathe.distance = 88;
    lathe.slotMin = 42;
    lathe.slotMax = 80;
    lathe.spindleClearance = 4;
    return lathe;
}();

calculation::Gear_list gearsOf(const QStringList &texts)
{
    // Zeroed first, so the boxes after the last text count as empty. The list must not be longer
    // than the array, as the index is not checked.
    calculation::Gear_list gears{};
    for (qsizetype i = 0; i < texts.size(); ++i)
        gears[static_cast<std::size_t>(i)] = texts[i].toDouble();
    return gears;
}

chart::ThreadingChart wholeChart(const calculation::Gear_list &gears,
                                 const calculation::Lathe &lathe)
{
    // Every expected chart of these tests goes through here, on the 1.5 mm screw the window starts
    // with. A default lathe stands for none.
    return chart::makeChart(gears, calculation::kMetricLeadScrewIn, calculation::kMetricLeadScrew,
                            lathe);
}

// What the core finds for the list; the core's own tests hold it to every combination tried.
chart::CombinedSuggestions together(const calculation::Gear_list &gears,
                                    const calculation::Lathe &lathe, std::size_t count, int from,
                                    int to)
{
    // Given no extra threads, the search runs in the test's own; its result has to be the same as
    // the panel's.
    chart::GrantedThreads team(0);
    return chart::suggestTogether(
        {gears, calculation::kMetricLeadScrewIn, calculation::kMetricLeadScrew, {from, to}, lathe},
        count, team);
}

} // namespace

void ChartDialogTest::gearsTogetherAreTheBestOnAWholeChart_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("sevenBy");
    QTest::newRow("a pair on the initial list") << 2 << 127 << false;
    // The triples are held to 41 tooth counts, since the number of combinations grows with the
    // third power of the range.
    QTest::newRow("a triple of few teeth") << 3 << 60 << false;
    QTest::newRow("a pair on a 7x") << 2 << 127 << true;
}

// The list and the what-if of the combinations, each held to a whole chart with its gears.
void ChartDialogTest::gearsTogetherAreTheBestOnAWholeChart()
{
    QFETCH(int, count);
    QFETCH(int, to);
    QFETCH(bool, sevenBy);
    m_window->Set_english_captions();
    if (sevenBy)
        setUpSevenByLathe();
    const calculation::Gear_list gears = sevenBy ? gearsOf(kStockList) : kInitialList;
    const calculation::Lathe lathe = sevenBy ? kSevenByLathe : calculation::Lathe{};
    QVERIFY(openChart());
    const QString path = m_store->filePath("gearset.sqlite");
    const QByteArray stored = gearfile::bytes(path);
    const QList<QStringList> listRows = rowsOnScreen();
    // Selects the best combination when it has ended, so the rows of the plain list had to be read
    // before this.
    QTableWidget *candidates = suggestTogether(count, "20", QString::number(to));

    const chart::CombinedSuggestions expected = together(gears, lathe, std::size_t(count), 20, to);
    QCOMPARE(candidates->rowCount(), int(chart::kCombinationsShown));
    QCOMPARE(candidates->horizontalHeaderItem(chart_dialog::SuggestionColumn::WithoutEach)->text(),
             "Without each gear");
    const chart::ThreadingChart ofTheList = wholeChart(gears, lathe);
    for (int r = 0; r < candidates->rowCount(); ++r) {
        // The boxes of a combination count from 0, those shown to the user from 1. Its teeth,
        // boxes and replaced gears stand at the same index.
        const chart::Combination &c = expected.best[std::size_t(r)];
        QStringList teeth;
        QStringList where;
        QStringList withoutEach;
        for (std::size_t g = 0; g < c.teeth.size(); ++g) {
            teeth << QString::number(c.teeth[g]);
            // Zero means that the gear goes into an empty box. Both lists have enough of them for
            // three gears, so none of the expected texts needs the wording for a replaced gear.
            QVERIFY(c.replaced[g] == 0);
            where << QStringLiteral("%1: in the empty box %2").arg(c.teeth[g]).arg(c.boxes[g] + 1);
            // The others alone, in the boxes they take with it.
            calculation::Gear_list others = chart::withCombination(gears, c);
            // A zero empties the box again, which leaves the list with the other gears of the
            // combination in their own places.
            others[c.boxes[g]] = 0;
            // Tells what each gear contributes: if both counts stay the same without it, the gear
            // adds nothing and the cell says so instead of repeating two equal numbers.
            const chart::ChartScore without = chart::scoreChart(wholeChart(others, lathe));
            withoutEach << (without.exact == c.score.exact && without.close == c.score.close
                                ? QStringLiteral("%1 adds nothing").arg(c.teeth[g])
                                : QStringLiteral("without %1: %2 exact, %3 within 0.01 %")
                                      .arg(c.teeth[g])
                                      .arg(chart::countWithGain(without.exact, c.score.exact),
                                           chart::countWithGain(without.close, c.score.close)));
        }
        // The score that came with the combination is not trusted here; the chart is made in full
        // and counted, and the numbers on screen are held to that.
        const chart::ChartScore whole =
            chart::scoreChart(wholeChart(chart::withCombination(gears, c), lathe));
        QCOMPARE(candidates->item(r, 0)->text(), teeth.join('+'));
        QCOMPARE(candidates->item(r, 1)->text(), where.join("; "));
        QCOMPARE(candidates->item(r, 2)->text(),
                 chart::countWithGain(whole.exact, expected.before.exact));
        QCOMPARE(candidates->item(r, 3)->text(),
                 chart::countWithGain(whole.close, expected.before.close));
        // Remarks on a gear, such as the room it needs, may come before the names of the threads,
        // so only the end of the cell is compared.
        QVERIFY(candidates->item(r, 4)->text().endsWith(
            chart::gainedThreadNames(c.score, expected.before)));
        QCOMPARE(candidates->item(r, 5)->text(), withoutEach.join("; "));
    }

    // The best is selected, and the chart is that of the list with all its gears, marked only
    // where they better it.
    QCOMPARE(candidates->currentRow(), 0);
    const chart::Combination &best = expected.best.front();
    QStringList inBoxes;
    for (std::size_t g = 0; g < best.teeth.size(); ++g)
        inBoxes << QStringLiteral("%1 in box %2").arg(best.teeth[g]).arg(best.boxes[g] + 1);
    // One sentence names every gear of the combination with its box, where a single candidate has
    // just one.
    QCOMPARE(inDialog<QLabel>("whatIf")->text(),
             QStringLiteral("With %1 (not in your list)").arg(inBoxes.join(", ")));
    chart_dialog::ChartSource source;
    source.gears = chart::withCombination(gears, best);
    if (sevenBy)
        source.lathe = chart_dialog::ChartLathe{QString(), kSevenByLathe};
    const chart::ThreadingChart withBest = wholeChart(source.gears, lathe);
    int gained = 0;
    for (std::size_t r = 0; r < withBest.size(); ++r) {
        const bool gains = chart::gainsOver(withBest[r], ofTheList[r]);
        gained += gains;
        QCOMPARE(rowOnScreen(int(r)),
                 chart_dialog::chartCells(gains ? withBest[r] : ofTheList[r], source));
        // The mark follows the comparison with the list's chart, so a row that merely has another
        // equal train keeps the list's and gets no mark.
        QCOMPARE(isMarked(int(r)), gains);
    }
    // A combination that betters nothing would let the loop pass on the list's own rows.
    QVERIFY(gained > 0);
    // Another combination charts its own gears; none selected, the list's own chart.
    candidates->selectRow(1);
    QVERIFY(inDialog<QLabel>("whatIf")->text().contains(
        QString::number(expected.best[1].teeth.back())));
    candidates->clearSelection();
    QVERIFY(!inDialog<QLabel>("whatIf")->isVisible());
    // The full table is compared, so no cell of either combination may be left behind.
    QCOMPARE(rowsOnScreen(), listRows);
    QCOMPARE(gearfile::bytes(path), stored);
}

void ChartDialogTest::gearsTogetherAreAddedInOneSave()
{
    m_window->Set_english_captions();
    QVERIFY(openChart());
    const QString path = m_store->filePath("gearset.sqlite");
    const QStringList before = gearfile::records(path).value(0);
    QTableWidget *candidates = suggestTogether(2, "20", "127");
    // Found by the same search outside the window; the default lathe in the call stands for none,
    // as none has been typed.
    const chart::Combination best = together(kInitialList, {}, 2, 20, 127).best.front();
    QCOMPARE(candidates->item(0, 0)->text(),
             QStringLiteral("%1+%2").arg(best.teeth[0]).arg(best.teeth[1]));

    auto *add = inDialog<QPushButton>("Add_gear");
    QTest::mouseClick(add, Qt::LeftButton);
    auto *asked = m_dialog->findChild<QMessageBox *>("addGear");
    QVERIFY(asked);
    QCOMPARE(asked->text(), QStringLiteral("Add these gears to your list: %1 in box %2, %3 in box "
                                           "%4?\nThe change is stored in the gear-set file at "
                                           "once.")
                                .arg(best.teeth[0])
                                .arg(best.boxes[0] + 1)
                                .arg(best.teeth[1])
                                .arg(best.boxes[1] + 1));
    auto *model = m_window->findChild<settings::GearSetModel *>();
    QVERIFY(model);
    // The model tells of each edit with a signal. Two gears stored one after the other would give
    // two, and a failure in between would leave half of the combination in the file.
    QSignalSpy edits(model, &settings::GearSetModel::edited);
    asked->findChild<QPushButton *>("add")->click();
    QCOMPARE(edits.size(), 1);
    QStringList after = before;
    // Both gears are looked for in the box and in the record of the file, each at the index the
    // search gave it.
    for (std::size_t g = 0; g < 2; ++g) {
        after[qsizetype(best.boxes[g])] = QString::number(best.teeth[g]);
        QCOMPARE(
            get<QLineEdit>(qPrintable(QStringLiteral("Gear_set_%1").arg(best.boxes[g])))->text(),
            QString::number(best.teeth[g]));
    }
    QCOMPARE(gearfile::records(path).value(0), after);
    // The chart is now the list's own, with both gears.
    QCOMPARE(inDialog<QLabel>("score")->text(),
             QStringLiteral("List as it stands: %1 threads exact, %2 within 0.01 %.")
                 .arg(best.score.exact)
                 .arg(best.score.close));
    QVERIFY(!candidates->isVisible());
    QVERIFY(!add->isEnabled());
}

void ChartDialogTest::gearsTogetherAreRefusedAsAWhole_data()
{
    QTest::addColumn<bool>("fileGone");
    QTest::newRow("a box taken since the search") << false;
    QTest::newRow("saving stopped") << true;
}

// Neither gear goes in: not the one whose box is still free, nor any once saving has stopped.
void ChartDialogTest::gearsTogetherAreRefusedAsAWhole()
{
    QFETCH(bool, fileGone);
    m_window->Set_english_captions();
    QVERIFY(openChart());
    const QString path = m_store->filePath("gearset.sqlite");
    suggestTogether(2, "20", "127");
    const chart::Combination best = together(kInitialList, {}, 2, 20, 127).best.front();
    // The question is open while the list changes behind it, as in the test for a single gear.
    QTest::mouseClick(inDialog<QPushButton>("Add_gear"), Qt::LeftButton);
    auto *asked = m_dialog->findChild<QMessageBox *>("addGear");
    QVERIFY(asked);

    // The second box is the one taken, so the first gear could still go in. A program that added
    // them one by one would store it before finding the second box occupied.
    const int taken = int(best.boxes[1]);
    if (fileGone)
        QVERIFY(QFile::remove(path));
    // Typed in both cases. With the file gone, this edit is also what brings the failure to light.
    get<QLineEdit>(qPrintable(QStringLiteral("Gear_set_%1").arg(taken)))->setText("45");
    if (fileGone) {
        auto *fault = m_window->findChild<QMessageBox *>("fileFault");
        QVERIFY(fault);
        fault->accept();
    }
    // Read after the edit, so it already holds the 45; the refusal must leave the file as it is
    // now, not as it was at the time of the search.
    const QStringList stored = fileGone ? QStringList() : gearfile::records(path).value(0);
    asked->findChild<QPushButton *>("add")->click();
    if (!fileGone) {
        auto *noRoom = m_dialog->findChild<QMessageBox *>("noRoom");
        QVERIFY(noRoom);
        // The message names the box that changed, counted from 1, and says that nothing was added,
        // since the other gear might be thought to have gone in.
        QCOMPARE(noRoom->text(),
                 QStringLiteral(
                     "The box %1 has changed since the search: nothing was added to your list.")
                     .arg(taken + 1));
        noRoom->accept();
        QCOMPARE(gearfile::records(path).value(0), stored);
    }
    // The box of the first gear has to be empty still, which is the point of the test: all or
    // none.
    QCOMPARE(get<QLineEdit>(qPrintable(QStringLiteral("Gear_set_%1").arg(best.boxes[0])))->text(),
             "0");
    QCOMPARE(get<QLineEdit>(qPrintable(QStringLiteral("Gear_set_%1").arg(taken)))->text(), "45");
    // The refusal leaves the candidates on view, unlike a successful addition, which puts them
    // away.
    QVERIFY(inDialog<QTableWidget>("candidateTable")->isVisible());
    QCOMPARE(QFileInfo::exists(path), !fileGone);
}

// Cancel is taken at once, before the search can say it has ended; the next search runs.
void ChartDialogTest::cancelledGearsTogetherLeaveThePanelWorking()
{
    m_window->Set_english_captions();
    QVERIFY(openChart());
    auto *choice = inDialog<QComboBox>("Suggest_count");
    // End goes to the last entry, and the check that follows fixes three gears as the most that
    // can be bought together.
    QTest::keyClick(choice, Qt::Key_End);
    QCOMPARE(choice->currentText(), "3");
    auto *suggestButton = inDialog<QPushButton>("suggest");
    QTest::mouseClick(suggestButton, Qt::LeftButton);
    auto *progress = m_dialog->findChild<QProgressDialog *>("progress");
    QVERIFY(progress);
    QCOMPARE(progress->labelText(), "Trying every combination of gears on the chart…");
    // No wait comes between the start and this click, so the search may not have reported any
    // progress yet and cancelling has to work in that state too.
    progress->findChild<QPushButton *>()->click();
    // The long wait allows for a search that takes a while to notice the request. The button may
    // come back only when it has ended.
    QTRY_VERIFY_WITH_TIMEOUT(suggestButton->isEnabled(), 60000);
    QVERIFY(inDialog<QLabel>("cancelled")->isVisible());
    QVERIFY(!inDialog<QTableWidget>("candidateTable")->isVisible());
    QVERIFY(!inDialog<QPushButton>("Add_gear")->isEnabled());

    // A small range, as the point is that a search after a cancelled one runs to its end and shows
    // its own results.
    QTableWidget *candidates = suggestTogether(2, "50", "60");
    QVERIFY(candidates->isVisible());
    // One plus sign joins two gears, so the new choice of two has replaced the three of the
    // cancelled search.
    QCOMPARE(candidates->item(0, 0)->text().count('+'), 1);
    QVERIFY(!inDialog<QLabel>("cancelled")->isVisible());
}

QTEST_MAIN(ChartDialogTest)
#include "chart_dialog_test.moc"
