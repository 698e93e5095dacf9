/*
 * Shows the threading chart of one gear list as a sortable table, prints it, saves it as PDF or
 * CSV, and searches for a gear worth adding. The chart is worked out once, in the constructor, and
 * stays in its own order; sorting happens in a proxy model, from which printing and PDF take their
 * row order. The file and print dialogs open without blocking and hand over through signals. The
 * search runs on the dialog's own thread pool while a watcher feeds the progress dialog, and
 * scoringFinished tidies up and shows the best candidates.
 */
#include "window/chart_dialog.h"

#include "chart/chart_records.h"
#include "window/saved_file.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTextStream>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace window {

namespace {

constexpr Wording kPrint{"Imprimer…", "Print…"};
constexpr Wording kSavePdf{"Enregistrer en PDF…", "Save as PDF…"};
constexpr Wording kSaveCsv{"Enregistrer en CSV…", "Save as CSV…"};
constexpr Wording kShopPage{"Une page d'atelier", "Shop page"};
constexpr Wording kSuggest{"Quel engrenage ajouter ?", "Which gear to add?"};
constexpr Wording kClose{"Fermer", "Close"};
constexpr Wording kScoring{"Chaque engrenage candidat est essayé sur le tableau…",
                           "Trying every candidate gear on the chart…"};
constexpr Wording kCancel{"Annuler", "Cancel"};
constexpr Wording kFileFaultTitle{"Fichier non enregistré", "File not saved"};
constexpr Wording kFileFault{"%1 n'a pas pu être écrit : %2", "%1 could not be written: %2"};

// Sorting goes by the numbers behind the texts; a row without a train counts as the largest.
constexpr int kSortRole = Qt::UserRole;
constexpr double kNoValue = std::numeric_limits<double>::infinity();

// The keys stand at the same indexes as the texts of chartCells, one per column. The thread's key
// is its place in the chart, so sorting by that column brings back the chart's own order instead
// of an alphabetical one.
QList<double> sortKeys(const chart::ChartRow &row, int rowIndex)
{
    QList<double> keys(ChartColumn::Count, kNoValue);
    keys[ChartColumn::Thread] = rowIndex;
    keys[ChartColumn::ExactTrains] = static_cast<double>(row.exactTrains);
    if (row.best) {
        const calculation::Train &t = *row.best;
        keys[ChartColumn::A] = t.A;
        keys[ChartColumn::B] = t.B;
        keys[ChartColumn::C] = t.C;
        keys[ChartColumn::D] = t.D;
        // The size of the deviation without its sign: ratios of 0.998 and 1.002 both give about
        // 0.002 and sort side by side.
        keys[ChartColumn::Deviation] = std::abs(1 - t.Ratio);
        keys[ChartColumn::RealPitch] = t.Real_tpi;
        keys[ChartColumn::LeadError] = chart::leadErrorUm(t);
    }
    return keys;
}

} // namespace

