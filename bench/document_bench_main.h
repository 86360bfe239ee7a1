#pragma once

// The main function of the benchmarks over the document: fonts and painters
// need the application object, which must outlive every benchmark and see
// the stored fonts released (the context's shutdown) before it ends.

#include "document/MAppContext.h"
#include "object/MLogFile.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

// Runs the registered benchmarks; cleanUp (may be null) runs after them,
// while the application object still lives.
inline int runDocumentBenchmarks(int argc, char** argv, void (*cleanUp)())
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    QGuiApplication app(appArgc, appArgv);
    applicationLog().setMinimumLevel(4);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (cleanUp)
        cleanUp();
    appContext().shutdown();
    return 0;
}
