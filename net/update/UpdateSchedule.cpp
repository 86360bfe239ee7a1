/*
 * Decides whether the start-up update check is due, from the date of the last check and today's
 * date.
 */
#include "net/update/UpdateSchedule.h"

bool updateCheckDue(const QDate& lastCheck, const QDate& today, int* days)
{
    const qint64 since = lastCheck.isValid() ? lastCheck.daysTo(today) : 0;
    if (days)
        *days = int(since);
    if (!lastCheck.isValid() || since < -7)
        return true;
    return since >= 7;
}
