#include "chart_dialog/chart_print.h"

#include "results/wording.h"
#include "window_shared/caption_language.h"

#include <QDate>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace chart_dialog {

namespace {

using results::Wording;

constexpr Wording kDate{QT_TRANSLATE_NOOP("gearcalc", "Date: %1")};
constexpr Wording kPageNumber{QT_TRANSLATE_NOOP("gearcalc", "page %1 / %2")};
// Short, so that two groups of columns stand side by side in large type.
constexpr Wording kShopLeadError{QT_TRANSLATE_NOOP("gearcalc", "µm/25 mm")};

constexpr double kPagesPointSize = 9;
constexpr double kShopPageMaxPointSize = 14;
constexpr double kShopPointStep = 0.5;

// Column A of a two-gear train, whose text spans the empty B, C and D.
constexpr qsizetype kSpanningColumn = 1;
constexpr qsizetype kSpannedColumns = 4;

// The date's month and day names are words, so they follow the captions, not the region.
QLocale captionLocale()
{
    return QLocale(window_shared::captionLanguage() == window_shared::Language::French
                       ? QLocale::French
                       : QLocale::English);
}

QStringList pageHeading(const ChartSource &source, Printout printout)
{
    QStringList heading{
        chartTitle(), chartSourceLine(source), latheLine(source), source.whatIf,
        shown(kDate).arg(captionLocale().toString(QDate::currentDate(), QLocale::LongFormat))};
    if (printout == Printout::ShopPage)
        heading << gearLegend();
    heading.removeAll(QString());
    return heading;
}

QStringList headingsOf(Printout printout)
{
    const QStringList all = chartHeadings();
    if (printout == Printout::Pages)
        return all;
    return {all[ChartColumn::Thread], all[ChartColumn::A], all[ChartColumn::B],
            all[ChartColumn::C],      all[ChartColumn::D], shown(kShopLeadError)};
}

QStringList rowCells(const chart::ChartRow &row, const ChartSource &source, Printout printout)
{
    return printout == Printout::Pages ? chartCells(row) : shopCells(row, source);
}

// How many columns the cell at c covers: one, or all the gears' for a two-gear train.
qsizetype spanOf(const QStringList &cells, qsizetype c)
{
    if (c != kSpanningColumn || cells.size() < c + kSpannedColumns || cells[c].isEmpty())
        return 1;
    for (qsizetype s = c + 1; s < c + kSpannedColumns; ++s)
        if (!cells[s].isEmpty())
            return 1;
    return kSpannedColumns;
}

// Sizes in the painter's device units, for one type size.
struct Metrics
{
    QFont font;
    QFont bold;
    QFont title;
    double line = 0;
    double padding = 0;
    QList<double> columnWidths;
    double groupWidth = 0;
    double groupGap = 0;
    double headingHeight = 0; // the heading lines and the space under them
};

double wrappedHeight(const QFont &font, QPaintDevice *device, double width, const QString &text)
{
    return QFontMetricsF(font, device)
        .boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text)
        .height();
}

Metrics measure(double pointSize, const QStringList &heading, const QStringList &headings,
                const QList<QStringList> &rows, QPaintDevice *device, double pageWidth)
{
    Metrics m;
    m.font.setPointSizeF(pointSize);
    // Narrower letters, where the family has them, leave room for larger type.
    m.font.setStretch(QFont::Condensed);
    m.bold = m.font;
    m.bold.setBold(true);
    m.title = m.bold;
    m.title.setPointSizeF(pointSize * 1.4);
    const QFontMetricsF plain(m.font, device);
    const QFontMetricsF bold(m.bold, device);
    m.line = plain.height() * 1.3;
    m.padding = plain.averageCharWidth() * 1.2;
    m.groupGap = plain.averageCharWidth() * 2;
    for (qsizetype c = 0; c < headings.size(); ++c) {
        double width = bold.horizontalAdvance(headings[c]);
        for (const QStringList &row : rows)
            if (spanOf(row, c) == 1)
                width = std::max(width, plain.horizontalAdvance(row[c]));
        m.columnWidths << width + m.padding;
    }
    // A two-gear train wider than the four columns it spans widens each of them alike.
    for (const QStringList &row : rows) {
        const qsizetype span = spanOf(row, kSpanningColumn);
        if (span == 1)
            continue;
        double spanned = 0;
        for (qsizetype c = kSpanningColumn; c < kSpanningColumn + span; ++c)
            spanned += m.columnWidths[c];
        const double needed = plain.horizontalAdvance(row[kSpanningColumn]) + m.padding;
        for (qsizetype c = kSpanningColumn; c < kSpanningColumn + span; ++c)
            m.columnWidths[c] += std::max(0.0, needed - spanned) / double(span);
    }
    for (double width : m.columnWidths)
        m.groupWidth += width;
    m.headingHeight = QFontMetricsF(m.title, device).height() + m.line / 2;
    for (qsizetype l = 1; l < heading.size(); ++l)
        m.headingHeight += wrappedHeight(m.font, device, pageWidth, heading[l]);
    return m;
}

