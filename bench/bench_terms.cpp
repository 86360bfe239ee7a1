#include "Common/numbers/MTerm.h"

#include <benchmark/benchmark.h>

namespace {

MTerm monomial(int coefficient, const char* letters)
{
    MTerm term(coefficient);
    for (const char* c = letters; *c != '\0'; ++c)
        term *= MTerm(MVariableFactor(*c, 1)); // 'i' too: it folds into the coefficient
    return term;
}

} // namespace

// How long does one product of two normalized monomials take: coefficients
// multiplied, variables merged and the result normalized?
static void BM_termProduct(benchmark::State& state)
{
    const MTerm a = monomial(3, "xxyz");
    const MTerm b = monomial(-7, "xyyw");
    for (auto _ : state)
        benchmark::DoNotOptimize(a * b);
}
BENCHMARK(BM_termProduct);

// The same with fraction coefficients and powers of i folded in.
static void BM_termProductFractionsAndI(benchmark::State& state)
{
    const MTerm a = MTerm(MNumber(3, 4)) * monomial(1, "ixy");
    const MTerm b = MTerm(MNumber(-2, 9)) * monomial(1, "ixxz");
    for (auto _ : state)
        benchmark::DoNotOptimize(a * b);
}
BENCHMARK(BM_termProductFractionsAndI);

// How does a product grow with the number of distinct variables (the merge
// compares every pair)?
static void BM_termProductManyVariables(benchmark::State& state)
{
    static const char letters[] = "abcdfghjklmnopqrstuvwxyz";
    const int n = static_cast<int>(state.range(0));
    MTerm a(2);
    MTerm b(5);
    for (int k = 0; k < n; ++k) {
        a *= MTerm(letters[k], k + 1);
        b *= MTerm(letters[n - 1 - k], 1);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(a * b);
    state.SetComplexityN(n);
}
BENCHMARK(BM_termProductManyVariables)->DenseRange(1, 24, 4)->Complexity();

// How long does reading one term of the editable syntax take?
static void BM_termParse(benchmark::State& state)
{
    for (auto _ : state) {
        MTerm term("-12.5xxyz");
        benchmark::DoNotOptimize(term);
    }
}
BENCHMARK(BM_termParse);

// Parsing with a symbol name and with digit subscripts (each subscript is
// read as an expression).
static void BM_termParseSymbolsAndSubscripts(benchmark::State& state)
{
    for (auto _ : state) {
        MTerm greek("3theta");
        MTerm subscripts("3x2y1z");
        benchmark::DoNotOptimize(greek);
        benchmark::DoNotOptimize(subscripts);
    }
}
BENCHMARK(BM_termParseSymbolsAndSubscripts);

// Parse, normalize and write back: the round trip of an editable text.
static void BM_termParseNormalizeText(benchmark::State& state)
{
    for (auto _ : state) {
        MTerm term("4xyxiy");
        term.normalize();
        benchmark::DoNotOptimize(term.plainText());
    }
}
BENCHMARK(BM_termParseNormalizeText);
