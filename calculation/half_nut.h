// Whether the half-nut may be opened between passes, and on which marks of the threading
// dial it may close again: from the train's exact ratio, never from its doubles.
#pragma once

#include "calculation/lathe.h"
#include "calculation/result_table.h"

#include <optional>

namespace calculation {

// After S turns of the lead screw the tool meets its groove again when the spindle has made
// whole turns, S / r of them for the ratio r = (A x C) / (B x D), or A / D; a mark passes
// every teeth / marks turns. The smallest k from 1 to marks for which k marks later the
// groove comes round, 1 for any mark; nothing where the half-nut must stay closed.
std::optional<int> Dial_marks_to_wait(const Train &train, const Threading_dial &dial);

enum class Half_nut_without_dial {
    StaysClosed, // a ratio with the factor 127 in it, or a lead that is not exact
    DialServes,  // some marks of a dial would do: enter the dial to know which
};

Half_nut_without_dial Half_nut_rule(const Train &train);

} // namespace calculation