struct Layout
{
    Metrics metrics;
    int groupsPerPage = 1;
    int rowsPerGroup = 1;
    int pageCount = 1;
    bool fits = true;
};

int rowsThatFit(const Metrics &m, double pageHeight)
{
    return std::max(1, static_cast<int>((pageHeight - m.headingHeight - m.line) / m.line));
}

int divideRoundingUp(qsizetype count, int by)
{
    return std::max(1, static_cast<int>((count + by - 1) / by));
}

Layout pagesLayout(const Metrics &m, qsizetype rowCount, const QRectF &page)
{
    const int rows = rowsThatFit(m, page.height());
    return {m, 1, rows, divideRoundingUp(rowCount, rows), m.groupWidth <= page.width()};
}

// Groups of equal length side by side in the largest type that fits; at the smallest size it is
// laid out even if it overflows.
template <typename Measure>
Layout shopLayout(const Measure &measureAt, qsizetype rowCount, const QRectF &page)
{
    Layout layout;
    for (double pointSize = kShopPageMaxPointSize; pointSize >= kShopPageMinPointSize;
         pointSize -= kShopPointStep) {
        const Metrics m = measureAt(pointSize);
        const int groups = divideRoundingUp(rowCount, rowsThatFit(m, page.height()));
        const double width = groups * m.groupWidth + (groups - 1) * m.groupGap;
        layout = {m, groups, divideRoundingUp(rowCount, groups), 1, width <= page.width()};
        if (layout.fits)
            break;
    }
    return layout;
}

QList<PrintedPage> pagesOf(const QList<QStringList> &rows, const QStringList &heading,
                           const QStringList &headings, const Layout &layout, Printout printout)
{
    QList<PrintedPage> pages;
    const int perPage = layout.groupsPerPage * layout.rowsPerGroup;
    for (int p = 0; p < layout.pageCount; ++p) {
        PrintedPage page{heading, {}, headings, {}};
        if (printout == Printout::Pages)
            page.pageNumber = shown(kPageNumber).arg(p + 1).arg(layout.pageCount);
        for (int g = 0; g < layout.groupsPerPage; ++g) {
            const qsizetype first = qsizetype{p} * perPage + qsizetype{g} * layout.rowsPerGroup;
            if (first < rows.size())
                page.groups << rows.mid(first, layout.rowsPerGroup);
        }
        pages << page;
    }
    return pages;
}

// The thread's name stands on the left, the numbers line up on the right, as on screen; a
// two-gear train stands in the middle of the gears' columns.
void paintRow(QPainter &painter, const Metrics &m, double x, double y, const QStringList &cells)
{
    for (qsizetype c = 0; c < cells.size();) {
        const qsizetype span = spanOf(cells, c);
        double width = 0;
        for (qsizetype s = c; s < c + span; ++s)
            width += m.columnWidths[s];
        const QRectF cell(x + m.padding / 2, y, width - m.padding, m.line);
        const Qt::Alignment across =
            c == 0 ? Qt::AlignLeft : (span > 1 ? Qt::AlignHCenter : Qt::AlignRight);
        painter.drawText(cell, across | Qt::AlignVCenter, cells[c]);
        x += width;
        c += span;
    }
}

