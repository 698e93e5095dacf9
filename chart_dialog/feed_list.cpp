/*
 * Shows the finest feeds as a read-only table under a title. showFeeds replaces all rows with
 * those from calculation::Finest_feeds, and feedCells turns each feed into texts in the order of
 * FeedColumn. retranslate sets the title and headings and leaves the rows alone. Both finish with
 * fitColumns, since new texts may need other widths.
 */
#include "chart_dialog/feed_list.h"

#include "calculation/feeds.h"
#include "results/number_format.h"
#include "results/wording.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

namespace chart_dialog {

namespace {

using results::Wording;

constexpr Wording kTitle{QT_TRANSLATE_NOOP("gearcalc", "Feeds")};

// The order here is shared by kHeadings and feedCells, so a column added or moved has to change in
// all three. Count stays last, as it gives the number of columns.
struct FeedColumn
{
    enum : int { A, B, C, D, Idler, Millimetres, Inches, Count };
};

constexpr std::array<Wording, FeedColumn::Count> kHeadings = {{
    {QT_TRANSLATE_NOOP("gearcalc", "A")},
    {QT_TRANSLATE_NOOP("gearcalc", "B")},
    {QT_TRANSLATE_NOOP("gearcalc", "C")},
    {QT_TRANSLATE_NOOP("gearcalc", "D")},
    {QT_TRANSLATE_NOOP("gearcalc", "Idler")},
    {QT_TRANSLATE_NOOP("gearcalc", "mm/rev")},
    {QT_TRANSLATE_NOOP("gearcalc", "in/rev")},
}};

// Four decimals tell the finest feeds apart in mm, five in inches, as gearcalc prints them.
constexpr int kMillimetreDecimals = 4;
constexpr int kInchDecimals = 5;

// A count of 0 gives an empty cell, so that a place without a gear does not read as a gear of 0
// teeth.
QString teeth(double count)
{
    return count == 0 ? QString() : results::formatNumber(count);
}

QStringList feedCells(const calculation::Feed &feed)
{
    const calculation::Train &t = feed.train;
    return {teeth(t.A),
            teeth(t.B),
            teeth(t.C),
            teeth(t.D),
            teeth(t.idler),
            QLocale().toString(feed.mmPerTurn, 'f', kMillimetreDecimals),
            QLocale().toString(feed.inchesPerTurn, 'f', kInchDecimals)};
}

} // namespace

FeedList::FeedList(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("feedTitle"));
    layout->addWidget(m_title);
    m_model = new QStandardItemModel(0, FeedColumn::Count, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("feedTable"));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_title->setBuddy(m_table);
    layout->addWidget(m_table);
    // retranslate comes last, because it writes to the title, the model and the table made above.
    retranslate();
}

void FeedList::showFeeds(const calculation::Gear_list &gears, double leadScrewIn,
                         const calculation::Lathe &lathe)
{
    // Dropping the rows keeps the headings, which clear() would remove as well.
    m_model->setRowCount(0);
    for (const calculation::Feed &feed : calculation::Finest_feeds(gears, leadScrewIn, lathe)) {
        QList<QStandardItem *> items;
        for (const QString &cell : feedCells(feed)) {
            auto *item = new QStandardItem(cell);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        // The model takes ownership of the items here.
        m_model->appendRow(items);
    }
    fitColumns();
}

void FeedList::retranslate()
{
    m_title->setText(shown(kTitle));
    m_model->setHorizontalHeaderLabels(shown(kHeadings));
    fitColumns();
}

// Qt measures the texts once per call and does not follow later changes, so this has to run again
// after each of them.
void FeedList::fitColumns()
{
    m_table->resizeColumnsToContents();
}

} // namespace chart_dialog
