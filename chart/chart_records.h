// The chart and the gear suggestions as named fields and rows of text.
#pragma once

#include "chart/gear_combinations.h"
#include "chart/gear_suggestion.h"
#include "chart/row_idler.h"
#include "chart/threading_chart.h"

#include "results/text_records.h"
#include "results/train_texts.h"

#include <QLocale>

#include <optional>

namespace chart {

// For example "1.5 mm", "11 tpi", "module 1.25" or "DP 16".
QString threadName(const StandardPitch &thread);
// The same name with the size written as the caller writes numbers, and its word for "tpi".
QString threadName(const StandardPitch &thread, const QString &size, const QString &perInch);

// Between thread names in a list; a comma may be the decimal separator of a size.
inline const QString kThreadSeparator = QStringLiteral("; ");
// The names of the threads the candidate makes exact, for example "5.5 mm; 11 tpi".
QString gainedThreadNames(const ChartScore &score, const ChartScore &before);

// A number of the pitch's unit with the unit after it, for example "5.48571 mm" or "16 tpi".
QString withUnit(const QString &number, bool pitchIsMetric, const QString &perInch);

// The best train's texts as every chart shows them: the word for exact where the train is
// exact, since its deviation would read as that of a close one, and the real pitch with its unit.
results::TrainTexts chartTrainTexts(const calculation::Train &best, bool pitchIsMetric,
                                    const QString &exactWord, const QString &perInch,
                                    const QLocale &locale = QLocale());

// For example "21 (+1)": a count and how it differs from the count before.
QString countWithGain(std::size_t count, std::size_t before);

// The marks of the threading dial on which the half-nut may close again, 1 for any; closed
// where it must stay closed; empty without a dial: the dial field of every listing of trains.
QString dialValue(const calculation::Train &train,
                  const std::optional<calculation::Threading_dial> &dial);

// The teeth of the chosen idler, "any" where the lathe has no distance to choose by, "none"
// where no gear fits, empty for four gears.
QString idlerValue(const RowIdler &idler);

// The idler, the threads and the dial come last, so that readers of the fields before them go
// on working; the dial is the lathe's.
results::Records chartRecords(const ThreadingChart &chart, const calculation::Gear_list &gears,
                              const calculation::Lathe &lathe);
results::Records suggestionRecords(const Suggestions &suggestions);

// The gears of a combination, or their boxes or the gears they replace, joined as "57+65".
QString joinedTeeth(const std::vector<double> &teeth);
QString joinedBoxes(const Combination &combination);
// The single gear's fields, each gear's values joined in the order of its teeth.
results::Records combinationRecords(const CombinedSuggestions &suggestions);

} // namespace chart
