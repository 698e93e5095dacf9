// The lathe's fields, each described once: what it holds, its bounds, default and unit, its
// column in the gear-set file, gearcalc's option and its captions. Storage, reading, the lathe
// dialog, gearcalc, the card and the chart all walk this table.
#pragma once

#include "calculation/lathe.h"

#include <array>
#include <optional>

namespace calculation {

// In the order of the table, which is the order of the lathe dialog's boxes.
enum class Lathe_field {
    Name,
    LeadScrew,
    Module,
    Distance,
    SlotMin,
    SlotMax,
    SpindleClearance,
    LeadScrewClearance,
    Largest,
    Length,
    DialTeeth,
    DialMarks,
};
inline constexpr int kLatheFieldCount = int(Lathe_field::DialMarks) + 1;

enum class Lathe_field_kind {
    Name,      // any text
    LeadScrew, // "2mm", "8tpi": another lead screw than the window's two
    Number,    // a number within its bounds, blank for its default
};

struct Value_bounds
{
    double least = 0;
    bool leastAllowed = true; // otherwise the value must lie above least
    double most = 0;
    bool whole = false; // a count, as teeth are

    bool holds(double value) const
    {
        return (leastAllowed ? value >= least : value > least) && value <= most;
    }
};

struct Lathe_field_description
{
    Lathe_field field;
    Lathe_field_kind kind;
    const char *column; // of the table "Gears"
    // Of the table "Lathes" that a file of the version before may hold; none for a field that
    // came after it, whose column a file of the versions before lacks.
    const char *oldColumn;
    // gearcalc's option, its value's name and its help; none for the name, and the slot's
    // two ends share --slot, which the start describes.
    const char *option;
    const char *optionValue;
    const char *optionHelp;
    const char *box;     // the lathe dialog's box
    const char *caption; // beside the box, Qt's source text
    const char *inText;  // how a message names the field
    const char *tip;     // the box's tooltip: where to measure it, Qt's source text
    const char *unit;    // "mm", "teeth", or "" where the value has none
    // Bounds that no lathe falls outside, so that no figure worked out from them overflows or
    // vanishes; for numbers only.
    Value_bounds bounds;
    // The lathe's value and its setting, for numbers only; a default Lathe holds the default.
    // The dial's two halves each hold 0 until both are given: see Whole_dial.
    std::optional<double> (*value)(const Lathe &);
    void (*setValue)(Lathe &, double);
};

const std::array<Lathe_field_description, kLatheFieldCount> &Lathe_fields();

// A dial needs both its teeth and its marks: one given alone is no dial yet.
std::optional<Threading_dial> Whole_dial(const std::optional<Threading_dial> &given);
const Lathe_field_description &Describe(Lathe_field field);

} // namespace calculation
