#pragma once

#include <QDateTime>

#include <functional>

// The time the online service's client goes by: the token's expiry, the
// refresh timer's interval and the age of the course list. The system clock
// unless a test sets its own.
class MCorvelClock
{
public:
    static QDateTime now();
    // An empty function restores the system clock.
    static void setSource(std::function<QDateTime()> source);
};
