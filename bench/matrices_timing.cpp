// How long do the matrix and system topics take? 40 questions of each
// registered topic at its Hard preset, multiple choice, made on the thread
// pool with 2 threads through the generation framework, as the options
// dialog's OK makes them; the median of the runs per topic, and the slowest
// topic named. The goal is under 1 s per topic in the release build.
//
//   matrices_timing [--runs N] [--threads N] [--questions N]

#include "matrices_sets.h"
#include "trig_sets.h"

#include "document/MAppContext.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    int runs = 3;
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
    runtimeSrand(578);

    std::printf("%d Hard questions of each topic, multiple choice, %d pool threads, median of "
                "%d runs\n",
                questions, threads, runs);
    bool ok = true;
    std::string slowest;
    double slowestMs = 0;
    for (const char* name : kMatricesTopicClasses) {
        std::vector<double> totals;
        for (int r = 0; r < runs; ++r) {
            MGenerator* set = newMatricesSet(name, 3, true);
            if (!set)
                break;
            QElapsedTimer clock;
            clock.start();
            const int made = generateOnPool({set}, questions);
            totals.push_back(double(clock.nsecsElapsed()) / 1e6);
            if (made != questions) {
                std::printf("%s: %d of %d questions\n", name, made, questions);
                ok = false;
            }
            delete set;
        }
        if (totals.empty())
            continue;
        const double ms = median(totals);
        std::printf("%-42s %6.0f ms\n", name, ms);
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = name;
        }
    }
    std::printf("slowest: %s, %.0f ms; goal under 1000 ms\n", slowest.c_str(), slowestMs);
    std::fflush(stdout);
    appContext().shutdown();
    releaseMathFonts();
    return ok ? 0 : 1;
}
