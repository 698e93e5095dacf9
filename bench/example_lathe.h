// The lathe the benchmarks judge trains on: a mini-lathe as its owner would describe it.
#pragma once

#include "calculation/lathe.h"

namespace bench {

// Module 1, the spindle's gear shaft 95 mm from the lead screw, the stud 40 to 80 mm from it,
// the clearances as by default.
inline calculation::Lathe exampleLathe()
{
    calculation::Lathe lathe;
    lathe.distance = 95;
    lathe.slotMin = 40;
    lathe.slotMax = 80;
    return lathe;
}

} // namespace bench
