/*
 * Lays the chart out on paper and paints it, either as pages with one table each or as a single
 * shop page with groups of rows side by side. planChart turns the rows into cells, tries falling
 * type sizes until the columns fit, and cuts the rows into groups and pages. layOutChart returns
 * that plan without painting, and printChart paints from it, so both agree for the same input,
 * device and page. Measurements are in the device's units, so a plan holds only for the device it
 * was made on.
 */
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
constexpr Wording kShopThreads =
    QT_TRANSLATE_NOOP3("gearcalc", "Standard", "the shop page's column of standard threads");
constexpr Wording kShopDial =
    QT_TRANSLATE_NOOP3("gearcalc", "Dial", "the shop page's column of the threading dial's marks");
constexpr Wording kShopIdler =
    QT_TRANSLATE_NOOP3("gearcalc", "Idler", "the shop page's column, as narrow as it can be");

constexpr double kPagesMinPointSize = 9;
constexpr double kPagesMaxPointSize = 12;
constexpr double kShopPageMaxPointSize = 14;
// The shop page gives up its column of standard threads before its type falls below this.
constexpr double kShopPageReadablePointSize = 12;
// After the thread, A to D, the idler and the error.
constexpr qsizetype kShopThreadsColumn = 7;
// Half points are exact in binary, so repeated steps do not drift: the pages try 12, 11.5 and so
// on, and reach 9 exactly.
constexpr double kPointStep = 0.5;

// The date's month and day names are words, so they follow the captions, not the region.
QLocale captionLocale()
{
    return QLocale(window_shared::captionLanguage() == window_shared::Language::French
                       ? QLocale::French
                       : QLocale::English);
}

// The title has to stay first: measure and paintPage treat entry 0 as the title line and wrap the
// others under it in the plain font.
QStringList pageHeading(const ChartSource &source, Printout printout)
{
    QStringList heading{
        printout == Printout::ShopPage ? shopPageTitle() : chartTitle(), chartSourceLine(source),
        latheLine(source), source.whatIf,
        shown(kDate).arg(captionLocale().toString(QDate::currentDate(), QLocale::LongFormat))};
    if (printout == Printout::ShopPage)
        heading << gearLegend() << leadErrorLegend() << halfNutLegend(source);
    // Lines with nothing to say, such as the what-if line when there is no what-if, are dropped so
    // that they take no height.
    heading.removeAll(QString());
    return heading;
}

QStringList headingsOf(const ChartSource &source, Printout printout)
{
    const QStringList all = chartHeadings();
    if (printout == Printout::Pages)
        return all;
    // The second argument of mid is a length. With the thread in column 0 and the idler in column
    // 5 it takes columns 0 to 4; idler, error and standard threads follow as 5, 6 and 7, which
    // kShopThreadsColumn depends on.
    QStringList shop = all.mid(ChartColumn::Thread, ChartColumn::Idler)
                       << shown(kShopIdler) << shown(kShopLeadError) << shown(kShopThreads);
    if (calculationLathe(source).dial)
        shop << shown(kShopDial);
    return shop;
}

// The cells must come in the same order as headingsOf gives the headings, since the two are
// matched by position alone.
QStringList rowCells(const chart::ChartRow &row, const ChartSource &source, Printout printout)
{
    return printout == Printout::Pages ? chartCells(row, source) : shopCells(row, source);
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

// The huge height leaves the width as the only limit, so the result is the full height of the
// wrapped text. measure and paintPage both use it, which keeps the reserved and the painted height
// equal.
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
    // Close lines leave the shop page room for larger type; the shading keeps them apart.
    m.line = plain.height() * 1.15;
    m.padding = plain.averageCharWidth() * 1.2;
    m.groupGap = plain.averageCharWidth() * 2;
    for (qsizetype c = 0; c < headings.size(); ++c) {
        // Headings are measured in bold, as they are painted, and cells in plain type; the widest
        // of them sets the column. A row with too few cells counts as empty text there.
        double width = bold.horizontalAdvance(headings[c]);
        for (const QStringList &row : rows)
            width = std::max(width, plain.horizontalAdvance(row.value(c)));
        m.columnWidths << width + m.padding;
    }
    for (double width : m.columnWidths)
        m.groupWidth += width;
    // The title's height plus half a line of space above the table; the loop adds the other
    // heading lines, wrapped to the page's width.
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
    // One line is taken off for the column headings: a page of 1000 with a heading of 180 and
    // lines of 20 holds (1000 - 180 - 20) / 20 = 40 rows. The minimum of 1 keeps the divisions
    // that use this from dividing by zero.
    return std::max(1, static_cast<int>((pageHeight - m.headingHeight - m.line) / m.line));
}

