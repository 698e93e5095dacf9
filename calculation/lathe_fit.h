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
    std::vector<Gear_key> unmounted;        // the gears of those left out, copies and all
    Gear_key_set unmountedCounted;
};

// Leaves the trains that mount on the lathe, a short form with its idler, and notes the others
// in the buffers. The lathe has a distance.
void Remove_unmounted_trains(Result_table &table, const Gear_list &gears, const Lathe &lathe,
                             Lathe_fit_buffers &buffers);
// How many trains Remove_unmounted_trains left out, a train and its mirrors counted once and
// not at all where one of them mounts: mounted holds the gears of every train it kept.
std::size_t Count_unmounted_trains(Lathe_fit_buffers &buffers, const Gear_key_set &mounted);

} // namespace calculation
