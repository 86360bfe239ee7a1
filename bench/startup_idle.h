#pragma once

// Start-up to idle: the moment the event loop first waits for input with a
// main window on screen. Both the program and the bare window report it the
// same way, so their times compare: "idle <ms since main>" on standard
// output, then the process ends at once (what comes after idle is not
// timed).

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace startup_idle {

inline QElapsedTimer& sinceMain()
{
    static QElapsedTimer clock;
    return clock;
}

inline bool mainWindowShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

// Called once the application object exists (a pre-routine or by hand).
inline void watchForIdle()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
        if (!mainWindowShown())
            return;
        std::printf("idle %.2f\n", double(sinceMain().nsecsElapsed()) / 1e6);
        std::fflush(stdout);
        std::_Exit(0);
    });
}

} // namespace startup_idle
