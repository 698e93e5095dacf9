#include "bench/example_lathe.h"
#include "calculation/result_table.h"

#include <benchmark/benchmark.h>

namespace {

using calculation::Calculation_inputs;
using calculation::Gear_list;
using calculation::kGearSlots;

Gear_list initialList()
{
    return {20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20};
}

Gear_list fullList()
{
    return {20, 20, 25, 30, 35, 40, 40, 45, 50, 52, 54,  55,
            57, 60, 63, 65, 70, 72, 75, 80, 80, 90, 100, 127};
}

Gear_list adversarialList()
{
    Gear_list gears{};
    for (std::size_t i = 0; i < kGearSlots; ++i)
        gears[i] = i % 2 == 0 ? 20 : 40;
    return gears;
}

// One calculator for every run, as a threading chart keeps one for all its rows.
void runCalculation(benchmark::State &state, const Calculation_inputs &inputs)
{
    calculation::Calculator calculator;
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator.run(inputs).results.trains.data());
}

void BM_Calculation_initial(benchmark::State &state)
{
    runCalculation(state, {initialList(), calculation::kMetricLeadScrewIn, true, 1.5});
}

void BM_Calculation_full24(benchmark::State &state)
{
    runCalculation(state, {fullList(), calculation::kMetricLeadScrewIn, true, 1.5});
}

void BM_Calculation_full24_lathe(benchmark::State &state)
{
    Calculation_inputs inputs{fullList(), calculation::kMetricLeadScrewIn, true, 1.5};
    inputs.lathe = bench::exampleLathe();
    runCalculation(state, inputs);
}

void BM_Calculation_adversarial(benchmark::State &state)
{
    runCalculation(state, {adversarialList(), calculation::kInchLeadScrewIn, false, 16});
}

// Lists that differ in one gear, one after the other, as when looking for the gear to buy:
// the search tables are built afresh each time.
void BM_Calculation_full24_changing(benchmark::State &state)
{
    Calculation_inputs inputs{fullList(), calculation::kMetricLeadScrewIn, true, 1.5};
    calculation::Calculator calculator;
    double extraGear = 0;
    for (auto _ : state) {
        extraGear = extraGear == 0 ? 127 : 0;
        inputs.gears[1] = extraGear;
        benchmark::DoNotOptimize(calculator.run(inputs).results.trains.data());
    }
}

// The floor of any exhaustive search: every candidate of four distinct slots, computing its
// threads per inch the way the search does, and nothing else.
void BM_Enumeration_full24(benchmark::State &state)
{
    const Gear_list g = fullList();
    const double leadScrewIn = 1.5 / 25.4;
    for (auto _ : state) {
        double sum = 0;
        for (std::size_t i = 0; i < kGearSlots; ++i)
            for (std::size_t j = 0; j < kGearSlots; ++j) {
                if (j == i)
                    continue;
                for (std::size_t k = 0; k < kGearSlots; ++k) {
                    if (k == i || k == j)
                        continue;
                    for (std::size_t l = 0; l < kGearSlots; ++l) {
                        if (l == i || l == j || l == k)
                            continue;
                        sum += 1 / (((g[k] / g[l]) * (g[i] / g[j])) * leadScrewIn);
                    }
                }
            }
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(BM_Calculation_initial)->Name("BM_Calculation/initial");
BENCHMARK(BM_Calculation_full24)->Name("BM_Calculation/full24");
BENCHMARK(BM_Calculation_full24_lathe)->Name("BM_Calculation/full24_lathe");
BENCHMARK(BM_Calculation_adversarial)->Name("BM_Calculation/adversarial");
BENCHMARK(BM_Calculation_full24_changing)->Name("BM_Calculation/full24_changing");
BENCHMARK(BM_Enumeration_full24)->Name("BM_Enumeration/full24");
