// How long does a whole trigonometry worksheet take, and how much memory?
// Questions of the trigonometry topics this build registers (40 unless
// --questions says otherwise), made on the thread pool through the
// generation framework, laid out with their answer key, written through
// "Print to PDF" (the worksheet, then its answer key), and the refresh the
// window does after the options dialog's OK (page view, undo snapshot,
// lists): each step timed, first in a fresh process (fonts and caches
// cold), then as the median of further runs, with the process's peak
// resident memory. The aims, cold on two cores with the refresh: 40
// questions in 0.5 s; 1,000 in 1.5 s and 300 MB; 5,000 in 600 MB.
//
//   taskset -c 0,1 bench_worksheet [--questions N] [--runs N] [--threads N]
//                                  [--keep file.pdf] [--no-refresh] [--functions]
//
// --functions times the function worksheet of function_sets.h instead
// (decompositions, three-piece piecewise functions with gaps, extrema from
// a graph), against the same aims.
//
// The pool has as many threads as the program's (the cores the process may
// run on, so two under `taskset -c 0,1`) unless --threads says otherwise.
//
// Not a Google Benchmark program: each run is one teacher's action, and the
// first one counts.

#include "app/MPrintOptionsDlg.h"
#include "app/MainWindow.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "function_sets.h"
#include "shell_sandbox.h"
#include "trig_sets.h"
#include "util/core/AllocatorTuning.h"
#include "util/core/Cores.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QThreadPool>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct RunTimes
{
    GenerationSteps steps;
    double generate = 0;
    double layout = 0;
    double pdf = 0;
    // The window's refresh after OK; 0 without it.
    double refresh = 0;
    // The process's peak resident memory (MB) once the PDF was written and
    // once the window had refreshed.
    double peakAfterPdf = 0;
    double peakAfterRefresh = 0;
    // The CPU time of every thread of the process in generation and from OK
    // to the PDF, which the load of a shared machine changes less than the
    // elapsed times.
    double cpuGenerate = 0;
    double cpu = 0;
    int questions = 0;
    int pages = 0;
    double withoutRefresh() const { return generate + layout + pdf; }
    double total() const { return withoutRefresh() + refresh; }
};

// The process's resident memory in MB: now (VmRSS) or its peak so far
// (VmHWM); 0 where /proc does not say.
double memoryMb(const char* field)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    double kb = 0;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            kb = std::atof(line + length + 1);
            break;
        }
    }
    std::fclose(status);
    return kb / 1024.0;
}

// The CPU time the process has used so far, every thread's, in ms.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1e3 +
           (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1e3;
}

double msSince(QElapsedTimer& clock)
{
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    return ms;
}

bool runOnce(MainWindow& window, int questions, const QString& pdf, bool refresh, bool functions,
             RunTimes& times)
{
    MDocument& document = appContext().document();
    document.reset();
    // The sets with their dialogs exist before the teacher presses OK.
    const QList<MGenerator*> sets = functions ? newFunctionSets() : newTrigSets();

    const double cpuAtOk = cpuMs();
    QElapsedTimer clock;
    clock.start();
    times.questions = generateOnPool(sets, questions, &times.steps);
    times.generate = msSince(clock);
    times.cpuGenerate = cpuMs() - cpuAtOk;

    MPrintOptionsDlg options;
    options.form().toPrint->setCurrentIndex(0);
    options.form().ansFormat->setCurrentIndex(0);
    clock.restart();
    // The sets join the document without telling the window: its refresh
    // is timed on its own below.
    const bool blocked = document.blockSignals(true);
    for (MGenerator* set : sets)
        document.appendSet(set);
    document.renumber();
    document.blockSignals(blocked);
    // What the page view and the print dialog ask first: the pages of the
    // worksheet and of the whole printout with its answer key.
    document.measureLength(false, false);
    times.pages = document.printPageCount(options.answerMode(), options.printAssignment());
    times.layout = msSince(clock);

    const bool written = window.exportPdf(pdf, options);
    times.pdf = msSince(clock);
    times.cpu = cpuMs() - cpuAtOk;
    times.peakAfterPdf = memoryMb("VmHWM");

    // What the window does after the options dialog's OK: the document says
    // it changed, and the page view, the undo snapshot and the window's
    // lists and actions follow. Timed after the PDF, so that the peak above
    // is that of making, laying out and exporting the questions alone.
    times.refresh = 0;
    if (refresh) {
        clock.restart();
        document.setModified(true);
        times.refresh = msSince(clock);
    }
    times.peakAfterRefresh = memoryMb("VmHWM");
    return written && times.questions == questions;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const char* label, const RunTimes& t, bool refresh)
{
    std::printf("%-8s generate %7.1f ms   lay out %6.1f ms   PDF %6.1f ms", label, t.generate,
                t.layout, t.pdf);
    if (refresh)
        std::printf("   refresh %7.1f ms", t.refresh);
    std::printf("   total %7.1f ms   (%d questions, %d pages)\n", t.total(), t.questions, t.pages);
    std::printf("%-8s   generation: copies of the sets %6.1f ms, workers %6.1f ms, "
                "results applied %5.1f ms\n",
                "", t.steps.copies, t.steps.workers, t.steps.apply);
    std::printf("%-8s   CPU time of all threads: generation %7.1f ms, to the PDF %7.1f ms\n", "",
                t.cpuGenerate, t.cpu);
}

