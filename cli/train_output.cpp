/*
 * Writes the filled slots of a result table to a text stream, as CSV, as JSON rows or as a table
 * lined up for reading. CSV and JSON share the records trainRecords builds, so both carry the same
 * fields in the same order, while the table takes its cells from the worded TrainTexts. The line
 * about trains that do not mount is a call of its own, made from a count and a name without
 * looking at the table.
 */
#include "cli/train_output.h"

#include "chart/chart_records.h"
#include "cli/json_rows.h"
#include "cli/train_columns.h"
#include "results/echoed_text.h"
#include "results/number_format.h"
#include "results/train_texts.h"

#include <cmath>

namespace cli {

namespace {

// New fields go at the end, so that readers of the first ones keep working.
const QStringList kTrainFields = {QStringLiteral("number"),
                                  QStringLiteral("A"),
                                  QStringLiteral("B"),
                                  QStringLiteral("C"),
                                  QStringLiteral("D"),
                                  QStringLiteral("ratio"),
                                  QStringLiteral("real_tpi"),
                                  QStringLiteral("deviation_percent"),
                                  QStringLiteral("real_pitch_mm"),
                                  QStringLiteral("exact"),
                                  QStringLiteral("index_teeth"),
                                  QStringLiteral("idler"),
                                  QStringLiteral("dial")};

// How many teeth of A to turn past B between one start and the next: only a whole number of
// teeth can be counted off, so none where the starts do not divide A.
QString indexTeeth(const calculation::Train &train, double starts)
{
    // A of 60 with 3 starts leaves no remainder and gives 20 teeth; 40 with 3 leaves 1 and gives
    // an empty text. The first test also keeps a zero out of the division.
    if (starts <= 1 || std::fmod(train.A, starts) != 0)
        return {};
    return results::formatShortest(train.A / starts);
}

results::Records trainRecords(const calculation::Result_table &table,
                              const calculation::Calculation_inputs &inputs)
{
    results::Records records{kTrainFields, {}};
    for (std::size_t s = 0; s < table.filledSlots(); ++s) {
        const calculation::Train &train = table.slot(s);
        // Cells match kTrainFields by position alone, so trainValues has to give those from A to
        // exact, in that order. A missing idler is an empty cell rather than none, which keeps
        // dial in its column.
        records.rows << QStringList{QString::number(s + 1)} + results::trainValues(train) +
                            QStringList{indexTeeth(train, inputs.starts),
                                        train.idler > 0 ? results::formatShortest(train.idler)
                                                        : QString(),
                                        chart::dialValue(train, inputs.lathe.dial)};
    }
    return records;
}

} // namespace

void printCsv(const calculation::Result_table &table, const calculation::Calculation_inputs &inputs,
              QTextStream &out)
{
    results::writeCsv(trainRecords(table, inputs), out);
}

void printJson(const calculation::Result_table &table,
               const calculation::Calculation_inputs &inputs, QTextStream &out)
{
    writeJsonRows(trainRecords(table, inputs), out);
}

void printTable(const calculation::Result_table &table,
                const calculation::Calculation_inputs &inputs, QTextStream &out)
{
    const std::size_t count = table.filledSlots();
    if (count == 0) {
        out << "No gear train found within +/-0.5 % of the wanted pitch.\n";
        return;
    }
    const bool pitchIsMetric = inputs.pitchIsMetric;
    const bool severalStarts = inputs.starts > 1;
    // Both %1 take the number of starts, as arg replaces every place of the lowest marker.
    if (severalStarts)
        out << QStringLiteral("A thread of %1 starts: the figures below are of its lead, %1 "
                              "pitches.\n")
                   .arg(inputs.starts);
    const QString pitchHeading =
        QStringLiteral("real %1 (%2)")
            .arg(severalStarts ? QStringLiteral("lead") : QStringLiteral("pitch"),
                 pitchIsMetric ? QStringLiteral("mm") : QStringLiteral("tpi"));
    out << QStringLiteral("#").rightJustified(4) << trainColumnHeadings() << "  " << pitchHeading
        << '\n';
    for (std::size_t s = 0; s < count; ++s) {
        const results::TrainTexts texts = results::trainTexts(table.slot(s), pitchIsMetric);
        // Padded to the same four places as the # of the heading, so that the columns stand under
        // their headings.
        out << results::formatNumber(static_cast<double>(s + 1)).rightJustified(4)
            << trainColumns(texts) << "  "
            << results::textOf(texts, results::TrainColumn::RealPitch) << '\n';
    }
}

void printUnmounted(std::size_t unmountedTrains, const QString &latheName, QTextStream &out)
{
    if (unmountedTrains == 0)
        return;
    const QString lathe = latheName.trimmed().isEmpty() ? QStringLiteral("this lathe")
                                                        : results::echoedText(latheName.trimmed());
    // The name goes in by the last arg, so a %1 or %2 within it is printed as it stands.
    out << (unmountedTrains == 1
                ? QStringLiteral("1 train within 0.5 % does not mount on %1\n").arg(lathe)
                : QStringLiteral("%1 trains within 0.5 % do not mount on %2\n")
                      .arg(unmountedTrains)
                      .arg(lathe));
}

} // namespace cli
