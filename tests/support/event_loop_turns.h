#pragma once

// Shows that the event loop keeps turning (a call returned at once, nothing
// blocks it) by counting its turns, not by timing them: a busy machine may
// hold the process back for a while, but cannot make the loop turn fewer
// times.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Runs the event loop until a 1 ms timer has fired `turns` times; false only
// when half a minute passes first, which ends a hung test.
inline bool turnEventLoop(int turns)
{
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(1);
    QElapsedTimer hang;
    hang.start();
    while (ticks < turns && hang.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return ticks >= turns;
}
