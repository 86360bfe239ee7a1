// How long do the harder trig equations take? Forty questions each of the
// factoring equations and the multiple-angle equations, every kind on, on
// two pool threads, as the options dialog's OK makes them; and the three
// steps they spend it on: solving a factored form, cutting general solutions
// to one period, and checking the values against the shown equation.

#include "gui_bench_main.h"

#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "bench_support.h"
#include "document/MGeneratorThreadController.h"
#include "generators/trigequations/MMoreTrigEquationsGenerator.h"
#include "generators/trigequations/MTrigEquationsGenerator.h"
#include "generators/trigequations/TrigEquationTemplates.h"
#include "util/core/Random.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <vector>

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

void BM_TrigEquations40OnTwoThreads(benchmark::State& state)
{
    MTrigEquationsGenerator set;
    MTrigEquationsOptionsRecord& r = set.record;
    r.squareRoot = r.commonFactor = r.trinomial = r.pythagoreanIdentity = r.squareBothSides =
        true;
    generate40OnTwoThreads(state, set);
}
BENCHMARK(BM_TrigEquations40OnTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MoreTrigEquations40OnTwoThreads(benchmark::State& state)
{
    MMoreTrigEquationsGenerator set;
    MMoreTrigEquationsOptionsRecord& r = set.record;
    r.doubleAngle = r.halfAngle = r.sumToProduct = r.sumToProductHarder = true;
    generate40OnTwoThreads(state, set);
}
BENCHMARK(BM_MoreTrigEquations40OnTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

// The forms the topics solve: the 68 linear and 22 square templates, and
// products of two of them, in degrees.
std::vector<MEquation> factoredForms()
{
    std::vector<MExpression> forms = trigLinearTemplates(-1);
    const std::vector<MExpression> squares = trigSquareTemplates(-1);
    forms.insert(forms.end(), squares.begin(), squares.end());
    const std::vector<MExpression> linear = trigLinearTemplates(-2);
    for (size_t i = 0; i + 7 < linear.size(); i += 5)
        forms.push_back(linear[i] * linear[i + 7]);
    std::vector<MEquation> equations;
    for (const MExpression& form : forms) {
        MEquation e(form, MExpression(0));
        e.lhs().setDisplayCodeEverywhere(MExpression::AngleDegrees);
        e.rhs().setDisplayCodeEverywhere(MExpression::AngleDegrees);
        equations.push_back(e);
    }
    return equations;
}

void BM_SolveFactoredForm(benchmark::State& state)
{
    const std::vector<MEquation> equations = factoredForms();
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (const MEquation& e : equations) {
            QElapsedTimer timer;
            timer.start();
            MSolutionSet solved;
            benchmark::DoNotOptimize(e.solve(solved, nullptr, true));
            times.push_back(timer.nsecsElapsed() / 1000.0);
        }
    }
    reportMedianAndSlowest(state, times);
    state.counters["forms"] = double(equations.size());
}
BENCHMARK(BM_SolveFactoredForm)->Unit(benchmark::kMillisecond);

// The solved forms' general solutions, to be cut to one period.
std::vector<MSolutionSet> generalSolutions()
{
    std::vector<MSolutionSet> sets;
    for (const MEquation& e : factoredForms()) {
        MSolutionSet solved;
        if (e.solve(solved, nullptr, true) && solved.getKind() == MSolutionSet::Listed)
            sets.push_back(solved);
    }
    return sets;
}

void BM_RestrictToOnePeriod(benchmark::State& state)
{
    const std::vector<MSolutionSet> sets = generalSolutions();
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (const MSolutionSet& general : sets) {
            QElapsedTimer timer;
            timer.start();
            MSolutionSet cut(general);
            cut.restrictToInterval(0.0, true, 360.0, false);
            cut.simplifyAll(603);
            benchmark::DoNotOptimize(cut.getCount());
            times.push_back(timer.nsecsElapsed() / 1000.0);
        }
    }
    reportMedianAndSlowest(state, times);
    state.counters["sets"] = double(sets.size());
}
BENCHMARK(BM_RestrictToOnePeriod)->Unit(benchmark::kMillisecond);

// A shown equation (after squaring or an identity) against the values of
// its factored form over one period: sin + 1 + cos = 0 from
// 2 sin (sin + 1) = 0, and 2 tan - sec = 0 from its squared form.
void BM_ExtraneousCheck(benchmark::State& state)
{
    struct Case
    {
        const char* shown;
        const char* factored;
    };
    const Case cases[] = {
        {"sin(THETA) + 1 + cos(THETA)", "2*sin(THETA)*(sin(THETA) + 1)"},
        {"2*tan(THETA) - sec(THETA)", "(2*sin(THETA) - 1)*(2*sin(THETA) + 1)"},
        {"sqrt(3)*sin(THETA) - cos(THETA) - 1", "(2*sin(THETA) - 1)*(sin(THETA) - 1)"},
    };
    std::vector<std::pair<MEquation, MSolutionSet>> prepared;
    for (const Case& c : cases) {
        MEquation shown{MExpression(c.shown), MExpression(0)};
        MEquation factored{MExpression(c.factored), MExpression(0)};
        for (MEquation* e : {&shown, &factored}) {
            e->lhs().setDisplayCodeEverywhere(MExpression::AngleDegrees);
            e->rhs().setDisplayCodeEverywhere(MExpression::AngleDegrees);
        }
        MSolutionSet values;
        factored.solve(values, nullptr, true);
        values.restrictToInterval(0.0, true, 360.0, false);
        prepared.emplace_back(shown, values);
    }
    int failing = 0;
    for (auto _ : state) {
        failing = 0;
        for (const auto& [shown, values] : prepared) {
            MSolutionSet failed;
            shown.findExtraneousSolutions(values, failed);
            failing += failed.getCount();
        }
    }
    state.counters["failing"] = failing;
}
BENCHMARK(BM_ExtraneousCheck)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
