#include "cli/train_output.h"

#include "cli/json_rows.h"
#include "results/number_format.h"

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
                                  QStringLiteral("real_pitch_mm")};

results::Records trainRecords(const calculation::Result_table &table)
{
    results::Records records{kTrainFields, {}};
    for (std::size_t s = 0; s < table.filledSlots(); ++s) {
        const calculation::Train &t = table.slot(s);
        QStringList row{QString::number(s + 1)};
        for (double value :
             {t.A, t.B, t.C, t.D, t.Ratio, t.Real_tpi, results::deviationPercent(t.Ratio),
              results::realPitch(t.Real_tpi, true)})
            row << results::formatShortest(value);
        records.rows << row;
    }
    return records;
}

} // namespace

void printCsv(const calculation::Result_table &table, QTextStream &out)
{
    results::writeCsv(trainRecords(table), out);
}

void printJson(const calculation::Result_table &table, QTextStream &out)
{
    writeJsonRows(trainRecords(table), out);
}

void printTable(const calculation::Result_table &table, bool pitchIsMetric, QTextStream &out)
{
    const std::size_t count = table.filledSlots();
    if (count == 0) {
        out << "No gear train found within +/-0.5 % of the wanted pitch.\n";
        return;
    }
    const QString pitchHeading =
        pitchIsMetric ? QStringLiteral("real pitch (mm)") : QStringLiteral("real pitch (tpi)");
    // A blank of its own between columns, so that a value wider than its column stays apart.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6  %7\n")
               .arg(QStringLiteral("#"), 4)
               .arg(QStringLiteral("A"), 5)
               .arg(QStringLiteral("B"), 5)
               .arg(QStringLiteral("C"), 5)
               .arg(QStringLiteral("D"), 5)
               .arg(QStringLiteral("+/- %"), 11)
               .arg(pitchHeading);
    for (std::size_t s = 0; s < count; ++s) {
        const calculation::Train &t = table.slot(s);
        out << QStringLiteral("%1 %2 %3 %4 %5 %6  %7\n")
                   .arg(results::formatNumber(static_cast<double>(s + 1)), 4)
                   .arg(results::formatNumber(t.A), 5)
                   .arg(results::formatNumber(t.B), 5)
                   .arg(results::formatNumber(t.C), 5)
                   .arg(results::formatNumber(t.D), 5)
                   .arg(results::formatDeviation(t.Ratio), 11)
                   .arg(results::formatRealPitch(t.Real_tpi, pitchIsMetric));
    }
}

} // namespace cli
