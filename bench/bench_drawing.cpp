// How long do measuring and painting an expression take? Page layout measures
// every question before it paints it, on the GUI thread and on the
// generation workers, so these are the costs of every repaint and of every
// generated question. Each iteration handles the next expression of the
// drawing corpus (tests/data/drawing_corpus.txt), so a time is the mean over
// the corpus, which holds every node type.
//
// The corpus is found next to this source, or at $MT_DRAWING_CORPUS.

#include "Common/expression/MExpression.h"
#include "util/core/MathFonts.h"
#include "util/core/TwipsPainter.h"

#include "bench/bench_support.h"
#include "gui_bench_main.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace {

std::string corpusPath()
{
    return benchCorpusPath("MT_DRAWING_CORPUS", "drawing_corpus.txt");
}

// The corpus trees with their display codes ("{102} x/2" and the like).
std::vector<MExpression> loadTrees()
{
    std::vector<MExpression> trees;
    QFile file(QString::fromStdString(corpusPath()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return trees;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QList<int> codes;
        if (line.startsWith(QLatin1Char('{'))) {
            const int close = line.indexOf(QLatin1Char('}'));
            for (const QString& code : line.mid(1, close - 1).split(QLatin1Char(',')))
                codes.append(code.trimmed().toInt());
            line = line.mid(close + 1).trimmed();
        }
        MExpression e(line.toUtf8().constData());
        for (int code : codes)
            e.setDisplayCodeEverywhere(code);
        trees.push_back(e);
    }
    return trees;
}

const std::vector<MExpression>& corpusTrees()
{
    static const std::vector<MExpression> trees = loadTrees();
    return trees;
}

// A QImage-backed twips painter, as the page view and the workers draw with.
struct Canvas
{
    Canvas() : image(1200, 400, QImage::Format_ARGB32_Premultiplied), painter(&image)
    {
        image.fill(0);
        setupTwipsPainter(&painter, 0, 1.0);
    }
    QImage image;
    QPainter painter;
};

bool haveCorpus(benchmark::State& state)
{
    if (corpusTrees().empty()) {
        state.SkipWithError("corpus not found; set MT_DRAWING_CORPUS");
        return false;
    }
    return true;
}

// Each iteration takes the next tree of the corpus as it is before page
// layout has seen it, and measures it, then paints it when asked.
void measureFreshTrees(benchmark::State& state, bool paint)
{
    if (!haveCorpus(state))
        return;
    std::vector<MExpression> trees = corpusTrees();
    Canvas canvas;
    size_t next = 0;
    for (auto _ : state) {
        MExpression& e = trees[next];
        next = (next + 1) % trees.size();
        e.invalidateLayout();
        CPoint origin(300, -3000);
        benchmark::DoNotOptimize(e.draw(&canvas.painter, origin, true));
        if (paint)
            benchmark::DoNotOptimize(e.draw(&canvas.painter, origin, false));
    }
    state.SetItemsProcessed(state.iterations());
}

// Measuring a tree that has not been measured since it last changed: every
// node computes its extent.
void BM_MeasureExpression(benchmark::State& state)
{
    measureFreshTrees(state, false);
}
BENCHMARK(BM_MeasureExpression);

// Measuring again with the same font and options: the root answers from its
// cache.
void BM_MeasureExpressionCached(benchmark::State& state)
{
    if (!haveCorpus(state))
        return;
    std::vector<MExpression> trees = corpusTrees();
    Canvas canvas;
    for (MExpression& e : trees) {
        CPoint origin(0, 0);
        e.draw(&canvas.painter, origin, true);
    }
    size_t next = 0;
    for (auto _ : state) {
        const MExpression& e = trees[next];
        next = (next + 1) % trees.size();
        CPoint origin(0, -1000);
        benchmark::DoNotOptimize(e.draw(&canvas.painter, origin, true));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeasureExpressionCached);

// Painting after a measurement, as page layout does: the children are
// measured from their caches, then painted.
void BM_PaintExpression(benchmark::State& state)
{
    if (!haveCorpus(state))
        return;
    std::vector<MExpression> trees = corpusTrees();
    Canvas canvas;
    for (MExpression& e : trees) {
        CPoint origin(0, 0);
        e.draw(&canvas.painter, origin, true);
    }
    size_t next = 0;
    for (auto _ : state) {
        const MExpression& e = trees[next];
        next = (next + 1) % trees.size();
        CPoint origin(300, -3000);
        benchmark::DoNotOptimize(e.draw(&canvas.painter, origin, false));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaintExpression);

// Measuring, then painting what was measured, as page layout does with a
// question it has not laid out before.
void BM_MeasureAndPaintExpression(benchmark::State& state)
{
    measureFreshTrees(state, true);
}
BENCHMARK(BM_MeasureAndPaintExpression);

// Measuring on generation workers, each with its own trees, painter and font.
// Items per second at 1 and at 4 threads side by side: the throughput of the
// pool, which grows with the threads only while measuring shares nothing.
// Each worker reads its own trees, as a worker builds the questions it
// measures: copies of one tree would share its strings' reference counts
// between the threads.
void BM_MeasureExpressionOnWorkers(benchmark::State& state)
{
    if (!haveCorpus(state))
        return;
    std::vector<MExpression> trees = loadTrees();
    Canvas canvas;
    size_t next = static_cast<size_t>(state.thread_index()) * 7;
    for (auto _ : state) {
        MExpression& e = trees[next % trees.size()];
        ++next;
        e.invalidateLayout();
        CPoint origin(0, -1000);
        benchmark::DoNotOptimize(e.draw(&canvas.painter, origin, true));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeasureExpressionOnWorkers)->Threads(1)->Threads(4)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
