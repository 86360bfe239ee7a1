// How fast are the determinant and the inverse? For integer matrices of size
// 2 x 2 to 6 x 6 (a fixed, seeded set of invertible matrices per size):
// - BM_Determinant/<n>: the cofactor determinant, then simplified in mode 600
//   as the determinant generators do;
// - BM_Inverse/<n>: the Gauss-Jordan inverse (reduced row-echelon form of the
//   matrix joined with the identity, mode 601).
// Each benchmark runs the whole set once per iteration and times every matrix
// on its own; the counters give the median and the slowest matrix (in
// microseconds, the best of the iterations), and the label names the slowest.

#include "Common/composite/MMatrix.h"
#include "Common/expression/MExpression.h"

#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kMatricesPerSize = 8;

// Unit lower times unit upper triangular integer matrices: determinant 1, so
// every one is invertible with integer inverse, and the entries stay small.
std::vector<MMatrix> matrices(int n)
{
    std::mt19937 random(unsigned(1000 + n));
    std::uniform_int_distribution<int> entry(-3, 3);
    std::vector<MMatrix> out;
    for (int k = 0; k < kMatricesPerSize; ++k) {
        std::vector<std::vector<int>> lower(n, std::vector<int>(n, 0));
        std::vector<std::vector<int>> upper(n, std::vector<int>(n, 0));
        for (int i = 0; i < n; ++i) {
            lower[i][i] = 1;
            upper[i][i] = 1;
            for (int j = 0; j < i; ++j)
                lower[i][j] = entry(random);
            for (int j = i + 1; j < n; ++j)
                upper[i][j] = entry(random);
        }
        MMatrix m(n, n);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                int sum = 0;
                for (int t = 0; t < n; ++t)
                    sum += lower[i][t] * upper[t][j];
                *m.at(i + 1, j + 1) = MExpression(sum);
            }
        }
        out.push_back(m);
    }
    return out;
}

// The matrices' plain texts, to name the slowest.
std::vector<std::string> names(const std::vector<MMatrix>& inputs)
{
    std::vector<std::string> out;
    for (const MMatrix& m : inputs)
        out.emplace_back(m.plainText().constData());
    return out;
}

void BM_Determinant(benchmark::State& state)
{
    const std::vector<MMatrix> inputs = matrices(int(state.range(0)));
    ItemTimer timings(inputs.size());
    for (auto _ : state) {
        for (size_t i = 0; i < inputs.size(); ++i) {
            timings.time(i, [&] {
                MExpression d;
                inputs[i].determinant(d, 1);
                d.simplifyWith(600);
                benchmark::DoNotOptimize(d);
            });
        }
    }
    timings.report(state, names(inputs));
}
BENCHMARK(BM_Determinant)->DenseRange(2, 6)->Unit(benchmark::kMillisecond);

void BM_Inverse(benchmark::State& state)
{
    const std::vector<MMatrix> inputs = matrices(int(state.range(0)));
    ItemTimer timings(inputs.size());
    for (auto _ : state) {
        for (size_t i = 0; i < inputs.size(); ++i) {
            timings.time(i, [&] {
                MMatrix inverse;
                benchmark::DoNotOptimize(inputs[i].inverse(inverse));
            });
        }
    }
    timings.report(state, names(inputs));
}
BENCHMARK(BM_Inverse)->DenseRange(2, 6)->Unit(benchmark::kMillisecond);

} // namespace
