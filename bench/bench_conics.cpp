// How long do the conic-section questions take? A hyperbola question builds
// a square plane with the two branches (32 cubic segments each, fitted along
// the curve) and the page paints it; a conic question asks a random conic
// for every value and equation form it shows. Targets: a hyperbola's square
// graph built and painted at 150 dpi under 3 ms; every value and form of a
// seeded random conic, median under 5 ms (the slowest kind and seed named in
// the label). The polar rose r = 3 sin 2θ over 0..360 sampled on a grid,
// built and painted under 5 ms; the spiral r = θ/100 over 1..3600 (ten
// turns) sampled, reported.

#include "Common/numbers/MRange.h"
#include "bench_support.h"
#include "graphics/conics/MConicCircle.h"
#include "graphics/conics/MEllipse.h"
#include "graphics/conics/MHyperbola.h"
#include "graphics/conics/MParabola.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/polar/MPolarGraph.h"
#include "gui_bench_main.h"
#include "util/core/Random.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void BM_HyperbolaSquareGraphBuiltAndPainted(benchmark::State& state)
{
    const MHyperbola hyperbola(MOrderedPair(MExpression(1), MExpression(-1)), MExpression(3),
                               MExpression(2), true);
    // Values a question has asked already are kept by the hyperbola.
    MOrderedPair first;
    MOrderedPair second;
    hyperbola.vertices(first, second);
    const double scale = 150.0 / 96.0;
    QImage image(int(3200 / 15.0 * scale), int(3200 / 15.0 * scale),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        std::unique_ptr<MGeometryGraph> graph(hyperbola.makeSquareGraph(8, 2880));
        image.fill(Qt::white);
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, scale);
        graph->drawAt(&painter, CPoint(100, -100), false);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HyperbolaSquareGraphBuiltAndPainted)->Unit(benchmark::kMicrosecond);

// Every value, word and equation form a question may show.
void askEverything(const MConicSection& conic)
{
    MOrderedPair p;
    MOrderedPair q;
    benchmark::DoNotOptimize(conic.generalFormEquation());
    benchmark::DoNotOptimize(conic.standardFormEquation());
    benchmark::DoNotOptimize(conic.rotatedAxesGeneralForm(false));
    benchmark::DoNotOptimize(conic.eccentricity());
    if (auto* e = dynamic_cast<const MEllipse*>(&conic)) {
        e->vertices(p, q);
        e->coVertices(p, q);
        e->foci(p, q);
        benchmark::DoNotOptimize(e->center());
        benchmark::DoNotOptimize(e->majorAxisLength());
        benchmark::DoNotOptimize(e->minorAxisLength());
        benchmark::DoNotOptimize(e->latusRectumLength());
        benchmark::DoNotOptimize(e->focalDistanceSquared());
        benchmark::DoNotOptimize(e->majorAxisWord());
    } else if (auto* h = dynamic_cast<const MHyperbola*>(&conic)) {
        MEquation l1;
        MEquation l2;
        h->vertices(p, q);
        h->coVertices(p, q);
        h->foci(p, q);
        h->asymptotes(l1, l2);
        benchmark::DoNotOptimize(h->transverseAxisLength());
        benchmark::DoNotOptimize(h->conjugateAxisLength());
        benchmark::DoNotOptimize(h->latusRectumLength());
        benchmark::DoNotOptimize(h->centralRectanglePerimeter());
        benchmark::DoNotOptimize(h->openingDirections());
    } else if (auto* r = dynamic_cast<const MParabola*>(&conic)) {
        MExpression z1;
        MExpression z2;
        benchmark::DoNotOptimize(r->vertex());
        benchmark::DoNotOptimize(r->focus());
        benchmark::DoNotOptimize(r->directrix());
        benchmark::DoNotOptimize(r->axisOfSymmetry());
        benchmark::DoNotOptimize(r->latusRectumLength());
        benchmark::DoNotOptimize(r->axisIntercept());
        benchmark::DoNotOptimize(r->zeros(z1, z2));
        benchmark::DoNotOptimize(r->solvedForm());
        benchmark::DoNotOptimize(r->interceptForm());
        benchmark::DoNotOptimize(r->focusDirectrixForm());
        benchmark::DoNotOptimize(r->directionName());
    } else if (auto* c = dynamic_cast<const MConicCircle*>(&conic)) {
        benchmark::DoNotOptimize(c->center());
        benchmark::DoNotOptimize(c->area());
        benchmark::DoNotOptimize(c->circumference());
        benchmark::DoNotOptimize(c->verticalTangent(true));
        benchmark::DoNotOptimize(c->horizontalTangent(false));
        benchmark::DoNotOptimize(c->centerLocationWords());
    }
}

