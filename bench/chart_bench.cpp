/*
 * Times the threading chart and the searches for gears to buy, on a partly filled and a full gear
 * list, with and without a described lathe. Each benchmark function picks only its inputs; a
 * shared runner sets up the calculator, or the thread team and request, before its loop, so that
 * the loop times the calculation alone. The registrations at the end supply the thread argument
 * that the search runners read back.
 */
#include "bench/example_lathe.h"
#include "chart/gear_combinations.h"
#include "chart/gear_suggestion.h"
#include "chart/threading_chart.h"

#include <benchmark/benchmark.h>

namespace {

using calculation::Gear_list;

// Thirteen gears, with 20, 40 and 80 held twice; the slots after them stay 0.
const Gear_list kInitialList = {20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20};
const Gear_list kFullList = {20, 20, 25, 30, 35, 40, 40, 45, 50, 52, 54,  55,
                             57, 60, 63, 65, 70, 72, 75, 80, 80, 90, 100, 127};

void runChart(benchmark::State &state, const calculation::Lathe &lathe)
{
    // Outlives the iterations, so whatever it keeps from one run is there for the next.
    chart::ChartCalculator calculator;
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator.run(kFullList, calculation::kMetricLeadScrewIn,
                                                calculation::kMetricLeadScrew, lathe));
}

void BM_Chart_full24(benchmark::State &state)
{
    runChart(state, {});
}

void BM_Chart_full24_lathe(benchmark::State &state)
{
    runChart(state, bench::exampleLathe());
}

// The argument is the number of threads; 0 takes every core.
int threadsOf(const benchmark::State &state)
{
    // Reads the registration's first argument, so a benchmark that comes here must be registered
    // with Arg.
    return state.range(0) > 0 ? static_cast<int>(state.range(0)) : QThread::idealThreadCount();
}

chart::SuggestionRequest requestOf(const Gear_list &gears, const calculation::Lathe &lathe = {})
{
    // The lead screw goes in twice, as a double and as exact digits, 15 x 10^-1 mm; both must
    // describe the same screw.
    return {
        gears, calculation::kMetricLeadScrewIn, calculation::kMetricLeadScrew, {20, 127}, lathe};
}

// The team is started before the clock, as the program starts it early.
void runSuggestion(benchmark::State &state, const Gear_list &gears,
                   const calculation::Lathe &lathe = {})
{
    // The count includes the calling thread: an argument of 1 asks the team for 0 threads, and 8
    // cores under argument 0 ask for 7.
    chart::GrantedThreads team(threadsOf(state) - 1);
    const chart::SuggestionRequest request = requestOf(gears, lathe);
    for (auto _ : state)
        benchmark::DoNotOptimize(chart::suggestGears(request, team));
    state.SetLabel("thread team warm: started once, before timing");
}

// The team is started before the clock, as the program starts it early.
void runTogether(benchmark::State &state, std::size_t count, const Gear_list &gears)
{
    chart::GrantedThreads team(threadsOf(state) - 1);
    // No lathe is given, so pairs and triples are searched with a default-built one.
    const chart::SuggestionRequest request = requestOf(gears);
    for (auto _ : state)
        benchmark::DoNotOptimize(chart::suggestTogether(request, count, team));
    state.SetLabel("thread team warm: started once, before timing");
}

void BM_Suggest_initial(benchmark::State &state)
{
    runSuggestion(state, kInitialList);
}

void BM_Suggest_full24(benchmark::State &state)
{
    runSuggestion(state, kFullList);
}

void BM_Suggest_full24_lathe(benchmark::State &state)
{
    runSuggestion(state, kFullList, bench::exampleLathe());
}

void BM_SuggestPair_initial(benchmark::State &state)
{
    runTogether(state, 2, kInitialList);
}

void BM_SuggestPair_full24(benchmark::State &state)
{
    runTogether(state, 2, kFullList);
}

void BM_SuggestTriple_initial(benchmark::State &state)
{
    runTogether(state, 3, kInitialList);
}

} // namespace

BENCHMARK(BM_Chart_full24)->Name("BM_Chart/full24")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart_full24_lathe)->Name("BM_Chart/full24_lathe")->Unit(benchmark::kMillisecond);
// Every gear-to-buy benchmark runs several iterations, so that one slow start does not decide.
constexpr benchmark::IterationCount kSearches = 5;

// The library chooses the iteration count here, to fill at least 0.2 s. Wall time is measured
// because CPU time would by default count the main thread only, leaving out the team's work.
BENCHMARK(BM_Suggest_initial)
    ->Name("BM_Suggest/initial")
    ->ArgName("threads")
    ->Arg(1)
    ->MinTime(0.2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Two runs, told apart in the report as threads:1 and threads:0, the latter on every core.
BENCHMARK(BM_Suggest_full24)
    ->Name("BM_Suggest/full24")
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(kSearches)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Suggest_full24_lathe)
    ->Name("BM_Suggest/full24_lathe")
    ->ArgName("threads")
    ->Arg(1)
    ->Iterations(kSearches)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SuggestPair_initial)
    ->Name("BM_SuggestPair/initial")
    ->ArgName("threads")
    ->Arg(1)
    ->Iterations(kSearches)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SuggestPair_full24)
    ->Name("BM_SuggestPair/full24")
    ->ArgName("threads")
    ->Arg(0)
    ->Iterations(kSearches)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SuggestTriple_initial)
    ->Name("BM_SuggestTriple/initial")
    ->ArgName("threads")
    ->Arg(0)
    ->Iterations(kSearches)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