// The aims: time in ms from OK to PDF, the window's refresh included, cold
// on two cores, and peak memory in MB (0: none set for that size).
struct Aim
{
    int questions;
    double ms;
    double peakMb;
};
constexpr Aim kAims[] = {{40, 500, 0}, {1000, 1500, 300}, {5000, 0, 600}};

const Aim* aimFor(int questions)
{
    for (const Aim& aim : kAims) {
        if (aim.questions == questions)
            return &aim;
    }
    return nullptr;
}

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char* argv[])
{
    ShellSandbox sandbox(argv[0]);
    sizeThreadPoolToCores();
    keepFreedMemoryForReuse();

    int questions = 40;
    int runs = 7;
    bool refresh = true;
    bool functions = false;
    QString keep;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--no-refresh") {
            refresh = false;
            continue;
        }
        if (arg == "--functions") {
            functions = true;
            continue;
        }
        if (i + 1 >= argc)
            break;
        const QString value = QString::fromLocal8Bit(argv[++i]);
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
    if (functions)
        std::printf("%d questions of decompositions, three-piece piecewise functions with gaps "
                    "and extrema from a graph, %d pool threads, %.0f MB before\n",
                    questions, QThreadPool::globalInstance()->maxThreadCount(),
                    memoryMb("VmRSS"));
    else
        std::printf("%d questions of %d trigonometry topics, %d pool threads, %.0f MB before\n",
                    questions, registeredTrigTopics(),
                    QThreadPool::globalInstance()->maxThreadCount(), memoryMb("VmRSS"));
    bool ok = true;
    std::vector<double> copies, workers, apply, generate, layout, pdf, refreshes, total, cpu, cpuGenerate;
    {
        MainWindow window;
        context.setMainWindow(&window);
        const QString path = sandbox.scratchPath("worksheet.pdf");
        RunTimes first;
        ok = runOnce(window, questions, path, refresh, functions, first);
        report("first", first, refresh);
        std::printf("%-8s   peak memory %.0f MB to the PDF", "", first.peakAfterPdf);
        if (refresh)
            std::printf(", %.0f MB with the refresh", first.peakAfterRefresh);
        std::printf("\n");
        RunTimes t;
        for (int r = 1; r < runs && ok; ++r) {
            ok = runOnce(window, questions, path, refresh, functions, t);
            copies.push_back(t.steps.copies);
            workers.push_back(t.steps.workers);
            apply.push_back(t.steps.apply);
            generate.push_back(t.generate);
            layout.push_back(t.layout);
            pdf.push_back(t.pdf);
            refreshes.push_back(t.refresh);
            cpu.push_back(t.cpu);
            cpuGenerate.push_back(t.cpuGenerate);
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
            m.refresh = median(refreshes);
            m.cpu = median(cpu);
            m.cpuGenerate = median(cpuGenerate);
            report("median", m, refresh);
            std::printf("median total %.1f ms; peak memory of the process %.0f MB\n",
                        median(total), t.peakAfterRefresh);
        }
        if (const Aim* aim = aimFor(questions)) {
            if (aim->ms > 0)
                std::printf("first total %.1f ms%s against the aim of %.0f ms: %s\n",
                            first.total(), refresh ? "" : " (without the refresh)", aim->ms,
                            verdict(first.total() < aim->ms));
            if (aim->peakMb > 0)
                std::printf("first run's peak %.0f MB%s against the aim of %.0f MB: %s\n",
                            first.peakAfterRefresh, refresh ? "" : " (without the refresh)",
                            aim->peakMb, verdict(first.peakAfterRefresh < aim->peakMb));
        }
        if (!keep.isEmpty()) {
            QFile::remove(keep);
            QFile::copy(path, keep);
        }
        // Quietly: a last refresh of every page is no part of the figures.
        const bool blocked = context.document().blockSignals(true);
        context.document().setModified(false);
        context.document().blockSignals(blocked);
        context.setMainWindow(nullptr);
    }
    if (!ok)
        std::fprintf(stderr, "a run did not make its questions or its PDF\n");
    return ok ? 0 : 1;
}
