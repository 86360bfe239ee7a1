// What does the generation framework itself cost? Forty questions of a topic
// that does next to nothing, on two pool threads: the copies of the set, the
// workers, the staging copy and the results applied to the set.

#include "../tests/document/test_topic.h"
#include "document/MGenerator.h"
#include "document/MGeneratorThreadController.h"
#include "document_bench_main.h"

#include <QEventLoop>
#include <QThreadPool>

#include <atomic>

#include <benchmark/benchmark.h>

namespace {

// The tests' sum question with a new number each time, so that nothing
// is refused and only the framework's work is timed.
class MBenchTrivialTopic : public MGenerator
{
    M_DECLARE_SERIAL(MBenchTrivialTopic)

public:
    MQuestion* makeQuestion() override { return makeTestQuestion(next.fetch_add(1)); }
    void optionsToDialog() override {}
    void dialogToOptions() override {}

    static std::atomic<int> next;
};

std::atomic<int> MBenchTrivialTopic::next{0};

} // namespace

M_IMPLEMENT_SERIAL(MBenchTrivialTopic, CObject, 1)

namespace {

void BM_Generate40OnTwoThreads(benchmark::State& state)
{
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    MBenchTrivialTopic set;
    for (auto _ : state) {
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
}
BENCHMARK(BM_Generate40OnTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runDocumentBenchmarks(argc, argv, nullptr);
}
