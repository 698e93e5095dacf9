// The lathe's mounting test as a stage of the calculation, in place of the built-in fit rules.
#pragma once

#include "calculation/clean_up_buffers.h"
#include "calculation/lathe.h"
#include "calculation/result_table.h"

#include <cstddef>
#include <vector>

namespace calculation {

struct Lathe_fit_buffers
{
    Gear_key_set mounted; // the trains that mount
    Gear_key_set unmountedCounted;
    std::vector<Train> unmounted;
};

// Leaves the trains that mount on the lathe, a short form with its idler, and returns how
// many were left out, a train and its mirrors counted once and not at all where one of them
// mounts. The lathe has a distance.
std::size_t Remove_unmounted_trains(Result_table &table, const Gear_list &gears, const Lathe &lathe,
                                    Lathe_fit_buffers &buffers);

} // namespace calculation
