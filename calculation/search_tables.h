// What the train search keeps between calculations: the gear list ranked by tooth count, the
// quotient of every pair of ranks in ascending order, and room for the bounds of each band.
#pragma once

#include "calculation/gear_slots.h"
#include "calculation/result_table.h"

#include <array>
#include <cstdint>
#include <vector>

namespace calculation {

// A quotient of two tooth counts, as ranks of distinct counts.
struct Gear_pair
{
    double quotient = 0;
    std::uint8_t numerator = 0;
    std::uint8_t denominator = 0;
};

struct Search_tables
{
    Gear_list gears{}; // the list the tables were built for
    bool built = false;
    Slot_mask gearSlots = 0; // slots that hold a gear
    std::array<double, kGearSlots> teethOfRank{};
    std::array<Slot_mask, kGearSlots> slotsOfRank{};
    std::array<std::uint8_t, kGearSlots> rankOfSlot{};
    // Every pair of ranks, a rank with itself only where two slots hold it.
    std::vector<Gear_pair> pairs;
    std::vector<double> reciprocals; // of each pair's quotient
    std::array<std::array<std::uint16_t, kGearSlots>, kGearSlots> pairOfRanks{};
    // No quotient is 0 or NaN, so no product of two is NaN, the threads per inch fall as a
    // quotient grows, and pairs is sorted by quotient.
    bool quotientsOrdered = false;
    // For each outer pair, the run of inner pairs whose trains may lie in the band.
    std::vector<std::uint16_t> runBegin;
    std::vector<std::uint16_t> runEnd;
    // How many walked runs begin, and end, at each inner pair.
    std::vector<std::uint16_t> runsBegunBy;
    std::vector<std::uint16_t> runsEndedBy;
    // By the rank at A, the slots at B whose outer pair has any inner pair in its run: the
    // other outer pairs store and count nothing.
    std::array<Slot_mask, kGearSlots> bSlotsWithTrains{};
    // Threads per inch and Ratio of the trains of the outer pair at hand, by inner pair.
    std::vector<double> tpiOfInner;
    std::vector<double> ratioOfInner;
};

} // namespace calculation
