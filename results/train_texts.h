// One train turned into its texts, for the grid, the chart, its printout and gearcalc alike.
#pragma once

#include "calculation/result_table.h"
#include "results/wording.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

namespace results {

// What a train that cuts the pitch exactly reads instead of its deviation, wherever it shows.
inline constexpr Wording kExact{QT_TRANSLATE_NOOP("gearcalc", "exact")};

// The columns of a train in every table, left to right.
enum class TrainColumn { A, B, C, D, Deviation, RealPitch };
inline constexpr std::size_t kTrainColumns = 6;
using TrainTexts = std::array<QString, kTrainColumns>;

inline const QString &textOf(const TrainTexts &texts, TrainColumn column)
{
    return texts[static_cast<std::size_t>(column)];
}

// In the grid's formats and the given locale; the real pitch in the pitch's unit.
TrainTexts trainTexts(const calculation::Train &train, bool pitchIsMetric,
                      const QLocale &locale = QLocale());

// Into a table's row whose gear columns start at gearsAt and whose deviation and real pitch
// start at deviationAt, other columns standing between them.
void placeTrainTexts(const TrainTexts &train, QStringList &cells, qsizetype gearsAt,
                     qsizetype deviationAt);

// Every value for files and scripts, to 12 significant digits: A, B, C, D, ratio, real_tpi,
// deviation_percent, real_pitch_mm, and exact as true or false. An exact train's ratio is 1
// and its deviation 0.
QStringList trainValues(const calculation::Train &train);

} // namespace results
