#include "util/core/Cores.h"

#include <QThread>
#include <QThreadPool>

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
