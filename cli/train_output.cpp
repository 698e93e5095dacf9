#include "cli/train_output.h"

#include "cli/json_rows.h"
#include "cli/train_columns.h"
#include "results/number_format.h"
#include "results/train_texts.h"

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
    for (std::size_t s = 0; s < table.filledSlots(); ++s)
        records.rows << QStringList{QString::number(s + 1)} + results::trainValues(table.slot(s));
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
    out << QStringLiteral("#").rightJustified(4) << trainColumnHeadings() << "  " << pitchHeading
        << '\n';
    for (std::size_t s = 0; s < count; ++s) {
        const results::TrainTexts texts = results::trainTexts(table.slot(s), pitchIsMetric);
        out << results::formatNumber(static_cast<double>(s + 1)).rightJustified(4)
            << trainColumns(texts) << "  "
            << results::textOf(texts, results::TrainColumn::RealPitch) << '\n';
    }
}

} // namespace cli
