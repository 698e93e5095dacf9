// The rules a train must meet to be mounted, for code outside the calculation that weighs
// trains of its own against them.
#pragma once

#include "calculation/result_table.h"

namespace calculation {

// Which fit rule a train breaks first (1 to 5), or 0 when it meets all five. Inline, as the
// gear to buy asks it of every train it weighs.
inline int Broken_fit_rule(const Train &t)
{
    if (t.C + t.D < t.B + 18)
        return 1;
    if (t.A + t.B < t.C + 18)
        return 2;
    if (t.A * t.B * t.C * t.D != 0 && t.A + t.B + t.C + t.D < 140)
        return 3;
    if (t.A * t.B != 0 && t.A + t.B < 69)
        return 4;
    if (t.C * t.D != 0 && t.C + t.D < 69)
        return 5;
    return 0;
}

} // namespace calculation
