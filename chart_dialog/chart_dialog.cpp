/*
 * Runs the chart dialog: a sortable table of threads with the feeds, the gear suggestions, the
 * train card, printing and files around it. m_source and m_chart stand for the gear list itself;
 * showChart derives m_shown and m_gained from them and from the candidate in m_whatIf, then
 * refills the model. Model rows follow m_shown index for index, while the view sorts through a
 * proxy, so a row on screen is mapped back before it indexes m_shown. Print and PDF take the rows
 * on screen, the CSV takes m_chart.
 */
#include "chart_dialog/chart_dialog.h"

#include "results/wording.h"

#include "chart/chart_records.h"
#include "chart/what_if_gains.h"
#include "chart_dialog/chart_card.h"
#include "chart_dialog/feed_list.h"
#include "train_card/train_card.h"
#include "window_shared/pdf_file.h"
#include "window_shared/plain_text.h"
#include "window_shared/saved_file.h"
#include "window_shared/zoomed_font.h"

#include <QBuffer>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextStream>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace chart_dialog {

namespace {

using results::Wording;

constexpr Wording kPrint{QT_TRANSLATE_NOOP("gearcalc", "Print…")};
constexpr Wording kSavePdf{QT_TRANSLATE_NOOP("gearcalc", "Save as PDF…")};
constexpr Wording kSaveCsv{QT_TRANSLATE_NOOP("gearcalc", "Save as CSV…")};
constexpr Wording kShopPage{QT_TRANSLATE_NOOP("gearcalc", "Shop page")};
constexpr Wording kClose{QT_TRANSLATE_NOOP("gearcalc", "Close")};
constexpr Wording kShopPageTooLarge{QT_TRANSLATE_NOOP(
    "gearcalc", "The shop page does not fit on one page, even in 10 pt type. Use the normal "
                "printout, on as many pages as the chart needs?")};
constexpr Wording kNormalPrintout{QT_TRANSLATE_NOOP("gearcalc", "Normal printout")};

// Sorting goes by the numbers behind the texts; a row without a train counts as the largest.
constexpr int kSortRole = Qt::UserRole;
constexpr double kNoValue = std::numeric_limits<double>::infinity();

// Both thread columns sort by the row's place in the chart, so sorting by either brings back the
// chart's own order instead of an alphabetical one.
QList<double> sortKeys(const chart::ChartRow &row, int rowIndex)
{
    QList<double> keys(ChartColumn::Count, kNoValue);
    keys[ChartColumn::Thread] = rowIndex;
    keys[ChartColumn::Threads] = rowIndex;
    keys[ChartColumn::ExactTrains] = static_cast<double>(row.exactTrains);
    if (row.best) {
        const calculation::Train &t = *row.best;
        keys[ChartColumn::A] = t.A;
        keys[ChartColumn::B] = t.B;
        keys[ChartColumn::C] = t.C;
        keys[ChartColumn::D] = t.D;
        // The size of the deviation counts, not its direction: ratios 0.998 and 1.002 both get
        // 0.002 and sort together.
        keys[ChartColumn::Deviation] = std::abs(1 - t.Ratio);
        keys[ChartColumn::RealPitch] = t.Real_tpi;
        keys[ChartColumn::LeadError] = chart::leadErrorUm(t);
    }
    return keys;
}

} // namespace

