// Brute-force references and checks that tests hold every calculation's result to.
#pragma once

#include "calculation/result_table.h"

#include <string>

namespace calculation::testing {

Gear_list gearsOf(std::initializer_list<double> teeth);

// Empty when every shown train lies in the band, meets the fit rules, appears once under
// every match test and stands in order; otherwise what is wrong.
std::string checkShownTrains(const Calculation_state &state);

} // namespace calculation::testing
