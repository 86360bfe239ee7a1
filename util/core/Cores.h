#pragma once

#include <cstddef>
#include <functional>

// The processors this process may run on: the toolkit's ideal thread count
// is the machine's, even when the process is confined to fewer (a CPU set,
// a container's limit), and threads beyond the processors only add cold
// caches and switching. At least 1.
int usableCores();

// Gives the global thread pool, which generation runs on, as many threads
// as usableCores().
void sizeThreadPoolToCores();

// Calls work(0) to work(count - 1), each once, on this thread and on the
// global pool's threads that are idle now (at most usableCores() - 1 of
// them), and returns when every call has returned. A pool kept busy by
// generation lends nothing: this thread then makes every call itself, in
// order, so a caller never waits for a thread the pool cannot spare. The
// calls run in any order and at once: each must touch only what is its own
// or what no call changes. An exception from a call is thrown here once all
// have ended (the first one, if several threw).
void spreadOverIdleThreads(size_t count, const std::function<void(size_t)>& work);

// The same calls, and take(0) to take(count - 1) on this thread, in order,
// each once work(i) has returned, while the other threads go on with later
// calls: what is done with each result in order overlaps the making of the
// rest. Waiting for call i, this thread makes calls no thread has started.
// On a pool that lends nothing every work(i) is followed by its take(i). Once
// a call or a take throws, no call starts and no take is made; the exception
// is thrown here once the calls under way have ended.
void spreadOverIdleThreads(size_t count, const std::function<void(size_t)>& work,
                           const std::function<void(size_t)>& take);

// Calls work() once on an idle thread of the global pool and returns at
// once; calls it here, before returning, when the pool has no thread to
// spare now. For work whose result nobody waits for, such as destroying a
// large structure that was handed over whole; the work must not throw.
void runOnIdleThread(std::function<void()> work);

// Calls work() once on an idle thread of the global pool and returns true at
// once; false, with nothing called, when the pool has no thread to spare
// now. Whatever the caller wrote before is there for the work to read. For
// work the caller waits for by its own means, and makes itself when no
// thread took it; the work must not throw.
bool tryRunOnIdleThread(std::function<void()> work);
