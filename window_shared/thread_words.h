// The standard threads of a pitch and what to do with the half-nut, worded in the caption
// language, for the train card, the chart and their pages alike.
#pragma once

#include "calculation/lathe.h"
#include "calculation/result_table.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace window_shared {

// "M8, M10x1.25, M12x1.25": the threads of the pitch, shortest first, ending in "…" where the
// next would take the text past maxCharacters; empty where no standard thread has it.
QString threadNames(double pitch, bool pitchIsMetric, std::size_t maxCharacters);

// One line for each taper among the threads of the pitch: "R 1/2, 1/2 NPT: taper 1 in 16 on
// the diameter: set the top slide to 1° 47′"; empty where none is tapered.
QString taperText(double pitch, bool pitchIsMetric);

// The shortest name among the threads of the pitch, with "…" where more have it: the shop
// page's narrow column.
QString shortestThreadName(double pitch, bool pitchIsMetric);

// A sentence: on which marks of the dial the half-nut may close again between passes, or that
// it must stay closed; without a dial, whether one would serve.
QString halfNutText(const calculation::Train &train,
                    const std::optional<calculation::Threading_dial> &dial);
// The same in a few words, for a column of the chart.
QString halfNutCell(const calculation::Train &train,
                    const std::optional<calculation::Threading_dial> &dial);
// The marks of the dial to wait before closing the half-nut again, 1 for any mark, or "—" where
// it must stay closed: the shop page's narrow column.
QString halfNutMarks(const calculation::Train &train, const calculation::Threading_dial &dial);

} // namespace window_shared
