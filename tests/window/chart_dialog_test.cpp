// Drives the threading chart from the main window's Chart button as a user would.
#include "window/chart_dialog.h"

#include "chart/chart_records.h"
#include "window/gear_suggestion_panel.h"
#include "window/gears_window.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>
#include <utility>

namespace {

using Column = window::ChartColumn;

const calculation::Gear_list kInitialList = {20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20};

const QStringList kFullList = {"20", "20", "25", "30", "35", "40", "40",  "45",
                               "50", "52", "54", "55", "57", "60", "63",  "65",
                               "70", "72", "75", "80", "80", "90", "100", "127"};

} // namespace

class ChartDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chartOfTheShownListInTheCaptionLanguage_data();
    void chartOfTheShownListInTheCaptionLanguage();
    void columnsSortByTheirNumbers();
    void badGearBoxGivesTheCalculationsMessage();
    void savesCsvAndPdf();
    void printAsksForThePrinter();
    void tenBestGearsToAdd();
    void cancelLeavesTheWindowWorking();

private:
    template <typename T = QWidget> T *get(const char *name) const;
    window::ChartDialog *openChart();
    QString cell(int row, int column) const;
    void saveThrough(const char *button, const char *fileDialog, const QString &path);

    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<window::GearsWindow> m_window;
    window::ChartDialog *m_dialog = nullptr;
};

