// How fast is measuring a text run? Every printable object is measured
// before it is drawn, on the GUI thread and on the generation workers, so
// this is the innermost step of every layout.

#include "gui_bench_main.h"
#include "util/core/MathFonts.h"
#include "util/core/TextRun.h"
#include "util/core/TwipsPainter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

// A QImage-backed twips painter, as a worker thread measures with.
struct Canvas
{
    Canvas() : image(64, 64, QImage::Format_ARGB32_Premultiplied), painter(&image)
    {
        image.fill(0);
        setupTwipsPainter(&painter, 0, 1.0);
    }
    QImage image;
    QPainter painter;
};

const QString kExpression = QStringLiteral("f(x) = 3x + 12 - 7y");

void measureRun(benchmark::State& state, const QFont& font, const QString& text)
{
    Canvas canvas;
    CPoint origin(0, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawTextRun(&canvas.painter, font, text, origin, true));
    state.SetItemsProcessed(state.iterations());
}

void BM_MeasureMathRun(benchmark::State& state)
{
    measureRun(state, defaultMathFont(), kExpression);
}
BENCHMARK(BM_MeasureMathRun);

void BM_MeasureSingleCharacter(benchmark::State& state)
{
    measureRun(state, defaultMathFont(), QStringLiteral("x"));
}
BENCHMARK(BM_MeasureSingleCharacter);

void BM_MeasureSymbolRun(benchmark::State& state)
{
    measureRun(state, makeSymbolFont(), symbolGlyph(48) + symbolGlyph(17) + symbolGlyph(50));
}
BENCHMARK(BM_MeasureSymbolRun);

// Each thread measures with its own math font and its own painter.
void BM_MeasureOnWorkerThreads(benchmark::State& state)
{
    measureRun(state, defaultMathFont(), kExpression);
}
BENCHMARK(BM_MeasureOnWorkerThreads)->Threads(4)->UseRealTime();

void BM_DrawMathRun(benchmark::State& state)
{
    Canvas canvas;
    for (auto _ : state) {
        CPoint position(0, -300);
        benchmark::DoNotOptimize(
            drawTextRun(&canvas.painter, defaultMathFont(), kExpression, position, false));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawMathRun);

} // namespace

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}
