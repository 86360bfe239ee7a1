// How long do saving and opening a worksheet of 200 questions take, and how
// long does measuring its length (a whole layout pass) take?

#include "../tests/document/test_topic.h"
#include "document/MDocument.h"
#include "document_bench_main.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

// Ten sets of twenty questions, each question a sum with five choices, in
// two columns with the default heading.
MDocument& worksheet()
{
    static MDocument* document = [] {
        auto* d = new MDocument();
        d->reset();
        for (int s = 0; s < 10; ++s) {
            MTestTopicGenerator* set = makeSet(20, s % 2 ? "Evaluate." : "Add these.", 100 * s);
            set->firstAddend = s;
            d->appendSet(set);
        }
        d->renumber();
        return d;
    }();
    return *document;
}

void BM_SaveDocument(benchmark::State& state)
{
    MDocument& document = worksheet();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray file = document.fileBytes();
        bytes = file.size();
        benchmark::DoNotOptimize(file.constData());
    }
    state.counters["file_bytes"] = double(bytes);
    state.counters["questions"] = double(document.questionCount());
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_OpenDocument(benchmark::State& state)
{
    QByteArray file = worksheet().fileBytes();
    for (auto _ : state) {
        MDocument opened;
        opened.reset();
        QBuffer buffer(&file);
        if (!opened.loadFromDevice(&buffer) || opened.questionCount() != 200)
            state.SkipWithError("the worksheet did not open");
    }
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

void BM_MeasureLength(benchmark::State& state)
{
    MDocument& document = worksheet();
    double pages = 0;
    for (auto _ : state) {
        // A layout pass after an edit: every question is measured again.
        for (int i = 0; i < document.setCount(); ++i)
            document.setAt(i)->invalidateLayout();
        pages = document.measureLength(false, false);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_MeasureLength)->Unit(benchmark::kMillisecond);

void BM_MeasureLengthCached(benchmark::State& state)
{
    MDocument& document = worksheet();
    document.measureLength(false, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(document.measureLength(false, false));
}
BENCHMARK(BM_MeasureLengthCached)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runDocumentBenchmarks(argc, argv, [] { delete &worksheet(); });
}
