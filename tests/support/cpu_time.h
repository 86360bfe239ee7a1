#pragma once

// Processor time for tests that bound how much work something does. A wall
// clock counts every moment the thread waits for a core, so on a busy
// machine it fails sound code; the processor time of the thread (or of the
// whole process, for work handed to other threads) counts only the work.
// Cores shared with other programs still slow it a little (caches, a busy
// sibling thread), so a bound on it stays generous, and where a reference
// task can be timed in the same run, a bound is a ratio to that.

#include <algorithm>
#include <ctime>

namespace cpuTime {

inline double clockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The processor time the calling thread has used so far.
inline double threadMs()
{
    return clockMs(CLOCK_THREAD_CPUTIME_ID);
}

// The processor time every thread of the process has used so far.
inline double processMs()
{
    return clockMs(CLOCK_PROCESS_CPUTIME_ID);
}

// The calling thread's processor time for `work`.
template <class Work> double threadMsOf(Work&& work)
{
    const double before = threadMs();
    work();
    return threadMs() - before;
}

// The process's processor time for `work`, with what it hands to other
// threads and waits for.
template <class Work> double processMsOf(Work&& work)
{
    const double before = processMs();
    work();
    return processMs() - before;
}

// The least of `runs` runs' thread processor time: a run that another
// program's cache traffic slowed does not count.
template <class Work> double quickestThreadMsOf(int runs, Work&& work)
{
    double quickest = -1;
    for (int i = 0; i < runs; ++i) {
        const double ms = threadMsOf(work);
        quickest = quickest < 0 ? ms : std::min(quickest, ms);
    }
    return quickest;
}

} // namespace cpuTime
