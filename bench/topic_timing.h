#pragma once

// The timing programs of the topic families: `questions` questions of each
// named topic at its Hard preset, multiple choice, made on the thread pool
// through the generation framework as the options dialog's OK makes them;
// several runs, the median per topic, the slowest named. The goal is under
// 1 s per topic in the release build. Topics the build does not register
// are skipped.
//
//   <program> [--runs N] [--threads N] [--questions N]

#include "trig_sets.h"

#include "document/MAppContext.h"
#include "document/MQuestion.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace topic_timing {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A new set of the class at its Hard preset, multiple choice; null when the
// build does not register it.
inline MGenerator* hardSet(const char* name)
{
    const CRuntimeClass* type = CRuntimeClass::FromName(name);
    if (!type)
        return nullptr;
    auto* set = dynamic_cast<MGenerator*>(type->CreateObject());
    if (!set)
        return nullptr;
    set->setAnswerFormat(MQuestion::kMultipleChoice);
    if (MQueryOptions* dialog = set->ensureOptions()) {
        set->optionsToDialog();
        dialog->setHardOptions();
        set->dialogToOptions();
    }
    return set;
}

} // namespace topic_timing

// The whole program: `family` names the topics in the report line.
inline int runTopicTiming(int argc, char* argv[], const char* family,
                          const std::vector<const char*>& topics, unsigned seed)
{
    using namespace topic_timing;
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
    runtimeSrand(seed);

    std::printf("%d Hard questions of each %s topic, multiple choice, %d pool threads, "
                "median of %d runs\n",
                questions, family, threads, runs);
    bool ok = true;
    const char* slowest = nullptr;
    double slowestMs = 0;
    for (const char* name : topics) {
        std::vector<double> totals;
        int made = 0;
        for (int r = 0; r < runs; ++r) {
            std::unique_ptr<MGenerator> set(hardSet(name));
            if (!set)
                break;
            QElapsedTimer clock;
            clock.start();
            made = generateOnPool({set.get()}, questions);
            totals.push_back(double(clock.nsecsElapsed()) / 1e6);
            if (made != questions)
                break;
        }
        if (totals.empty())
            continue;
        const double ms = median(totals);
        std::printf("%-36s %3d questions  %6.0f ms\n", name, made, ms);
        ok = ok && made == questions;
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = name;
        }
    }
    if (slowest)
        std::printf("slowest: %s, %.0f ms; goal under 1000 ms\n", slowest, slowestMs);
    std::fflush(stdout);
    appContext().shutdown();
    releaseMathFonts();
    return ok && slowestMs < 1000 ? 0 : 1;
}
