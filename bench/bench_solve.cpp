// How fast is the equation solver? BM_SolveFamily/<family> solves a fixed,
// seeded set of equations of one family (linear, quadratic, cubic, radical,
// exponential, logarithmic, absolute value, rational, trigonometric on an
// interval) once per iteration, timing every equation on its own. The
// counters give the median and the slowest equation (in microseconds, the
// best of the iterations), and the label names the slowest input.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MRange.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "util/core/Random.h"

#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const kFamilyNames[] = {"linear",    "quadratic", "cubic",    "radical", "exponential",
                                    "logarithm", "absolute",  "rational", "trig"};
constexpr int kFamilies = 9;

std::string format(const char* pattern, int a = 0, int b = 0, int c = 0, int d = 0)
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c, d);
    return buffer;
}

std::string randomEquation(int family)
{
    switch (family) {
    case 0: {
        // One draw a statement: the order of a call's arguments is the compiler's choice.
        const int a = randomInt(1, 9);
        const int b = randomInt(-20, 20);
        const int c = randomInt(-9, -1);
        const int d = randomInt(-20, 20);
        return format("%d x + %d = %d x + %d", a, b, c, d);
    }
    case 1: {
        const int r1 = randomInt(-9, 9);
        const int r2 = randomInt(-9, 9);
        const int k = randomInt(1, 4);
        return format("%d x^2 + %d x + %d = 0", k, -k * (r1 + r2), k * r1 * r2);
    }
    case 2: {
        const int r1 = randomInt(-6, 6);
        const int r2 = randomInt(-6, 6);
        const int r3 = randomInt(-6, 6);
        return format("x^3 + %d x^2 + %d x + %d = 0", -(r1 + r2 + r3), r1 * r2 + r1 * r3 + r2 * r3,
                      -r1 * r2 * r3);
    }
    case 3: {
        const int a = randomInt(-5, 12);
        const int b = randomInt(-6, 6);
        return format("root(2, x + %d) = x + %d", a, b);
    }
    case 4: {
        const int base = randomInt(2, 5);
        const int shift = randomInt(-4, 4);
        const int power = randomInt(0, 4);
        return format("%d^(x + %d) = %d", base, shift, static_cast<int>(std::pow(base, power)));
    }
    case 5: {
        const int a = randomInt(0, 4);
        const int b = randomInt(0, 4);
        const int c = randomInt(1, 5);
        return format("log(2, x + %d) + log(2, x + %d) = %d", a, b, c);
    }
    case 6: {
        const int a = randomInt(1, 5);
        const int b = randomInt(-10, 10);
        const int c = randomInt(0, 12);
        return format("abs(%d x + %d) = %d", a, b, c);
    }
    case 7: {
        const int a = randomInt(1, 9);
        const int b = randomInt(-9, 9);
        const int c = randomInt(1, 5);
        return format("%d/(x + %d) = %d", a, b, c);
    }
    default: {
        static const char* const trig[] = {"2 sin(x) = 1",      "cos(x) = 0",
                                           "tan(x) + 1 = 0",    "4 sin(x)^2 = 3",
                                           "2 cos(2x) + 1 = 0", "(sin(x) - 1)(2 cos(x) - 1) = 0"};
        return trig[randomInt(0, 5)];
    }
    }
}

void BM_SolveFamily(benchmark::State& state)
{
    const int family = static_cast<int>(state.range(0));
    runtimeSrand(static_cast<unsigned>(4242 + family));
    std::vector<std::string> texts;
    std::vector<MEquation> equations;
    for (int i = 0; i < 40; ++i) {
        texts.push_back(randomEquation(family));
        equations.emplace_back(texts.back().c_str());
    }
    const MRange interval(0, 1, 360, 0);
    const MRange* range = family == 8 ? &interval : nullptr;
    ItemTimer timer(equations.size());
    for (auto _ : state) {
        for (size_t i = 0; i < equations.size(); ++i) {
            MSolutionSet out;
            timer.time(i, [&] { benchmark::DoNotOptimize(equations[i].solve(out, range, true)); });
        }
    }
    timer.report(state, texts, std::string(kFamilyNames[family]) + ", ");
}
BENCHMARK(BM_SolveFamily)->DenseRange(0, kFamilies - 1)->Unit(benchmark::kMillisecond);

} // namespace
