#include "util/core/ParallelFor.h"

#include "object/MMutexLocker.h"
#include "util/core/Cores.h"

#include <QRunnable>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace {

QThreadPool& helperPool()
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(std::max(1, parallelForHelpers()));
        return true;
    }();
    static_cast<void>(sized);
    return pool;
}

// Names the hand-over of jobs to the pool for ThreadSanitizer.
const char g_handOff = 0;

// One call's items. A helper that starts after the last item was taken
// finds nothing to do and only drops its share of the batch.
struct Batch
{
    int count = 0;
    const std::function<void(int)>* work = nullptr;
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable allDone;
    int finished = 0;
    std::exception_ptr error;
};

void takeItems(Batch& batch)
{
    for (;;) {
        const int item = batch.next.fetch_add(1, std::memory_order_relaxed);
        if (item >= batch.count)
            return;
        std::exception_ptr error;
        try {
            (*batch.work)(item);
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(batch.mutex);
        if (error && !batch.error)
            batch.error = error;
        if (++batch.finished == batch.count)
            batch.allDone.notify_all();
    }
}

} // namespace

int parallelForHelpers()
{
    static const int helpers = usableCores() - 1;
    return helpers;
}

void parallelFor(int count, const std::function<void(int)>& work)
{
    if (count <= 0)
        return;
    const int helpers = std::min(count - 1, parallelForHelpers());
    auto batch = std::make_shared<Batch>();
    batch->count = count;
    batch->work = &work;
    if (helpers <= 0) {
        // One thread, with the same answer to an exception.
        takeItems(*batch);
        if (batch->error)
            std::rethrow_exception(batch->error);
        return;
    }
    std::vector<QRunnable*> jobs;
    jobs.reserve(size_t(helpers));
    for (int i = 0; i < helpers; ++i) {
        jobs.push_back(QRunnable::create([batch] {
            annotateLockAcquired(&g_handOff);
            takeItems(*batch);
        }));
    }
    // The pool hands the jobs over under its own (uninstrumented) locks:
    // tell ThreadSanitizer that a helper sees the batch and its job as made
    // here.
    annotateLockReleasing(&g_handOff);
    for (QRunnable* job : jobs)
        helperPool().start(job);
    takeItems(*batch);
    std::unique_lock<std::mutex> lock(batch->mutex);
    batch->allDone.wait(lock, [&batch] { return batch->finished == batch->count; });
    if (batch->error)
        std::rethrow_exception(batch->error);
}
