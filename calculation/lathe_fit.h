// The lathe's mounting test as a stage of the calculation, in place of the built-in fit rules.
#pragma once

#include "calculation/clean_up_buffers.h"
#include "calculation/lathe.h"
#include "calculation/result_table.h"

#include <cstddef>
#include <vector>

namespace calculation {

// A short form's verdict, and the idler of one that mounts.
struct Short_form_fit
{
    double A = 0;
    double D = 0;
    bool mounts = false;
    double idler = 0;
};

struct Lathe_fit_buffers
{
    std::vector<Short_form_fit> shortForms; // judged in this calculation
    Gear_key_set mounted;                   // the trains that mount
    Gear_key_set unmountedCounted;
    std::vector<Train> unmounted;
};

// Leaves the trains that mount on the lathe, a short form with its idler, and returns how
// many were left out, a train and its mirrors counted once and not at all where one of them
// mounts. The lathe has a distance.
std::size_t Remove_unmounted_trains(Result_table &table, const Gear_list &gears, const Lathe &lathe,
                                    Lathe_fit_buffers &buffers);

} // namespace calculation
