// The columns of a train as gearcalc's tables line them up.
#pragma once

#include "results/train_texts.h"

#include <QString>

namespace cli {

// A, B, C, D and the deviation, each right-aligned after a blank of its own, so that a value
// wider than its column stays apart.
QString trainColumns(const results::TrainTexts &texts);
// Their headings, lined up alike.
QString trainColumnHeadings();

} // namespace cli
