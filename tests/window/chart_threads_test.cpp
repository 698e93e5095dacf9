// The threading chart names the threads of each pitch, says for each train what to do with the
// half-nut, on screen and on its pages, and lists the finest feeds as gearcalc --feeds does.
#include "chart_dialog/chart_dialog.h"
#include "chart/granted_threads.h"
#include "chart_dialog/chart_print.h"
#include "tests/cli/gearcalc_run.h"
#include "window_shared/caption_language.h"

#include <QBuffer>
#include <QLocale>
#include <QPdfWriter>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Column = chart_dialog::ChartColumn;

// The 8 TPI lead screw, a 16-tooth dial of 8 marks, and the gears 20, 32, 40, 46, 50, 80, 127.
constexpr double kEightTpi = 1.0 / 8;
// feedsAreThoseOfGearcalc() repeats this list as text on its command line, so the two must change
// together.
const calculation::Gear_list kGears{20, 32, 40, 46, 50, 80, 127};

chart_dialog::ChartSource eightTpiSource(bool withDial)
{
    chart_dialog::ChartSource source;
    source.gears = kGears;
    // The screw's pitch is given three ways, as 0.125 inch, as the text "8" and as the shown name,
    // and all three must agree.
    source.leadScrewIn = kEightTpi;
    source.exactLeadScrew = {{false, "8", 0}, false};
    source.leadScrewName = QStringLiteral("8 Tpi");
    calculation::Lathe lathe;
    if (withDial)
        lathe.dial = calculation::Threading_dial{16, 8};
    source.lathe = chart_dialog::ChartLathe{QStringLiteral("bench lathe"), lathe};
    return source;
}

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each, so every
// test opens its own dialog.
class ChartThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_dialog.reset(); }
    void eachRowNamesItsThreadsAndTheHalfNut();
    void withoutADialATrainSaysWhetherOneWouldServe();
    void pagesSayTheHalfNutAsTheScreenDoes();
    void feedsAreThoseOfGearcalc();

private:
    // By default a failed QVERIFY in here leaves only this helper, and the calling test goes on;
    // m_dialog is already set by then.
    void open(bool withDial);
    // This is the model the view itself uses, so its row numbers are those on screen. It needs
    // open() to have run first.
    QAbstractItemModel *chart() const
    {
        return m_dialog->findChild<QTableView *>(QStringLiteral("chartTable"))->model();
    }
    // The row on screen whose thread is the one named.
    int rowOf(const QString &thread) const;
    // A thread that is not in the chart gives row -1, hence an invalid index and an empty string,
    // so the comparison fails instead of reading another row.
    QString cell(const QString &thread, int column) const
    {
        return chart()->index(rowOf(thread), column).data().toString();
    }

    std::unique_ptr<chart_dialog::ChartDialog> m_dialog;
};

void ChartThreadsTest::init()
{
    // The tests compare captions and cell texts in English, so the language is set before a dialog
    // is built.
    window_shared::setCaptionLanguage(window_shared::Language::English);
}

