// The gear list and lathe gearcalc takes from the gear-set file when no --gears is given.
#pragma once

#include "calculation/result_table.h"
#include "cli/gearcalc_errors.h"
#include "cli/lathe_options.h"

#include <QStringList>

#include <optional>

namespace cli {

// The list of gear set setNumber (1 for the first record), its lathe's texts and its lead
// screw choice; where there is no file yet, the one list a new file starts with and no lathe.
// A set the file does not hold is a bad argument.
std::optional<ArgumentError> readStoredGears(const QString &path, qsizetype setNumber,
                                             calculation::Gear_list &gears, StoredLathe &lathe);

} // namespace cli
