#include "chart_dialog/chart_dialog.h"

#include "chart/chart_records.h"
#include "window_shared/save_prompts.h"
#include "window_shared/saved_file.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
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

namespace window {

namespace {

constexpr Wording kPrint{QT_TRANSLATE_NOOP("gearcalc", "Print…")};
constexpr Wording kSavePdf{QT_TRANSLATE_NOOP("gearcalc", "Save as PDF…")};
constexpr Wording kSaveCsv{QT_TRANSLATE_NOOP("gearcalc", "Save as CSV…")};
constexpr Wording kShopPage{QT_TRANSLATE_NOOP("gearcalc", "Shop page")};
constexpr Wording kClose{QT_TRANSLATE_NOOP("gearcalc", "Close")};

// Sorting goes by the numbers behind the texts; a row without a train counts as the largest.
constexpr int kSortRole = Qt::UserRole;
constexpr double kNoValue = std::numeric_limits<double>::infinity();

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
        keys[ChartColumn::Deviation] = std::abs(1 - t.Ratio);
        keys[ChartColumn::RealPitch] = t.Real_tpi;
        keys[ChartColumn::LeadError] = chart::leadErrorUm(t);
    }
    return keys;
}

} // namespace

ChartDialog::ChartDialog(const ChartSource &source, Language language, const GearAdding &adding,
                         QWidget *parent)
    : QDialog(parent), m_source(source), m_language(language),
      m_chart(
          chart::makeChart(source.gears, source.leadScrewIn, source.exactLeadScrew, source.lathe))
{
    setObjectName(QStringLiteral("Chart_dialog"));
    auto *layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setWordWrap(true);
    layout->addWidget(m_heading);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("chartTable"));
    layout->addWidget(m_table, 1);
    buildChartTable();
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
    m_suggestions = new GearSuggestionPanel(
        {source.gears, source.leadScrewIn, source.exactLeadScrew, {}, source.lathe},
        chart::scoreChart(m_chart), language, adding, this);
    connect(m_suggestions, &GearSuggestionPanel::gearAdded, this, &ChartDialog::gearAdded);
    layout->addWidget(m_suggestions);
    setLanguage(language);
    resize(760, 640);
}

ChartDialog::~ChartDialog() = default;

void ChartDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguage(captionLanguage());
    QDialog::changeEvent(event);
}

void ChartDialog::setLanguage(Language language)
{
    m_language = language;
    setWindowTitle(chartTitle(language));
    m_heading->setText(chartSourceLine(m_source, language));
    for (const auto &[name, wording] : {std::pair{"print", kPrint}, std::pair{"savePdf", kSavePdf},
                                        std::pair{"saveCsv", kSaveCsv}, std::pair{"close", kClose}})
        findChild<QPushButton *>(QLatin1String(name))->setText(pick(wording, language));
    m_shopPage->setText(pick(kShopPage, language));
    m_suggestions->setLanguage(language);
    m_model->setHorizontalHeaderLabels(chartHeadings(language));
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const QStringList cells = chartCells(m_chart[static_cast<std::size_t>(r)], language);
        for (int c = 0; c < ChartColumn::Count; ++c)
            m_model->item(r, c)->setText(cells[c]);
    }
    fitColumns();
}

QPushButton *ChartDialog::addButton(const char *name)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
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
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(ChartColumn::Thread, Qt::AscendingOrder);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->installEventFilter(this);
}

