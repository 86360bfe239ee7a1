// What does the page view cost while a teacher scrolls a long worksheet?
// The main window is shown offscreen with a trigonometry worksheet of many
// questions (trig_sets.h), added as the options dialog's OK adds a set; the
// refresh that follows is timed. Then the view scrolls page by page through
// the worksheet, and every step reports its time, the pages that hold a
// rendered pixmap, the resident memory and the peak so far (VmRSS and VmHWM
// of /proc/self/status). Last, one question's space is changed and undone,
// as the context menu and Ctrl+Z do, and those refreshes are timed.
//
//   bench_page_view [--questions N] [--pages N] [--zoom Z] [--threads N]
//
// Not a Google Benchmark program: each step is one thing the teacher does,
// and the memory of the whole process is what it reports.

#include "app/MScreenAssignment.h"
#include "app/MScreenPage.h"
#include "app/MainWindow.h"
#include "app/MainWindowForm.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "process_measures.h"
#include "shell_sandbox.h"
#include "trig_sets.h"
#include "util/core/Random.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>

namespace {

double msSince(QElapsedTimer& clock)
{
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    return ms;
}

// Lets the window repaint what the last step changed.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Pages holding a rendered pixmap and the bytes of those pixmaps.
int pixmapsHeld(MScreenAssignment* view, double* megabytes)
{
    int held = 0;
    qint64 bytes = 0;
    for (int p = 1; p <= view->pageCount(); ++p) {
        const QPixmap& pixmap = view->pageWidget(p)->pixmap();
        if (pixmap.width() > 1) {
            ++held;
            bytes += qint64(pixmap.width()) * pixmap.height() * 4;
        }
    }
    if (megabytes)
        *megabytes = double(bytes) / (1024.0 * 1024.0);
    return held;
}

int rendersSoFar(MScreenAssignment* view)
{
    int renders = 0;
    for (int p = 1; p <= view->pageCount(); ++p)
        renders += view->pageWidget(p)->renderCount();
    return renders;
}

void memoryLine(const char* label)
{
    std::printf("%-34s VmRSS %7.1f MB   VmHWM %7.1f MB\n", label, mb(statusKb("VmRSS")),
                mb(statusKb("VmHWM")));
}

} // namespace

int main(int argc, char* argv[])
{
    ShellSandbox sandbox(argv[0]);

    int questions = 1000;
    int pages = 70;
    int zoom = 100;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const int value = QString::fromLocal8Bit(argv[i + 1]).toInt();
        if (arg == "--questions")
            questions = std::max(1, value);
        else if (arg == "--pages")
            pages = std::max(1, value);
        else if (arg == "--zoom")
            zoom = value;
        else if (arg == "--threads")
            QThreadPool::globalInstance()->setMaxThreadCount(std::max(1, value));
    }
    runtimeSrand(551);

    MAppContext& context = appContext();
    MDocument& document = context.document();
    {
        MainWindow window;
        context.setMainWindow(&window);
        window.resize(1280, 860);
        window.show();
        settle();
        MScreenAssignment* view = window.pageView();
        view->setZoom(zoom);
        QScrollBar* bar = window.form().scrollArea->verticalScrollBar();
        memoryLine("empty window");

        MHeading heading = document.heading();
        heading.Title = "Trigonometry Review";
        document.setHeading(heading);
        const QList<MGenerator*> sets = newTrigSets();
        for (MGenerator* set : sets)
            set->setAnswersRevealed(document.answersRevealed());
        QElapsedTimer clock;
        clock.start();
        const int made = generateOnPool(sets, questions);
        const double generated = msSince(clock);
        std::printf("%d questions of %d topics generated in %.0f ms\n", made, int(sets.size()),
                    generated);
        memoryLine("questions made");

        // The options dialog's OK: the sets join the worksheet, which is
        // marked modified; the window and its page view refresh.
        for (MGenerator* set : sets)
            document.appendSet(set);
        document.renumber();
        const int rendersBefore = rendersSoFar(view);
        clock.restart();
        document.setModified(true);
        const double refresh = msSince(clock);
        settle();
        const double painted = msSince(clock);
        window.waitForSnapshots();
        const double written = msSince(clock);
        std::printf("refresh after OK %.0f ms, then painted in %.0f ms: %d pages, %d renders; "
                    "its undo snapshot written %.0f ms later\n",
                    refresh, painted, view->pageCount(), rendersSoFar(view) - rendersBefore,
                    written);
        memoryLine("worksheet shown");

        // Scrolling: one page further each step, to the top of that page.
        const int last = std::min(pages, view->pageCount());
        long startRss = statusKb("VmRSS");
        long maxRss = startRss;
        double slowest = 0;
        std::printf("\n page   step ms   pixmaps (MB)   VmRSS MB   VmHWM MB\n");
        for (int p = 1; p <= last; ++p) {
            clock.restart();
            bar->setValue(view->pageWidget(p)->y());
            settle();
            const double step = msSince(clock);
            slowest = std::max(slowest, step);
            double held = 0;
            const int count = pixmapsHeld(view, &held);
            const long rss = statusKb("VmRSS");
            maxRss = std::max(maxRss, rss);
            std::printf("%5d %9.1f %6d (%5.1f) %10.1f %10.1f\n", p, step, count, held, mb(rss),
                        mb(statusKb("VmHWM")));
        }
        std::printf("scrolled %d pages: VmRSS %.1f MB at the first, %.1f MB at most, "
                    "%.1f MB at the last; slowest step %.1f ms\n",
                    last, mb(startRss), mb(maxRss), mb(statusKb("VmRSS")), slowest);

        // A change of one question in view, and its undo.
        QList<MQuestion*> onPage;
        document.questionsOnPage(last, onPage);
        if (!onPage.isEmpty()) {
            const int before = rendersSoFar(view);
            clock.restart();
            onPage.first()->adjustSpaceTrailing(240);
            document.setModified(true);
            settle();
            const double change = msSince(clock);
            const int changeRenders = rendersSoFar(view) - before;
            clock.restart();
            window.form().actionUndo->trigger();
            settle();
            const double undo = msSince(clock);
            std::printf("one question's space: refresh %.0f ms, %d renders; undo %.0f ms\n",
                        change, changeRenders, undo);
            memoryLine("after the change and its undo");
        }
        // Apart from the page view, a change costs the GUI thread a layout
        // pass and the copy its undo snapshot is written from; writing and
        // compressing the snapshot (timed here on this thread) is done on
        // another.
        clock.restart();
        document.measureLength(true, false);
        const double pass = msSince(clock);
        document.snapshotCopy().reset();
        const double copy = msSince(clock);
        const QByteArray snapshot = window.takeSnapshot();
        const double write = msSince(clock);
        std::printf("a layout pass with the answer key %.0f ms; the copy for an undo snapshot "
                    "%.0f ms; writing and compressing it %.0f ms (%.1f MB)\n",
                    pass, copy, write, double(snapshot.size()) / (1024.0 * 1024.0));
        // Undo reads a snapshot back as a document is opened.
        {
            MDocument restored;
            restored.reset();
            clock.restart();
            const bool read = restored.readCompressedBody(snapshot, false);
            const double reading = msSince(clock);
            std::printf("reading an undo snapshot back %.0f ms%s\n", reading,
                        read ? "" : " (refused)");
        }
        memoryLine("at the end");
        document.setModified(false);
        window.hide();
        context.setMainWindow(nullptr);
    }
    return 0;
}