int divideRoundingUp(qsizetype count, int by)
{
    // 61 rows at 20 each make (61 + 19) / 20 = 4 parts. No rows still make one, so there is a page
    // to carry the heading.
    return std::max(1, static_cast<int>((count + by - 1) / by));
}

// The columns share the room left across the page, so that the groups fill its width.
void widenToPage(Metrics &m, int groups, double pageWidth)
{
    const double spare = pageWidth - groups * m.groupWidth - (groups - 1) * m.groupGap;
    if (spare <= 0)
        return;
    // Two groups of 450 with a gap of 20 on a page of 1000 leave 80 to spare. Each grows by 80 /
    // 900 to 490, and 490 + 20 + 490 fills the page; the gap keeps its size.
    const double grown = 1 + spare / (groups * m.groupWidth);
    for (double &width : m.columnWidths)
        width *= grown;
    m.padding *= grown;
    m.groupWidth *= grown;
}

// One group a page, across the page's width, in the largest type whose columns fit it; at the
// smallest size it is laid out even if it overflows.
template <typename Measure>
Layout pagesLayout(const Measure &measureAt, qsizetype rowCount, const QRectF &page)
{
    Metrics m;
    for (double pointSize = kPagesMaxPointSize; pointSize >= kPagesMinPointSize;
         pointSize -= kPointStep) {
        m = measureAt(pointSize);
        if (m.groupWidth <= page.width())
            break;
    }
    // Judged before widening, which brings the group to the page's width, where rounding could tip
    // the comparison. Only the width matters here, as surplus rows go on to further pages.
    const bool fits = m.groupWidth <= page.width();
    widenToPage(m, 1, page.width());
    const int rows = rowsThatFit(m, page.height());
    return {m, 1, rows, divideRoundingUp(rowCount, rows), fits};
}

// Groups of equal length side by side in the largest type that fits; at the smallest size it is
// laid out even if it overflows.
template <typename Measure>
Layout shopLayout(const Measure &measureAt, qsizetype rowCount, const QRectF &page)
{
    Layout layout;
    for (double pointSize = kShopPageMaxPointSize; pointSize >= kShopPageMinPointSize;
         pointSize -= kPointStep) {
        const Metrics m = measureAt(pointSize);
        // The height settles how many groups are needed, and the width then decides whether this
        // size will do. Smaller type fits more rows into a group, so there may be fewer groups as
        // well as narrower ones.
        const int groups = divideRoundingUp(rowCount, rowsThatFit(m, page.height()));
        const double width = groups * m.groupWidth + (groups - 1) * m.groupGap;
        // The rows are shared out evenly instead of filling each group: 45 rows with room for 20
        // make 3 groups of 15, not 20, 20 and 5.
        layout = {m, groups, divideRoundingUp(rowCount, groups), 1, width <= page.width()};
        if (layout.fits)
            break;
    }
    widenToPage(layout.metrics, layout.groupsPerPage, page.width());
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
            // With 40 rows in the one group of each page, page index 1 starts at row 40; on a shop
            // page with 15 to a group, group index 2 starts at row 30.
            const qsizetype first = qsizetype{p} * perPage + qsizetype{g} * layout.rowsPerGroup;
            // With no rows there is no group, and the page carries its heading alone. mid cuts the
            // last group short where the rows run out.
            if (first < rows.size())
                page.groups << rows.mid(first, layout.rowsPerGroup);
        }
        pages << page;
    }
    return pages;
}

