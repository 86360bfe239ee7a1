#include "util/core/Cores.h"

#include "object/MMutexLocker.h"

#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

int usableCores()
{
#ifdef Q_OS_LINUX
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return count;
    }
#endif
    return qMax(1, QThread::idealThreadCount());
}

void sizeThreadPoolToCores()
{
    QThreadPool::globalInstance()->setMaxThreadCount(usableCores());
}

namespace {

// The calls of one spreadOverIdleThreads: each is claimed by the one thread
// that takes its index. Held by every thread that may still look at it; the
// work itself is only reached through a claimed index, and the caller waits
// for every claimed call, so it outlives all of them.
struct SpreadCalls
{
    SpreadCalls(size_t n, const std::function<void(size_t)>* w) : count(n), work(w) {}

    // Makes calls until every index is claimed.
    void drain()
    {
        for (;;) {
            const size_t index = next.fetch_add(1);
            if (index >= count)
                return;
            std::exception_ptr failed;
            try {
                (*work)(index);
            } catch (...) {
                failed = std::current_exception();
            }
            const std::lock_guard<std::mutex> lock(mutex);
            if (failed && !error)
                error = failed;
            if (++finished == count)
                allFinished.notify_all();
        }
    }

    const size_t count;
    const std::function<void(size_t)>* const work;
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable allFinished;
    size_t finished = 0;
    std::exception_ptr error;
};

// Orders what this thread wrote into a helper before the pool had it with
// what the pool's thread reads there: the pool hands its work over under a
// lock of its own, which the thread sanitizer does not see.
const char g_handOff = 0;

} // namespace

void spreadOverIdleThreads(size_t count, const std::function<void(size_t)>& work)
{
    if (count == 0)
        return;
    const auto calls = std::make_shared<SpreadCalls>(count, &work);
    QThreadPool* pool = QThreadPool::globalInstance();
    const size_t helpers = std::min(count - 1, size_t(qMax(0, usableCores() - 1)));
    for (size_t i = 0; i < helpers; ++i) {
        std::function<void()> helper = [calls] {
            annotateLockAcquired(&g_handOff);
            calls->drain();
        };
        annotateLockReleasing(&g_handOff);
        // tryStart, not start: a call queued behind generation would only
        // find its work done by the time it ran.
        if (!pool->tryStart(std::move(helper)))
            break;
    }
    calls->drain();
    std::unique_lock<std::mutex> lock(calls->mutex);
    calls->allFinished.wait(lock, [&calls] { return calls->finished == calls->count; });
    if (calls->error)
        std::rethrow_exception(calls->error);
}

namespace {

class IdleThreadWork : public QRunnable
{
public:
    explicit IdleThreadWork(std::function<void()> work) : m_work(std::move(work)) {}
    void run() override
    {
        // The pool's thread reads what the caller wrote into the work.
        annotateLockAcquired(&g_handOff);
        m_work();
        // Whatever the work holds goes with it, on this thread.
        m_work = nullptr;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void runOnIdleThread(std::function<void()> work)
{
    auto runnable = std::make_unique<IdleThreadWork>(std::move(work));
    annotateLockReleasing(&g_handOff);
    // Taken by the pool, the runnable is the pool's to delete; not taken, it
    // stays the caller's.
    if (QThreadPool::globalInstance()->tryStart(runnable.get())) {
        runnable.release();
        return;
    }
    runnable->run();
}
