#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QNetworkReply;

// Holds one reply to the limits every request of the program has, besides
// the transfer time-out (which only notices silence): a cap on the bytes the
// answer may announce or deliver, and an overall deadline, so that neither an
// endless body nor a server that trickles a byte now and then can keep a
// request (or its memory) alive. The deadline is a fixed allowance for the
// exchange plus the time the bytes expected to move take at a minimum rate:
// the body sent, the bytes the caller expects back, and the length the
// server announces (up to the cap). A reply cut off by either limit fails as
// a cancelled one and carries which limit ended it.
//
// The guard is the reply's child and ends with it.
class MReplyGuard : public QObject
{
    Q_OBJECT

public:
    enum Limit { None = 0, TooLarge = 1, TooSlow = 2 };

    // Every reply's cap when the caller names none: far above the short
    // answers of the services (the callers that fetch files name their own).
    static constexpr qint64 kDefaultMaxBytes = 1024 * 1024;
    // The slowest transfer still waited for, in bytes per second.
    static constexpr qint64 kMinimumRate = 8 * 1024;

    // Guards the reply: at most maxBytes (the default when not above 0), and
    // the deadline computed from `baseMs` (the current network context's
    // deadline when negative) and expectedBytes. Nothing for a null or
    // finished reply.
    static MReplyGuard* attach(QNetworkReply* reply, qint64 maxBytes, qint64 expectedBytes = 0,
                               int baseMs = -1);
    // The limit that ended the reply, or None.
    static Limit limitHit(const QNetworkReply* reply);
    // The deadline in milliseconds for an exchange that moves `bytes`.
    static qint64 deadlineFor(int baseMs, qint64 bytes);

    qint64 deadline() const { return deadlineFor(m_base, m_sent + m_expected); }

private:
    MReplyGuard(QNetworkReply* reply, qint64 maxBytes, qint64 expectedBytes, int baseMs);
    void cutOff(Limit limit);
    void checkSize(qint64 bytes);
    // Sets the reply's read buffer size again to what it is, so that the
    // network's side hears it once it has a reader.
    void repeatReadBufferSize();
    void arm();

    QNetworkReply* m_reply;
    qint64 m_maxBytes;
    qint64 m_expected;
    qint64 m_sent = 0;
    int m_base;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
