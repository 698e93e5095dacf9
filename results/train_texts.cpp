/*
 * Turns one train into texts for tables, in a locale and the pitch's unit, or into values for
 * files, in a fixed order. placeTrainTexts then spreads the table texts over a wider row.
 */
#include "results/train_texts.h"

#include "results/number_format.h"

#include <algorithm>

namespace results {

void placeTrainTexts(const TrainTexts &train, QStringList &cells, qsizetype gearsAt,
                     qsizetype deviationAt)
{
    // Splits the texts before Deviation, at index 4: A to D go to the four cells from gearsAt, the
    // other two to deviationAt and the next. The cells must already exist, as std::copy does not
    // lengthen the list.
    const auto deviation = train.begin() + static_cast<int>(TrainColumn::Deviation);
    std::copy(train.begin(), deviation, cells.begin() + gearsAt);
    std::copy(deviation, train.end(), cells.begin() + deviationAt);
}

TrainTexts trainTexts(const calculation::Train &train, bool pitchIsMetric, const QLocale &locale)
{
    TrainTexts texts;
    auto column = [&texts](TrainColumn c) -> QString & {
        return texts[static_cast<std::size_t>(c)];
    };
    column(TrainColumn::A) = formatNumber(train.A, locale);
    column(TrainColumn::B) = formatNumber(train.B, locale);
    column(TrainColumn::C) = formatNumber(train.C, locale);
    column(TrainColumn::D) = formatNumber(train.D, locale);
    column(TrainColumn::Deviation) = formatDeviation(train.Ratio, locale);
    column(TrainColumn::RealPitch) = formatRealPitch(train.Real_tpi, pitchIsMetric, locale);
    return texts;
}

QStringList trainValues(const calculation::Train &train)
{
    // An exact train's double ratio may miss 1 by a unit in the last place; the fractions do not.
    const double ratio = train.exact ? 1 : train.Ratio;
    QStringList values;
    // The order is the one the header promises to scripts. The last figure is asked for as metric
    // whatever the pitch's unit.
    for (double value : {train.A, train.B, train.C, train.D, ratio, train.Real_tpi,
                         deviationPercent(ratio), realPitch(train.Real_tpi, true)})
        values << formatFigure(value);
    values << (train.exact ? QStringLiteral("true") : QStringLiteral("false"));
    return values;
}

} // namespace results
