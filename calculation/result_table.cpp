/*
 * Runs the calculation's stages over one state and a set of buffers kept between runs.
 * Calculator::run sets the target, searches, then simplifies, fits, removes duplicates, orders and
 * marks, each stage working on the table the one before it left. Run_calculation does this once
 * with a calculator of its own, and Target_tpi_of stops after the target.
 */
#include "calculation/result_table.h"

#include "calculation/stages.h"

#include <algorithm>

namespace calculation {

const Train &Result_table::slot(std::size_t index) const
{
    // Static, so that the reference returned for a slot past the end stays valid.
    static const Train cleared;
    return index < trains.size() ? trains[index] : cleared;
}

std::size_t Result_table::filledSlots() const
{
    return static_cast<std::size_t>(
        std::count_if(trains.begin(), trains.end(), [](const Train &t) { return t.isFilled(); }));
}

void Clear_results(Calculation_state &state)
{
    state.results.trains.clear();
}

Calculation_state Run_calculation(const Calculation_inputs &inputs)
{
    Calculator calculator;
    // run returns a reference into the local calculator; returning by value copies the state
    // before that calculator is destroyed.
    return calculator.run(inputs);
}

double Target_tpi_of(const Calculation_inputs &inputs)
{
    Calculation_state state;
    Set_target(state, inputs.leadScrewIn, inputs.pitchIsMetric, inputs.pitch, inputs.starts,
               inputs.band);
    return state.Target_tpi;
}

Calculator::Calculator() : m_buffers(std::make_unique<Calculation_buffers>()) {}
Calculator::~Calculator() = default;
// A moved-from calculator has no buffers: run must not be called on it until another is assigned
// to it.
Calculator::Calculator(Calculator &&) noexcept = default;
Calculator &Calculator::operator=(Calculator &&) noexcept = default;

const Calculation_state &Calculator::run(const Calculation_inputs &inputs)
{
    Calculation_state &state = m_state;
    Clear_results(state);
    state.gears = inputs.gears;
    Set_target(state, inputs.leadScrewIn, inputs.pitchIsMetric, inputs.pitch, inputs.starts,
               inputs.band);
    Search_distinct_trains(state, m_buffers->search);
    Add_short_form_trains(state, m_buffers->search);
    Result_table &table = state.results;
    Clean_up_buffers &buffers = m_buffers->cleanUp;
    Simplify_trains(table);
    // A train's fit and its copies' are one, so the unfit ones can go before the copies.
    const bool onLathe = inputs.lathe.distance.has_value();
    if (onLathe)
        Remove_unmounted_trains(table, inputs.gears, inputs.lathe, m_buffers->latheFit);
    else
        Keep_fit_trains(table);
    Remove_exact_duplicates(table, buffers);
    // Needs the kept gears from the duplicate removal, and comes before the table is cut to the
    // trains shown. Without a distance latheFit may still hold an earlier run's trains, hence the
    // onLathe test.
    state.unmountedTrains = onLathe && inputs.countsUnmounted
                                ? Count_unmounted_trains(m_buffers->latheFit, buffers.kept)
                                : 0;
    Order_and_keep_shown_trains(table, buffers);
    Mark_exact_trains(table, inputs);
    return state;
}

} // namespace calculation
