/*
 * Holds the constant table that ties each lathe field to its texts, its bounds and, for numbers, a
 * pair of functions that read and write the matching member of a Lathe. Code that walks the fields
 * takes the whole table from Lathe_fields, and code that knows its field takes one row from
 * Describe. The two dial rows differ from the rest: they share one optional dial, which may be
 * half filled while its values arrive one at a time. Whole_dial turns that working state into a
 * dial or none.
 */
#include "calculation/lathe_fields.h"

// Marks a caption for Qt's translation tool, which reads the source as text; the window puts
// it into the caption language where it shows it. Qt defines it the same way.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace calculation {
namespace {

using Kind = Lathe_field_kind;

// A clearance past the largest distance could never be met.
constexpr Value_bounds kDistanceBounds{0, true, 2000};
// Counts, as the dial's teeth and marks are.
constexpr Value_bounds kDialBounds{1, true, 1000, true};

// The half of a dial given, none while it holds the 0 of a half not given.
std::optional<double> given(double half)
{
    // 0 can stand for "not given" because kDialBounds starts at 1, so no dial value within its
    // bounds is lost. A NaN fails the comparison too and reads as not given.
    return half > 0 ? std::optional<double>(half) : std::nullopt;
}

// Rows are filled by position, in the member order of Lathe_field_description. The Name and
// LeadScrew rows have empty bounds and null functions, as a Lathe has no member for them: check
// that the kind is Number before calling value or setValue. The setters store what they get, so a
// value must be tested against the bounds first; a lower bound marked false is itself excluded, as
// a distance of 0 is. Getters of plain double members spell out their return type, since a lambda
// returning double would not convert to the function pointer, and they give a value even when it
// is the default.
constexpr std::array<Lathe_field_description, kLatheFieldCount> kFields{{
    {Lathe_field::Name,
     Kind::Name,
     "Lathe_name",
     "Name",
     nullptr,
     nullptr,
     nullptr,
     "Lathe_name",
     QT_TRANSLATE_NOOP("gearcalc", "Name"),
     QT_TRANSLATE_NOOP("gearcalc", "The name"),
     QT_TRANSLATE_NOOP(
         "gearcalc", "A name of your own for this lathe, which the train card and the chart show."),
     "",
     {},
     nullptr,
     nullptr},
    {Lathe_field::LeadScrew,
     Kind::LeadScrew,
     "Lathe_lead_screw",
     "LeadScrew",
     "lead-screw",
     "Nmm|Ntpi",
     "The lathe's lead screw: its pitch in mm (1.5mm, 2mm) or its threads per inch (16tpi, "
     "8tpi).",
     "Lead_other_text",
     QT_TRANSLATE_NOOP("gearcalc", "Lead screw pitch"),
     QT_TRANSLATE_NOOP("gearcalc", "The lead screw"),
     QT_TRANSLATE_NOOP(
         "gearcalc",
         "The pitch of the lead screw, as the lathe's plate gives it or counted along the screw "
         "over 25 mm or an inch: 1.5 mm, 16 Tpi, or another typed after \"Other:\" (2mm, 8tpi)."),
     "",
     {},
     nullptr,
     nullptr},
    {Lathe_field::Module,
     Kind::Number,
     "Lathe_module",
     "Module",
     "module",
     "M",
     "The module of the gears, in mm.",
     "Lathe_module",
     QT_TRANSLATE_NOOP("gearcalc", "Module (mm)"),
     QT_TRANSLATE_NOOP("gearcalc", "The module"),
     QT_TRANSLATE_NOOP("gearcalc",
                       "The module of the change gears, as their maker gives it: a gear's outside "
                       "diameter in mm divided by its teeth plus 2. 1 mm when blank."),
     "mm",
     {0.1, true, 10},
     [](const Lathe &l) -> std::optional<double> { return l.module; },
     [](Lathe &l, double v) { l.module = v; }},
    {Lathe_field::Distance,
     Kind::Number,
     "Lathe_distance",
     "Distance",
     "distance",
     "H",
     "The distance from the spindle's gear shaft to the lead screw, in mm: the trains shown "
     "are then those that mount on the lathe.",
     "Lathe_distance",
     QT_TRANSLATE_NOOP("gearcalc", "Spindle to lead screw (mm)"),
     QT_TRANSLATE_NOOP("gearcalc", "The spindle to lead screw distance"),
     QT_TRANSLATE_NOOP(
         "gearcalc", "From the centre of the shaft that carries gear A (on a lathe with a tumbler, "
                     "its output shaft, not the spindle) to the centre of the lead screw, in mm."),
     "mm",
     {0, false, 2000},
     [](const Lathe &l) { return l.distance; },
     [](Lathe &l, double v) { l.distance = v; }},
    {Lathe_field::SlotMin, Kind::Number, "Lathe_slot_min", "SlotMin", "slot", "FROM-TO",
     "The stud's distances from the lead screw that the slot allows, in mm: 40-80, or 40- or "
     "-80 with one end open.",
     "Lathe_slot_min", QT_TRANSLATE_NOOP("gearcalc", "Stud to lead screw, from (mm)"),
     QT_TRANSLATE_NOOP("gearcalc", "The stud to lead screw distance \"from\""),
     QT_TRANSLATE_NOOP("gearcalc",
                       "From the centre of the lead screw to the centre of the stud, with the stud "
                       "as near the lead screw as the banjo lets it go, in mm."),
     "mm", kDistanceBounds, [](const Lathe &l) { return l.slotMin; },
     [](Lathe &l, double v) { l.slotMin = v; }},
    {Lathe_field::SlotMax, Kind::Number, "Lathe_slot_max", "SlotMax", nullptr, nullptr, nullptr,
     "Lathe_slot_max", QT_TRANSLATE_NOOP("gearcalc", "to (mm)"),
     QT_TRANSLATE_NOOP("gearcalc", "The stud to lead screw distance \"to\""),
     QT_TRANSLATE_NOOP("gearcalc",
                       "From the centre of the lead screw to the centre of the stud, with the stud "
                       "as far from the lead screw as the banjo lets it go, in mm."),
     "mm", kDistanceBounds, [](const Lathe &l) { return l.slotMax; },
     [](Lathe &l, double v) { l.slotMax = v; }},
    {Lathe_field::SpindleClearance, Kind::Number, "Lathe_spindle_clearance", "SpindleClearance",
     "spindle-clearance", "C", "Room the spindle's gear shaft needs around its centre, in mm.",
     "Lathe_spindle_clearance",
     QT_TRANSLATE_NOOP("gearcalc", "Clearance around the spindle's shaft (mm)"),
     QT_TRANSLATE_NOOP("gearcalc", "The clearance around the spindle's shaft"),
     QT_TRANSLATE_NOOP("gearcalc", "How near the centre of the shaft that carries A the teeth of a "
                                   "gear on the stud or on the lead screw may come: the radius of "
                                   "that shaft's boss, key and nut, in mm. 8 mm when blank."),
     "mm", kDistanceBounds,
     [](const Lathe &l) -> std::optional<double> { return l.spindleClearance; },
     [](Lathe &l, double v) { l.spindleClearance = v; }},
    {Lathe_field::LeadScrewClearance, Kind::Number, "Lathe_lead_screw_clearance",
     "LeadScrewClearance", "lead-screw-clearance", "C",
     "Room the lead screw needs around its centre, in mm.", "Lathe_lead_clearance",
     QT_TRANSLATE_NOOP("gearcalc", "Clearance around the lead screw (mm)"),
     QT_TRANSLATE_NOOP("gearcalc", "The clearance around the lead screw"),
     QT_TRANSLATE_NOOP(
         "gearcalc",
         "How near the centre of the lead screw the teeth of a gear on the stud or on A's shaft "
         "may come: the radius of the lead screw's boss, key and nut, in mm. 8 mm when blank."),
     "mm", kDistanceBounds,
     [](const Lathe &l) -> std::optional<double> { return l.leadScrewClearance; },
     [](Lathe &l, double v) { l.leadScrewClearance = v; }},
    {Lathe_field::Largest,
     Kind::Number,
     "Lathe_largest",
     "Largest",
     "largest",
     "N",
     "The largest gear the cover takes, in teeth.",
     "Lathe_largest",
     QT_TRANSLATE_NOOP("gearcalc", "Largest gear the cover takes (teeth)"),
     QT_TRANSLATE_NOOP("gearcalc", "The largest gear"),
     QT_TRANSLATE_NOOP("gearcalc", "The most teeth of a gear that still fits under the gear cover, "
                                   "counted on your largest gear that does. No limit when blank."),
     "teeth",
     {1, true, 1000, true},
     [](const Lathe &l) { return l.largest; },
     [](Lathe &l, double v) { l.largest = v; }},
    {Lathe_field::Length,
     Kind::Number,
     "Lathe_length",
     "Length",
     nullptr,
     nullptr,
     nullptr,
     "Lathe_length",
     QT_TRANSLATE_NOOP("gearcalc", "Length for the error (mm)"),
     QT_TRANSLATE_NOOP("gearcalc", "The length"),
     QT_TRANSLATE_NOOP("gearcalc",
                       "The length of thread over which the lead error is given, in mm: about the "
                       "length of the nut you will fit. 25 mm when blank."),
     "mm",
     {0, false, 10000},
     [](const Lathe &l) -> std::optional<double> { return l.lengthMm; },
     [](Lathe &l, double v) { l.lengthMm = v; }},
    {Lathe_field::DialTeeth, Kind::Number, "Lathe_dial_teeth", nullptr, nullptr, nullptr, nullptr,
     "Lathe_dial_teeth", QT_TRANSLATE_NOOP("gearcalc", "Threading dial: teeth of its gear"),
     QT_TRANSLATE_NOOP("gearcalc", "The threading dial's teeth"),
     QT_TRANSLATE_NOOP("gearcalc",
                       "The teeth of the dial's gear that meshes the lead screw, counted on the "
                       "gear: with its marks, the card tells on which marks the half-nut may "
                       "close again. No dial when blank."),
     "teeth", kDialBounds, [](const Lathe &l) { return given(l.dial ? l.dial->teeth : 0); },
     [](Lathe &l, double v) {
         // Replaces the dial but keeps marks set earlier. On a lathe without a dial the marks
         // become 0, not the 8 a default Threading_dial holds, which would pass for a value the
         // user gave. Teeth 16 alone give {16, 0}; marks 8 set afterwards complete it to {16, 8}.
         l.dial = Threading_dial{v, l.dial ? l.dial->marks : 0};
     }},
    {Lathe_field::DialMarks, Kind::Number, "Lathe_dial_marks", nullptr, nullptr, nullptr, nullptr,
     "Lathe_dial_marks", QT_TRANSLATE_NOOP("gearcalc", "marks on its face"),
     QT_TRANSLATE_NOOP("gearcalc", "The threading dial's marks"),
     QT_TRANSLATE_NOOP("gearcalc", "The marks on the face of the threading dial, numbered or not, "
                                   "counted once round. No dial when blank."),
     "", kDialBounds, [](const Lathe &l) { return given(l.dial ? l.dial->marks : 0); },
     [](Lathe &l, double v) {
         // The mirror of the teeth's setter, so the two halves may be set in either order: marks 8
         // first give {0, 8}, and teeth 16 then give {16, 8}.
         l.dial = Threading_dial{l.dial ? l.dial->teeth : 0, v};
     }},
}};

// Evaluated at compile time, over the same constants that Describe indexes at run time. A row left
// out is caught as well: the rows after it move up one place, and the array's last element is
// filled with zeros, so its field reads as Name (0) where 11 is expected.
constexpr bool isInFieldOrder()
{
    for (int i = 0; i < kLatheFieldCount; ++i) {
        if (int(kFields[std::size_t(i)].field) != i)
            return false;
    }
    return true;
}
// A new field needs its enumerator and its row at the same place. kLatheFieldCount is worked out
// from DialMarks, so an enumerator put after that one must also take its place in the count, or
// the table and this check would stop short of it.
static_assert(isInFieldOrder(), "each field's row stands at its enum's place");

} // namespace

// The table has static storage, so the reference, and pointers to its rows, stay valid for as long
// as the program runs.
const std::array<Lathe_field_description, kLatheFieldCount> &Lathe_fields()
{
    return kFields;
}

// Uses the enumerator's value as the index, with no search and no range check. That holds only
// while the rows stand in enum order, and only for a real enumerator: a number cast to Lathe_field
// must lie from 0 to kLatheFieldCount - 1.
const Lathe_field_description &Describe(Lathe_field field)
{
    return kFields[std::size_t(field)];
}

// Gives nothing for {16, 0} or {0, 8}, and {16, 8} back unchanged. It only tells whether both
// halves are there; it does not test them against kDialBounds. The parameter hides the helper
// function of the same name.
std::optional<Threading_dial> Whole_dial(const std::optional<Threading_dial> &given)
{
    // Written as "not above 0" rather than "0 or less" so that a NaN half is turned away too.
    if (!given || !(given->teeth > 0) || !(given->marks > 0))
        return std::nullopt;
    return given;
}

} // namespace calculation
