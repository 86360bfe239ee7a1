#pragma once

// What the timing programs that drive whole documents measure of their own
// process: memory from /proc, and laps of wall and thread processor time
// (which other work on a busy machine does not stretch).

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <ctime>

// A field of /proc/self/status in kilobytes (0 where there is none).
inline long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

inline double mb(long kb)
{
    return double(kb) / 1024.0;
}

inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Wall time and this thread's processor time since the last lap.
struct Lap
{
    double wall = 0;
    double cpu = 0;
};

class Stopwatch
{
public:
    Stopwatch() { restart(); }
    void restart()
    {
        m_clock.start();
        m_cpu = threadCpuMs();
    }
    Lap lap()
    {
        Lap l{double(m_clock.nsecsElapsed()) / 1e6, threadCpuMs() - m_cpu};
        restart();
        return l;
    }

private:
    QElapsedTimer m_clock;
    double m_cpu = 0;
};
