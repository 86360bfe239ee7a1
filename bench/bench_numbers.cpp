#include "Common/numbers/MIntegerPolynomial.h"
#include "Common/numbers/MNumber.h"
#include "object/CPtrList.h"

#include <benchmark/benchmark.h>

#include <vector>

// How fast is exact arithmetic on the numbers that generators pass around: small fractions whose
// sums and products need the 64-bit reduce, and the decimal path?
static void BM_numberAddFractions(benchmark::State& state)
{
    const MNumber a(7, 12);
    const MNumber b(-5, 18);
    MNumber out;
    for (auto _ : state) {
        addNumbers(a, b, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_numberAddFractions);

static void BM_numberMultiplyFractions(benchmark::State& state)
{
    const MNumber a(14, 15);
    const MNumber b(-25, 21);
    for (auto _ : state)
        benchmark::DoNotOptimize(a * b);
}
BENCHMARK(BM_numberMultiplyFractions);

static void BM_numberDivideIntegers(benchmark::State& state)
{
    const MNumber a(360);
    const MNumber b(-84);
    for (auto _ : state)
        benchmark::DoNotOptimize(a / b);
}
BENCHMARK(BM_numberDivideIntegers);

static void BM_numberAddDecimals(benchmark::State& state)
{
    const MNumber a(2.75);
    const MNumber b(0.125);
    MNumber out;
    for (auto _ : state) {
        addNumbers(a, b, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_numberAddDecimals);

static void BM_numberCompare(benchmark::State& state)
{
    const MNumber a(1, 3);
    const MNumber b(0.3333333333333333);
    for (auto _ : state)
        benchmark::DoNotOptimize(a == b);
}
BENCHMARK(BM_numberCompare);

// How long does the integer factoring that the expression simplifier runs on a sum take, for the
// degree-4 and degree-6 polynomials that the polynomial topics build?
static void factorOnce(benchmark::State& state, const std::vector<int>& highestFirst)
{
    const int size = static_cast<int>(highestFirst.size());
    MIntegerPolynomial original(size);
    for (int i = 0; i < size; ++i)
        original.setCoefficient(static_cast<unsigned>(size - 1 - i), highestFirst[i]);
    for (auto _ : state) {
        MIntegerPolynomial p(original);
        CPtrList factors;
        p.factor(factors, 0, 1);
        benchmark::DoNotOptimize(p.degree());
        state.counters["factors"] = factors.GetCount();
        while (!factors.IsEmpty())
            delete static_cast<MIntegerPolynomial*>(factors.RemoveHead());
    }
}

// (x - 1)(x + 2)(2x - 3)(x + 5)
static void BM_factorDegree4Linear(benchmark::State& state)
{
    factorOnce(state, {2, 9, -12, -29, 30});
}
BENCHMARK(BM_factorDegree4Linear);

// (x^2 + x + 1)(x^2 - x + 3): only quadratic factors.
static void BM_factorDegree4Quadratic(benchmark::State& state)
{
    factorOnce(state, {1, 0, 3, 2, 3});
}
BENCHMARK(BM_factorDegree4Quadratic);

// (x^2 - 1)(x^2 - 4)(x^2 - 9): six rational roots.
static void BM_factorDegree6SixRoots(benchmark::State& state)
{
    factorOnce(state, {1, 0, -14, 0, 49, 0, -36});
}
BENCHMARK(BM_factorDegree6SixRoots);

// x^6 - 9x^3 + 8 = (x^3 - 1)(x^3 - 8): the biquadratic path in x^3.
static void BM_factorDegree6Biquadratic(benchmark::State& state)
{
    factorOnce(state, {1, 0, 0, -9, 0, 0, 8});
}
BENCHMARK(BM_factorDegree6Biquadratic);

// (x - 1)(x + 2)(x - 3)(x + 4)(x^2 + x + 2): four roots among the divisors of 48, then a
// quadratic cofactor.
static void BM_factorDegree6Mixed(benchmark::State& state)
{
    factorOnce(state, {1, 3, -9, -23, -16, -4, 48});
}
BENCHMARK(BM_factorDegree6Mixed);
