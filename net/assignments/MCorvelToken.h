#pragma once

#include <QDateTime>
#include <QString>

// What the client reads of a sign-in token: its expiry, one second before
// the "exp" claim. The token's signature is the service's to check. The
// error texts name the kind and size of what was wrong, never a claim or a
// piece of the token, because they go to the log.
struct MCorvelTokenExpiry
{
    bool ok = false;
    QDateTime expiry; // UTC; invalid unless ok
    QString error;    // empty when ok
};

// "exp" is read as a whole number of seconds from 0 to 2^53, so tokens
// issued after January 2038 keep working.
MCorvelTokenExpiry readWebTokenExpiry(const QString& token);

// Milliseconds until the refresh timer should fire when secondsLeft remain
// before the expiry; -1 when the session is over (nothing left). The refresh
// falls 20 minutes before the expiry, never sooner than 60 s from now (half
// the time left when under two minutes remain), and never more than a day
// ahead: a longer wait is made of several.
qint64 refreshDelayMs(qint64 secondsLeft);

constexpr qint64 kRefreshLeadSeconds = 1200;
constexpr qint64 kMaxRefreshDelayMs = 24LL * 3600 * 1000;
