// How long do the figures of a geometry question take? A generator builds a
// labelled triangle (vertex letters, angle arcs, a right-angle mark, length
// labels) for every question, checks that its labels collide with nothing,
// and the page measures and paints it. Targets: building under 0.3 ms,
// measuring and painting at 150 dpi under 1 ms, the label check of an
// eight-label polygon under 2 ms. The points-in-space questions build axes,
// plot three points and lay them out (under 2 ms); a rotation is drawn as a
// spiral of two turns (under 0.2 ms); a teacher's question text of 2 KB with
// figure names is read and wrapped (under 1 ms).

#include "Common/containers/MMathList.h"
#include "graphics/elements/MLabel.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/shapes/MTriangle.h"
#include "graphics/solids/M3DGraph.h"
#include "gui_bench_main.h"
#include "util/core/MathFonts.h"
#include "util/core/TwipsPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The figure of a right-triangle question.
std::unique_ptr<MTriangle> labelledTriangle()
{
    auto t = std::make_unique<MTriangle>(3, 4, 5, MTriangle::ThreeSides, "T");
    t->scale(450);
    t->addVertexLabels("ABC", "", 12, 20);
    t->addRightAngleBracket(1, 1, 0);
    t->addAngleArcs(1, t->vertex(1), t->vertex(2), t->vertex(3), 0, 0, 1, "B", 0);
    t->addAngleArcs(2, t->vertex(2), t->vertex(3), t->vertex(1), 0, 0, 1, "C", 0);
    t->addSideLengthLabels(1, 450);
    return t;
}

// An octagon with its eight vertex letters.
std::unique_ptr<MPolygon> letteredOctagon()
{
    auto p = std::make_unique<MPolygon>(8, 700, "P");
    p->addVertexLabels("ABCDEFGH", "", 12, 20);
    return p;
}

void BM_BuildLabelledTriangle(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<MTriangle> t = labelledTriangle();
        benchmark::DoNotOptimize(t.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildLabelledTriangle)->Unit(benchmark::kMicrosecond);

// A page at 150 dpi: the figure measured (drawAt with measureOnly, as page
// layout does) and painted on an image.
void BM_MeasureAndPaintTriangle150dpi(benchmark::State& state)
{
    const std::unique_ptr<MTriangle> t = labelledTriangle();
    const double scale = 150.0 / 96.0;
    QImage image(int(4000 / 15.0 * scale), int(3000 / 15.0 * scale),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, scale);
        const CSize size = t->drawAt(&painter, CPoint(300, -300), true);
        benchmark::DoNotOptimize(size);
        t->drawAt(&painter, CPoint(300, -300), false);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeasureAndPaintTriangle150dpi)->Unit(benchmark::kMicrosecond);

// The same for a figure just built, whose labels have measured nothing yet.
void BM_MeasureAndPaintFreshTriangle150dpi(benchmark::State& state)
{
    const double scale = 150.0 / 96.0;
    QImage image(int(4000 / 15.0 * scale), int(3000 / 15.0 * scale),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<MTriangle> t = labelledTriangle();
        t->invalidateLabelLayout();
        image.fill(Qt::white);
        state.ResumeTiming();
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, scale);
        t->drawAt(&painter, CPoint(300, -300), true);
        t->drawAt(&painter, CPoint(300, -300), false);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeasureAndPaintFreshTriangle150dpi)->Unit(benchmark::kMicrosecond);

// The generator's check with pens: every label's ink against every other
// label and every line. The first check of a text rasterises its ink.
void BM_LabelsOverlapAnythingFirstCheck(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<MPolygon> p = letteredOctagon();
        p->invalidateLabelLayout();
        state.ResumeTiming();
        benchmark::DoNotOptimize(p->labelsOverlapAnything(0, true));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LabelsOverlapAnythingFirstCheck)->Unit(benchmark::kMicrosecond);

void BM_LabelsOverlapAnythingAgain(benchmark::State& state)
{
    const std::unique_ptr<MPolygon> p = letteredOctagon();
    p->labelsOverlapAnything(0, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(p->labelsOverlapAnything(0, true));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LabelsOverlapAnythingAgain)->Unit(benchmark::kMicrosecond);

// A points-in-space question: the axes with their letters, three points
// plotted in the three guide styles, then measured and painted at 150 dpi.
void BM_Graph3DBuildPlotMeasurePaint(benchmark::State& state)
{
    const double scale = 150.0 / 96.0;
    QImage image(int(4400 / 15.0 * scale), int(4400 / 15.0 * scale),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        M3DGraph axes(2880, 4, 1, "axes");
        axes.addPoint3D(2, 3, 4, 1, 0);
        axes.addPoint3D(-2, 3, -1, 2, 255);
        axes.addPoint3D(3, -2, 2, 3, 0);
        image.fill(Qt::white);
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, scale);
        const CSize size = axes.drawAt(&painter, CPoint(300, -300), true);
        benchmark::DoNotOptimize(size);
        axes.drawAt(&painter, CPoint(300, -300), false);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Graph3DBuildPlotMeasurePaint)->Unit(benchmark::kMicrosecond);

void BM_SpiralOfTwoTurns(benchmark::State& state)
{
    for (auto _ : state) {
        MSpiral spiral(0, 720, 100, 900, "s");
        benchmark::DoNotOptimize(spiral.segmentCount());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpiralOfTwoTurns)->Unit(benchmark::kMicrosecond);

// About 2 KB of question text naming lines, rays, segments, arcs, angles,
// triangles and circles (some fifty figure tags), and the same words with
// the tags' brackets made round, which reads as plain text.
CString questionWithFigureTags(bool tags)
{
    const char* sentence =
        "In the figure below, [line AB] is parallel to [line CD], and the transversal "
        "crosses them at the points P and Q. The measure of [angle APQ] is [3x+10] degrees "
        "and [segment PQ] is 6 cm long. Explain why [triangle PQR] [congruent] "
        "[triangle QPS], then find [m arc AB] on [circle O]. Show all of your work.\n";
    CString text;
    while (text.GetLength() < 2048)
        text += sentence;
    if (!tags) {
        text.Replace("[", "(");
        text.Replace("]", ")");
    }
    return text;
}

// Read only (parseMarkup), read and wrapped to 6 inches (setMarkup), and the
// same words without tags read and wrapped: the wrapping of the words is
// the math list's, whatever the figures.
void BM_ReadQuestionWithFigureTags(benchmark::State& state)
{
    const CString text = questionWithFigureTags(true);
    for (auto _ : state) {
        MMathList question;
        question.parseMarkup(text);
        benchmark::DoNotOptimize(question.getCount());
    }
    state.counters["bytes"] = text.GetLength();
}
BENCHMARK(BM_ReadQuestionWithFigureTags)->Unit(benchmark::kMicrosecond);

void BM_ReadAndWrapQuestion(benchmark::State& state)
{
    const CString text = questionWithFigureTags(state.range(0) != 0);
    for (auto _ : state) {
        MMathList question;
        question.setMarkup(text, 8640, nullptr);
        benchmark::DoNotOptimize(question.getCount());
    }
    state.counters["bytes"] = text.GetLength();
    state.SetLabel(state.range(0) != 0 ? "with figure tags" : "the words alone");
}
BENCHMARK(BM_ReadAndWrapQuestion)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
