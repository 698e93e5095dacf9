// What the gear to buy is asked: the list, its lead screw and lathe, and the tooth counts to try.
#pragma once

#include "calculation/result_table.h"

#include <optional>

namespace chart {

struct ToothRange
{
    int from = 20;
    int to = 127;
};

// Beyond this the gear to buy would run for hours and hold gigabytes.
constexpr int kMostTeeth = 400;

enum class ToothRangeFault {
    PastMost, // FROM or TO above kMostTeeth
    NoTeeth,  // FROM below 1
    Backwards,
};

// What keeps the tooth counts from..to from being tried, if anything.
std::optional<ToothRangeFault> toothRangeFault(long long from, long long to);

struct SuggestionRequest
{
    calculation::Gear_list gears{};
    double leadScrewIn = calculation::kMetricLeadScrewIn;
    calculation::Exact_lead_screw exactLeadScrew = calculation::kMetricLeadScrew;
    ToothRange teeth;
    calculation::Lathe lathe = {};
};

} // namespace chart
