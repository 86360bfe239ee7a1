// How long does the page view take to draw one page again (at 100 % and
// 200 %), and how long does "Print to PDF" take per page of a 10-page
// worksheet with its answers?

#include "../tests/document/test_topic.h"
#include "app/MPrintOptionsDlg.h"
#include "app/MScreenAssignment.h"
#include "app/MainWindow.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"
#include "object/MLogFile.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The one main window of the run. main sets it before the benchmarks start and clears it after
// they finish, so the benchmarks can use it only in between.
MainWindow* g_window = nullptr;

// Sets of twenty questions until the worksheet is `pages` pages long.
void fillWorksheet(int pages)
{
    // Starts from an empty document. Each loop adds one twenty-question set, renumbers, then
    // measures again. It stops once the length reaches pages - 0.5 (for 10 pages, at 9.5 or more)
    // or after 100 sets. Odd sets ask "Evaluate.", even ones "Add these.", and firstAddend = s
    // gives each set its own start.
    MDocument& document = appContext().document();
    document.reset();
    for (int s = 0; document.measureLength(false, false) < pages - 0.5 && s < 100; ++s) {
        MTestTopicGenerator* set = makeSet(20, s % 2 ? "Evaluate." : "Add these.", 100 * s);
        set->firstAddend = s;
        document.appendSet(set);
        document.renumber();
    }
    // Marks the worksheet modified; main clears the mark before the window goes.
    document.setModified(true);
}

void BM_RedrawScreenPage(benchmark::State& state)
{
    fillWorksheet(2);
    MScreenAssignment* view = g_window->pageView();
    // The argument is the zoom, 100 or 200. Each iteration redraws page 1 of a two-page worksheet.
    view->setZoom(int(state.range(0)));
    for (auto _ : state)
        view->redrawPage(1);
    state.SetLabel("per page");
}
BENCHMARK(BM_RedrawScreenPage)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_ExportPdf(benchmark::State& state)
{
    fillWorksheet(10);
    QTemporaryDir folder;
    MPrintOptionsDlg options;
    options.form().toPrint->setCurrentIndex(0);
    options.form().ansFormat->setCurrentIndex(0);
    // Counted once, before the timed loop.
    const int pages = appContext().document().printPageCount(0, true);
    for (auto _ : state) {
        if (!g_window->exportPdf(folder.filePath("bench.pdf"), options))
            state.SkipWithError("the PDF was not written");
    }
    // The per_page counter holds pages times iterations. kIsRate divides it by the time and
    // kInvert turns that into time per page: 10 pages, 5 iterations in 2 s gives 25 pages/s, shown
    // as 0.04 s per page.
    state.counters["pages"] = pages;
    // Seconds per page (shown in the time unit of the counter's report).
    state.counters["per_page"] =
        benchmark::Counter(double(pages) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless the caller picked one, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication sees only the program name. The full argc/argv goes to benchmark::Initialize,
    // which takes its own flags and leaves the rest to be reported.
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    QApplication app(appArgc, appArgv);
    applicationLog().setMinimumLevel(4);
    MAppContext& context = appContext();
    context.preferences().setDefaults(context.programInfo());
    context.document().reset();
    {
        // The window lives in this block, so it is destroyed before context.shutdown(). It is
        // resized but never shown, and g_window and the context's main window are cleared before
        // it goes.
        MainWindow window;
        g_window = &window;
        context.setMainWindow(&window);
        window.resize(1200, 900);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        context.document().setModified(false);
        context.setMainWindow(nullptr);
        g_window = nullptr;
    }
    context.shutdown();
    return 0;
}
