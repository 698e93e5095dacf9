// What the train card shows for a row of the chart.
#pragma once

#include "chart_dialog/chart_texts.h"
#include "train_card/card_texts.h"

#include <optional>

namespace chart_dialog {

// The row's best train with its number among all the trains of its thread, as the grid would
// show them; nothing for a row without a train.
std::optional<train_card::CardSource> chartRowCard(const chart::ChartRow &row,
                                                   const ChartSource &source);

} // namespace chart_dialog
