// Brute-force references and checks that tests hold every calculation's result to.
#pragma once

#include "calculation/result_table.h"

#include <ostream>
#include <string>
#include <vector>

namespace calculation::test_support {

Gear_list gearsOf(std::initializer_list<double> teeth);

// The four tooth counts of a train, compared exactly.
struct Gears
{
    double A, B, C, D;
    bool operator==(const Gears &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Gears &g);
std::vector<Gears> gearsIn(const Result_table &table);

inline const Gear_list kInitialList = gearsOf({20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20});

// Empty when every shown train lies in the band, meets the fit rules, appears once under
// every match test and stands in order; otherwise what is wrong.
std::string checkShownTrains(const Calculation_state &state);

} // namespace calculation::test_support
