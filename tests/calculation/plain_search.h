// The references the calculation is held to: the search and the clean-up stages as first
// defined, each a plain pass over the whole table, kept here since only the tests run them.
#pragma once

#include "calculation/result_table.h"

#include <cstddef>

namespace calculation::test_support {

// Stores every train strictly inside the band, in enumeration order, by trying all
// candidates; an immediate repeat of the train stored just before is written over by the
// next one, uncounted.
void Search_trains(Calculation_state &state);

// Appends what Add_short_form_trains appends, by trying every ordered pair of slots.
void appendEveryShortFormCandidate(Calculation_state &state);

// Orders by increasing error, stable, so trains equal in error keep their search order.
void Order_by_error(Result_table &table);
// Within runs of identical error, larger tooth sum first.
void Order_ties_by_size(Result_table &table);
void Remove_unfit_trains(Result_table &table);
// A later train whose gears are an earlier kept train's as C, D, A, B, or as A, D, C, B, goes.
void Remove_stage_swapped_duplicates(Result_table &table);
void Remove_driven_swapped_duplicates(Result_table &table);
// Cuts the table to the trains the display shows.
void Keep_shown_slots(Result_table &table);

// A train whose gear meets its like across a mesh or on the stud, as the two gears left.
Train Simplified(const Train &train);
// Keeps the first of each set of trains with the same four gears.
void Remove_later_copies(Result_table &table);

// Whether a train mounts on the lathe, worked out from the shafts' places alone, and for two
// gears the idler the card names: nearest the middle of a slot with both ends, the smaller of
// two as near, else the smallest that serves. The lathe has a distance.
struct Direct_mount
{
    bool mounts = false;
    double idler = 0;
};
Direct_mount Mount_directly(const Train &train, const Gear_list &gears, const Lathe &lathe);

// Takes one slot out; the later trains move one place toward slot 0.
void Remove_slot(Result_table &table, std::size_t slot);

} // namespace calculation::test_support
