// How long do the graphing topics of polynomials and rational functions
// take? Forty questions each, graphs as choices, on two pool threads, as
// the options dialog's OK makes them; and how many random functions each
// accepted one costs (reported as draws per function).

#include "gui_bench_main.h"

#include "document/MGeneratorThreadController.h"
#include "generators/polynomials/MGraphPolyFunctionsTRVGenerator.h"
#include "generators/polynomials/MGraphRationalTRVGenerator.h"
#include "util/core/Random.h"

#include <QEventLoop>
#include <QThreadPool>

#include <benchmark/benchmark.h>

namespace {

// Makes the set's 40 questions again on two pool threads.
void generate40OnTwoThreads(benchmark::State& state, MGenerator& set)
{
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    unsigned seed = 1;
    for (auto _ : state) {
        runtimeSrand(seed++);
        MRegenerateThreadController controller(false);
        QEventLoop loop;
        QObject::connect(&controller, &MGeneratorThreadController::finished, &loop,
                         &QEventLoop::quit, Qt::QueuedConnection);
        controller.addJob(&set, 40);
        controller.start();
        loop.exec();
        controller.applyResults();
        if (set.questionCount() != 40)
            state.SkipWithError("the set did not get its 40 questions");
    }
}

// The hard preset: degrees 4 and 5 on a blank graph, zeros and intercepts
// (the factored polynomials that must fit the window), graphs as choices.
MGraphPolyFunctionsTRVOptionsRecord polynomialOptions()
{
    MGraphPolyFunctionsTRVOptionsRecord r;
    r.useDegree3 = 0;
    r.useDegree5 = 1;
    r.findZeros = r.stateCrosses = r.stateBounces = 1;
    return r;
}

// The hard preset: general functions, graphs with every asked property.
MGraphRationalTRVOptionsRecord rationalOptions()
{
    MGraphRationalTRVOptionsRecord r;
    r.describeVerticalAsymptotes = 1;
    r.findEndBehaviorAsymptote = 1;
    return r;
}

void BM_PolynomialGraphs40OnTwoThreads(benchmark::State& state)
{
    MGraphPolyFunctionsTRVGenerator set;
    set.record = polynomialOptions();
    set.multipleChoice = 1;
    generate40OnTwoThreads(state, set);
}
BENCHMARK(BM_PolynomialGraphs40OnTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RationalGraphs40OnTwoThreads(benchmark::State& state)
{
    MGraphRationalTRVGenerator set;
    set.record = rationalOptions();
    set.multipleChoice = 1;
    generate40OnTwoThreads(state, set);
}
BENCHMARK(BM_RationalGraphs40OnTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FactoredPolynomialDraw(benchmark::State& state)
{
    MGraphPolyFunctionsTRVGenerator set;
    set.record = polynomialOptions();
    set.beginQuestion();
    runtimeSrand(7);
    long functions = 0;
    long draws = 0;
    for (auto _ : state) {
        MExpression p;
        if (!set.randomPolynomial(p))
            state.SkipWithError("no polynomial within the bound");
        ++functions;
        draws += set.lastDraws;
    }
    state.counters["draws per function"] = double(draws) / double(functions);
}
BENCHMARK(BM_FactoredPolynomialDraw)->Unit(benchmark::kMicrosecond);

void BM_GeneralRationalDraw(benchmark::State& state)
{
    MGraphRationalTRVGenerator set;
    set.record = rationalOptions();
    set.beginQuestion();
    runtimeSrand(7);
    long functions = 0;
    long draws = 0;
    for (auto _ : state) {
        MExpression f;
        if (!set.makeRationalFunction(false, f))
            state.SkipWithError("no function within the bound");
        ++functions;
        draws += set.lastDraws;
    }
    state.counters["draws per function"] = double(draws) / double(functions);
}
BENCHMARK(BM_GeneralRationalDraw)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
