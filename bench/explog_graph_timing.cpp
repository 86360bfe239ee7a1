// How long do graph questions of the exponential and logarithm topics take?
// 40 questions each of "Graphing exponential functions" and "Graphing
// logarithmic functions", multiple choice with graph choices (a blank grid
// and its overlay too), made on the thread pool with 2 threads through the
// generation framework, as the options dialog's OK makes them; then the
// plotting alone: the curves of those questions' graphs, one thread.
// The goal is under 1 s for the 80 questions in the release build.
//
//   explog_graph_timing [--runs N] [--threads N] [--questions N]

#include "trig_sets.h"

#include "Common/expression/MExpression.h"
#include "document/MAppContext.h"
#include "generators/explog/MGraphExponentialTRVGenerator.h"
#include "generators/explog/MGraphLogsTRVGenerator.h"
#include "graphics/plane/MGeometryGraph.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QList<MGenerator*> graphSets()
{
    auto* exponentials = new MGraphExponentialTRVGenerator;
    exponentials->record.complexityIndex = MGraphExponentialOptionsRecord::kSketch;
    exponentials->record.provideGraph = 1;
    exponentials->multipleChoice = 1;
    auto* logs = new MGraphLogsTRVGenerator;
    logs->record.complexity = MGraphLogsOptionsRecord::kGraph;
    logs->record.provideGraph = 1;
    logs->multipleChoice = 1;
    QList<MGenerator*> sets{exponentials, logs};
    for (MGenerator* set : sets) {
        set->ensureOptions();
        set->optionsToDialog();
    }
    return sets;
}

// The curves alone: each function plotted on a blank 2880-unit grid.
double plottingMs(int count)
{
    std::vector<MExpression> functions;
    runtimeSrand(7);
    for (int i = 0; i < count; ++i) {
        const int b = randomInt(2, 6);
        const int c = randomInt(-6, 3, true);
        const int k = randomInt(-5, 5);
        functions.push_back(MGraphLogsTRVGenerator::makeFunction(MExpression(b), MExpression(1),
                                                                 MExpression(c), MExpression(k)));
        functions.push_back(MGraphExponentialTRVGenerator::buildFunction(
            MExpression(2), MExpression(b), MExpression(0), MExpression(k)));
    }
    QElapsedTimer clock;
    clock.start();
    for (const MExpression& f : functions) {
        MGeometryGraph graph(-8, 8, -8, 8, 2880, 2880, 1, 1, 1, 1, CString(),
                             MGeometryGraph::PlainNumbers, MGeometryGraph::PlainNumbers, 0);
        graph.plotFunction(f, 0xAA0000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    int runs = 5;
    int threads = 2;
    int questions = 40;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const int value = std::max(1, QString::fromLocal8Bit(argv[i + 1]).toInt());
        if (arg == "--runs")
            runs = value;
        else if (arg == "--threads")
            threads = value;
        else if (arg == "--questions")
            questions = value;
    }
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    runtimeSrand(584);

    std::printf("%d questions each of the two graph topics, multiple choice, %d pool threads\n",
                questions, threads);
    std::vector<double> totals, workers;
    bool ok = true;
    for (int r = 0; r < runs && ok; ++r) {
        const QList<MGenerator*> sets = graphSets();
        GenerationSteps steps;
        QElapsedTimer clock;
        clock.start();
        const int made = generateOnPool(sets, 2 * questions, &steps);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        ok = made == 2 * questions;
        std::printf("run %d: %d questions in %.0f ms (copies %.0f, workers %.0f, apply %.0f)\n",
                    r + 1, made, ms, steps.copies, steps.workers, steps.apply);
        totals.push_back(ms);
        workers.push_back(steps.workers);
        qDeleteAll(sets);
    }
    std::printf("median %.0f ms (workers %.0f ms); goal under 1000 ms\n", median(totals),
                median(workers));
    std::printf("plotting alone: %d curves in %.0f ms\n", 2 * questions, plottingMs(questions));
    std::fflush(stdout);
    appContext().shutdown();
    releaseMathFonts();
    return ok ? 0 : 1;
}
