#pragma once

// The main function of the benchmarks that measure and paint: fonts and
// painters need the application object, which must outlive every benchmark
// and see the stored fonts released before it ends.

#include "util/core/MathFonts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

inline int runGuiBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    QGuiApplication app(appArgc, appArgv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    releaseMathFonts();
    return 0;
}
