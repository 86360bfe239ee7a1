#include "util/core/MathText.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

namespace {

// A markup-like text of about `length` bytes.
CString longText(const char* piece, int length)
{
    QByteArray bytes;
    while (bytes.size() < length)
        bytes += piece;
    bytes.truncate(length);
    return CString(bytes.constData(), bytes.size());
}

} // namespace

// How fast is one AsciiMath join of two long pieces? The seam test looks at
// the bytes next to the seam only, so the time should grow with the copy of
// the result alone.
static void BM_joinAsciiMathLong(benchmark::State& state)
{
    buildAsciiMathSymbolList();
    const int length = static_cast<int>(state.range(0));
    const CString a = longText("x^2+3 sin(theta)-", length);
    const CString b = longText("in(x)/2+sqrt(y)*", length);
    for (auto _ : state)
        benchmark::DoNotOptimize(joinMathText(1, a, b));
    state.SetBytesProcessed(state.iterations() * 2 * length);
}
BENCHMARK(BM_joinAsciiMathLong)->RangeMultiplier(8)->Range(16, 1 << 18);

// The same for LaTeX, where the seam test walks back over a command name.
static void BM_joinLatexLong(benchmark::State& state)
{
    const int length = static_cast<int>(state.range(0));
    const CString a = longText("\\frac{1}{2}\\alpha", length);
    const CString b = longText("x^{2}+\\sqrt{y}", length);
    for (auto _ : state)
        benchmark::DoNotOptimize(joinMathText(0, a, b));
    state.SetBytesProcessed(state.iterations() * 2 * length);
}
BENCHMARK(BM_joinLatexLong)->RangeMultiplier(8)->Range(16, 1 << 18);

// A markup writer joins its pieces one after another onto a growing text:
// how long does a text of n short pieces take?
static void BM_joinAsciiMathPieces(benchmark::State& state)
{
    buildAsciiMathSymbolList();
    const char* const pieces[] = {"2", "x", "^", "2", "+", "s", "in", "(", "theta", ")", "-", "3"};
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CString text;
        for (int i = 0; i < count; ++i)
            text = joinMathText(1, text, pieces[i % 12]);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_joinAsciiMathPieces)->RangeMultiplier(4)->Range(16, 4096);
