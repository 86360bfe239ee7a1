#pragma once

// What the benchmark programs share: finding a corpus under tests/data, and
// timing the items of a set to report the median and the slowest (with its
// input) rather than only a mean.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

// The corpus file named in the environment variable, else tests/data/<name>
// found next to these sources or from the working folder.
inline std::string benchCorpusPath(const char* environmentVariable, const std::string& name)
{
    if (const char* path = std::getenv(environmentVariable)) {
        return path;
    }
    // __FILE__ may be relative to the build folder; also try the usual
    // places relative to the working folder.
    std::string here = __FILE__;
    const std::string::size_type slash = here.find_last_of('/');
    here = slash == std::string::npos ? std::string(".") : here.substr(0, slash);
    const std::string candidates[] = {here + "/../tests/data/" + name, "tests/data/" + name,
                                      "../tests/data/" + name};
    for (const std::string& candidate : candidates) {
        if (QFile::exists(QString::fromStdString(candidate))) {
            return candidate;
        }
    }
    return candidates[0];
}

// Sets the median_us and slowest_us counters from the times (microseconds)
// and returns the slowest one's index; nothing for no times.
inline size_t reportMedianAndSlowest(benchmark::State& state, const std::vector<double>& times)
{
    if (times.empty()) {
        return 0;
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const size_t slowest =
        static_cast<size_t>(std::max_element(times.begin(), times.end()) - times.begin());
    state.counters["median_us"] = sorted[sorted.size() / 2];
    state.counters["slowest_us"] = times[slowest];
    return slowest;
}

// Times each item of a set; keeps every item's best time over the
// iterations.
class ItemTimer
{
public:
    explicit ItemTimer(size_t count) : m_best(count, 1e300) {}

    template <class F> void time(size_t index, F&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(end - start).count();
        m_best[index] = std::min(m_best[index], us);
    }

    // The item count, the median and slowest best times, and the label
    // "<prefix>slowest: <the slowest item's name>".
    void report(benchmark::State& state, const std::vector<std::string>& names,
                const std::string& labelPrefix = std::string()) const
    {
        if (m_best.empty()) {
            return;
        }
        state.counters["items"] = static_cast<double>(m_best.size());
        const size_t slowest = reportMedianAndSlowest(state, m_best);
        state.SetLabel(labelPrefix + "slowest: " + names[slowest]);
    }

private:
    std::vector<double> m_best;
};
