// How long does differentiating an expression take? Over the derivative
// corpus (tests/data/derivative_corpus.txt, or $MT_DERIVATIVE_CORPUS):
// - BM_Derivative/<option>: the derivative with the option code (0 the
//   correct one, the others the altered rules of wrong answer choices);
// - BM_DerivativeSimplified: the correct derivative followed by the standard
//   simplification, as the calculus questions use it.
// Each benchmark runs the whole corpus once per iteration and times every
// item on its own; the counters give the median and the slowest item (in
// microseconds, the best of the iterations), and the label names the slowest
// input. Measuring and painting per expression are timed by bench_drawing.

#include "Common/expression/MExpression.h"
#include "util/core/Random.h"

#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <string>
#include <vector>

namespace {

std::string corpusPath()
{
    return benchCorpusPath("MT_DERIVATIVE_CORPUS", "derivative_corpus.txt");
}

const std::vector<std::string>& corpusTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> lines;
        QFile file(QString::fromStdString(corpusPath()));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            while (!file.atEnd()) {
                const QByteArray line = file.readLine().trimmed();
                if (!line.isEmpty() && !line.startsWith('#'))
                    lines.push_back(line.toStdString());
            }
        }
        return lines;
    }();
    return texts;
}

std::vector<MExpression> corpusTrees()
{
    std::vector<MExpression> trees;
    for (const std::string& text : corpusTexts()) {
        trees.emplace_back(text.c_str());
        trees.back().setDisplayCodeEverywhere(MExpression::AngleRadians);
    }
    return trees;
}

bool haveCorpus(benchmark::State& state)
{
    if (corpusTexts().empty()) {
        state.SkipWithError("corpus not found; set MT_DERIVATIVE_CORPUS");
        return false;
    }
    return true;
}

void BM_Derivative(benchmark::State& state)
{
    if (!haveCorpus(state))
        return;
    const int option = static_cast<int>(state.range(0));
    const std::vector<MExpression> trees = corpusTrees();
    runtimeSrand(1);
    ItemTimer timer(trees.size());
    for (auto _ : state) {
        for (size_t i = 0; i < trees.size(); ++i) {
            MExpression copy(trees[i]);
            timer.time(i, [&] { copy.differentiate(0, option); });
            benchmark::DoNotOptimize(copy);
        }
    }
    timer.report(state, corpusTexts());
}
BENCHMARK(BM_Derivative)
    ->Arg(0)
    ->Arg(101)
    ->Arg(201)
    ->Arg(301)
    ->Arg(304)
    ->Arg(601)
    ->Unit(benchmark::kMillisecond);

void BM_DerivativeSimplified(benchmark::State& state)
{
    if (!haveCorpus(state))
        return;
    const std::vector<MExpression> trees = corpusTrees();
    ItemTimer timer(trees.size());
    for (auto _ : state) {
        for (size_t i = 0; i < trees.size(); ++i) {
            MExpression copy(trees[i]);
            timer.time(i, [&] {
                copy.differentiate(0, 0);
                copy.simplify(600);
            });
            benchmark::DoNotOptimize(copy);
        }
    }
    timer.report(state, corpusTexts());
}
BENCHMARK(BM_DerivativeSimplified)->Unit(benchmark::kMillisecond);

} // namespace
