/*
 * Keeps one replaceable time source in a function-local static; now() calls it when set, and
 * otherwise reads the system clock.
 */
#include "net/assignments/MCorvelClock.h"

namespace {

std::function<QDateTime()>& source()
{
    static std::function<QDateTime()> s;
    return s;
}

} // namespace

QDateTime MCorvelClock::now()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

void MCorvelClock::setSource(std::function<QDateTime()> s)
{
    source() = std::move(s);
}
