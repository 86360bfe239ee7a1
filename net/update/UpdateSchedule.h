#pragma once

#include <QDate>

// Whether the start-up check is due: never checked, or the last good check
// at least 7 days before today. A date more than 7 days ahead (a clock that
// was once set years on) counts as never, so it cannot stop the checks
// until then; a date up to 7 days ahead is a recent check.
// `days` gets the days from the last check to today (0 when none).
bool updateCheckDue(const QDate& lastCheck, const QDate& today, int* days = nullptr);
