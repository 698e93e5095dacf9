// A lathe as the mounting test sees it, in mm, and the bounds that every reader of its values
// holds them to.
#pragma once

#include <optional>

namespace calculation {

// About the length of a nut: the lead error is told over it unless the user asks for another.
inline constexpr double kLeadErrorLengthMm = 25;
// Room a shaft's boss, key and nut take around its centre: what the built-in fit rules allow
// at module 1.
inline constexpr double kShaftClearanceMm = 8;

// The threading dial on the lead screw: the teeth of its gear and the marks on its face.
struct Threading_dial
{
    double teeth = 16;
    double marks = 8;

    friend bool operator==(const Threading_dial &, const Threading_dial &) = default;
};

struct Lathe
{
    double module = 1; // of the gears
    // Spindle's gear shaft to lead screw; without it the built-in fit rules apply.
    std::optional<double> distance = std::nullopt;
    // The stud's distances from the lead screw that the slot allows; either end may be open.
    std::optional<double> slotMin = std::nullopt;
    std::optional<double> slotMax = std::nullopt;
    double spindleClearance = kShaftClearanceMm;
    double leadScrewClearance = kShaftClearanceMm;
    std::optional<double> largest = std::nullopt; // teeth of the largest gear the cover takes
    double lengthMm = kLeadErrorLengthMm;         // of thread, for the lead error
    std::optional<Threading_dial> dial = std::nullopt;
};

} // namespace calculation
