// The arithmetic of the train card: a train's ratio in lowest terms, its lead error, and where
// its gears sit on a lathe of known geometry.
#pragma once

#include "calculation/lathe.h"
#include "calculation/result_table.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace calculation {

struct Fraction
{
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    bool operator==(const Fraction &) const = default;
};

inline bool Is_short_form(const Train &train)
{
    return train.B == 0 && train.C == 0;
}

// (A x C) / (B x D), or A / D, in lowest terms; nothing unless every tooth count is a whole
// number small enough for the products to stay exact.
std::optional<Fraction> Reduced_ratio(const Train &train);

// How far the cut lead strays from the wanted one over lengthMm of thread, in µm.
double Lead_error_um(const Train &train, double lengthMm);

struct Point
{
    double x = 0;
    double y = 0;
};

// Where the stud sits r1 from the spindle shaft at (0, 0) and r2 from the lead screw at
// (0, distance), on the side of positive x; nothing when the two circles do not meet.
std::optional<Point> Stud_position(double r1, double r2, double distance);

enum class Mount_status {
    NoDistance, // nothing to judge against
    Mounts,
    TooFar,      // r1 + r2 < distance
    TooClose,    // |r1 - r2| > distance
    OutsideSlot, // the stud's place falls outside the slot
    NoIdler,     // a short form for which no gear of the list serves
    // The gear named by clash reaches into the clearance of a shaft it does not sit on.
    HitsSpindle,
    HitsLeadScrew,
    TipsCollide, // A and D of a short form, in one plane
    TooLarge,    // the gear named by clash is larger than the cover takes
};

struct Mount_verdict
{
    Mount_status status = Mount_status::NoDistance;
    double r1 = 0; // mm from the spindle shaft to the stud
    double r2 = 0; // mm from the stud to the lead screw
    // The gear on the stud of a short form, in teeth.
    std::optional<double> idler;
    char clash = 0;       // A, B, C or D where the status names a gear
    double intrusion = 0; // mm into the clearance, or of the tips into each other
};

// Of the gears of the list in slots other than one of A and one of D, no larger than the
// largest, that mount between them (without a distance, all of them): the one that puts the
// stud nearest the middle of a slot whose two ends are given, the smaller of two as near;
// otherwise the smallest.
std::optional<double> Choose_idler(const Train &train, const Gear_list &gears, const Lathe &lathe);

// Whether the gear can stand between A and D of a short form: no larger than the largest, and
// within reach and slot where the lathe has a distance.
bool Serves_as_idler(double a, double d, double idler, const Lathe &lathe);

// The verdict on a compound train, or on the A and D of a short form, whose idler is not
// asked; nothing is judged without a distance.
Mount_verdict Mount_gears(const Train &train, const Lathe &lathe);

// A lathe with a distance as the quick test below reads it: each open bound an infinity,
// which no value passes, so that no test asks whether a bound is given.
struct Mount_limits
{
    double module = 1;
    double distance = 0;
    double slotMin = 0;
    double slotMax = 0;
    double spindleClearance = 0;
    double leadScrewClearance = 0;
    double largest = 0;

    explicit Mount_limits(const Lathe &lathe);
};

// Whether Mount_gears finds that a compound train mounts, by the same sums and comparisons
// without the verdict's details: the search asks it of every train it finds.
bool Compound_train_mounts(const Train &train, const Mount_limits &limits);

// Without a distance nothing is judged, and a short form takes the idler Choose_idler gives.
// Otherwise the reach, the slot, the clearances and the largest gear are asked, in that order.
Mount_verdict Mount_train(const Train &train, const Gear_list &gears, const Lathe &lathe);

// The train as drawn, in mm: pitch circles and the three shafts. A train that mounts stands
// as it would on the lathe; any other is laid out in a line.
struct Gear_circle
{
    char letter = 'A'; // A, B, C, D, or I for the idler
    double teeth = 0;
    Point centre;
    double radius = 0;
};

struct Train_drawing
{
    std::vector<Gear_circle> gears;
    Point spindle;
    std::optional<Point> stud;
    Point leadScrew;
};

Train_drawing Draw_train(const Train &train, const Mount_verdict &verdict, const Lathe &lathe);

} // namespace calculation
