/*
 * Writes the thread catalogue, the threads identified from a measurement, the finest feeds and the
 * reading of a thread name to a text stream. The three listings each have two forms: a table
 * padded for reading, with a sentence where nothing was found, and records for the other formats,
 * which go through printRecords even when they have no rows. The small helpers at the top give
 * both forms the same names, series and units. The request is only read, and its measured pitch
 * must be above zero for printIdentified.
 */
#include "cli/thread_output.h"

#include "calculation/feeds.h"
#include "chart/chart_records.h"
#include "chart/identified_trains.h"
#include "cli/chart_output.h"
#include "cli/train_columns.h"
#include "results/number_format.h"
#include "results/text_records.h"
#include "threads/thread_names.h"

namespace cli {

namespace {

QString nameOf(const threads::Thread &t)
{
    return QString::fromUtf8(t.name);
}

QString seriesOf(const threads::Thread &t)
{
    return QString::fromUtf8(threads::Describe(t.series).name);
}

// A thread's pitch is kept in its own unit, so the number means nothing without this text:
// millimetres for a metric pitch, threads per inch otherwise.
QString unitOf(const threads::Thread &t)
{
    return threads::Pitch_is_metric(t) ? QStringLiteral("mm") : QStringLiteral("tpi");
}

// "1.25 mm" or "20 tpi"
QString pitchText(const threads::Thread &t)
{
    return results::formatNumber(t.pitch) + u' ' + unitOf(t);
}

QString taperText(const threads::Thread &t)
{
    // A oneIn of 0 marks a thread without taper. The empty text lets the callers leave out the
    // separator too.
    const threads::Taper_setting taper = threads::Taper_of(t);
    if (taper.oneIn == 0)
        return {};
    return QString::fromUtf8(threads::Taper_wording())
        .arg(results::formatNumber(taper.oneIn))
        .arg(taper.degrees)
        .arg(taper.minutes);
}

// The bare number for CSV and JSON, blank rather than 0 for a thread without taper.
QString taperValue(const threads::Thread &t)
{
    const double oneIn = threads::Taper_of(t).oneIn;
    return oneIn == 0 ? QString() : results::formatShortest(oneIn);
}

std::vector<const threads::Thread *> listed(const Request &request)
{
    // Trimming serves only this test, so a text of blanks lists everything; the search itself gets
    // the text as typed.
    if (!request.threadsText.trimmed().isEmpty())
        return threads::Threads_matching(request.threadsText.toStdString());
    std::vector<const threads::Thread *> all;
    // The reference matters: the addresses outlive the loop, and those of copies would dangle.
    for (const threads::Thread &t : threads::Catalogue())
        all.push_back(&t);
    return all;
}

QString percent(double value)
{
    return QStringLiteral("%1 %").arg(value, 0, 'f', 3);
}

} // namespace

void printThreadReading(const std::vector<const threads::Thread *> &threads, QTextStream &out)
{
    // No named threads means there is no reading to report, and front() below needs at least one.
    if (threads.empty())
        return;
    const threads::Thread &first = *threads.front();
    out << nameOf(first) << ": " << pitchText(first) << ", " << seriesOf(first);
    const QString taper = taperText(first);
    if (!taper.isEmpty())
        out << "; " << taper;
    // The first thread is already printed, so the loop starts at 1. Two further ones give "; also
    // NAME (SERIES), NAME (SERIES)" on the same line.
    for (std::size_t i = 1; i < threads.size(); ++i)
        out << (i == 1 ? "; also " : ", ") << nameOf(*threads[i]) << " (" << seriesOf(*threads[i])
            << ')';
    out << '\n';
}

void printThreads(const Request &request, QTextStream &out)
{
    const std::vector<const threads::Thread *> threads = listed(request);
    if (request.format != Format::Table) {
        results::Records records{
            {"name", "series", "size", "diameter_mm", "pitch", "unit", "pitch_mm", "taper_one_in"},
            {}};
        // The cells must follow the order of the headings above. A diameter that is not above zero
        // is left blank instead of being given as a number.
        for (const threads::Thread *t : threads)
            records.rows.append(
                {nameOf(*t), seriesOf(*t), QString::fromUtf8(t->size),
                 t->diameterMm > 0 ? results::formatShortest(t->diameterMm) : QString(),
                 results::formatShortest(t->pitch), unitOf(*t),
                 results::formatShortest(threads::Pitch_mm(*t)), taperValue(*t)});
        // The four columns named here hold text; the other four hold numbers or blanks.
        printRecords(records, request.format, out, {"name", "series", "size", "unit"});
        return;
    }
    if (threads.empty()) {
        out << "No standard thread matches " << quoted(request.threadsText) << ".\n";
        return;
    }
    // A negative width aligns left and a positive one right. The widths 15, 13 and 10 are repeated
    // in the rows below and have to change together with them.
    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg(QStringLiteral("thread"), -15)
               .arg(QStringLiteral("pitch"), 13)
               .arg(QStringLiteral("diameter"), 10)
               .arg(QStringLiteral("series"));
    for (const threads::Thread *t : threads) {
        const QString taper = taperText(*t);
        // Series and taper come last and unpadded, so their length shifts no column and a thread
        // without taper leaves no trailing comma.
        out << QStringLiteral("%1 %2 %3 %4%5\n")
                   .arg(nameOf(*t), -15)
                   .arg(pitchText(*t), 13)
                   .arg(t->diameterMm > 0 ? results::formatNumber(t->diameterMm) + " mm"
                                          : QString(),
                        10)
                   .arg(seriesOf(*t), taper.isEmpty() ? QString() : ", " + taper);
    }
}

void printIdentified(const Request &request, QTextStream &out)
{
    const calculation::Calculation_inputs &inputs = request.inputs;
    const std::vector<chart::IdentifiedTrain> found =
        chart::identifiedTrains(request.measuredPitchMm, request.measuredDiameterMm, inputs.gears,
                                inputs.leadScrewIn, request.exactLeadScrew, inputs.lathe);
    const bool table = request.format == Format::Table;
    // The first six columns describe the thread and the last nine its train, 15 in all. The rows
    // below are built from the same two parts.
    results::Records records{{"name", "series", "pitch", "unit", "diameter_mm",
                              "difference_percent", "A", "B", "C", "D", "ratio", "real_tpi",
                              "deviation_percent", "real_pitch_mm", "exact"},
                             {}};
    if (table) {
        // Printed before the test for an empty result, so the user sees how the measurement was
        // read even when nothing matches: 1.27 mm shows as 25.4 / 1.27 = 20 tpi.
        out << "Measured: " << results::formatNumber(request.measuredPitchMm) << " mm, "
            << results::formatNumber(25.4 / request.measuredPitchMm) << " tpi\n";
        // The 2 % here and the 0.5 % below are only wording. This function applies neither limit,
        // so a change to the limits has to be carried into these texts.
        if (found.empty()) {
            out << "No standard thread within 2 % of it.\n";
            return;
        }
        out << QStringLiteral("%1 %2 %3")
                   .arg(QStringLiteral("thread"), -15)
                   .arg(QStringLiteral("pitch"), 13)
                   .arg(QStringLiteral("difference"), 11)
            << trainColumnHeadings() << "  series\n";
    }
    for (const chart::IdentifiedTrain &row : found) {
        const threads::Identified_thread &i = row.identified;
        const threads::Thread &t = *i.thread;
        const std::optional<calculation::Train> &best = row.best;
        if (table) {
            // A thread without a train keeps its line. Its note of 26 characters is padded with 10
            // blanks to 36 to fill the place of the train columns, so that the series after it
            // stays lined up.
            const QString train =
                best ? trainColumns(chart::chartTrainTexts(*best, threads::Pitch_is_metric(t),
                                                           QStringLiteral("exact"),
                                                           QStringLiteral("tpi")))
                     : QStringLiteral("  no train within +/-0.5 %").leftJustified(36);
            out << QStringLiteral("%1 %2 %3")
                       .arg(nameOf(t), -15)
                       .arg(pitchText(t), 13)
                       .arg(percent(i.differencePercent), 11)
                << train << "  " << seriesOf(t) << '\n';
            continue;
        }
        // Without a train nine empty cells take the place of the train's values, which keeps the
        // row as long as the headings.
        records.rows.append(QStringList{nameOf(t), seriesOf(t), results::formatShortest(t.pitch),
                                        unitOf(t), results::formatShortest(t.diameterMm),
                                        results::formatShortest(i.differencePercent)} +
                            (best ? results::trainValues(*best) : QStringList(9, QString())));
    }
    if (!table)
        printRecords(records, request.format, out);
}

void printFeeds(const Request &request, QTextStream &out)
{
    const calculation::Calculation_inputs &inputs = request.inputs;
    const std::vector<calculation::Feed> feeds =
        calculation::Finest_feeds(inputs.gears, inputs.leadScrewIn, inputs.lathe);
    // A count of 0 means that the train has no gear in that place; records leave the cell blank,
    // while the table below shows "-".
    auto teeth = [](double count) {
        return count == 0 ? QString() : results::formatShortest(count);
    };
    if (request.format != Format::Table) {
        results::Records records{{"A", "B", "C", "D", "feed_mm", "feed_in", "idler"}, {}};
        for (const calculation::Feed &f : feeds)
            records.rows.append({teeth(f.train.A), teeth(f.train.B), teeth(f.train.C),
                                 teeth(f.train.D), results::formatShortest(f.mmPerTurn),
                                 results::formatShortest(f.inchesPerTurn), teeth(f.train.idler)});
        printRecords(records, request.format, out);
        return;
    }
    if (feeds.empty()) {
        out << "No train of the list mounts.\n";
        return;
    }
    // The widths match those of the rows below, where the idler's 6 is used only if there is one.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("A"), 5)
               .arg(QStringLiteral("B"), 5)
               .arg(QStringLiteral("C"), 5)
               .arg(QStringLiteral("D"), 5)
               .arg(QStringLiteral("mm/rev"), 10)
               .arg(QStringLiteral("in/rev"), 10)
               .arg(QStringLiteral("idler"), 6);
    for (const calculation::Feed &f : feeds) {
        auto shown = [](double count) {
            return count == 0 ? QStringLiteral("-") : results::formatNumber(count);
        };
        // Fixed decimals keep the points of the feeds under each other: 0.05 mm shows as 0.0500
        // and its 0.0019685 inches as 0.00197, each padded to 10 characters.
        out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                   .arg(shown(f.train.A), 5)
                   .arg(shown(f.train.B), 5)
                   .arg(shown(f.train.C), 5)
                   .arg(shown(f.train.D), 5)
                   .arg(f.mmPerTurn, 10, 'f', 4)
                   .arg(f.inchesPerTurn, 10, 'f', 5);
        // No idler column where there is none, so that no line ends in blanks.
        if (f.train.idler != 0)
            out << QStringLiteral(" %1").arg(results::formatNumber(f.train.idler), 6);
        out << '\n';
    }
}

} // namespace cli