// m_shown starts as a copy of m_chart, so it has to stay declared after it in the class: members
// are initialised in the order of their declaration, whatever the order written here.
ChartDialog::ChartDialog(const ChartSource &source, const GearAdding &adding,
                         std::shared_ptr<chart::GrantedThreads> team, QWidget *parent)
    : QDialog(parent), m_source(source),
      m_chart(chart::makeChart(source.gears, source.leadScrewIn, source.exactLeadScrew,
                               calculationLathe(source))),
      m_shown(m_chart)
{
    setObjectName(QStringLiteral("Chart_dialog"));
    auto *layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setWordWrap(true);
    m_heading->setTextFormat(Qt::PlainText);
    layout->addWidget(m_heading);
    m_whatIfLine = new QLabel(this);
    m_whatIfLine->setObjectName(QStringLiteral("whatIf"));
    m_whatIfLine->setTextFormat(Qt::PlainText);
    m_whatIfLine->hide();
    layout->addWidget(m_whatIfLine);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("chartTable"));
    layout->addWidget(m_table, 1);
    buildChartTable();
    m_feeds = new FeedList(this);
    m_feeds->showFeeds(source.gears, source.leadScrewIn, calculationLathe(source));
    layout->addWidget(m_feeds);
    // addButton appends to this row, so it has to exist before the first button is made; the order
    // of the calls below is the order on screen.
    m_buttons = new QHBoxLayout;
    layout->addLayout(m_buttons);
    connect(addButton("print"), &QPushButton::clicked, this, &ChartDialog::printClicked);
    connect(addButton("savePdf"), &QPushButton::clicked, this, &ChartDialog::savePdfClicked);
    connect(addButton("saveCsv"), &QPushButton::clicked, this, &ChartDialog::saveCsvClicked);
    m_shopPage = new QCheckBox(this);
    m_shopPage->setObjectName(QStringLiteral("shopPage"));
    m_buttons->addWidget(m_shopPage);
    m_buttons->addStretch();
    connect(addButton("close"), &QPushButton::clicked, this, &QDialog::reject);
    m_saved = new window_shared::SavedFileLine(this);
    layout->addWidget(m_saved);
    m_suggestions = new GearSuggestionPanel(
        {source.gears, source.leadScrewIn, source.exactLeadScrew, {}, calculationLathe(source)},
        chart::scoreChart(m_chart), adding, std::move(team), this);
    connect(m_suggestions, &GearSuggestionPanel::gearAdded, this, &ChartDialog::gearAdded);
    connect(m_suggestions, &GearSuggestionPanel::candidateChanged, this,
            &ChartDialog::candidateChanged);
    layout->addWidget(m_suggestions);
    // Comes after all the widgets are made, since it writes to the buttons, the panel, the feeds
    // and the model without checking that they exist.
    retranslate();
    resize(760, 640);
}

ChartDialog::~ChartDialog() = default;

// The zoom is kept as well as applied, because the train card is made only when first opened and
// takes its zoom from m_zoom then.
void ChartDialog::setZoom(double zoom)
{
    m_zoom = zoom;
    window_shared::setZoomedFontThatFits(*this, zoom, [this] {
        fitColumns();
        m_feeds->fitColumns();
    });
    // Width and height are each cut to the room on the screen: a dialog of 760 by 900 in a room of
    // 1000 by 700 becomes 760 by 700.
    resize(size().boundedTo(window_shared::screenRoom(*this)));
    if (m_card)
        m_card->setZoom(zoom);
}

void ChartDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Rewords the dialog in place. The model's items stay and only their texts change, so the sort
// keys, the marks of a what-if and the current row survive a change of language.
void ChartDialog::retranslate()
{
    setWindowTitle(chartTitle());
    m_heading->setText(chartSourceLine(m_source));
    if (m_whatIf)
        m_whatIfLine->setText(whatIfLine(*m_whatIf));
    // These names must match the ones given to addButton in the constructor: findChild returns
    // null for an unknown name, and the result is used at once.
    for (const auto &[name, wording] : {std::pair{"print", kPrint}, std::pair{"savePdf", kSavePdf},
                                        std::pair{"saveCsv", kSaveCsv}, std::pair{"close", kClose}})
        findChild<QPushButton *>(QLatin1String(name))->setText(shown(wording));
    m_shopPage->setText(shown(kShopPage));
    m_suggestions->retranslate();
    m_feeds->retranslate();
    m_model->setHorizontalHeaderLabels(chartHeadings());
    const ChartSource source = shownSource();
    for (int r = 0; r < m_model->rowCount(); ++r) {
        // Row r of the model is m_shown[r] however the table is sorted, because sorting happens in
        // the proxy and leaves the model's order alone.
        const QStringList cells = chartCells(m_shown[static_cast<std::size_t>(r)], source);
        for (int c = 0; c < ChartColumn::Count; ++c)
            m_model->item(r, c)->setText(cells[c]);
    }
    fitColumns();
}

QPushButton *ChartDialog::addButton(const char *name)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and Return could then press one
    // of them.
    button->setAutoDefault(false);
    m_buttons->addWidget(button);
    return button;
}

