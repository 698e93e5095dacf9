/*
 * Prints the threading chart, the gears worth buying and plain records, each as a table, CSV or
 * JSON. printChart and printSuggestions first work out their result from the request, then choose
 * the way out: a table goes to one of the fixed-width printers here, anything else becomes records
 * and goes through printRecords. The heading line and the rows of a table state their column
 * widths separately, so a width changed in one has to be changed in the other as well.
 */
#include "cli/chart_output.h"

#include "chart/candidate_room.h"
#include "chart/chart_records.h"
#include "cli/json_rows.h"
#include "cli/train_columns.h"
#include "results/number_format.h"
#include "results/train_texts.h"

#include <QThread>

#include <algorithm>

namespace cli {

namespace {

// Gives what follows the thread's name on a line. The idler arrives as finished text, and an empty
// one leaves its column out.
QString chartColumns(const chart::ChartRow &row, const QString &idler)
{
    // One message takes the place of all columns, and leaving here is what makes the later uses of
    // *row.best valid.
    if (!row.best)
        return QStringLiteral("  no train within +/-0.5 %");
    const results::TrainTexts texts = chart::chartTrainTexts(
        *row.best, row.thread.pitchIsMetric, QStringLiteral("exact"), QStringLiteral("tpi"));
    // A line ends at its last value: a four-gear train's has no blank idler after it.
    return trainColumns(texts) +
           QStringLiteral(" %1 %2 %3")
               .arg(results::textOf(texts, results::TrainColumn::RealPitch), 12)
               .arg(results::formatLeadError(chart::leadErrorUm(*row.best)), 9)
               .arg(row.exactTrains, 6) +
           (idler.isEmpty() ? QString() : QLatin1Char(' ') + idler.rightJustified(6));
}

// The widths 12, 9, 6 and 6 after the train columns are those chartColumns uses, and the 12 at the
// left is the width of the thread's name.
void printChartTable(const chart::ThreadingChart &chart, const Request &request, QTextStream &out)
{
    out << QStringLiteral("thread").leftJustified(12) << trainColumnHeadings()
        << QStringLiteral(" %1 %2 %3 %4\n")
               .arg(QStringLiteral("real pitch"), 12)
               .arg(QStringLiteral("µm/25mm"), 9)
               .arg(QStringLiteral("exact"), 6)
               .arg(QStringLiteral("idler"), 6);
    for (const chart::ChartRow &row : chart) {
        // The idler is looked up from the gear list and lathe of the request, so these must be the
        // ones the chart was made with, as they are in printChart.
        const QString idler =
            chart::idlerValue(chart::rowIdler(row, request.inputs.gears, request.inputs.lathe));
        out << chart::threadName(row.thread).leftJustified(12) << chartColumns(row, idler) << '\n';
    }
}

// Every candidate is compared with the same starting score, so the gains are each for one purchase
// alone and do not add up down the table.
void printSuggestionTable(const chart::Suggestions &suggestions, QTextStream &out)
{
    const chart::ChartScore &before = suggestions.before;
    out << "As the list stands: " << before.exact << " threads exact, " << before.close
        << " within 0.01 %.\n";
    // The last column has no width, because the list of gained threads can be of any length.
    out << QStringLiteral("%1 %2 %3 %4 %5  %6\n")
               .arg(QStringLiteral("teeth"), 6)
               .arg(QStringLiteral("box"), 5)
               .arg(QStringLiteral("replaces"), 9)
               .arg(QStringLiteral("exact"), 11)
               .arg(QStringLiteral("close"), 11)
               .arg(QStringLiteral("makes exact"));
    for (const chart::Placement &p : suggestions.candidates) {
        const QString gained = chart::gainedThreadNames(p.score, before);
        // Slots count from 0 and boxes from 1, so slot 4 is printed as box 5. A replaced value of
        // 0 is shown as a dash.
        out << QStringLiteral("%1 %2 %3 %4 %5  %6\n")
                   .arg(results::formatNumber(p.teeth), 6)
                   .arg(p.slot + 1, 5)
                   .arg(p.replaced == 0 ? QStringLiteral("-") : results::formatNumber(p.replaced),
                        9)
                   .arg(chart::countWithGain(p.score.exact, before.exact), 11)
                   .arg(chart::countWithGain(p.score.close, before.close), 11)
                   .arg(gained.isEmpty() ? QStringLiteral("-") : gained);
    }
}

// Lays out like printSuggestionTable, but a row holds several gears, so the first three columns
// are 11, 8 and 11 wide instead of 6, 5 and 9.
void printCombinationTable(const chart::CombinedSuggestions &suggestions, QTextStream &out)
{
    const chart::ChartScore &before = suggestions.before;
    out << "As the list stands: " << before.exact << " threads exact, " << before.close
        << " within 0.01 %.\n";
    out << QStringLiteral("%1 %2 %3 %4 %5  %6\n")
               .arg(QStringLiteral("teeth"), 11)
               .arg(QStringLiteral("boxes"), 8)
               .arg(QStringLiteral("replaces"), 11)
               .arg(QStringLiteral("exact"), 11)
               .arg(QStringLiteral("close"), 11)
               .arg(QStringLiteral("makes exact"));
    for (const chart::Combination &c : suggestions.best) {
        const QString gained = chart::gainedThreadNames(c.score, before);
        // One nonzero entry is enough to print the whole list of replaced gears: 0 and 40 are
        // joined as they are, while 0 and 0 give a dash.
        const bool replaces = std::any_of(c.replaced.begin(), c.replaced.end(),
                                          [](double teeth) { return teeth != 0; });
        out << QStringLiteral("%1 %2 %3 %4 %5  %6\n")
                   .arg(chart::joinedTeeth(c.teeth), 11)
                   .arg(chart::joinedBoxes(c), 8)
                   .arg(replaces ? chart::joinedTeeth(c.replaced) : QStringLiteral("-"), 11)
                   .arg(chart::countWithGain(c.score.exact, before.exact), 11)
                   .arg(chart::countWithGain(c.score.close, before.close), 11)
                   .arg(gained.isEmpty() ? QStringLiteral("-") : gained);
    }
}

} // namespace

// Whatever is not Json is written as CSV, Table included, so a caller must deal with Table before
// it comes here. textFields only matters for JSON, since CSV values carry no type.
void printRecords(const results::Records &records, Format format, QTextStream &out,
                  const QStringList &textFields)
{
    if (format == Format::Json)
        writeJsonRows(records, out, textFields);
    else
        results::writeCsv(records, out);
}

void printChart(const Request &request, QTextStream &out)
{
    // Worked out before the format is looked at, so that the table and the records come from the
    // same rows.
    const chart::ThreadingChart chart =
        chart::makeChart(request.inputs.gears, request.inputs.leadScrewIn, request.exactLeadScrew,
                         request.inputs.lathe);
    if (request.format == Format::Table)
        printChartTable(chart, request, out);
    else
        printRecords(chart::chartRecords(chart, request.inputs.gears, request.inputs.lathe),
                     request.format, out);
}

namespace {

void printCombinations(const Request &request, chart::GrantedThreads &team, QTextStream &out)
{
    // The braces hold the same five inputs that printSuggestions gives to suggestGears; a change
    // to one list belongs in the other too.
    const chart::CombinedSuggestions suggestions = chart::suggestTogether(
        {request.inputs.gears, request.inputs.leadScrewIn, request.exactLeadScrew,
         chart::offeredTeeth(request.teeth, request.inputs.lathe), request.inputs.lathe},
        request.together, team);
    if (request.format == Format::Table)
        printCombinationTable(suggestions, out);
    else
        printRecords(chart::combinationRecords(suggestions), request.format, out);
}

} // namespace

// The team lives as long as the command, which asks it once.
void printSuggestions(const Request &request, QTextStream &out)
{
    // One fewer than Qt's ideal count: 7 where it is 8. Where Qt counts one core, or cannot tell,
    // the count passed on is 0.
    chart::GrantedThreads team(QThread::idealThreadCount() - 1);
    // Several gears at once have a result type, a table and records of their own; the path below
    // is for a single gear.
    if (request.together > 1) {
        printCombinations(request, team, out);
        return;
    }
    const chart::Suggestions suggestions = chart::suggestGears(
        {request.inputs.gears, request.inputs.leadScrewIn, request.exactLeadScrew,
         chart::offeredTeeth(request.teeth, request.inputs.lathe), request.inputs.lathe},
        team);
    if (request.format == Format::Table)
        printSuggestionTable(suggestions, out);
    else
        printRecords(chart::suggestionRecords(suggestions), request.format, out);
}

} // namespace cli
