#include "util/core/Cores.h"
#include "util/core/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace parallel_for_test {

TEST(ParallelFor, HelpersAreOneFewerThanTheUsableCores)
{
    EXPECT_EQ(parallelForHelpers(), usableCores() - 1);
}

// Every item is done exactly once, whatever the count, and the caller's
// thread takes part; a call from inside an item (the helpers may all be
// busy with the outer call) does its items too instead of waiting.
TEST(ParallelFor, EveryItemIsDoneOnceAndTheCallerTakesPart)
{
    for (const int count : {0, 1, 2, 7, 500}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> done(size_t(std::max(count, 1)));
        std::mutex mutex;
        std::set<std::thread::id> threads;
        parallelFor(count, [&](int i) {
            done[size_t(i)].fetch_add(1);
            const std::lock_guard<std::mutex> lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(done[size_t(i)].load(), 1) << i;
        if (count == 1)
            EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
    }

    std::atomic<int> inner{0};
    parallelFor(8, [&inner](int) { parallelFor(8, [&inner](int) { inner.fetch_add(1); }); });
    EXPECT_EQ(inner.load(), 64);
}

// A call that throws does not lose the others' work, and the caller sees the
// exception once every item has returned.
TEST(ParallelFor, AnExceptionReachesTheCallerAfterTheOtherItems)
{
    std::atomic<int> done{0};
    EXPECT_THROW(parallelFor(50,
                             [&done](int i) {
                                 if (i == 3)
                                     throw std::runtime_error("item 3");
                                 done.fetch_add(1);
                             }),
                 std::runtime_error);
    EXPECT_EQ(done.load(), 49);
}

} // namespace parallel_for_test
