#include "util/core/Random.h"

#include <benchmark/benchmark.h>

#include <vector>

// How fast is a plain draw from the calling thread's runtime generator?
static void BM_randomInt(benchmark::State& state)
{
    runtimeSrand(12345);
    for (auto _ : state)
        benchmark::DoNotOptimize(randomInt(-50, 50, true));
}
BENCHMARK(BM_randomInt);

// How much do generation workers slow each other down when they all shuffle through the one
// shared engine, which takes its mutex once per swap?
static void BM_shuffleInts1000(benchmark::State& state)
{
    std::vector<int> values(1000);
    for (int i = 0; i < 1000; ++i)
        values[static_cast<size_t>(i)] = i;
    for (auto _ : state) {
        shuffleInts(values.data(), static_cast<int>(values.size()));
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_shuffleInts1000)->Threads(1);
BENCHMARK(BM_shuffleInts1000)->Threads(8);
