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

#include "Common/MExpression.h"
#include "util/core/Random.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string corpusPath()
{
    if (const char* path = std::getenv("MT_DERIVATIVE_CORPUS"))
        return path;
    // __FILE__ may be relative to the build folder; also try the usual
    // places relative to the working folder.
    std::string here = __FILE__;
    const std::string::size_type slash = here.find_last_of('/');
    here = slash == std::string::npos ? std::string(".") : here.substr(0, slash);
    const std::string candidates[] = {here + "/../tests/data/derivative_corpus.txt",
                                      "tests/data/derivative_corpus.txt",
                                      "../tests/data/derivative_corpus.txt"};
    for (const std::string& candidate : candidates) {
        if (QFile::exists(QString::fromStdString(candidate)))
            return candidate;
    }
    return candidates[0];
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

// Times each item of a set; keeps every item's best time over the
// iterations.
class ItemTimer
{
public:
    explicit ItemTimer(size_t count) : m_best(count, 1e300) {}

    template <class F> void time(size_t index, F&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(end - start).count();
        m_best[index] = std::min(m_best[index], us);
    }

    void report(benchmark::State& state, const std::vector<std::string>& names) const
    {
        if (m_best.empty())
            return;
        std::vector<double> sorted = m_best;
        std::sort(sorted.begin(), sorted.end());
        const size_t slowest =
            static_cast<size_t>(std::max_element(m_best.begin(), m_best.end()) - m_best.begin());
        state.counters["items"] = static_cast<double>(m_best.size());
        state.counters["median_us"] = sorted[sorted.size() / 2];
        state.counters["slowest_us"] = m_best[slowest];
        state.SetLabel("slowest: " + names[slowest]);
    }

private:
    std::vector<double> m_best;
};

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
