// The stages of the calculation, in the order Run_calculation runs them.
#pragma once

#include "calculation/clean_up_buffers.h"
#include "calculation/fit_rules.h"
#include "calculation/lathe_fit.h"
#include "calculation/result_table.h"
#include "calculation/search_tables.h"

namespace calculation {

// What a Calculator keeps from one calculation to the next.
struct Calculation_buffers
{
    Search_tables search;
    Clean_up_buffers cleanUp;
    Lathe_fit_buffers latheFit;
};

void Clear_results(Calculation_state &state);
// The target is the lead: the pitch times the number of starts.
void Set_target(Calculation_state &state, double leadScrewIn, bool pitchIsMetric, double pitch,
                double starts, const Tpi_band &band = kShownBand);
// Counts every train strictly inside the band, in enumeration order, less each immediate
// repeat of the train just before; stores them less some exact copies of earlier ones, which
// the clean-up would remove: all but those cannot change the result. The tables are rebuilt
// only when the gear list differs from the last one.
void Search_distinct_trains(Calculation_state &state, Search_tables &tables);
// Appends, in slot order i then l, every two-gear train A = slot i, D = slot l strictly
// inside the band, counted; only with a third gear to stand between them as the idler.
void Add_short_form_trains(Calculation_state &state, Search_tables &tables);
void Simplify_trains(Result_table &table);
// Leaves the trains that meet every fit rule, in order.
void Keep_fit_trains(Result_table &table);
// Leaves the gears of the trains kept in buffers.kept.
void Remove_exact_duplicates(Result_table &table, Clean_up_buffers &buffers);
// Orders by increasing error, equal errors larger tooth sum first and otherwise in the order
// they stood; drops each train whose gears as C, D, A, B and then as A, D, C, B are those of a
// train kept before it; keeps the first 101. Orders only as far as the shown trains need: the
// trains past the 101st kept cannot come back. The trains are known to be fit already.
void Order_and_keep_shown_trains(Result_table &table, Clean_up_buffers &buffers);
// Marks the trains that cut the wanted lead exactly; none without the exact inputs.
void Mark_exact_trains(Result_table &table, const Calculation_inputs &inputs);

} // namespace calculation
