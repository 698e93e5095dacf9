// The threading chart on paper: pages that each repeat the chart's heading, or one shop page for
// the wall by the lathe.
#pragma once

#include "chart_dialog/chart_texts.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace chart_dialog {

enum class Printout {
    Pages,   // every column, as many pages as the rows need
    ShopPage // the thread, the train and "exact" or the lead error, all on one page
};

// One printed page as text: what every page repeats at its top, then its rows, in column groups
// that stand side by side.
struct PrintedPage
{
    // The title, the gear list and lead screw, the lathe, the gear a what-if assumes, the date,
    // and on the shop page what A, B, C, D and the idler are and what the error's sign says;
    // those without a text left out.
    QStringList heading;
    QString pageNumber;   // "page n / m"; none on the shop page
    QStringList headings; // the column headings, over each group
    // On the shop page the cells of shopCells().
    QList<QList<QStringList>> groups;
};

// What was printed, with the type size it took.
struct PrintedChart
{
    QList<PrintedPage> pages;
    double pointSize = 0;
    double width = 0; // of the columns across the page, in device units
    bool fits = true; // false when the shop page would need type below the smallest size
};

// The smallest type of the shop page, to be read from a step away.
inline constexpr double kShopPageMinPointSize = 10;

// What printChart would print on pages of pageRect, laid out without painting, so that the
// caller can tell beforehand whether the shop page fits.
PrintedChart layOutChart(const chart::ThreadingChart &rows, const ChartSource &source,
                         Printout printout, QPaintDevice &device, const QRectF &pageRect);

// Prints the rows in the order given, the order of the chart on screen.
PrintedChart printChart(const chart::ThreadingChart &rows, const ChartSource &source,
                        Printout printout, QPagedPaintDevice &device);

// The same onto any painter: pageRect is the printable area of each page, and newPage moves on
// to the next one.
PrintedChart printChart(const chart::ThreadingChart &rows, const ChartSource &source,
                        Printout printout, QPainter &painter, const QRectF &pageRect,
                        const std::function<void()> &newPage);

} // namespace chart_dialog
