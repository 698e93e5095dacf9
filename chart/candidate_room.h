// Whether a candidate gear fits where the list's gears do: none is offered above the largest
// the lathe's cover takes, and one wider than every gear of the list says how wide it is.
#pragma once

#include "chart/gear_suggestion.h"

#include <optional>

namespace chart {

// The tooth counts asked, none above the lathe's largest gear where it is given.
ToothRange offeredTeeth(const ToothRange &asked, const calculation::Lathe &lathe);

// The candidate's outside diameter in mm, module x (teeth + 2), where it is larger than that of
// every gear of the list: room that the list does not show to be there.
std::optional<double> roomNeededMm(double teeth, const calculation::Gear_list &gears,
                                   const calculation::Lathe &lathe);

} // namespace chart
