// The gear list gearcalc takes from the gear-set file when no --gears is given.
#pragma once

#include "calculation/result_table.h"
#include "cli/gearcalc_errors.h"

#include <optional>

namespace cli {

// The list of gear set setNumber (1 for the first record); where there is no file yet, the
// one list a new file starts with. A set the file does not hold is a bad argument.
std::optional<ArgumentError> readStoredGears(const QString &path, qsizetype setNumber,
                                             calculation::Gear_list &gears);

} // namespace cli