ChartDialog::ChartDialog(const ChartSource &source, Language language, QWidget *parent)
    : QDialog(parent), m_source(source), m_language(language),
      m_chart(chart::makeChart(source.gears, source.leadScrewIn, source.exactLeadScrew))
{
    setObjectName(QStringLiteral("Chart_dialog"));
    setWindowTitle(chartTitle(language));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(chartSourceLine(source, language), this);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setWordWrap(true);
    layout->addWidget(heading);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("chartTable"));
    layout->addWidget(m_table, 1);
    fillChartTable();
    // The row has to exist before the first addButton, which appends to it. Buttons appear from
    // left to right in the order of the calls.
    m_buttons = new QHBoxLayout;
    layout->addLayout(m_buttons);
    connect(addButton("print", pick(kPrint, language)), &QPushButton::clicked, this,
            &ChartDialog::printClicked);
    connect(addButton("savePdf", pick(kSavePdf, language)), &QPushButton::clicked, this,
            &ChartDialog::savePdfClicked);
    connect(addButton("saveCsv", pick(kSaveCsv, language)), &QPushButton::clicked, this,
            &ChartDialog::saveCsvClicked);
    m_shopPage = new QCheckBox(pick(kShopPage, language), this);
    m_shopPage->setObjectName(QStringLiteral("shopPage"));
    m_buttons->addWidget(m_shopPage);
    m_suggest = addButton("suggest", pick(kSuggest, language));
    connect(m_suggest, &QPushButton::clicked, this, &ChartDialog::suggestClicked);
    m_buttons->addStretch();
    connect(addButton("close", pick(kClose, language)), &QPushButton::clicked, this,
            &QDialog::reject);
    // The score line and the candidate table stay hidden until a search has run to its end;
    // showCandidates fills and shows them.
    m_score = new QLabel(this);
    m_score->setObjectName(QStringLiteral("score"));
    m_score->hide();
    layout->addWidget(m_score);
    m_candidates = new QTableWidget(0, static_cast<int>(suggestionHeadings(language).size()), this);
    m_candidates->setObjectName(QStringLiteral("candidateTable"));
    m_candidates->setHorizontalHeaderLabels(suggestionHeadings(language));
    m_candidates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_candidates->verticalHeader()->hide();
    m_candidates->hide();
    layout->addWidget(m_candidates);
    connect(&m_scoring, &QFutureWatcher<chart::Placement>::finished, this,
            &ChartDialog::scoringFinished);
    resize(760, 640);
}

// The scoring holds its own copy of the request; what is left of it only has to end.
ChartDialog::~ChartDialog()
{
    // Cancelling first asks the scoring to stop early; waiting alone would hold up the closing
    // until the whole search was done.
    m_scoring.cancel();
    m_scoring.waitForFinished();
}

QPushButton *ChartDialog::addButton(const char *name, const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default otherwise, and Enter would then press one of
    // them.
    button->setAutoDefault(false);
    m_buttons->addWidget(button);
    return button;
}

void ChartDialog::fillChartTable()
{
    // Row r of this model is m_chart[r] and has to stay so: the model itself is not sorted, only
    // the proxy over it, and rowsOnScreen uses the model's row number as an index into m_chart.
    m_model = new QStandardItemModel(0, ChartColumn::Count, this);
    m_model->setHorizontalHeaderLabels(chartHeadings(m_language));
    for (std::size_t r = 0; r < m_chart.size(); ++r) {
        const QStringList cells = chartCells(m_chart[r], m_language);
        const QList<double> keys = sortKeys(m_chart[r], static_cast<int>(r));
        QList<QStandardItem *> items;
        for (int c = 0; c < ChartColumn::Count; ++c) {
            auto *item = new QStandardItem(cells[c]);
            // The proxy compares this number while the table shows the text, so 100 sorts after 20
            // although its text would come first.
            item->setData(keys[c], kSortRole);
            item->setEditable(false);
            item->setTextAlignment(c == ChartColumn::Thread ? Qt::AlignLeft | Qt::AlignVCenter
                                                            : Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        m_model->appendRow(items);
    }
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(kSortRole);
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    // The table opens in the chart's own order, as the key of this column is the row's index.
    m_table->sortByColumn(ChartColumn::Thread, Qt::AscendingOrder);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    fitColumns();
    m_table->installEventFilter(this);
}

// Every column in full beside the vertical scroll bar, whatever the type size.
void ChartDialog::fitColumns()
{
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    // The row header is hidden and needs no room. With columns 600 pixels wide in all, a scroll
    // bar of 16 and a frame of 1, the minimum is 600 + 16 + 2 = 618.
    m_table->setMinimumWidth(m_table->horizontalHeader()->length() +
                             m_table->verticalScrollBar()->sizeHint().width() +
                             2 * m_table->frameWidth());
}

bool ChartDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::FontChange)
        fitColumns();
    // The event is passed on, not swallowed, so the table still handles its own font change.
    return QDialog::eventFilter(watched, event);
}

