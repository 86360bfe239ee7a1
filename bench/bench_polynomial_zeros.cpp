// Forty questions of "Complex zeros and The Fundamental Theorem of Algebra"
// at its hard preset with every part asked (degrees 5 to 10 and a given
// irrational or imaginary zero), on two pool threads as the program makes
// them. The counter "draws" is the polynomials drawn per accepted one over
// forty questions made in turn.

#include "document/MGeneratorThreadController.h"
#include "document/MQuestion.h"
#include "document_bench_main.h"
#include "generators/polynomials/MPolynomialFunctionsTRVGenerator.h"
#include "util/core/Random.h"

#include <QEventLoop>
#include <QThreadPool>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

void askEveryPart(MPolynomialFunctionsTRVGenerator& set)
{
    if (MPolynomialFunctionsTRVOptions* dialog = set.dialog()) {
        dialog->setHardOptions();
        MPolynomialFunctionsTRVOptionsRecord& r = dialog->record;
        r.stateComplexCount = r.statePossibleReal = r.statePossibleImaginary = 1;
        r.stateSignCounts = r.statePossibleRational = r.stateBound = 1;
        r.factorCompletely = 1;
        set.dialogToOptions();
    }
}

void BM_HardZeros40OnTwoThreads(benchmark::State& state)
{
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    MPolynomialFunctionsTRVGenerator set;
    askEveryPart(set);
    runtimeSrand(5015);
    for (auto _ : state) {
        set.deleteAllQuestions();
        MRegenerateThreadController controller(false);
        QEventLoop loop;
        QObject::connect(&controller, &MGeneratorThreadController::finished, &loop,
                         &QEventLoop::quit, Qt::QueuedConnection);
        controller.addJob(&set, 40);
        controller.start();
        loop.exec();
        controller.applyResults();
        if (set.questionCount() != 40)
            state.SkipWithError("the set did not get its 40 questions");
    }

    MPolynomialFunctionsTRVGenerator serial;
    askEveryPart(serial);
    runtimeSrand(5015);
    long long draws = 0;
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MQuestion> q(serial.produceQuestion());
        if (q)
            draws += serial.lastPolynomialDraws();
    }
    state.counters["draws"] = double(draws) / 40.0;
}
BENCHMARK(BM_HardZeros40OnTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runDocumentBenchmarks(argc, argv, nullptr);
}
