// How long do the coordinate planes of a function question take? A
// generator builds a plane with axes, grid and scale numbers and plots its
// curves; the page measures and paints it; inequalities are shaded; a
// teacher's graph draws its command lines. Targets: a -10..10 plane of 2880
// units with x^2, 1/x and tan x built under 5 ms, measured and painted at
// 150 dpi under 2 ms; y < sin x shaded under 5 ms; 20 command lines drawn
// under 50 ms. The evaluations each curve costs are reported as counters
// (evaluations and jump tests), bounded whatever the window.

#include "Common/expression/MExpression.h"
#include "Common/relations/MInequality.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/plane/MUserGraphElement.h"
#include "graphics/plane/PlotCounters.h"
#include "gui_bench_main.h"
#include "util/core/MathFonts.h"
#include "util/core/TwipsPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

MExpression radians(const char* text)
{
    MExpression e(text);
    e.setDisplayCodeEverywhere(MExpression::AngleRadians);
    return e;
}

// The plane of a function question: axes, grid and numbers, three curves
// with their asymptotes.
std::unique_ptr<MGeometryGraph> functionPlane()
{
    auto graph = std::make_unique<MGeometryGraph>(-10, 10, -10, 10, 2880, 2880, 1, 1, 0, 1,
                                                  CString(), 1, 1, 0);
    graph->plotFunction(MExpression("x^2"), 0xFF0000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    graph->plotFunction(MExpression("1/x"), 0x0000FF, 0x0000FF, 1, 1, 1, 1, 0.01, nullptr);
    graph->plotFunction(radians("tan(x)"), 0x00AA00, 0x00AA00, 1, 1, 1, 1, 0.01, nullptr);
    return graph;
}

void BM_BuildFunctionPlane(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<MGeometryGraph> graph = functionPlane();
        benchmark::DoNotOptimize(graph.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildFunctionPlane)->Unit(benchmark::kMicrosecond);

void BM_MeasureAndPaintFunctionPlane150dpi(benchmark::State& state)
{
    const std::unique_ptr<MGeometryGraph> graph = functionPlane();
    const double scale = 150.0 / 96.0;
    QImage image(int(3600 / 15.0 * scale), int(3600 / 15.0 * scale),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, scale);
        const CSize size = graph->drawAt(&painter, CPoint(100, -100), true);
        benchmark::DoNotOptimize(size);
        graph->drawAt(&painter, CPoint(100, -100), false);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeasureAndPaintFunctionPlane150dpi)->Unit(benchmark::kMicrosecond);

// One curve on a bare plane, with its evaluations as counters.
void plotCost(benchmark::State& state, const MExpression& f, int lo, int hi)
{
    MGeometryGraph graph(lo, hi, lo, hi, 2880, 2880, CString());
    PlotCounters spent;
    for (auto _ : state) {
        state.PauseTiming();
        graph.assign(MGeometryGraph(lo, hi, lo, hi, 2880, 2880, CString()));
        resetPlotCounters();
        state.ResumeTiming();
        graph.plotFunction(f, 0, 0, 1, 1, 1, 1, 0.01, nullptr);
        spent = plotCounters();
    }
    state.counters["evaluations"] = double(spent.evaluations);
    state.counters["jump_tests"] = double(spent.jumpTests);
}

void BM_PlotReciprocal(benchmark::State& state)
{
    plotCost(state, MExpression("1/x"), -10, 10);
}
BENCHMARK(BM_PlotReciprocal)->Unit(benchmark::kMicrosecond);

void BM_PlotTangent(benchmark::State& state)
{
    plotCost(state, radians("tan(x)"), -10, 10);
}
BENCHMARK(BM_PlotTangent)->Unit(benchmark::kMicrosecond);

void BM_PlotGreatestInteger(benchmark::State& state)
{
    plotCost(state, MExpression("floor(x)"), -10, 10);
}
BENCHMARK(BM_PlotGreatestInteger)->Unit(benchmark::kMicrosecond);

void BM_PlotTangentMillionWindow(benchmark::State& state)
{
    plotCost(state, radians("tan(x)"), -1000000, 1000000);
}
BENCHMARK(BM_PlotTangentMillionWindow)->Unit(benchmark::kMicrosecond);

void BM_ShadeBelowSine(benchmark::State& state)
{
    const MInequality below("y < sin(x)");
    for (auto _ : state) {
        state.PauseTiming();
        MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, CString());
        MExpression boundary("sin(x)");
        boundary.setDisplayCodeEverywhere(MExpression::AngleRadians);
        state.ResumeTiming();
        benchmark::DoNotOptimize(graph.shadeInequality(&boundary, 1, 1, 0xFF0000, 50));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShadeBelowSine)->Unit(benchmark::kMicrosecond);

void BM_GraphInequalityBelowSine(benchmark::State& state)
{
    const MInequality below("y < sin(x)");
    for (auto _ : state) {
        state.PauseTiming();
        MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, CString());
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            graph.graphInequality(&below, 0xFF0000, 0xFF0000, 0xFF0000, 50, 1, 1, 1, 0.01));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GraphInequalityBelowSine)->Unit(benchmark::kMicrosecond);

// A teacher's graph of twenty lines: shapes, math, inequalities, a system,
// functions and shading.
void BM_DrawAllTwentyLines(benchmark::State& state)
{
    const char* const commands[] = {
        "line(-9, -9, -3, 5)",
        "rect(-2, 6, 3, 9)",
        "triangle(5, 5, 9, 5, 7, 9)",
        "circle(5, -5, 3)",
        "ellipse(-5, -6, 4, 2)",
        "arc(0, 0, 3, 0, 135)",
        "(2, 2)",
        "(-3, 4)",
        "y = 2x + 1",
        "xx - 2",
        "y = 1/(x-1)",
        "x = y^2 - 4",
        "y < -x/2 + 1",
        "x >= 4",
        "system(y < x+1, y >= -2x, x < 6)",
        "function(x^3/20, -4 < x <= 3)",
        "piecewise [1] if [x < 1], [3] if [x >= 1]",
        "shadebetween(e^-xx, 0, -1, 2)",
        "shadebetween(x, x^2/4)",
        "2x + 3y = 6",
    };
    MUserGraphElementList lines;
    for (const char* command : commands) {
        auto* element = new MUserGraphElement;
        element->setCommand(command);
        lines.append(element);
    }
    for (auto _ : state) {
        state.PauseTiming();
        MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, 1, 1, 0, 1, CString(), 1, 1, 0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(lines.drawAll(&graph));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawAllTwentyLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
