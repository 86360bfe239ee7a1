#pragma once

// What a piece of work costs: its wall time, the processor time of the
// calling thread (what the work itself spent, however busy the machine is),
// and how far the process's resident memory rose above where it stood when
// the work began. The kernel keeps the resident peak; writing 5 to
// /proc/self/clear_refs resets it to the present size, so the peak read
// afterwards is the work's own. Where the peak cannot be reset, the rise is
// not known (-1).

#include "support/cpu_time.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtGlobal>

struct ResourceUse
{
    double ms = 0;
    double cpuMs = 0;
    double peakRiseMb = -1;
};

namespace resourceUse {

// The value in kB of a field of /proc/self/status ("VmRSS", "VmHWM"); -1
// when there is none.
inline qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

inline bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace resourceUse

template <class Work> ResourceUse measureResources(Work work)
{
    ResourceUse use;
    const qint64 before = resourceUse::statusKb("VmRSS");
    const bool peakReset = before >= 0 && resourceUse::resetPeak();
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = cpuTime::threadMs();
    work();
    use.cpuMs = cpuTime::threadMs() - cpuBefore;
    use.ms = double(timer.nsecsElapsed()) / 1e6;
    const qint64 peak = resourceUse::statusKb("VmHWM");
    if (peakReset && peak >= 0)
        use.peakRiseMb = double(peak - before) / 1024.0;
    return use;
}
