// How fast are math lists laid out and read?
// - BM_MeasureList: measuring a 20-item question list (mixed text, styled
//   text and math) from scratch, every cached extent dropped first;
// - BM_WrapList/<width>: word-wrapping a copy of that list to the width;
// - BM_ParseMarkup: reading a 2 KB question text in the bracketed markup,
//   with (setMarkup) and without (parseMarkup) the wrapping;
// - BM_WrapLongText/<KB>: wrapping one plain text of 4 or 16 KB (the longest
//   a teacher may type) to the width of directions, with the texts shaped
//   and the bytes copied per byte of text (they stay flat as it grows).
// Each case reports the median and slowest iteration in microseconds.

#include "Common/MMathObject.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/WrapCounters.h"
#include "Common/expression/MExpression.h"

#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

MMathList questionList()
{
    const char* texts[] = {"Find the value of ", " when ", " and ", ", then compare it with ",
                           ". Show every step of your work."};
    const char* math[] = {"3x^2-2x+7", "x=4", "(x+1)/(x-1)", "sqrt(2x+1)", "2^(x+1)"};
    MMathList list;
    for (int i = 0; i < 20; ++i) {
        if (i % 4 == 1) {
            list.add(MMathObject(MExpression(math[i % 5]), 1));
        } else if (i % 7 == 3) {
            list.add(MMathObject(MFancyText("carefully worded hint", 2, 12, "Arial", 0x0000FF)));
        } else {
            MMathObject text(texts[i % 5]);
            text.setTextColor(i % 3 == 0 ? 255 : 0);
            list.add(text);
        }
    }
    return list;
}

std::string questionMarkup()
{
    const std::string pieces[] = {
        "Solve for x: [2x + 3 = 11] and check the answer. ",
        "Simplify [3x^2 - 2x + 5x^2 + 7] completely.\n",
        "Find [sqrt(50)] in simplest radical form, then evaluate [2^3 + 4*5]. ",
        "Graph [y <= 2x + 1] and plot the point [(2, -3)].\n",
        "Write \\[x] in brackets without making it math. ",
    };
    std::string text;
    for (int i = 0; text.size() < 2048; ++i) {
        text += pieces[i % 5];
    }
    return text;
}

// Times body once per iteration and reports the median and slowest.
template <class Body> void timed(benchmark::State& state, Body body)
{
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto stop = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    reportMedianAndSlowest(state, times);
}

void BM_MeasureList(benchmark::State& state)
{
    ensureApplication();
    const MMathList list = questionList();
    timed(state, [&] {
        const_cast<MMathList&>(list).invalidateLayout(true);
        benchmark::DoNotOptimize(list.measure());
    });
    state.SetLabel("20 items");
}
BENCHMARK(BM_MeasureList)->Unit(benchmark::kMicrosecond);

void BM_WrapList(benchmark::State& state)
{
    ensureApplication();
    const MMathList list = questionList();
    const int width = static_cast<int>(state.range(0));
    timed(state, [&] {
        MMathList copy(list);
        copy.wrapToWidth(width, nullptr);
        benchmark::DoNotOptimize(copy.measure());
    });
    state.SetLabel("20 items");
}
BENCHMARK(BM_WrapList)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);

void BM_ParseMarkup(benchmark::State& state)
{
    ensureApplication();
    const std::string text = questionMarkup();
    const bool wrap = state.range(0) != 0;
    timed(state, [&] {
        MMathList list;
        if (wrap) {
            list.setMarkup(text.c_str(), 8000, nullptr);
        } else {
            list.parseMarkup(text.c_str());
        }
        benchmark::DoNotOptimize(list.getCount());
    });
    state.SetLabel(wrap ? "2 KB, setMarkup" : "2 KB, parseMarkup");
}
BENCHMARK(BM_ParseMarkup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WrapLongText(benchmark::State& state)
{
    ensureApplication();
    const int bytes = static_cast<int>(state.range(0)) * 1024;
    std::string text;
    for (int i = 0; static_cast<int>(text.size()) < bytes; ++i) {
        text += "words of directions ";
        text += static_cast<char>('a' + (i * 7) % 26);
        text += ' ';
    }
    text.resize(static_cast<size_t>(bytes));
    const MMathList list{MMathObject(text.c_str())};
    WrapCounters costs;
    timed(state, [&] {
        MMathList copy(list);
        resetWrapCounters();
        copy.wrapToWidth(8000, nullptr);
        costs = wrapCounters();
        benchmark::DoNotOptimize(copy.lineCount());
    });
    state.counters["shaped_per_byte"] = double(costs.measuredBytes) / bytes;
    state.counters["copied_per_byte"] = double(costs.copiedBytes) / bytes;
    state.SetLabel(std::to_string(bytes / 1024) + " KB of text");
}
BENCHMARK(BM_WrapLongText)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace
