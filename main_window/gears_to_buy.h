// The gears the chart's panel offers to buy, put into the set on view in one save.
#pragma once

#include "chart/gear_combinations.h"

#include <cstddef>
#include <optional>

namespace settings {
class GearSetModel;
} // namespace settings

namespace main_window {

// Nothing goes in where a box no longer holds what the search found there: that box comes back.
std::optional<std::size_t> addGearsToBuy(settings::GearSetModel &model,
                                         const chart::Combination &candidate);

} // namespace main_window