// A seeded random conic of the kind (0 ellipse, 1 circle, 2 parabola, 3
// hyperbola), made as a question makes it.
std::unique_ptr<MConicSection> randomConic(int kind, unsigned seed)
{
    runtimeSrand(seed);
    switch (kind) {
    case 0:
        return std::make_unique<MEllipse>(makeRandomEllipse(8, 50, false, false, 400, false));
    case 1:
        return std::make_unique<MConicCircle>(makeRandomCircle(8, false, false, true, 400, true));
    case 2:
        return std::make_unique<MParabola>(makeRandomParabola(8, 50, false, true, true, false));
    default:
        return std::make_unique<MHyperbola>(makeRandomHyperbola(8, 50, false, false, 400, false));
    }
}

void BM_EveryValueOfASeededRandomConic(benchmark::State& state)
{
    constexpr int kSeeds = 8;
    const char* kinds[] = {"ellipse", "circle", "parabola", "hyperbola"};
    std::vector<std::string> names;
    for (const char* kind : kinds) {
        for (int s = 0; s < kSeeds; ++s)
            names.push_back(std::string(kind) + " seed " + std::to_string(s + 1));
    }
    ItemTimer timer(names.size());
    for (auto _ : state) {
        for (size_t i = 0; i < names.size(); ++i) {
            timer.time(i, [&] {
                const auto conic = randomConic(int(i) / kSeeds, unsigned(i % kSeeds + 1));
                askEverything(*conic);
            });
        }
    }
    timer.report(state, names);
    state.SetItemsProcessed(state.iterations() * int64_t(names.size()));
}
BENCHMARK(BM_EveryValueOfASeededRandomConic)->Unit(benchmark::kMillisecond);

// A polar grid of the size and diameter with the curve plotted over the
// range; painted at 150 dpi when an image is given.
void plotPolar(const char* curve, const MRange& range, int diameter, QImage* image)
{
    MPolarGraph graph("Polar");
    graph.setSizeTwips(2880);
    graph.setDiameterUnits(diameter);
    graph.buildGrid();
    graph.plotExpression(MExpression(curve), range, false, 0xFF0000);
    if (image == nullptr)
        return;
    image->fill(Qt::white);
    QPainter painter(image);
    setupTwipsPainter(&painter, 0, 150.0 / 96.0);
    graph.drawAt(&painter, CPoint(100, -100), false);
}

void BM_PolarRoseSampledBuiltAndPainted(benchmark::State& state)
{
    const double scale = 150.0 / 96.0;
    QImage image(int(3600 / 15.0 * scale), int(3600 / 15.0 * scale),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        plotPolar("3*sin(2*theta)", MRange(0, 1, 360, 1), 8, &image);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PolarRoseSampledBuiltAndPainted)->Unit(benchmark::kMicrosecond);

void BM_PolarSpiralTenTurnsSampled(benchmark::State& state)
{
    for (auto _ : state)
        plotPolar("theta/100", MRange(1, 1, 3600, 1), 80, nullptr);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PolarSpiralTenTurnsSampled)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
