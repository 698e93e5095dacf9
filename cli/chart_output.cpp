#include "cli/chart_output.h"

#include "chart/chart_records.h"
#include "cli/json_rows.h"
#include "results/number_format.h"

#include <QThreadPool>

namespace cli {

namespace {

QString trainColumns(const chart::ChartRow &row)
{
    if (!row.best)
        return QStringLiteral("  no train within +/-0.5 %");
    const calculation::Train &t = *row.best;
    return QStringLiteral(" %1 %2 %3 %4 %5 %6 %7 %8")
        .arg(results::formatNumber(t.A), 5)
        .arg(results::formatNumber(t.B), 5)
        .arg(results::formatNumber(t.C), 5)
        .arg(results::formatNumber(t.D), 5)
        .arg(results::formatDeviation(t.Ratio), 11)
        .arg(results::formatRealPitch(t.Real_tpi, row.thread.pitchIsMetric), 11)
        .arg(QLocale().toString(chart::leadErrorUm(t), 'f', 1), 9)
        .arg(row.exactTrains, 6);
}

void printChartTable(const chart::ThreadingChart &chart, QTextStream &out)
{
    // A blank of its own between columns, so that a value wider than its column stays apart.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
               .arg(QStringLiteral("thread"), -12)
               .arg(QStringLiteral("A"), 5)
               .arg(QStringLiteral("B"), 5)
               .arg(QStringLiteral("C"), 5)
               .arg(QStringLiteral("D"), 5)
               .arg(QStringLiteral("+/- %"), 11)
               .arg(QStringLiteral("real pitch"), 11)
               .arg(QStringLiteral("µm/25mm"), 9)
               .arg(QStringLiteral("exact"), 6);
    for (const chart::ChartRow &row : chart)
        out << QStringLiteral("%1").arg(chart::threadName(row.thread), -12) << trainColumns(row)
            << '\n';
}

void printSuggestionTable(const chart::Suggestions &suggestions, QTextStream &out)
{
    const chart::ChartScore &before = suggestions.before;
    out << "As the list stands: " << before.exact << " threads exact, " << before.close
        << " within 0.01 %.\n";
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("teeth"), 6)
               .arg(QStringLiteral("slot"), 5)
               .arg(QStringLiteral("replaces"), 9)
               .arg(QStringLiteral("exact"), 11)
               .arg(QStringLiteral("close"), 11);
    for (const chart::Placement &p : suggestions.candidates)
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(results::formatNumber(p.teeth), 6)
                   .arg(p.slot + 1, 5)
                   .arg(p.replaced == 0 ? QStringLiteral("-") : results::formatNumber(p.replaced),
                        9)
                   .arg(chart::countWithGain(p.score.exact, before.exact), 11)
                   .arg(chart::countWithGain(p.score.close, before.close), 11);
}

void printRecords(const results::Records &records, Format format, QTextStream &out)
{
    if (format == Format::Json)
        writeJsonRows(records, out);
    else
        results::writeCsv(records, out);
}

} // namespace

void printChart(const Request &request, QTextStream &out)
{
    const chart::ThreadingChart chart =
        chart::makeChart(request.inputs.gears, request.inputs.leadScrewIn, request.exactLeadScrew);
    if (request.format == Format::Table)
        printChartTable(chart, out);
    else
        printRecords(chart::chartRecords(chart), request.format, out);
}

void printSuggestions(const Request &request, QTextStream &out)
{
    const chart::Suggestions suggestions = chart::suggestGears(
        {request.inputs.gears, request.inputs.leadScrewIn, request.exactLeadScrew, request.teeth},
        *QThreadPool::globalInstance());
    if (request.format == Format::Table)
        printSuggestionTable(suggestions, out);
    else
        printRecords(chart::suggestionRecords(suggestions), request.format, out);
}

} // namespace cli
