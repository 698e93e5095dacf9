/*
 * Gives the range each user-entered lathe value must lie in, ends included, except that a distance
 * or a length must be above 0.
 */
#include "calculation/lathe.h"

namespace calculation {

Value_bounds Bounds_of(Lathe_value value)
{
    switch (value) {
    case Lathe_value::Module:
        return {0.1, true, 10};
    case Lathe_value::Distance:
        return {0, false, 2000};
    case Lathe_value::SlotMin:
    case Lathe_value::SlotMax:
        return {0, true, 2000};
    // A clearance past the largest distance could never be met.
    case Lathe_value::SpindleClearance:
    case Lathe_value::LeadScrewClearance:
        return {0, true, 2000};
    case Lathe_value::Largest:
        return {1, true, 1000};
    case Lathe_value::Length:
        return {0, false, 10000};
    }
    // Only a number cast from outside the enumeration gets here; these bounds admit 0 alone.
    return {};
}

} // namespace calculation
