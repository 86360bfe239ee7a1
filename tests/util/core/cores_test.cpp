#include "util/core/Cores.h"

#include <QThreadPool>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace cores_test {

TEST(Cores, PoolGetsTheProcessorsTheProcessMayRunOn)
{
    const int cores = usableCores();
    EXPECT_GE(cores, 1);
    QThreadPool* pool = QThreadPool::globalInstance();
    const int before = pool->maxThreadCount();
    pool->setMaxThreadCount(cores + 5);
    sizeThreadPoolToCores();
    EXPECT_EQ(pool->maxThreadCount(), cores);
    pool->setMaxThreadCount(before);

#ifdef Q_OS_LINUX
    // A thread confined to one processor counts one, whatever the machine
    // has (the toolkit's ideal count does not change).
    int confined = 0;
    std::thread([&confined] {
        cpu_set_t all;
        CPU_ZERO(&all);
        ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
        confined = usableCores();
    }).join();
    EXPECT_EQ(confined, 1);
#endif
}

// Every call is made once, whatever the count, and with processors to spare
// some are made on the pool's threads; the caller gets control back only
// when all have returned.
TEST(Cores, SpreadWorkMakesEveryCallOnceAndWaitsForAll)
{
    for (const size_t count : {size_t(0), size_t(1), size_t(2), size_t(300)}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> calls(count);
        std::vector<std::atomic<bool>> finished(count);
        std::mutex threadsLock;
        std::set<std::thread::id> threads;
        const bool helped = count == 300 && usableCores() > 1;
        spreadOverIdleThreads(count, [&](size_t i) {
            calls[i].fetch_add(1);
            size_t seen = 0;
            {
                const std::lock_guard<std::mutex> lock(threadsLock);
                threads.insert(std::this_thread::get_id());
                seen = threads.size();
            }
            // The first call waits (a while at most) for a thread of the
            // pool to join in, however loaded the machine.
            for (int wait = 0; helped && i == 0 && seen < 2 && wait < 10000; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const std::lock_guard<std::mutex> lock(threadsLock);
                seen = threads.size();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            finished[i] = true;
        });
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(calls[i].load(), 1) << i;
            EXPECT_TRUE(finished[i].load()) << i;
        }
        if (helped) {
            EXPECT_GT(threads.size(), size_t(1));
        }
        if (count <= 1) {
            EXPECT_LE(threads.size(), size_t(1));
        }
    }
}