// The rows of m_chart, worded in the caption language; the sort on screen stays as chosen.
void ChartDialog::fillChartRows()
{
    m_model->setRowCount(0);
    m_model->setHorizontalHeaderLabels(chartHeadings(m_language));
    for (std::size_t r = 0; r < m_chart.size(); ++r) {
        const QStringList cells = chartCells(m_chart[r], m_language);
        const QList<double> keys = sortKeys(m_chart[r], static_cast<int>(r));
        QList<QStandardItem *> items;
        for (int c = 0; c < ChartColumn::Count; ++c) {
            auto *item = new QStandardItem(cells[c]);
            item->setData(keys[c], kSortRole);
            item->setEditable(false);
            item->setTextAlignment(c == ChartColumn::Thread ? Qt::AlignLeft | Qt::AlignVCenter
                                                            : Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        m_model->appendRow(items);
    }
    fitColumns();
}

// Every column in full beside the vertical scroll bar, whatever the type size.
void ChartDialog::fitColumns()
{
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    m_table->setMinimumWidth(m_table->horizontalHeader()->length() +
                             m_table->verticalScrollBar()->sizeHint().width() +
                             2 * m_table->frameWidth());
}

bool ChartDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::FontChange)
        fitColumns();
    return QDialog::eventFilter(watched, event);
}

chart::ThreadingChart ChartDialog::rowsOnScreen() const
{
    chart::ThreadingChart rows;
    for (int r = 0; r < m_sorted->rowCount(); ++r)
        rows.push_back(
            m_chart[static_cast<std::size_t>(m_sorted->mapToSource(m_sorted->index(r, 0)).row())]);
    return rows;
}

PrintedChart ChartDialog::printOn(QPagedPaintDevice &device) const
{
    return printChart(rowsOnScreen(), m_source, m_language,
                      m_shopPage->isChecked() ? Printout::ShopPage : Printout::Pages, device);
}

void ChartDialog::refuseGearAdding(const QString &reason)
{
    m_suggestions->refuseAdding(reason);
}

// The chart of the list as it now stands, in the order chosen on screen.
void ChartDialog::gearAdded(const calculation::Gear_list &gears)
{
    m_source.gears = gears;
    m_chart =
        chart::makeChart(gears, m_source.leadScrewIn, m_source.exactLeadScrew, m_source.lathe);
    m_heading->setText(chartSourceLine(m_source, m_language));
    fillChartRows();
    m_suggestions->showListScore(chart::scoreChart(m_chart));
}

void ChartDialog::printClicked()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    if (m_shopPage->isChecked())
        m_printer->setPageSize(QPageSize(QPageSize::A4));
    auto *dialog = new QPrintDialog(m_printer.get(), this);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, qOverload<>(&QDialog::accepted), this, [this] { printOn(*m_printer); });
    dialog->open();
}

void ChartDialog::savePdfClicked()
{
    askForFile(QStringLiteral("savePdfDialog"), QStringLiteral("PDF (*.pdf)"),
               QStringLiteral("pdf"), &ChartDialog::savePdf);
}

void ChartDialog::saveCsvClicked()
{
    askForFile(QStringLiteral("saveCsvDialog"), QStringLiteral("CSV (*.csv)"),
               QStringLiteral("csv"), &ChartDialog::saveCsv);
}

void ChartDialog::askForFile(const QString &name, const QString &filter, const QString &suffix,
                             void (ChartDialog::*save)(const QString &))
{
    askForFileToSave(this, name, filter, suffix, chartFileName(m_source, m_language, suffix),
                     [this, save](const QString &path) { (this->*save)(path); });
}

void ChartDialog::savePdf(const QString &path)
{
    const std::optional<QString> fault =
        saveFile(path, m_language, QIODevice::WriteOnly, [this](QIODevice &device) {
            QPdfWriter pdf(&device);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            // Wider than any printer's own, so that the file prints as it shows.
            pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
            pdf.setTitle(windowTitle());
            printOn(pdf);
            return true;
        });
    if (fault)
        sayFileNotSaved(this, m_language, path, *fault);
}

void ChartDialog::saveCsv(const QString &path)
{
    const std::optional<QString> fault = saveFile(
        path, m_language, QIODevice::WriteOnly | QIODevice::Text, [this](QIODevice &device) {
            QTextStream out(&device);
            results::writeCsv(chart::chartRecords(m_chart), out);
            out.flush();
            return out.status() == QTextStream::Ok;
        });
    if (fault)
        sayFileNotSaved(this, m_language, path, *fault);
}

} // namespace window