// The thread's name stands on the left, the numbers line up on the right, as on screen.
void paintRow(QPainter &painter, const Metrics &m, double x, double y, const QStringList &cells)
{
    for (qsizetype c = 0; c < cells.size(); ++c) {
        const double width = m.columnWidths.value(c);
        // Half the padding goes on each side of the text, so neighbouring columns stay a full
        // padding apart.
        const QRectF cell(x + m.padding / 2, y, width - m.padding, m.line);
        painter.drawText(cell, (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                         cells[c]);
        x += width;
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
        // The count starts at 0 below the headings, so the second, fourth and following even rows
        // are shaded. The shade is laid before the text, which it would otherwise cover.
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
    // The page number shares the title's line at the right edge; on the shop page it is empty and
    // nothing is drawn.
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
        // The table starts at the measured heading height, not at y, which keeps the half line of
        // space and agrees with the height rowsThatFit counted on.
        paintGroup(painter, m, x, area.top() + m.headingHeight, page.headings, group);
        x += m.groupWidth + m.groupGap;
    }
}

// Keeps the metrics needed for painting together with the result handed to callers, so nothing is
// measured twice.
struct Plan
{
    Layout layout;
    PrintedChart printed;
};

Plan planCells(const QStringList &heading, const QStringList &headings,
               const QList<QStringList> &cells, Printout printout, QPaintDevice &device,
               const QRectF &pageRect)
{
    const auto measureAt = [&](double pointSize) {
        return measure(pointSize, heading, headings, cells, &device, pageRect.width());
    };
    const Layout layout = printout == Printout::Pages
                              ? pagesLayout(measureAt, cells.size(), pageRect)
                              : shopLayout(measureAt, cells.size(), pageRect);
    const Metrics &m = layout.metrics;
    // Taken from the metrics after widening, so it is the width actually painted, gaps between
    // groups included.
    const double width =
        layout.groupsPerPage * m.groupWidth + (layout.groupsPerPage - 1) * m.groupGap;
    return {layout,
            {pagesOf(cells, heading, headings, layout, printout), m.font.pointSizeF(), width,
             layout.fits}};
}

Plan planChart(const chart::ThreadingChart &rows, const ChartSource &source, Printout printout,
               QPaintDevice &device, const QRectF &pageRect)
{
    const QStringList heading = pageHeading(source, printout);
    QStringList headings = headingsOf(source, printout);
    QList<QStringList> cells;
    for (const chart::ChartRow &row : rows)
        cells << rowCells(row, source, printout);
    const Plan plan = planCells(heading, headings, cells, printout, device, pageRect);
    // A shop page that comes out at 12 pt or more keeps all its columns. At 11.5 it is planned
    // again without the standard threads, and that second plan is used whatever size it reaches.
    if (printout == Printout::Pages || plan.printed.pointSize >= kShopPageReadablePointSize)
        return plan;
    // Read from a step away matters more than the names, which the chart on screen gives.
    headings.removeAt(kShopThreadsColumn);
    for (QStringList &row : cells)
        row.removeAt(kShopThreadsColumn);
    return planCells(heading, headings, cells, printout, device, pageRect);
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
    // The painter ends when this function returns, which completes the document on the device.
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
        // The device starts with a page open, so a new one is asked for only between pages: three
        // pages take two calls, and no blank sheet follows the last.
        if (p > 0)
            newPage();
        paintPage(painter, plan.layout.metrics, pageRect, plan.printed.pages[p]);
    }
    return plan.printed;
}

} // namespace chart_dialog
