// The gear list gearcalc takes from the gear-set file when no --gears is given.
#pragma once

#include "calculation/result_table.h"
#include "cli/gearcalc_errors.h"

#include <optional>

namespace cli {

// The first record's list; where there is no file yet, the list a new file starts with.
std::optional<ArgumentError> readStoredGears(const QString &path, calculation::Gear_list &gears);

} // namespace cli
