#pragma once

// Work run on several generation workers at once, for the tests that compare
// what workers make with what the main thread makes.

#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Starts `workers` threads together; worker v calls make(v) `rounds` times.
// The results, per worker in order.
template <class Result, class Make>
std::vector<std::vector<Result>> runOnWorkers(int workers, int rounds, Make make)
{
    std::vector<std::vector<Result>> results(static_cast<size_t>(workers));
    std::vector<std::unique_ptr<QThread>> threads;
    for (int v = 0; v < workers; ++v) {
        threads.emplace_back(QThread::create([&results, &make, rounds, v] {
            for (int i = 0; i < rounds; ++i)
                results[static_cast<size_t>(v)].push_back(make(v));
        }));
    }
    for (auto& thread : threads)
        thread->start();
    for (auto& thread : threads)
        EXPECT_TRUE(thread->wait(300000));
    return results;
}
