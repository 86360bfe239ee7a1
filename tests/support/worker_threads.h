#pragma once

// Work run on several generation workers at once, for the tests that compare
// what workers make with what the main thread makes.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// Starts `workers` threads together; worker v calls make(v) `rounds` times.
// The results, per worker in order.
template <class Result, class Make>
std::vector<std::vector<Result>> runOnWorkers(int workers, int rounds, Make make)
{
    std::vector<std::vector<Result>> results(static_cast<size_t>(workers));
    // Standard threads, whose start and join ThreadSanitizer follows (the
    // toolkit's thread class waits on locks it cannot see).
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(workers));
    for (int v = 0; v < workers; ++v) {
        threads.emplace_back([&results, &make, rounds, v] {
            for (int i = 0; i < rounds; ++i)
                results[static_cast<size_t>(v)].push_back(make(v));
        });
    }
    for (auto& thread : threads)
        thread.join();
    return results;
}