void ChartDialog::buildChartTable()
{
    m_model = new QStandardItemModel(0, ChartColumn::Count, this);
    fillChartRows();
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(kSortRole);
    m_table->setModel(m_sorted);
    // Enabling sorting sorts at once by whatever the header indicates, so the starting order, by
    // thread, is set after it.
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(ChartColumn::Thread, Qt::AscendingOrder);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter sees the table's keys and font changes before the table handles them, which
    // eventFilter relies on to take over Return.
    m_table->installEventFilter(this);
    // The index comes from the proxy, so its row is a row on screen, which is what openTrainCard
    // expects.
    connect(m_table, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { openTrainCard(index.row()); });
}

// The rows of m_shown, worded in the caption language, those that a what-if makes better
// marked; the sort on screen stays as chosen.
void ChartDialog::fillChartRows()
{
    // Emptying the model deletes its items but keeps the model itself, so the proxy, the view and
    // the chosen sort stay attached while new rows come in.
    m_model->setRowCount(0);
    m_model->setHorizontalHeaderLabels(chartHeadings());
    QColor changedBackground = palette().color(QPalette::Highlight);
    // An alpha of 64 out of 255 is about a quarter of the highlight colour, which marks the row
    // and leaves its text readable.
    changedBackground.setAlpha(64);
    const ChartSource source = shownSource();
    for (std::size_t r = 0; r < m_shown.size(); ++r) {
        const QStringList cells = chartCells(m_shown[r], source);
        const bool changed = m_gained[r];
        const QList<double> keys = sortKeys(m_shown[r], static_cast<int>(r));
        QList<QStandardItem *> items;
        for (int c = 0; c < ChartColumn::Count; ++c) {
            auto *item = new QStandardItem(cells[c]);
            // The number goes in under the sort role, apart from the text. Compared as texts, 100
            // would come before 20.
            item->setData(keys[c], kSortRole);
            if (changed) {
                QFont bold = font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(changedBackground);
            }
            // Keeps a double click from starting an editor in the cell; it opens the train card
            // instead.
            item->setEditable(false);
            if (c == ChartColumn::Threads)
                item->setToolTip(allThreadNames(m_shown[r].thread));
            const bool words =
                c == ChartColumn::Thread || c == ChartColumn::Threads || c == ChartColumn::HalfNut;
            item->setTextAlignment(words ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        // The model takes ownership of the items, one for each column in column order.
        m_model->appendRow(items);
    }
    fitColumns();
}

// Every column in full beside the vertical scroll bar, whatever the type size.
void ChartDialog::fitColumns()
{
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    // The header's length is read after the columns have been resized, so the minimum follows the
    // new widths. The frame counts twice, for the left and the right edge.
    m_table->setMinimumWidth(m_table->horizontalHeader()->length() +
                             m_table->verticalScrollBar()->sizeHint().width() +
                             2 * m_table->frameWidth());
}

// Return opens the card on the current row rather than closing the dialog.
bool ChartDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A new font changes the widths the texts need, so the columns are fitted again whichever way
    // the font reached the table.
    if (watched == m_table && event->type() == QEvent::FontChange)
        fitColumns();
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Without a current row the key is passed on and keeps its usual effect. Returning true
        // below ends the event here, so the dialog never gets the Return that opened a card.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_table->currentIndex().isValid()) {
            openTrainCard(m_table->currentIndex().row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The card is the dialog's own, which its modality would otherwise block; it judges by the
// set's lathe, which is edited from the main window once the chart is closed.
void ChartDialog::openTrainCard(int row)
{
    // Sorted by deviation, row 0 on screen may be row 17 of the model, and it is m_shown[17] that
    // the card needs. The row must be one of the table's: any other maps to an invalid index with
    // row -1, which at() below rejects by throwing.
    const std::size_t shown =
        static_cast<std::size_t>(m_sorted->mapToSource(m_sorted->index(row, 0)).row());
    const ChartSource source = shownSource();
    const std::optional<train_card::CardSource> card = chartRowCard(m_shown.at(shown), source);
    if (!card)
        return;
    // One card serves all rows. Zoom, lathe and place are set only when it is made, so showing
    // another row changes its train and leaves it where the user has moved it.
    const bool first = !m_card;
    if (first) {
        m_card = new train_card::TrainCard(*this);
        m_card->setZoom(m_zoom);
        m_card->setLathe(source.latheTexts);
        m_card->setLatheEditShown(false);
    }
    m_card->showTrain(card, card->number);
    if (first)
        m_card->placeBeside(*this, {});
    m_card->show();
}

// Walks the proxy from top to bottom and copies the matching rows of m_shown, so a printout
// follows the sort chosen on screen.
chart::ThreadingChart ChartDialog::rowsOnScreen() const
{
    chart::ThreadingChart rows;
    for (int r = 0; r < m_sorted->rowCount(); ++r)
        rows.push_back(
            m_shown[static_cast<std::size_t>(m_sorted->mapToSource(m_sorted->index(r, 0)).row())]);
    return rows;
}

// The list of the chart on screen: with a what-if's gear, which its heading then names.
ChartSource ChartDialog::shownSource() const
{
    // A copy is changed, never m_source, so dropping the candidate is enough to get back to the
    // list as it stands.
    ChartSource source = m_source;
    if (m_whatIf) {
        source.gears = chart::withCombination(source.gears, *m_whatIf);
        source.whatIf = whatIfLine(*m_whatIf);
    }
    return source;
}

PrintedChart ChartDialog::printOn(QPagedPaintDevice &device) const
{
    return printChart(rowsOnScreen(), shownSource(),
                      m_shopPage->isChecked() ? Printout::ShopPage : Printout::Pages, device);
}

void ChartDialog::refuseGearAdding(const QString &reason)
{
    m_suggestions->refuseAdding(reason);
}

// The chart of the list as it now stands, in the order chosen on screen.
void ChartDialog::gearAdded(const calculation::Gear_list &gears)
{
    // The source is updated first, as the lathe, the heading and showChart all read it.
    m_source.gears = gears;
    m_chart = chart::makeChart(gears, m_source.leadScrewIn, m_source.exactLeadScrew,
                               calculationLathe(m_source));
    m_heading->setText(chartSourceLine(m_source));
    m_feeds->showFeeds(gears, m_source.leadScrewIn, calculationLathe(m_source));
    // The candidate goes before the chart is shown again; otherwise shownSource would combine it
    // with a list that already includes the added gear.
    m_whatIf.reset();
    showChart();
    m_suggestions->showListScore(chart::scoreChart(m_chart));
}

// Looking at a candidate stores nothing: the chart is made for a copy of the list.
void ChartDialog::candidateChanged(const std::optional<chart::Combination> &candidate)
{
    // An empty candidate clears the what-if, and showChart then falls back to m_chart without
    // marks.
    m_whatIf = candidate;
    showChart();
}

// Starts from the plain chart with no marks, so nothing of an earlier candidate is left over, and
// replaces both only when there is a what-if.
void ChartDialog::showChart()
{
    m_shown = m_chart;
    m_gained.reset();
    if (m_whatIf) {
        const ChartSource source = shownSource();
        // A row changes only if it gains or if its old train can no longer be made. With a
        // deviation of 0.002 before, 0.001 is shown and marked as a gain, while another train at
        // 0.002 leaves the old row in place.
        const chart::WhatIfChart whatIf = chart::keepUnlessGained(
            m_chart,
            chart::makeChart(source.gears, source.leadScrewIn, source.exactLeadScrew,
                             calculationLathe(source)),
            source.gears);
        m_shown = whatIf.rows;
        m_gained = whatIf.gained;
        m_whatIfLine->setText(source.whatIf);
    }
    m_whatIfLine->setVisible(m_whatIf.has_value());
    fillChartRows();
}

// A shop page that would overflow its page at the smallest type is not printed as it is: the
// user is told, and offered the pages instead.
void ChartDialog::whenPrintoutFits(QPaintDevice &device, const QRectF &page,
                                   const std::function<void()> &print)
{
    // The layout is worked out only for the shop page. The device is used during this call alone,
    // whereas print may run later, after the user has answered, so print must not refer to local
    // variables of the caller.
    if (!m_shopPage->isChecked() ||
        layOutChart(rowsOnScreen(), shownSource(), Printout::ShopPage, device, page).fits) {
        print();
        return;
    }
    QMessageBox *box = window_shared::plainMessage(
        QMessageBox::Warning, QStringLiteral("shopPageTooLarge"), chartTitle(),
        shown(kShopPageTooLarge), QMessageBox::Cancel, this);
    QPushButton *pages = box->addButton(shown(kNormalPrintout), QMessageBox::AcceptRole);
    pages->setObjectName(QStringLiteral("normalPrintout"));
    box->setDefaultButton(pages);
    connect(pages, &QPushButton::clicked, this, [this, print] {
        // Unchecked before print runs, because printing and saving read the box to choose the
        // form. Cancel leaves it checked and prints nothing.
        m_shopPage->setChecked(false);
        print();
    });
    // open() returns at once and the answer arrives through the signal, which is why the handler
    // holds its own copy of print.
    box->open();
}

void ChartDialog::printClicked()
{
    // Made at the first print and then kept, so that the settings chosen in the print dialog are
    // still there the next time.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    if (m_shopPage->isChecked())
        m_printer->setPageSize(QPageSize(QPageSize::A4));
    auto *dialog = new QPrintDialog(m_printer.get(), this);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The fit is checked only once the print dialog is accepted, since the user may choose another
    // printer or paper there, and with it another width and height.
    connect(dialog, qOverload<>(&QDialog::accepted), this, [this] {
        whenPrintoutFits(*m_printer, QRectF(0, 0, m_printer->width(), m_printer->height()),
                         [this] { printOn(*m_printer); });
    });
    dialog->open();
}

void ChartDialog::savePdfClicked()
{
    // This writer serves only to measure the page and nothing is drawn on it. The fit is settled
    // before a file is asked for, so the suggested name matches the form the user ends up with.
    QBuffer nowhere;
    QPdfWriter page(&nowhere);
    window_shared::setUpPdfPage(page);
    whenPrintoutFits(page, QRectF(0, 0, page.width(), page.height()), [this] {
        askForFile(QStringLiteral("savePdfDialog"), QStringLiteral("PDF (*.pdf)"),
                   QStringLiteral("pdf"), &ChartDialog::savePdf);
    });
}

void ChartDialog::saveCsvClicked()
{
    askForFile(QStringLiteral("saveCsvDialog"), QStringLiteral("CSV (*.csv)"),
               QStringLiteral("csv"), &ChartDialog::saveCsv);
}

void ChartDialog::askForFile(const QString &name, const QString &filter, const QString &suffix,
                             void (ChartDialog::*save)(const QString &))
{
    // The box counts only for the PDF; a CSV keeps the chart's file name even while the shop page
    // is checked.
    const bool shopPage = save == &ChartDialog::savePdf && m_shopPage->isChecked();
    window_shared::askForFileToSave(this, name, filter, suffix,
                                    shopPage ? shopPageFileName(m_source)
                                             : chartFileName(m_source, suffix),
                                    [this, save](const QString &path) { (this->*save)(path); });
}

void ChartDialog::savePdf(const QString &path)
{
    // Source, rows and form are read when the path has been chosen, so the file shows the chart as
    // it is at that moment.
    const ChartSource source = shownSource();
    const chart::ThreadingChart rows = rowsOnScreen();
    const Printout printout = m_shopPage->isChecked() ? Printout::ShopPage : Printout::Pages;
    const QString title = printout == Printout::ShopPage ? shopPageTitle() : chartTitle();
    const std::optional<QString> fault = window_shared::savePdfFile(
        path, title,
        [&](QPainter &painter, const QRectF &page, const std::function<void()> &newPage) {
            printChart(rows, source, printout, painter, page, newPage);
        });
    m_saved->showOutcome(path, fault);
}

// The file holds the list's own chart: a CSV has no heading to say what a what-if assumes.
void ChartDialog::saveCsv(const QString &path)
{
    const std::optional<QString> fault = window_shared::saveFile(
        path, QIODevice::WriteOnly | QIODevice::Text, [this](QIODevice &device) {
            QTextStream out(&device);
            results::writeCsv(
                chart::chartRecords(m_chart, m_source.gears, calculationLathe(m_source)), out);
            // QTextStream buffers what it is given, so a failed write may show in the status only
            // after the flush. Returning false reports the failure to saveFile.
            out.flush();
            return out.status() == QTextStream::Ok;
        });
    m_saved->showOutcome(path, fault);
}

} // namespace chart_dialog
