// Typical lathes that the lathe dialog offers as a start: the values a newcomer would otherwise
// have to measure, and the gears such a lathe comes with.
#pragma once

#include "calculation/lathe_fields.h"
#include "results/wording.h"

#include <array>
#include <span>
#include <utility>

namespace lathe_dialog {

struct LathePreset
{
    results::Wording name;
    bool metricLeadScrew; // the main window's 1.5 mm option, else its 16 Tpi
    // The texts it gives the boxes still blank.
    std::array<std::pair<calculation::Lathe_field, const char *>, 5> texts;
    std::array<int, 14> stockGears;
};

std::span<const LathePreset> lathePresets();

} // namespace lathe_dialog
