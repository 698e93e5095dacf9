/*
 * Times how long a whole threading chart and a search for gears to add take, on fixed gear lists
 * with the metric lead screw. The chart cases go through runChart and the suggestion cases through
 * runSuggestion; these two hold the timed loops, so a case differs only in its gears, its lathe
 * and its thread count.
 */
#include "bench/example_lathe.h"
#include "chart/gear_suggestion.h"
#include "chart/threading_chart.h"

#include <benchmark/benchmark.h>

namespace {

using calculation::Gear_list;

// 13 gears, with 20, 40 and 80 twice.
const Gear_list kInitialList = {20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20};
const Gear_list kFullList = {20, 20, 25, 30, 35, 40, 40, 45, 50, 52, 54,  55,
                             57, 60, 63, 65, 70, 72, 75, 80, 80, 90, 100, 127};

void runChart(benchmark::State &state, const calculation::Lathe &lathe)
{
    // Made before the timed loop, so that its construction is not counted and the runs share one
    // calculator.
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
void runSuggestion(benchmark::State &state, const Gear_list &gears,
                   const calculation::Lathe &lathe = {})
{
    // The registration's Arg arrives here: 1 stays 1, while 0 becomes the count Qt reports for
    // this machine.
    const int threads =
        state.range(0) > 0 ? static_cast<int>(state.range(0)) : QThread::idealThreadCount();
    const chart::SuggestionRequest request{
        gears, calculation::kMetricLeadScrewIn, calculation::kMetricLeadScrew, {20, 127}, lathe};
    for (auto _ : state)
        benchmark::DoNotOptimize(chart::suggestGears(request, threads));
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

} // namespace

BENCHMARK(BM_Chart_full24)->Name("BM_Chart/full24")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart_full24_lathe)->Name("BM_Chart/full24_lathe")->Unit(benchmark::kMillisecond);
// Wall time, since the CPU time of the calling thread would leave out work done on others.
BENCHMARK(BM_Suggest_initial)
    ->Name("BM_Suggest/initial")
    ->ArgName("threads")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Two results, one thread and then every core, each from a single run; without the fixed count the
// library would choose the repeats itself.
BENCHMARK(BM_Suggest_full24)
    ->Name("BM_Suggest/full24")
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_Suggest_full24_lathe)
    ->Name("BM_Suggest/full24_lathe")
    ->ArgName("threads")
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
