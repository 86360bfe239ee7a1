// What do a change and its undo cost on a long worksheet? A trigonometry
// worksheet of many questions (trig_sets.h, or a saved file) gets one
// question's space changed, again and again, each change followed by its
// undo and redo:
//
//   slots:  the undo window's own work, without a main window: the change's
//           snapshot (saveUndoState, then until it is written), undo and
//           redo, each timed (wall and this thread's processor time), and
//           the resident memory after a change and its undo against the
//           worksheet's own (VmRSS growth over the empty process);
//   window: the same through the main window, as the teacher sees it: the
//           change with the window's refresh, Ctrl+Z and Ctrl+Shift+Z with
//           theirs, and the page view painted.
//
//   bench_undo [--questions N] [--runs N] [--file f] [--keep f] [--check]
//
// With --file the worksheet is that file; --keep saves the generated one
// there, so later runs can start from it. --check compares the document's
// bytes after every undo and redo with those before the change and after it;
// the whole documents it writes for that leave the allocator holding memory
// of their own, so the memory figures are read from runs without it.
//
// Not a Google Benchmark program: each step is one thing the teacher does,
// and the memory of the whole process is what it reports.

#include "app/MainWindow.h"
#include "app/MainWindowForm.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/MUndoRedoWindow.h"
#include "process_measures.h"
#include "shell_sandbox.h"
#include "trig_sets.h"
#include "util/core/Random.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <malloc.h>