chart::ThreadingChart ChartDialog::rowsOnScreen() const
{
    // Goes down the proxy's rows and maps each back to its place in m_chart. If sorting has put
    // chart row 7 on top, screen row 0 maps to 7 and m_chart[7] is copied first.
    chart::ThreadingChart rows;
    for (int r = 0; r < m_sorted->rowCount(); ++r)
        rows.push_back(
            m_chart[static_cast<std::size_t>(m_sorted->mapToSource(m_sorted->index(r, 0)).row())]);
    return rows;
}

PrintedChart ChartDialog::printOn(QPagedPaintDevice &device) const
{
    // The check box is read when printing starts, so the printer and the PDF file follow the same
    // choice.
    return printChart(rowsOnScreen(), m_source, m_language,
                      m_shopPage->isChecked() ? Printout::ShopPage : Printout::Pages, device);
}

void ChartDialog::printClicked()
{
    // The printer is made at the first use and kept as a member: the print dialog and the lambda
    // below use it after this slot has returned, and the settings chosen stay for the next
    // printout.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    // Set before the print dialog is made, so that it opens with A4. For ordinary pages the
    // printer keeps the size it already has.
    if (m_shopPage->isChecked())
        m_printer->setPageSize(QPageSize(QPageSize::A4));
    auto *dialog = new QPrintDialog(m_printer.get(), this);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the printing hangs on the accepted signal; a cancelled dialog
    // prints nothing.
    connect(dialog, qOverload<>(&QDialog::accepted), this, [this] { printOn(*m_printer); });
    dialog->open();
}

void ChartDialog::savePdfClicked()
{
    askForFile("savePdfDialog", QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"),
               &ChartDialog::savePdf);
}

void ChartDialog::saveCsvClicked()
{
    askForFile("saveCsvDialog", QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"),
               &ChartDialog::saveCsv);
}

// Opened without an event loop of its own, so that a test can choose the file.
void ChartDialog::askForFile(const char *name, const QString &filter, const QString &suffix,
                             void (ChartDialog::*save)(const QString &))
{
    // Common to both file kinds: save is the member function that gets the chosen path. It is
    // called only from fileSelected, so cancelling writes nothing. The suffix is added to a name
    // typed without one, so "chart" becomes "chart.csv" for a CSV file.
    auto *dialog = new QFileDialog(this, windowTitle(), QString(), filter);
    dialog->setObjectName(QLatin1String(name));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(suffix);
    dialog->selectFile(chartFileName(m_source, m_language, suffix));
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, save](const QString &path) { (this->*save)(path); });
    dialog->open();
}

void ChartDialog::savePdf(const QString &path)
{
    const std::optional<QString> fault =
        saveFile(path, QIODevice::WriteOnly, [this](QIODevice &device) {
            // The writer lives only inside this lambda, so it is finished with the device before
            // saveFile carries on. Page size and margins have to be set before printOn starts
            // painting, or the first page would not have them.
            QPdfWriter pdf(&device);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            // Wider than any printer's own, so that the file prints as it shows.
            pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
            pdf.setTitle(windowTitle());
            printOn(pdf);
            return true;
        });
    // An empty optional means that the file was written; otherwise it holds the reason to show.
    if (fault)
        sayFileFault(path, *fault);
}

void ChartDialog::saveCsv(const QString &path)
{
    const std::optional<QString> fault =
        saveFile(path, QIODevice::WriteOnly | QIODevice::Text, [this](QIODevice &device) {
            QTextStream out(&device);
            // Takes m_chart itself, so the records come in the chart's own order, however the
            // table is sorted. Printing and PDF use rowsOnScreen instead.
            results::writeCsv(chart::chartRecords(m_chart), out);
            // The stream buffers its text, so a failed write may show in the status only after the
            // flush.
            out.flush();
            return out.status() == QTextStream::Ok;
        });
    if (fault)
        sayFileFault(path, *fault);
}

