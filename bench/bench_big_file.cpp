// How long do saving and opening a worksheet of thousands of questions take?
// Trigonometry questions of every topic this build registers (figures,
// graphs and choices among them), made on the thread pool from a fixed seed,
// saved to a file and opened again, each step timed:
//
//   saving:  the body written (an archive of the sets' read-only copies), the
//            body compressed, and the whole save through a temporary file;
//   opening: the file read and checked, the body inflated, the body read into
//            a document, and the whole open.
//
//   bench_big_file [--questions N] [--runs N] [--file f.qd-] [--keep f.qd-]
//                  [--compact out]
//
// With --file the worksheet is that file (nothing is generated); --keep
// copies the generated file there, so later runs can start from it;
// --compact writes the worksheet's compact form (no save time) as this
// build writes it, to compare the bytes two builds write of one file. The
// aim is under 3 s for each of saving and opening on an idle machine;
// reading the body should run near the speed of the archive alone.
//
// Not a Google Benchmark program: each run is one teacher's save or open of
// a file of several megabytes.

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "process_measures.h"
#include "shell_sandbox.h"
#include "trig_sets.h"
#include "util/core/Random.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr double kTargetMs = 3000.0;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Times
{
    std::vector<Lap> writeBody, compress, save;
    std::vector<Lap> readFile, inflate, readBody, open;
};

// The steps of one save and one open of the document, each alone and then
// as the whole operation does them.
bool runOnce(MDocument& document, const QString& path, Times& t, qint64& bodyBytes)
{
    Stopwatch clock;
    const QByteArray body = document.writeBody();
    t.writeBody.push_back(clock.lap());
    // As saving compresses it (the default level).
    const QByteArray compressed = qCompress(body);
    t.compress.push_back(clock.lap());
    bodyBytes = body.size();
    if (body.isEmpty() || compressed.isEmpty())
        return false;

    clock.restart();
    QString why;
    const bool saved = document.saveToFile(path, &why);
    t.save.push_back(clock.lap());
    if (!saved) {
        std::fprintf(stderr, "saving failed: %s\n", why.toLocal8Bit().constData());
        return false;
    }

    clock.restart();
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        if (bytes.size() != file.size())
            return false;
    }
    t.readFile.push_back(clock.lap());
    {
        clock.restart();
        const QByteArray again = qUncompress(compressed);
        t.inflate.push_back(clock.lap());
        if (again != body)
            return false;
    }
    {
        MDocument read;
        read.reset();
        clock.restart();
        const bool ok = read.readBody(body, true);
        t.readBody.push_back(clock.lap());
        if (!ok || read.questionCount() != document.questionCount())
            return false;
    }
    MDocument opened;
    opened.reset();
    clock.restart();
    const bool ok = opened.loadFromFile(path);
    t.open.push_back(clock.lap());
    return ok && opened.questionCount() == document.questionCount();
}

// The median and slowest wall times of a step, and the median processor
// time; the speed is of the median wall time.
void row(const char* label, const std::vector<Lap>& laps, double megabytes = 0)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const Lap& l : laps) {
        wall.push_back(l.wall);
        cpu.push_back(l.cpu);
    }
    const double m = median(wall);
    const double slowest = wall.empty() ? 0 : *std::max_element(wall.begin(), wall.end());
    std::printf("  %-18s %7.0f ms (slowest %7.0f), processor %7.0f ms", label, m, slowest,
                median(cpu));
    if (megabytes > 0 && m > 0)
        std::printf("  %6.1f MB/s of body", megabytes / (m / 1000.0));
    std::printf("\n");
}

double medianWall(const std::vector<Lap>& laps)
{
    std::vector<double> wall;
    for (const Lap& l : laps)
        wall.push_back(l.wall);
    return median(wall);
}

} // namespace

int main(int argc, char* argv[])
{
    ShellSandbox sandbox(argv[0]);

    int questions = 5000;
    int runs = 3;
    QString from;
    QString keep;
    QString compact;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (arg == "--questions")
            questions = std::max(1, value.toInt());
        else if (arg == "--runs")
            runs = std::max(1, value.toInt());
        else if (arg == "--file")
            from = value;
        else if (arg == "--keep")
            keep = value;
        else if (arg == "--compact")
            compact = value;
    }

    MDocument& document = appContext().document();
    document.reset();
    Stopwatch clock;
    if (!from.isEmpty()) {
        // The first open of a fresh process: what a teacher who starts the
        // program to open a file waits for.
        if (!document.loadFromFile(from)) {
            std::fprintf(stderr, "%s did not open\n", from.toLocal8Bit().constData());
            return 1;
        }
        const Lap first = clock.lap();
        std::printf("%s: %d questions, opened in %.0f ms (processor %.0f ms) in a fresh process\n",
                    from.toLocal8Bit().constData(), document.questionCount(), first.wall,
                    first.cpu);
    } else {
        runtimeSrand(551);
        const QList<MGenerator*> sets = newTrigSets();
        const int made = generateOnPool(sets, questions);
        for (MGenerator* set : sets)
            document.appendSet(set);
        document.renumber();
        std::printf("%d questions of %d trigonometry topics made in %.0f ms\n", made,
                    registeredTrigTopics(), clock.lap().wall);
    }

    if (!compact.isEmpty()) {
        QFile out(compact);
        if (!out.open(QIODevice::WriteOnly) || out.write(document.toByteArray()) <= 0) {
            std::fprintf(stderr, "%s could not be written\n", compact.toLocal8Bit().constData());
            return 1;
        }
    }

    const QString path = sandbox.scratchPath("big.qd-trig");
    Times t;
    qint64 bodyBytes = 0;
    bool ok = true;
    for (int r = 0; r < runs && ok; ++r)
        ok = runOnce(document, path, t, bodyBytes);
    if (!ok) {
        std::fprintf(stderr, "a run did not save or open the worksheet whole\n");
        return 1;
    }
    const double bodyMb = double(bodyBytes) / 1e6;
    std::printf("file %.2f MB, body %.2f MB, %d runs (wall median and slowest, processor median)\n",
                double(QFileInfo(path).size()) / 1e6, bodyMb, runs);
    std::printf("saving\n");
    row("body written", t.writeBody, bodyMb);
    row("body compressed", t.compress, bodyMb);
    row("whole save", t.save, bodyMb);
    std::printf("opening\n");
    row("file read", t.readFile);
    row("body inflated", t.inflate, bodyMb);
    row("body read", t.readBody, bodyMb);
    row("whole open", t.open, bodyMb);
    const double save = medianWall(t.save);
    const double open = medianWall(t.open);
    const bool met = save < kTargetMs && open < kTargetMs;
    std::printf("save %.0f ms, open %.0f ms against the aim of %.0f ms each: %s\n", save, open,
                kTargetMs, met ? "met" : "MISSED");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(path, keep);
    }
    document.setModified(false);
    return 0;
}