template <typename T> T *ChartDialogTest::get(const char *name) const
{
    T *found = m_window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void ChartDialogTest::init()
{
    QLocale::setDefault(QLocale::c());
    m_store = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<window::GearsWindow>(m_store->filePath("gearset.sqlite"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void ChartDialogTest::cleanup()
{
    m_window.reset();
    m_store.reset();
    m_dialog = nullptr;
}

window::ChartDialog *ChartDialogTest::openChart()
{
    QTest::mouseClick(get<QPushButton>("Chart"), Qt::LeftButton);
    m_dialog = m_window->findChild<window::ChartDialog *>("Chart_dialog");
    if (m_dialog && !QTest::qWaitForWindowExposed(m_dialog))
        qWarning("the chart is not shown");
    return m_dialog;
}

QString ChartDialogTest::cell(int row, int column) const
{
    const QAbstractItemModel *model = m_dialog->findChild<QTableView *>("chartTable")->model();
    return model->index(row, column).data().toString();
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
    get<QRadioButton>("tpi")->click();
    QVERIFY(openChart());
    QCOMPARE(m_dialog->windowTitle(), title);
    QCOMPARE(m_dialog->findChild<QLabel *>("heading")->text(), heading);
    QCOMPARE(m_dialog->findChild<QPushButton *>("suggest")->text(), suggest);
    QCOMPARE(m_dialog->findChild<QTableView *>("chartTable")->model()->rowCount(), 71);
    // 16 TPI on the 16 TPI screw: the row of the chart of the window's gears and lead screw.
    const int sixteenTpi = 24 + 13;
    QCOMPARE(cell(sixteenTpi, Column::Thread), english ? "16 tpi" : "16 F/po");
    const chart::ChartRow row = chart::makeChart(kInitialList, calculation::kInchLeadScrewIn,
                                                 calculation::kInchLeadScrew)[sixteenTpi];
    QVERIFY(row.best && row.best->exact);
    for (const auto &[column, teeth] : {std::pair{Column::A, row.best->A},
                                        {Column::B, row.best->B},
                                        {Column::C, row.best->C},
                                        {Column::D, row.best->D}})
        QCOMPARE(cell(sixteenTpi, column), QString::number(teeth));
    QCOMPARE(cell(sixteenTpi, Column::Deviation), "0.00000%");
    QCOMPARE(cell(sixteenTpi, Column::RealPitch), "16");
    QCOMPARE(cell(sixteenTpi, Column::ExactTrains), QString::number(row.exactTrains));
}

void ChartDialogTest::columnsSortByTheirNumbers()
{
    // Six gears: most threads have no train.
    for (int i = 6; i < 24; ++i)
        get<QLineEdit>(qPrintable(QStringLiteral("Gear_set_%1").arg(i)))->setText("0");
    QVERIFY(openChart());
    auto *table = m_dialog->findChild<QTableView *>("chartTable");
    table->sortByColumn(Column::LeadError, Qt::DescendingOrder);
    // Rows without a train come first in descending order, then the errors, largest first.
    QCOMPARE(cell(0, Column::Deviation), "aucun train");
    QCOMPARE(cell(0, Column::A), "");
    int row = 0;
    while (cell(row, Column::LeadError).isEmpty())
        ++row;
    QVERIFY(row > 0 && row < 71);
    for (; row < 70; ++row)
        QVERIFY2(cell(row, Column::LeadError).toDouble() >=
                     cell(row + 1, Column::LeadError).toDouble(),
                 qPrintable(cell(row, Column::Thread)));
    table->sortByColumn(Column::Thread, Qt::AscendingOrder);
    QCOMPARE(cell(0, Column::Thread), "0.2 mm");
    QCOMPARE(cell(70, Column::Thread), "DP 48");
}

void ChartDialogTest::badGearBoxGivesTheCalculationsMessage()
{
    get<QLineEdit>("Gear_set_4")->setText("vingt");
    QVERIFY(!openChart());
    auto *message = m_window->findChild<QMessageBox *>("inputError");
    QVERIFY(message);
    const QString chartMessage = message->text();
    message->accept();
    delete message;
    QTest::keyClicks(get<QLineEdit>("Pitch"), "1.5");
    QTest::mouseClick(get<QPushButton>("Calcul"), Qt::LeftButton);
    auto *calculationMessage = m_window->findChild<QMessageBox *>("inputError");
    QVERIFY(calculationMessage);
    QCOMPARE(chartMessage, calculationMessage->text());
    calculationMessage->accept();
}

void ChartDialogTest::saveThrough(const char *button, const char *fileDialog, const QString &path)
{
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    auto *chooser = m_dialog->findChild<QFileDialog *>(fileDialog);
    QVERIFY(chooser);
    chooser->selectFile(path);
    static_cast<QDialog *>(chooser)->accept(); // as the Save button does
}

void ChartDialogTest::savesCsvAndPdf()
{
    QVERIFY(openChart());
    const QString csvPath = m_store->filePath("chart.csv");
    saveThrough("saveCsv", "saveCsvDialog", csvPath);
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.value(0), "series,name,pitch,unit,A,B,C,D,ratio,real_tpi,lead_error_um_25mm,"
                             "exact_trains,deviation_percent,real_pitch_mm,exact");
    QVERIFY2(lines.value(14).startsWith("metric,1.5 mm,1.5,mm,"), lines.value(14).constData());

    const QString pdfPath = m_store->filePath("chart.pdf");
    saveThrough("savePdf", "savePdfDialog", pdfPath);
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    const qsizetype pages = bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r");
    QVERIFY2(pages >= 1 && pages <= 2, qPrintable(QString::number(pages)));
    QVERIFY(!m_dialog->findChild<QMessageBox *>("fileFault"));

    saveThrough("saveCsv", "saveCsvDialog", m_store->filePath("missing/folder/chart.csv"));
    auto *fault = m_dialog->findChild<QMessageBox *>("fileFault");
    QVERIFY(fault);
    QVERIFY2(fault->text().contains("missing/folder/chart.csv"), qPrintable(fault->text()));
    fault->accept();
}

void ChartDialogTest::printAsksForThePrinter()
{
    QVERIFY(openChart());
    QTest::mouseClick(m_dialog->findChild<QPushButton *>("print"), Qt::LeftButton);
    auto *printDialog = m_dialog->findChild<QPrintDialog *>("printDialog");
    QVERIFY(printDialog);
    QVERIFY(printDialog->isVisible());
    printDialog->reject();
}

void ChartDialogTest::tenBestGearsToAdd()
{
    m_window->Set_english_captions();
    QVERIFY(openChart());
    QTest::mouseClick(m_dialog->findChild<QPushButton *>("suggest"), Qt::LeftButton);
    auto *candidates = m_dialog->findChild<QTableWidget *>("candidateTable");
    QTRY_VERIFY_WITH_TIMEOUT(candidates->isVisible(), 60000);
    QThreadPool pool;
    const chart::Suggestions expected = chart::suggestGears(
        {kInitialList, calculation::kMetricLeadScrewIn, calculation::kMetricLeadScrew, {20, 127}},
        pool);
    QCOMPARE(m_dialog->findChild<QLabel *>("score")->text(),
             QStringLiteral("List as it stands: %1 threads exact, %2 within 0.01 %.")
                 .arg(expected.before.exact)
                 .arg(expected.before.close));
    QCOMPARE(candidates->rowCount(), window::GearSuggestionPanel::kShownCandidates);
    for (int r = 0; r < window::GearSuggestionPanel::kShownCandidates; ++r) {
        const chart::Placement &p = expected.candidates[static_cast<std::size_t>(r)];
        QCOMPARE(candidates->item(r, 0)->text(), QString::number(p.teeth));
        QCOMPARE(candidates->item(r, 1)->text(), "14");
        QCOMPARE(candidates->item(r, 2)->text(), "empty slot");
        QCOMPARE(candidates->item(r, 3)->text(),
                 chart::countWithGain(p.score.exact, expected.before.exact));
        QCOMPARE(candidates->item(r, 4)->text(),
                 chart::countWithGain(p.score.close, expected.before.close));
    }
}

void ChartDialogTest::cancelLeavesTheWindowWorking()
{
    for (int i = 0; i < 24; ++i)
        get<QLineEdit>(qPrintable(QStringLiteral("Gear_set_%1").arg(i)))->setText(kFullList[i]);
    QVERIFY(openChart());
    auto *suggest = m_dialog->findChild<QPushButton *>("suggest");
    QTest::mouseClick(suggest, Qt::LeftButton);
    QVERIFY(!suggest->isEnabled());
    // The bar shows only once the work has lasted 0.3 s; Cancel works from the start.
    auto *progress = m_dialog->findChild<QProgressDialog *>("progress");
    QVERIFY(progress);
    QCOMPARE(progress->minimumDuration(), 300);
    progress->findChild<QPushButton *>()->click();
    QTRY_VERIFY_WITH_TIMEOUT(suggest->isEnabled(), 30000);
    QVERIFY(!m_dialog->findChild<QTableWidget *>("candidateTable")->isVisible());

    m_dialog->findChild<QPushButton *>("close")->click();
    QTRY_VERIFY(!m_window->findChild<window::ChartDialog *>());
    QTest::keyClicks(get<QLineEdit>("Pitch"), "1.5");
    QTest::mouseClick(get<QPushButton>("Calcul"), Qt::LeftButton);
    QCOMPARE(get<QLineEdit>("Numero_0")->text(), "1");
    QVERIFY(get("temoin_OK")->isVisible());
}

QTEST_MAIN(ChartDialogTest)
#include "chart_dialog_test.moc"
