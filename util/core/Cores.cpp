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
#include <utility>
#include <vector>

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
    SpreadCalls(size_t n, const std::function<void(size_t)>* w, bool ordered)
        : count(n), work(w), done(ordered ? n : 0, false)
    {
    }

    // Makes the next call no thread has claimed; false when none is left.
    // Once calls are stopped, a claimed call is counted as finished without
    // being made.
    bool makeOne()
    {
        const size_t index = next.fetch_add(1);
        if (index >= count)
            return false;
        std::exception_ptr failed;
        if (!stopped) {
            try {
                (*work)(index);
            } catch (...) {
                failed = std::current_exception();
            }
        }
        const std::lock_guard<std::mutex> lock(mutex);
        if (failed && !error) {
            error = failed;
            // Results taken in order end at a failure: the rest would only
            // be thrown away.
            if (!done.empty())
                stopped = true;
        }
        ++finished;
        if (!done.empty()) {
            done[index] = true;
            // The caller may be waiting for this very call.
            callFinished.notify_all();
        } else if (finished == count) {
            callFinished.notify_all();
        }
        return true;
    }

    // Makes calls until every index is claimed.
    void drain()
    {
        while (makeOne()) {
        }
    }

    // No call is claimed after this; the number of calls that were.
    size_t stopClaiming()
    {
        stopped = true;
        return std::min(next.exchange(count), count);
    }

    const size_t count;
    const std::function<void(size_t)>* const work;
    std::atomic<size_t> next{0};
    std::atomic<bool> stopped{false};
    std::mutex mutex;
    std::condition_variable callFinished;
    size_t finished = 0;
    // For calls taken in order: which have returned.
    std::vector<bool> done;
    std::exception_ptr error;
};

// Orders what this thread wrote into a helper before the pool had it with
// what the pool's thread reads there: the pool hands its work over under a
// lock of its own, which the thread sanitizer does not see.
const char g_handOff = 0;

std::shared_ptr<SpreadCalls> startSpread(size_t count, const std::function<void(size_t)>& work,
                                         bool ordered)
{
    auto calls = std::make_shared<SpreadCalls>(count, &work, ordered);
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
    return calls;
}

} // namespace

void spreadOverIdleThreads(size_t count, const std::function<void(size_t)>& work)
{
    if (count == 0)
        return;
    const std::shared_ptr<SpreadCalls> calls = startSpread(count, work, false);
    calls->drain();
    std::unique_lock<std::mutex> lock(calls->mutex);
    calls->callFinished.wait(lock, [&calls] { return calls->finished == calls->count; });
    // Taken out: a pool thread may release the calls last, and the
    // exception is the caller's from here on.
    const std::exception_ptr error = std::exchange(calls->error, nullptr);
    lock.unlock();
    if (error)
        std::rethrow_exception(error);
}

void spreadOverIdleThreads(size_t count, const std::function<void(size_t)>& work,
                           const std::function<void(size_t)>& take)
{
    if (count == 0)
        return;
    const std::shared_ptr<SpreadCalls> calls = startSpread(count, work, true);
    std::exception_ptr failure;
    try {
        for (size_t i = 0; i < count; ++i) {
            // Until call i has returned this thread makes calls of its own;
            // with none left to claim it waits for the thread making call i.
            for (;;) {
                {
                    const std::lock_guard<std::mutex> lock(calls->mutex);
                    if (calls->done[i])
                        break;
                }
                if (calls->makeOne())
                    continue;
                std::unique_lock<std::mutex> lock(calls->mutex);
                calls->callFinished.wait(lock, [&calls, i] { return bool(calls->done[i]); });
                break;
            }
            {
                const std::lock_guard<std::mutex> lock(calls->mutex);
                if (calls->error)
                    break;
            }
            take(i);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // After a failure no call starts; those under way are waited for, since
    // they use the caller's work, and the claimed ones are passed over.
    const size_t started = calls->stopClaiming();
    std::unique_lock<std::mutex> lock(calls->mutex);
    calls->callFinished.wait(lock, [&calls, started] { return calls->finished == started; });
    const std::exception_ptr error = std::exchange(calls->error, nullptr);
    lock.unlock();
    if (failure)
        std::rethrow_exception(failure);
    if (error)
        std::rethrow_exception(error);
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

// Hands the runnable to an idle thread of the pool. Taken by the pool, it is
// the pool's to delete; not taken, it stays the caller's.
bool startOnIdleThread(std::unique_ptr<IdleThreadWork>& runnable)
{
    annotateLockReleasing(&g_handOff);
    if (!QThreadPool::globalInstance()->tryStart(runnable.get()))
        return false;
    runnable.release();
    return true;
}

} // namespace

bool tryRunOnIdleThread(std::function<void()> work)
{
    auto runnable = std::make_unique<IdleThreadWork>(std::move(work));
    return startOnIdleThread(runnable);
}

void runOnIdleThread(std::function<void()> work)
{
    auto runnable = std::make_unique<IdleThreadWork>(std::move(work));
    if (!startOnIdleThread(runnable))
        runnable->run();
}