namespace {

void row(const char* label, std::vector<Lap> laps)
{
    if (laps.empty())
        return;
    std::sort(laps.begin(), laps.end(), [](const Lap& a, const Lap& b) { return a.wall < b.wall; });
    const Lap& median = laps[laps.size() / 2];
    std::printf("  %-34s median %7.1f ms (processor %7.1f ms), slowest %7.1f ms\n", label,
                median.wall, median.cpu, laps.back().wall);
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A question in the middle of the worksheet: its space changes.
MQuestion* middleQuestion(MDocument& document)
{
    const int count = document.setCount();
    for (int i = count / 2; i < count; ++i) {
        if (MGenerator* set = document.setAt(i); set && set->questionCount() > 0)
            return set->questionAt(set->questionCount() / 2);
    }
    return nullptr;
}

bool sameBytes(const QByteArray& a, const QByteArray& b, const char* what)
{
    if (a == b)
        return true;
    std::printf("  MISMATCH: the document after %s differs\n", what);
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    ShellSandbox sandbox(argv[0]);

    int questions = 1000;
    int runs = 5;
    bool check = false;
    QString from;
    QString keep;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (arg == "--check") {
            check = true;
            continue;
        }
        if (arg == "--questions")
            questions = std::max(1, value.toInt());
        else if (arg == "--runs")
            runs = std::max(1, value.toInt());
        else if (arg == "--file")
            from = value;
        else if (arg == "--keep")
            keep = value;
        ++i;
    }

    MAppContext& context = appContext();
    MDocument& document = context.document();
    settle();
    malloc_trim(0);
    const long emptyKb = statusKb("VmRSS");
    Stopwatch clock;
    if (!from.isEmpty()) {
        if (!document.loadFromFile(from)) {
            std::fprintf(stderr, "%s did not open\n", from.toLocal8Bit().constData());
            return 1;
        }
        std::printf("%s: %d questions in %d sets, opened in %.0f ms\n",
                    from.toLocal8Bit().constData(), document.questionCount(), document.setCount(),
                    clock.lap().wall);
    } else {
        runtimeSrand(551);
        const QList<MGenerator*> sets = newTrigSets();
        for (MGenerator* set : sets)
            set->setAnswersRevealed(document.answersRevealed());
        const int made = generateOnPool(sets, questions);
        for (MGenerator* set : sets)
            document.appendSet(set);
        document.renumber();
        std::printf("%d questions in %d sets made in %.0f ms\n", made, int(sets.size()),
                    clock.lap().wall);
        if (!keep.isEmpty() && !document.saveToFile(keep))
            std::fprintf(stderr, "%s could not be written\n", keep.toLocal8Bit().constData());
    }
    // Laid out once, as the window shows it.
    document.measureLength(false, false);
    const qint64 bodyBytes = document.writeBody().size();
    malloc_trim(0);
    const long worksheetKb = statusKb("VmRSS") - emptyKb;
    std::printf("worksheet: body %.1f MB; VmRSS %.1f MB over the empty process\n",
                double(bodyBytes) / (1024.0 * 1024.0), mb(worksheetKb));

    MQuestion* question = middleQuestion(document);
    if (!question) {
        std::fprintf(stderr, "the worksheet has no question\n");
        return 1;
    }
    bool exact = true;

    // --- the undo window's own work ---
    {
        std::vector<Lap> save, written, undo, redo;
        MUndoRedoWindow window;
        clock.restart();
        window.resetUndo();
        window.waitForSnapshots();
        const Lap first = clock.lap();
        std::printf("slots: the first snapshot %.0f ms\n", first.wall);
        long afterKb = 0;
        for (int r = 0; r < runs; ++r) {
            QByteArray before;
            QByteArray after;
            if (check)
                before = document.toByteArray();
            question = middleQuestion(document);
            question->adjustSpaceTrailing(r % 2 == 0 ? 240 : -120);
            document.measureLength(false, false);
            if (check)
                after = document.toByteArray();
            clock.restart();
            window.saveUndoState();
            save.push_back(clock.lap());
            window.waitForSnapshots();
            written.push_back(clock.lap());
            window.onUndo();
            undo.push_back(clock.lap());
            if (check)
                exact = sameBytes(document.toByteArray(), before, "undo") && exact;
            clock.restart();
            window.onRedo();
            redo.push_back(clock.lap());
            if (check)
                exact = sameBytes(document.toByteArray(), after, "redo") && exact;
            window.onUndo();
            document.measureLength(false, false);
            settle();
            afterKb = statusKb("VmRSS") - emptyKb;
        }
        row("change: saveUndoState", save);
        row("change: until its snapshot is written", written);
        row("undo: onUndo", undo);
        row("redo: onRedo", redo);
        std::printf("  after %d changes and their undo: VmRSS %.1f MB over the empty process, "
                    "%.2f x the worksheet's own",
                    runs, mb(afterKb), double(afterKb) / double(std::max(1L, worksheetKb)));
        malloc_trim(0);
        const long trimmedKb = statusKb("VmRSS") - emptyKb;
        std::printf(" (%.1f MB, %.2f x, once the allocator gives back what is free)\n",
                    mb(trimmedKb), double(trimmedKb) / double(std::max(1L, worksheetKb)));
        window.clearUndo();
    }

    // --- through the main window ---
    {
        std::vector<Lap> change, undo, redo;
        MainWindow window;
        context.setMainWindow(&window);
        window.resize(1280, 860);
        window.show();
        settle();
        window.waitForSnapshots();
        for (int r = 0; r < runs; ++r) {
            question = middleQuestion(document);
            clock.restart();
            question->adjustSpaceTrailing(r % 2 == 0 ? 240 : -120);
            document.setModified(true);
            settle();
            change.push_back(clock.lap());
            window.waitForSnapshots();
            clock.restart();
            window.form().actionUndo->trigger();
            settle();
            undo.push_back(clock.lap());
            window.form().actionRedo->trigger();
            settle();
            redo.push_back(clock.lap());
            window.form().actionUndo->trigger();
            settle();
        }
        std::printf("window:\n");
        row("change with the window's refresh", change);
        row("undo (Ctrl+Z) with the refresh", undo);
        row("redo with the refresh", redo);
        document.setModified(false);
        window.hide();
        context.setMainWindow(nullptr);
    }
    if (check)
        std::printf("every undo and redo gave back the document's bytes: %s\n",
                    exact ? "yes" : "NO");
    return exact ? 0 : 1;
}
