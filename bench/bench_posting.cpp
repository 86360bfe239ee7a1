// How long does posting take to prepare? Each math image is rendered as SVG,
// its ink found, minimised, gzipped and hashed: reported step by step for
// the figure of a right-triangle question and a graphed trigonometry
// question. Then the export of a 40-question trigonometry worksheet on two
// pool threads, as the posting runs it. The service's signing values are
// made up for the run, in a settings folder of the run's own.

#include "Common/MPrintable.h"
#include "document/MAppContext.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "net/assignments/CorvelBytes.h"
#include "net/assignments/export/CorvelExport.h"
#include "net/assignments/export/MExportToCorvelThreadController.h"
#include "net/assignments/export/MExportedQuestionSet.h"
#include "net/assignments/export/MathImages.h"
#include "net/svg/MSvgOptimizer.h"
#include "object/CObject.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QBuffer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QSettings>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QThreadPool>
#include <benchmark/benchmark.h>

#include "util/core/TwipsPainter.h"

#include <memory>

namespace {

// Makes a generator from its class name and seeds runtimeSrand(7), so every call gives the same
// questions. It produces questions until count are kept or count * 4 tries are spent; for count 40
// that is at most 160 tries. Null questions are skipped, and a question addQuestion refuses is
// deleted.
std::unique_ptr<MGenerator> filledSet(const char* className, int count)
{
    runtimeSrand(7);
    std::unique_ptr<MGenerator> set(
        dynamic_cast<MGenerator*>(CRuntimeClass::FromName(className)->CreateObject()));
    for (int made = 0; made < count * 4 && set->questionCount() < count; ++made) {
        MQuestion* question = set->produceQuestion();
        if (question && !set->addQuestion(question))
            delete question;
    }
    // Numbers the kept questions from 1.
    set->setStartNum(1);
    set->renumber();
    return set;
}

// The first question of a topic, kept for the run.
const MQuestion& sampleQuestion(int which)
{
    // Function-local statics, built once for the run, and both on the first call. Any value of
    // which other than 0 picks the graph question.
    static std::unique_ptr<MGenerator> triangle = filledSet("MRightTriTrigRatiosGeneratorTRV", 1);
    static std::unique_ptr<MGenerator> graph = filledSet("MGraphTrigGeneratorTRV", 1);
    return *(which == 0 ? triangle : graph)->questionAt(0);
}

// Draws the printable at the origin through a twips painter into an in-memory SVG at 96 dpi.
// painter.end() comes before the return so the generator has written everything into the buffer.
QByteArray rawSvg(const MPrintable& printable)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setResolution(96);
    generator.setOutputDevice(&buffer);
    QPainter painter(&generator);
    setupTwipsPainter(&painter, 0, 1.0);
    CPoint origin(0, 0);
    printable.draw(&painter, origin, false);
    painter.end();
    return svg;
}

void BM_ImageRender(benchmark::State& state)
{
    // Argument 0 is the right-triangle question and 1 the graphed one.
    const MQuestion& q = sampleQuestion(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(rawSvg(q));
}
BENCHMARK(BM_ImageRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ImageInk(benchmark::State& state)
{
    const MQuestion& q = sampleQuestion(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(printableInkRect(q, CRect(20, 20, 20, 20)));
}
BENCHMARK(BM_ImageInk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ImageOptimise(benchmark::State& state)
{
    // The raw SVG is rendered once, outside the timed loop.
    const QByteArray svg = rawSvg(sampleQuestion(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A new optimizer is built from the same raw SVG each iteration, so every pass does the
        // whole sequence. The size and view box are fixed at 200 x 100, so the time does not
        // depend on the ink step.
        MSvgOptimizer optimizer(svg);
        optimizer.prepare();
        optimizer.optimize();
        optimizer.setSize(QSize(200, 100));
        optimizer.setViewBox(QRect(0, 0, 200, 100));
        benchmark::DoNotOptimize(optimizer.toByteArray(-1));
    }
}
BENCHMARK(BM_ImageOptimise)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ImageGzip(benchmark::State& state)
{
    // Only the level-9 compression is timed; svg_bytes reports the size of its input.
    const QByteArray svg = renderPrintableSvg(sampleQuestion(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(gzipCompress(svg, 9));
    state.counters["svg_bytes"] = svg.size();
}
BENCHMARK(BM_ImageGzip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ImageHash(benchmark::State& state)
{
    // The signature is timed over the gzipped SVG; gzip_bytes reports the size it hashes.
    const QByteArray gz =
        gzipCompress(renderPrintableSvg(sampleQuestion(static_cast<int>(state.range(0)))), 9);
    for (auto _ : state)
        benchmark::DoNotOptimize(corvel::signRequestBody(gz));
    state.counters["gzip_bytes"] = gz.size();
}
BENCHMARK(BM_ImageHash)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Export40OnTwoThreads(benchmark::State& state)
{
    // The forty questions are made once, before the thread cap and the symbol mode are set.
    std::unique_ptr<MGenerator> set = filledSet("MRightTriTrigRatiosGeneratorTRV", 40);
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    // Unicode symbol mode is on for the export loop only and turned off after it.
    setUnicodeSymbolMode(true);
    for (auto _ : state) {
        // A fresh export each iteration. The controller fills it from the set on the pool threads.
        std::unique_ptr<MExportedQuestionSet> exported(exportGeneratorForCorvel(*set));
        MExportToCorvelThreadController controller;
        controller.addSet(set.get(), exported.get());
        QEventLoop loop;
        QObject::connect(&controller, &MExportToCorvelThreadController::finished, &loop,
                         &QEventLoop::quit, Qt::QueuedConnection);
        controller.start();
        // The loop runs only while the export is still going. The queued connection delivers
        // finished to this thread's event loop, which then quits.
        if (!controller.isFinished())
            loop.exec();
        if (exported->questions().size() != set->questionCount())
            state.SkipWithError("the export lost questions");
    }
    setUnicodeSymbolMode(false);
    state.counters["questions"] = set->questionCount();
}
// Uses real time because the work runs on pool threads, and a fixed three iterations.
BENCHMARK(BM_Export40OnTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    QGuiApplication app(appArgc, appArgv);
    // The settings go to a temporary folder that lives until main returns, so the values written
    // below never touch the user's own settings.
    QTemporaryDir settingsDir;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    applicationLog().setMinimumLevel(4);
    appContext();
    {
        // Ending this block destroys the QSettings object, which writes the made-up signing values
        // out before the benchmarks start.
        QSettings settings;
        settings.setValue(corvel::kSignatureKeySetting,
                          corvel::toBase64Url(QByteArray(corvel::kSignatureKeyLength, 'K')));
        settings.setValue(corvel::kSignatureSuffixSetting,
                          corvel::toBase64Url(QByteArray(corvel::kSignatureSuffixLength, 'S')));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    appContext().shutdown();
    return 0;
}