// Results taken in order: every take on the caller, once, in order, each
// after its own call has returned, while later calls run on the pool's
// threads (the first take holds the caller until a pool thread made one).
TEST(Cores, SpreadWorkTakesEachResultInOrderOnTheCaller)
{
    for (const size_t count : {size_t(0), size_t(1), size_t(2), size_t(300)}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> calls(count);
        std::vector<std::atomic<bool>> finished(count);
        std::vector<std::atomic<bool>> elsewhere(count);
        const std::thread::id caller = std::this_thread::get_id();
        std::vector<size_t> taken;
        bool takenAfterItsCall = true;
        bool takenOnTheCaller = true;
        const bool helped = count == 300 && usableCores() > 1;
        spreadOverIdleThreads(
            count,
            [&](size_t i) {
                calls[i].fetch_add(1);
                elsewhere[i] = std::this_thread::get_id() != caller;
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                finished[i] = true;
            },
            [&](size_t i) {
                takenAfterItsCall = takenAfterItsCall && finished[i].load();
                takenOnTheCaller = takenOnTheCaller && std::this_thread::get_id() == caller;
                taken.push_back(i);
                for (int wait = 0; helped && i == 0 && wait < 10000; ++wait) {
                    bool any = false;
                    for (size_t j = 0; j < count && !any; ++j)
                        any = finished[j] && elsewhere[j];
                    if (any)
                        break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
        ASSERT_EQ(taken.size(), count);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(taken[i], i);
            EXPECT_EQ(calls[i].load(), 1) << i;
        }
        EXPECT_TRUE(takenAfterItsCall);
        EXPECT_TRUE(takenOnTheCaller);
        if (helped) {
            size_t others = 0;
            for (size_t i = 0; i < count; ++i)
                others += elsewhere[i] ? 1 : 0;
            EXPECT_GT(others, size_t(0));
        }
    }
}

// A failing call or take ends the takes there and the calls soon after (a
// call claimed before the failure was known may still be made); calls under
// way end before the exception reaches the caller, and none runs after it.
TEST(Cores, SpreadWorkInOrderStopsAtAFailure)
{
    for (const bool failingTake : {false, true}) {
        SCOPED_TRACE(failingTake);
        std::atomic<int> running{0};
        std::atomic<int> made{0};
        std::vector<size_t> taken;
        int runningAtTheEnd = -1;
        int madeAtTheEnd = -1;
        try {
            spreadOverIdleThreads(
                200,
                [&](size_t i) {
                    running.fetch_add(1);
                    made.fetch_add(1);
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    running.fetch_sub(1);
                    if (!failingTake && i == 7)
                        throw std::runtime_error("call 7");
                },
                [&](size_t i) {
                    taken.push_back(i);
                    if (failingTake && i == 7)
                        throw std::runtime_error("take 7");
                });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            runningAtTheEnd = running.load();
            madeAtTheEnd = made.load();
            EXPECT_STREQ(error.what(), failingTake ? "take 7" : "call 7");
        }
        EXPECT_EQ(runningAtTheEnd, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(made.load(), madeAtTheEnd);
        EXPECT_GE(madeAtTheEnd, failingTake ? 8 : 1);
        EXPECT_LT(madeAtTheEnd, 100);
        ASSERT_LE(taken.size(), size_t(failingTake ? 8 : 7));
        if (failingTake) {
            EXPECT_EQ(taken.size(), size_t(8));
        }
        for (size_t i = 0; i < taken.size(); ++i)
            EXPECT_EQ(taken[i], i);
    }
}

// A pool kept busy lends no thread: the caller makes every call itself, in
// order, and does not wait for the pool. An exception from a call reaches
// the caller after the other calls were made.
TEST(Cores, SpreadWorkOnABusyPoolAndAFailingCall)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int before = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    std::atomic<bool> blocking{false};
    pool->start([&] {
        blocking = true;
        std::unique_lock<std::mutex> lock(gate);
        opened.wait(lock, [&] { return open; });
    });
    while (!blocking)
        std::this_thread::yield();

    std::vector<size_t> order;
    std::vector<std::thread::id> threads;
    spreadOverIdleThreads(50, [&](size_t i) {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
    });
    ASSERT_EQ(order.size(), size_t(50));
    const std::thread::id caller = std::this_thread::get_id();
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i], i);
        EXPECT_EQ(threads[i], caller);
    }

    // Taken in order, each result right after its call, all on the caller.
    std::vector<int> steps;
    spreadOverIdleThreads(
        20, [&](size_t i) { steps.push_back(int(i)); },
        [&](size_t i) {
            steps.push_back(-1 - int(i));
            EXPECT_EQ(std::this_thread::get_id(), caller);
        });
    ASSERT_EQ(steps.size(), size_t(40));
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(steps[2 * i], int(i));
        EXPECT_EQ(steps[2 * i + 1], -1 - int(i));
    }

    // Work nobody waits for runs here too, before the call returns; work
    // that may only run elsewhere is refused, and never runs.
    bool ranHere = false;
    runOnIdleThread([&] { ranHere = std::this_thread::get_id() == caller; });
    EXPECT_TRUE(ranHere);
    std::atomic<bool> ranRefused{false};
    EXPECT_FALSE(tryRunOnIdleThread([&] { ranRefused = true; }));
    {
        const std::lock_guard<std::mutex> lock(gate);
        open = true;
    }
    opened.notify_all();
    pool->waitForDone();
    pool->setMaxThreadCount(before);
    EXPECT_FALSE(ranRefused.load());

    std::atomic<int> made{0};
    EXPECT_THROW(spreadOverIdleThreads(40,
                                       [&](size_t i) {
                                           made.fetch_add(1);
                                           if (i == 7)
                                               throw std::runtime_error("call 7");
                                       }),
                 std::runtime_error);
    EXPECT_EQ(made.load(), 40);
}

// Work handed to an idle thread runs once, on another thread, and what it
// holds is released there.
TEST(Cores, WorkRunsOnceOnAnIdleThread)
{
    struct Held
    {
        explicit Held(std::thread::id* on) : releasedOn(on) {}
        ~Held() { *releasedOn = std::this_thread::get_id(); }
        std::thread::id* releasedOn;
    };
    std::thread::id releasedOn;
    std::atomic<int> runs{0};
    std::atomic<bool> elsewhere{false};
    const std::thread::id caller = std::this_thread::get_id();
    {
        auto held = std::make_shared<Held>(&releasedOn);
        // The work holds the only reference.
        runOnIdleThread([&runs, &elsewhere, caller, held = std::move(held)]() {
            runs.fetch_add(1);
            elsewhere = std::this_thread::get_id() != caller;
        });
    }
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_TRUE(elsewhere.load());
    EXPECT_NE(releasedOn, caller);

    // Taken by an idle thread, work reads what the caller wrote before.
    int written = 0;
    std::atomic<int> read{-1};
    std::atomic<bool> tookElsewhere{false};
    written = 42;
    ASSERT_TRUE(tryRunOnIdleThread([&] {
        read = written;
        tookElsewhere = std::this_thread::get_id() != caller;
    }));
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(read.load(), 42);
    EXPECT_TRUE(tookElsewhere.load());
}

} // namespace cores_test