void ChartThreadsTest::open(bool withDial)
{
    m_dialog = std::make_unique<chart_dialog::ChartDialog>(
        eightTpiSource(withDial), chart_dialog::GearAdding{},
        std::make_shared<chart::GrantedThreads>(0));
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

int ChartThreadsTest::rowOf(const QString &thread) const
{
    for (int r = 0; r < chart()->rowCount(); ++r)
        if (chart()->index(r, Column::Thread).data().toString() == thread)
            return r;
    return -1;
}

// The worked examples of the dial: 16 TPI any mark, 10 every 2nd, 11.5 every 8th, and 1.25 mm
// through 127 closed.
void ChartThreadsTest::eachRowNamesItsThreadsAndTheHalfNut()
{
    open(true);
    // One turn of the 16-tooth dial on 8 TPI is 2 inches, so a mark is 1/4 inch. That holds 4
    // threads of 16 TPI, but 2.5 of 10 TPI, which needs 2 marks for 5 whole threads. At 11.5 TPI
    // only the full 8 marks give a whole number, 23. For 1.25 mm a turn holds 40.64 threads, so no
    // mark repeats.
    QCOMPARE(cell("16 tpi", Column::HalfNut), "any mark");
    QCOMPARE(cell("10 tpi", Column::HalfNut), "every 2 marks");
    QCOMPARE(cell("11.5 tpi", Column::HalfNut), "every 8 marks");
    QCOMPARE(cell("1.25 mm", Column::HalfNut), "keep closed");
    // The cell names two threads and an ellipsis; the tooltip carries the full list.
    QCOMPARE(cell("1.25 mm", Column::Threads), QString::fromUtf8("M8, M10x1.25, …"));
    QCOMPARE(chart()->index(rowOf("1.25 mm"), Column::Threads).data(Qt::ToolTipRole).toString(),
             "M8, M10x1.25, M12x1.25");
    QCOMPARE(chart()->headerData(Column::Threads, Qt::Horizontal).toString(), "Standard threads");
    QCOMPARE(chart()->headerData(Column::HalfNut, Qt::Horizontal).toString(), "Half-nut");
}

void ChartThreadsTest::withoutADialATrainSaysWhetherOneWouldServe()
{
    open(false);
    // 16 TPI puts exactly two threads in each turn of the 8 TPI screw.
    QCOMPARE(cell("16 tpi", Column::HalfNut), "a dial would serve");
    QCOMPARE(cell("1.25 mm", Column::HalfNut), "keep closed");
}

void ChartThreadsTest::pagesSayTheHalfNutAsTheScreenDoes()
{
    open(true);
    // The PDF goes to memory, and the test reads the returned PrintedChart instead. The buffer is
    // declared first so that it outlives the writer.
    QBuffer nowhere;
    QPdfWriter pdf(&nowhere);
    const chart_dialog::PrintedChart printed = m_dialog->printOn(pdf);
    QVERIFY(printed.fits);
    const chart_dialog::PrintedPage &first = printed.pages.first();
    QCOMPARE(first.headings.value(Column::HalfNut), "Half-nut");
    QStringList printedHalfNuts;
    // Pages and groups are flattened in print order, so a row lost, repeated or moved at a page
    // break breaks the match with the screen.
    for (const chart_dialog::PrintedPage &page : printed.pages)
        for (const QList<QStringList> &group : page.groups)
            for (const QStringList &row : group)
                printedHalfNuts << row.value(Column::HalfNut);
    QStringList shownHalfNuts;
    for (int r = 0; r < chart()->rowCount(); ++r)
        shownHalfNuts << chart()->index(r, Column::HalfNut).data().toString();
    QCOMPARE(printedHalfNuts, shownHalfNuts);
}

// The same ten feeds, finest first, with the same trains and idlers.
void ChartThreadsTest::feedsAreThoseOfGearcalc()
{
    // The default locale is process-wide and is set before the dialog is built, so that numbers
    // formatted with it use a decimal point, as QString::number does below.
    QLocale::setDefault(QLocale::c());
    open(false);
    const QAbstractItemModel *feeds =
        m_dialog->findChild<QTableView *>(QStringLiteral("feedTable"))->model();
    QTemporaryDir folder;
    const cli::test_support::Outcome run = cli::test_support::runCommand(
        {QStringLiteral("--feeds"), QStringLiteral("--format=csv"),
         QStringLiteral("--gears=20,32,40,46,50,80,127"), QStringLiteral("--lead-screw=8tpi")},
        folder.filePath(QStringLiteral("none.sqlite")));
    QCOMPARE(run.status, 0);
    // Without trimmed() the final newline would add an empty entry and upset the row count.
    QStringList lines = run.out.trimmed().split(u'\n');
    QCOMPARE(lines.takeFirst(), "A,B,C,D,feed_mm,feed_in,idler");
    QCOMPARE(feeds->rowCount(), 10);
    QCOMPARE(lines.size(), feeds->rowCount());
    for (int r = 0; r < feeds->rowCount(); ++r) {
        const QStringList fields = lines[r].split(u',');
        const auto shown = [&](int c) { return feeds->index(r, c).data().toString(); };
        // The table shows the idler in column 4, before the feeds, while the CSV has it last, in
        // field 6. The extra parentheses keep the commas from splitting the macro's arguments.
        QCOMPARE((QStringList{shown(0), shown(1), shown(2), shown(3), shown(4)}),
                 (QStringList{fields[0], fields[1], fields[2], fields[3], fields[6]}));
        // The CSV value is rounded to the table's places, so 0.05 becomes "0.0500"; inches take
        // five places.
        QCOMPARE(shown(5), QString::number(fields[4].toDouble(), 'f', 4));
        QCOMPARE(shown(6), QString::number(fields[5].toDouble(), 'f', 5));
    }
}

QTEST_MAIN(ChartThreadsTest)
#include "chart_threads_test.moc"