void paintGroup(QPainter &painter, const Metrics &m, double x, double y,
                const QStringList &headings, const QList<QStringList> &rows)
{
    painter.setFont(m.bold);
    paintRow(painter, m, x, y, headings);
    y += m.line;
    painter.drawLine(QPointF(x, y), QPointF(x + m.groupWidth, y));
    painter.setFont(m.font);
    // Every other row shaded, so that the eye keeps its line across the page.
    for (qsizetype r = 0; r < rows.size(); ++r, y += m.line) {
        if (r % 2 == 1)
            painter.fillRect(QRectF(x, y, m.groupWidth, m.line), QColor(235, 235, 235));
        paintRow(painter, m, x, y, rows[r]);
    }
}

void paintPage(QPainter &painter, const Metrics &m, const QRectF &area, const PrintedPage &page)
{
    const double titleHeight = QFontMetricsF(m.title, painter.device()).height();
    const QRectF titleLine(area.left(), area.top(), area.width(), titleHeight);
    painter.setFont(m.title);
    painter.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter, page.heading.value(0));
    painter.setFont(m.font);
    painter.drawText(titleLine, Qt::AlignRight | Qt::AlignVCenter, page.pageNumber);
    double y = area.top() + titleHeight;
    for (qsizetype l = 1; l < page.heading.size(); ++l) {
        const double height =
            wrappedHeight(m.font, painter.device(), area.width(), page.heading[l]);
        painter.drawText(QRectF(area.left(), y, area.width(), height), Qt::TextWordWrap,
                         page.heading[l]);
        y += height;
    }
    double x = area.left();
    for (const QList<QStringList> &group : page.groups) {
        paintGroup(painter, m, x, area.top() + m.headingHeight, page.headings, group);
        x += m.groupWidth + m.groupGap;
    }
}

struct Plan
{
    Layout layout;
    PrintedChart printed;
};

Plan planChart(const chart::ThreadingChart &rows, const ChartSource &source, Printout printout,
               QPaintDevice &device, const QRectF &pageRect)
{
    const QStringList heading = pageHeading(source, printout);
    const QStringList headings = headingsOf(printout);
    QList<QStringList> cells;
    for (const chart::ChartRow &row : rows)
        cells << rowCells(row, source, printout);
    const auto measureAt = [&](double pointSize) {
        return measure(pointSize, heading, headings, cells, &device, pageRect.width());
    };
    const Layout layout = printout == Printout::Pages
                              ? pagesLayout(measureAt(kPagesPointSize), cells.size(), pageRect)
                              : shopLayout(measureAt, cells.size(), pageRect);
    return {layout,
            {pagesOf(cells, heading, headings, layout, printout), layout.metrics.font.pointSizeF(),
             layout.fits}};
}

} // namespace

PrintedChart layOutChart(const chart::ThreadingChart &rows, const ChartSource &source,
                         Printout printout, QPaintDevice &device, const QRectF &pageRect)
{
    return planChart(rows, source, printout, device, pageRect).printed;
}

PrintedChart printChart(const chart::ThreadingChart &rows, const ChartSource &source,
                        Printout printout, QPagedPaintDevice &device)
{
    QPainter painter(&device);
    return printChart(rows, source, printout, painter,
                      QRectF(0, 0, device.width(), device.height()),
                      [&device] { device.newPage(); });
}

PrintedChart printChart(const chart::ThreadingChart &rows, const ChartSource &source,
                        Printout printout, QPainter &painter, const QRectF &pageRect,
                        const std::function<void()> &newPage)
{
    const Plan plan = planChart(rows, source, printout, *painter.device(), pageRect);
    for (qsizetype p = 0; p < plan.printed.pages.size(); ++p) {
        if (p > 0)
            newPage();
        paintPage(painter, plan.layout.metrics, pageRect, plan.printed.pages[p]);
    }
    return plan.printed;
}

} // namespace chart_dialog
