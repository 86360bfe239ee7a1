// How fast is the simplifier? Over the simplification corpus
// (tests/data/simplify_corpus.txt, or $MT_SIMPLIFY_CORPUS):
// - BM_SimplifyMode/<mode>: simplifying each expression in the mode;
// - BM_IsEquivalent: the equivalence test on answer pairs (an expression and
//   its standard form, its factored and standard forms, two neighbours of
//   the corpus);
// - BM_FactorPolynomial/<degree>: mode 601 on expanded integer polynomials
//   of degree 2 to 6 with integer and rational roots.
// Each benchmark runs the whole set once per iteration and times every item
// on its own; the counters give the median and the slowest item (in
// microseconds, the best of the iterations), and the label names the slowest
// input.

#include "Common/expression/MExpression.h"
#include "util/core/Random.h"

#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string corpusPath()
{
    return benchCorpusPath("MT_SIMPLIFY_CORPUS", "simplify_corpus.txt");
}

const std::vector<std::string>& corpusTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> lines;
        QFile file(QString::fromStdString(corpusPath()));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            while (!file.atEnd()) {
                std::string line = file.readLine().toStdString();
                while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
                    line.pop_back();
                }
                const std::string::size_type bar = line.find(" | ");
                if (!line.empty() && line[0] != '#' && bar != std::string::npos) {
                    lines.push_back(line.substr(bar + 3));
                }
            }
        }
        return lines;
    }();
    return texts;
}

void BM_SimplifyMode(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    const std::vector<std::string>& texts = corpusTexts();
    std::vector<MExpression> trees;
    for (const std::string& text : texts) {
        trees.emplace_back(text.c_str());
    }
    ItemTimer timer(trees.size());
    for (auto _ : state) {
        for (size_t i = 0; i < trees.size(); ++i) {
            MExpression copy(trees[i]);
            timer.time(i, [&] { copy.simplify(mode); });
            benchmark::DoNotOptimize(copy);
        }
    }
    timer.report(state, texts);
}
BENCHMARK(BM_SimplifyMode)
    ->Arg(600)
    ->Arg(601)
    ->Arg(603)
    ->Arg(604)
    ->Arg(605)
    ->Arg(606)
    ->Arg(607)
    ->Arg(610)
    ->Arg(630)
    ->Arg(631)
    ->Arg(632)
    ->Arg(641)
    ->Arg(642)
    ->Arg(643)
    ->Arg(644)
    ->Arg(645)
    ->Arg(646)
    ->Arg(647)
    ->Arg(660)
    ->Arg(670)
    ->Arg(671)
    ->Arg(672)
    ->Arg(700)
    ->Arg(710)
    ->Unit(benchmark::kMillisecond);

void BM_IsEquivalent(benchmark::State& state)
{
    const std::vector<std::string>& texts = corpusTexts();
    std::vector<std::pair<MExpression, MExpression>> pairs;
    std::vector<std::string> names;
    for (size_t i = 0; i < texts.size(); ++i) {
        const MExpression original(texts[i].c_str());
        MExpression standard(original);
        standard.simplify(600);
        MExpression factored(original);
        factored.simplify(601);
        const MExpression neighbour(texts[(i + 1) % texts.size()].c_str());
        pairs.emplace_back(original, standard);
        names.push_back(texts[i] + " ~ standard form");
        pairs.emplace_back(factored, standard);
        names.push_back(texts[i] + ": factored ~ standard");
        pairs.emplace_back(original, neighbour);
        names.push_back(texts[i] + " ~ " + texts[(i + 1) % texts.size()]);
    }
    ItemTimer timer(pairs.size());
    for (auto _ : state) {
        for (size_t i = 0; i < pairs.size(); ++i) {
            bool result = false;
            timer.time(i, [&] { result = pairs[i].first.isEquivalent(pairs[i].second); });
            benchmark::DoNotOptimize(result);
        }
    }
    timer.report(state, names);
}
BENCHMARK(BM_IsEquivalent)->Unit(benchmark::kMillisecond);

// lead * (x - r1)(x - r2)... expanded, with some roots p/q.
std::vector<std::string> polynomialsOfDegree(int degree, int count)
{
    runtimeSrand(static_cast<unsigned>(1000 + degree));
    std::vector<std::string> texts;
    for (int k = 0; k < count; ++k) {
        const int lead = randomInt(1, 4);
        MExpression product(randomInt(0, 1) ? lead : -lead);
        for (int d = 0; d < degree; ++d) {
            const int q = randomInt(0, 3) == 0 ? randomInt(2, 3) : 1;
            const int p = randomInt(-6, 6);
            MExpression factor =
                MExpression(MTerm(MNumber(qint32(q)), MVariableFactor('x', 1))) + MExpression(-p);
            product = product * factor;
        }
        product.simplify(600);
        texts.push_back(product.editableText(false).constData());
    }
    return texts;
}

void BM_FactorPolynomial(benchmark::State& state)
{
    const int degree = static_cast<int>(state.range(0));
    const std::vector<std::string> texts = polynomialsOfDegree(degree, 20);
    std::vector<MExpression> trees;
    for (const std::string& text : texts) {
        trees.emplace_back(text.c_str());
    }
    ItemTimer timer(trees.size());
    for (auto _ : state) {
        for (size_t i = 0; i < trees.size(); ++i) {
            MExpression copy(trees[i]);
            timer.time(i, [&] { copy.simplify(601); });
            benchmark::DoNotOptimize(copy);
        }
    }
    timer.report(state, texts);
}
BENCHMARK(BM_FactorPolynomial)->DenseRange(2, 6)->Unit(benchmark::kMillisecond);

} // namespace
