// Per-expression costs of the hot paths of expressions, over the round-trip
// corpus (tests/data/expressions.txt): reading the text syntax, writing LaTeX,
// hashing and numeric evaluation. Each iteration handles the next expression
// of the corpus, so a time is the mean over the corpus.
//
// The corpus is found next to this source, or at $MT_EXPRESSION_CORPUS.

#include "Common/expression/MExpression.h"

#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <atomic>
#include <new>
#include <string>
#include <vector>

namespace {

// Allocations made by this program, to show that evaluation allocates nothing.
std::atomic<long long> g_allocations{0};

std::string corpusPath()
{
    return benchCorpusPath("MT_EXPRESSION_CORPUS", "expressions.txt");
}

const std::vector<std::string>& corpusTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> lines;
        QFile file(QString::fromStdString(corpusPath()));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            while (!file.atEnd()) {
                std::string line = file.readLine().toStdString();
                while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                    line.pop_back();
                if (!line.empty() && line[0] != '#')
                    lines.push_back(line);
            }
        }
        return lines;
    }();
    return texts;
}

const std::vector<MExpression>& corpusTrees()
{
    static const std::vector<MExpression> trees = [] {
        std::vector<MExpression> parsed;
        for (const std::string& text : corpusTexts())
            parsed.emplace_back(text.c_str());
        return parsed;
    }();
    return trees;
}

bool haveCorpus(benchmark::State& state)
{
    if (corpusTexts().empty()) {
        state.SkipWithError("corpus not found; set MT_EXPRESSION_CORPUS");
        return false;
    }
    return true;
}

} // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

// How long does reading one expression of the text syntax take?
static void BM_expressionParse(benchmark::State& state)
{
    if (!haveCorpus(state))
        return;
    const std::vector<std::string>& texts = corpusTexts();
    size_t i = 0;
    for (auto _ : state) {
        MExpression e(texts[i].c_str());
        benchmark::DoNotOptimize(e);
        i = (i + 1) % texts.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_expressionParse);

// How long does writing one expression as LaTeX take?
static void BM_expressionLatex(benchmark::State& state)
{
    if (!haveCorpus(state))
        return;
    const std::vector<MExpression>& trees = corpusTrees();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(trees[i].markupText(0));
        i = (i + 1) % trees.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_expressionLatex);

// How long does hashing one expression take (a flattened copy per node)?
static void BM_expressionHash(benchmark::State& state)
{
    if (!haveCorpus(state))
        return;
    const std::vector<MExpression>& trees = corpusTrees();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(trees[i].hash());
        i = (i + 1) % trees.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_expressionHash);

// How long does evaluating one expression at x = 1.5 take, and does it
// allocate? The counter is the mean number of allocations per evaluation.
static void BM_expressionEvaluate(benchmark::State& state)
{
    if (!haveCorpus(state))
        return;
    const std::vector<MExpression>& trees = corpusTrees();
    size_t i = 0;
    long long allocations = 0;
    for (auto _ : state) {
        double value = 0;
        const long long before = g_allocations.load(std::memory_order_relaxed);
        benchmark::DoNotOptimize(trees[i].evaluate(value, 'x', 1.5));
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(value);
        i = (i + 1) % trees.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs/eval"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_expressionEvaluate);
