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
#include "shell_sandbox.h"
#include "trig_sets.h"
#include "util/core/Random.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kTargetMs = 3000.0;

double msSince(QElapsedTimer& clock)
{
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Times
{
    std::vector<double> writeBody, compress, save;
    std::vector<double> readFile, inflate, readBody, open;
};

// The steps of one save and one open of the document, each alone and then
// as the whole operation does them.
bool runOnce(MDocument& document, const QString& path, Times& t, qint64& bodyBytes)
{
    QElapsedTimer clock;
    clock.start();
    const QByteArray body = document.writeBody();
    t.writeBody.push_back(msSince(clock));
    // As saving compresses it (the default level).
    const QByteArray compressed = qCompress(body);
    t.compress.push_back(msSince(clock));
    bodyBytes = body.size();
    if (body.isEmpty() || compressed.isEmpty())
        return false;

    clock.restart();
    QString why;
    const bool saved = document.saveToFile(path, &why);
    t.save.push_back(msSince(clock));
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
    t.readFile.push_back(msSince(clock));
    {
        clock.restart();
        const QByteArray again = qUncompress(compressed);
        t.inflate.push_back(msSince(clock));
        if (again != body)
            return false;
    }
    {
        MDocument read;
        read.reset();
        clock.restart();
        const bool ok = read.readBody(body, true);
        t.readBody.push_back(msSince(clock));
        if (!ok || read.questionCount() != document.questionCount())
            return false;
    }
    MDocument opened;
    opened.reset();
    clock.restart();
    const bool ok = opened.loadFromFile(path);
    t.open.push_back(msSince(clock));
    return ok && opened.questionCount() == document.questionCount();
}

void row(const char* label, const std::vector<double>& ms, double megabytes = 0)
{
    const double m = median(ms);
    const double slowest = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    if (megabytes > 0 && m > 0)
        std::printf("  %-28s %8.1f ms (slowest %8.1f)  %6.1f MB/s of body\n", label, m, slowest,
                    megabytes / (m / 1000.0));
    else
        std::printf("  %-28s %8.1f ms (slowest %8.1f)\n", label, m, slowest);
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
    QElapsedTimer clock;
    clock.start();
    if (!from.isEmpty()) {
        if (!document.loadFromFile(from)) {
            std::fprintf(stderr, "%s did not open\n", from.toLocal8Bit().constData());
            return 1;
        }
        std::printf("%s: %d questions, opened in %.0f ms\n", from.toLocal8Bit().constData(),
                    document.questionCount(), msSince(clock));
    } else {
        runtimeSrand(551);
        const QList<MGenerator*> sets = newTrigSets();
        const int made = generateOnPool(sets, questions);
        for (MGenerator* set : sets)
            document.appendSet(set);
        document.renumber();
        std::printf("%d questions of %d trigonometry topics made in %.0f ms\n", made,
                    registeredTrigTopics(), msSince(clock));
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
    std::printf("file %.2f MB, body %.2f MB, %d runs (median, slowest)\n",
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
    const bool met = median(t.save) < kTargetMs && median(t.open) < kTargetMs;
    std::printf("save %.0f ms, open %.0f ms against the aim of %.0f ms each: %s\n",
                median(t.save), median(t.open), kTargetMs, met ? "met" : "MISSED");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(path, keep);
    }
    document.setModified(false);
    return 0;
}