void ChartDialog::sayFileFault(const QString &path, const QString &reason)
{
    // Both texts go into one arg call, which fills the two places in a single pass. With chained
    // calls, a path that contains "%2" would have the reason put into it.
    auto *box =
        new QMessageBox(QMessageBox::Warning, pick(kFileFaultTitle, m_language),
                        pick(kFileFault, m_language).arg(path, reason), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("fileFault"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void ChartDialog::suggestClicked()
{
    // Disabled until scoringFinished, so that a second search cannot start and replace the future
    // and the progress dialog of the first.
    m_suggest->setEnabled(false);
    const chart::SuggestionRequest request{
        m_source.gears, m_source.leadScrewIn, m_source.exactLeadScrew, {}};
    // The watcher takes the future before the progress dialog is made, because the dialog's range
    // is read from it.
    m_scoring.setFuture(chart::startScoring(request, m_pool));
    m_progress = new QProgressDialog(pick(kScoring, m_language), pick(kCancel, m_language), 0,
                                     m_scoring.progressMaximum(), this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setWindowModality(Qt::WindowModal);
    // With auto-reset on, the dialog would reset itself on reaching the maximum. Here
    // scoringFinished is what ends it.
    m_progress->setAutoReset(false);
    // Keeps a quick search from flashing up a dialog.
    m_progress->setMinimumDuration(300);
    m_progress->setValue(0);
    connect(&m_scoring, &QFutureWatcher<chart::Placement>::progressRangeChanged, m_progress,
            &QProgressDialog::setRange);
    connect(&m_scoring, &QFutureWatcher<chart::Placement>::progressValueChanged, m_progress,
            &QProgressDialog::setValue);
    // Cancel only asks the scoring to stop. The watcher still reports finished afterwards, so the
    // tidying up stays in scoringFinished alone.
    connect(m_progress, &QProgressDialog::canceled, &m_scoring,
            &QFutureWatcher<chart::Placement>::cancel);
}

void ChartDialog::scoringFinished()
{
    // Runs after a full search and after a cancelled one, so the dialog and the button are dealt
    // with before the test below. The deletion is deferred because the modal progress dialog lets
    // events run inside its setValue and may still be on the call stack.
    m_progress->deleteLater();
    m_progress = nullptr;
    m_suggest->setEnabled(true);
    // A cancelled search has only part of its results; they are dropped, and candidates from an
    // earlier search stay on show.
    if (!m_scoring.isCanceled())
        showCandidates(chart::rankCandidates(m_scoring.future().results()));
}

void ChartDialog::showCandidates(const std::vector<chart::Placement> &ranked)
{
    // The chart's present score, against which the gains in the candidate rows are counted.
    const chart::ChartScore before = chart::scoreChart(m_chart);
    m_score->setText(scoreLine(before, m_language));
    m_score->show();
    // Takes the first rows as they come, so ranked has to be in order, best first. Three
    // candidates give three rows, and none leaves only the headings.
    const int shown = std::min(kShownCandidates, static_cast<int>(ranked.size()));
    m_candidates->setRowCount(shown);
    for (int r = 0; r < shown; ++r) {
        const QStringList cells =
            suggestionCells(ranked[static_cast<std::size_t>(r)], before, m_language);
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns its items and deletes the old one when a later search fills the same
            // cell.
            m_candidates->setItem(r, c, item);
        }
    }
    m_candidates->resizeColumnsToContents();
    m_candidates->resizeRowsToContents();
    // Tall enough for all ten rows, so that none hides behind a scroll bar.
    int height = m_candidates->horizontalHeader()->height() + 2 * m_candidates->frameWidth();
    for (int r = 0; r < shown; ++r)
        height += m_candidates->rowHeight(r);
    // Measured after the rows were resized. A header of 24 pixels, a frame of 1 and ten rows of 22
    // give 24 + 2 + 220 = 246.
    m_candidates->setFixedHeight(height);
    m_candidates->show();
}

} // namespace window
