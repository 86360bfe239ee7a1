#include "util/core/Cores.h"

#include <QThreadPool>
#include <gtest/gtest.h>

#include <thread>

#ifdef Q_OS_LINUX
#include <sched.h>

namespace cores_test {
#endif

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

} // namespace cores_test
