// How long does a whole trigonometry worksheet take? Forty questions of the
// trigonometry topics this build registers, made on the thread pool through
// the generation framework, laid out with their answer key, and written
// through "Print to PDF" (the worksheet, then its answer key): each step
// timed, first in a fresh process (fonts and caches cold), then as the
// median of further runs. The aim is under 0.5 s in all on two cores:
//
//   taskset -c 0,1 bench_worksheet [--questions N] [--runs N] [--threads N]
//                                  [--keep file.pdf]
//
// The pool has as many threads as the program's (the machine's cores)
// unless --threads says otherwise.
//
// Not a Google Benchmark program: each run is one teacher's action, and the
// first one counts.

#include "app/MPrintOptionsDlg.h"
#include "app/MainWindow.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "shell_sandbox.h"
#include "trig_sets.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kTargetMs = 500.0;

struct RunTimes
{
    GenerationSteps steps;
    double generate = 0;
    double layout = 0;
    double pdf = 0;
    int questions = 0;
    int pages = 0;
    double total() const { return generate + layout + pdf; }
};

double msSince(QElapsedTimer& clock)
{
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    return ms;
}

bool runOnce(MainWindow& window, int questions, const QString& pdf, RunTimes& times)
{
    MDocument& document = appContext().document();
    document.reset();
    // The sets with their dialogs exist before the teacher presses OK.
    const QList<MGenerator*> sets = newTrigSets();

    QElapsedTimer clock;
    clock.start();
    times.questions = generateOnPool(sets, questions, &times.steps);
    times.generate = msSince(clock);

    MPrintOptionsDlg options;
    options.form().toPrint->setCurrentIndex(0);
    options.form().ansFormat->setCurrentIndex(0);
    clock.restart();
    for (MGenerator* set : sets)
        document.appendSet(set);
    document.renumber();
    // What the page view and the print dialog ask first: the pages of the
    // worksheet and of the whole printout with its answer key.
    document.measureLength(false, false);
    times.pages = document.printPageCount(options.answerMode(), options.printAssignment());
    times.layout = msSince(clock);

    const bool written = window.exportPdf(pdf, options);
    times.pdf = msSince(clock);
    return written && times.questions == questions;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const char* label, const RunTimes& t)
{
    std::printf("%-8s generate %7.1f ms   lay out %6.1f ms   PDF %6.1f ms   total %7.1f ms"
                "   (%d questions, %d pages)\n",
                label, t.generate, t.layout, t.pdf, t.total(), t.questions, t.pages);
    std::printf("%-8s   generation: copies of the sets %6.1f ms, workers %6.1f ms, "
                "results applied %5.1f ms\n",
                "", t.steps.copies, t.steps.workers, t.steps.apply);
}

} // namespace

int main(int argc, char* argv[])
{
    ShellSandbox sandbox(argv[0]);

    int questions = 40;
    int runs = 7;
    QString keep;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (arg == "--questions")
            questions = std::max(1, value.toInt());
        else if (arg == "--runs")
            runs = std::max(1, value.toInt());
        else if (arg == "--keep")
            keep = value;
        else if (arg == "--threads")
            QThreadPool::globalInstance()->setMaxThreadCount(std::max(1, value.toInt()));
    }
    runtimeSrand(551);

    MAppContext& context = appContext();
    std::printf("%d questions of %d trigonometry topics, %d pool threads\n", questions,
                registeredTrigTopics(), QThreadPool::globalInstance()->maxThreadCount());
    bool ok = true;
    std::vector<double> copies, workers, apply, generate, layout, pdf, total;
    {
        MainWindow window;
        context.setMainWindow(&window);
        const QString path = sandbox.scratchPath("worksheet.pdf");
        RunTimes first;
        ok = runOnce(window, questions, path, first);
        report("first", first);
        RunTimes t;
        for (int r = 1; r < runs && ok; ++r) {
            ok = runOnce(window, questions, path, t);
            copies.push_back(t.steps.copies);
            workers.push_back(t.steps.workers);
            apply.push_back(t.steps.apply);
            generate.push_back(t.generate);
            layout.push_back(t.layout);
            pdf.push_back(t.pdf);
            total.push_back(t.total());
        }
        if (!generate.empty()) {
            RunTimes m = t;
            m.steps.copies = median(copies);
            m.steps.workers = median(workers);
            m.steps.apply = median(apply);
            m.generate = median(generate);
            m.layout = median(layout);
            m.pdf = median(pdf);
            report("median", m);
            std::printf("median total %.1f ms against the aim of %.0f ms: %s\n", median(total),
                        kTargetMs, median(total) < kTargetMs ? "met" : "MISSED");
        }
        std::printf("first total %.1f ms against the aim of %.0f ms: %s\n", first.total(),
                    kTargetMs, first.total() < kTargetMs ? "met" : "MISSED");
        if (!keep.isEmpty()) {
            QFile::remove(keep);
            QFile::copy(path, keep);
        }
        context.document().setModified(false);
        context.setMainWindow(nullptr);
    }
    if (!ok)
        std::fprintf(stderr, "a run did not make its questions or its PDF\n");
    return ok ? 0 : 1;
}
