#include "net/http/MReplyGuard.h"

#include "net/http/NetContext.h"

#include <QNetworkReply>
#include <QVariant>

#include <climits>
#include <limits>

namespace {
const char* const kLimitProperty = "mtReplyLimit";
} // namespace

MReplyGuard* MReplyGuard::attach(QNetworkReply* reply, qint64 maxBytes, qint64 expectedBytes,
                                 int baseMs)
{
    if (!reply || reply->isFinished())
        return nullptr;
    if (baseMs < 0)
        baseMs = NetContext::current() ? NetContext::current()->requestDeadline()
                                       : NetContext::kDefaultRequestDeadline;
    return new MReplyGuard(reply, maxBytes > 0 ? maxBytes : kDefaultMaxBytes,
                           qMax<qint64>(expectedBytes, 0), baseMs);
}

MReplyGuard::Limit MReplyGuard::limitHit(const QNetworkReply* reply)
{
    return reply ? Limit(reply->property(kLimitProperty).toInt()) : None;
}

qint64 MReplyGuard::deadlineFor(int baseMs, qint64 bytes)
{
    // Capped below what a timer can hold (24 days): the byte counts come
    // from the network.
    const qint64 transfer = qMax<qint64>(bytes, 0) / kMinimumRate * 1000 +
                            qMax<qint64>(bytes, 0) % kMinimumRate * 1000 / kMinimumRate;
    return qMin<qint64>(qint64(qMax(baseMs, 0)) + transfer, INT_MAX);
}

MReplyGuard::MReplyGuard(QNetworkReply* reply, qint64 maxBytes, qint64 expectedBytes,
                         int baseMs)
    : QObject(reply), m_reply(reply), m_maxBytes(maxBytes), m_expected(expectedBytes),
      m_base(baseMs)
{
    // The toolkit stops reading from the network while this much waits
    // unread, so a reply never holds much more than its cap whatever pace
    // the event loop keeps; a caller that reads as it goes is not slowed.
    if (m_maxBytes < std::numeric_limits<qint64>::max()) {
        reply->setReadBufferSize(m_maxBytes + 1);
        // A request with a body (a POST) starts on the event loop's next
        // turn, and only then has the network's side a reader to hear the
        // size; said again right after that start, the size arrives there
        // before any answer can, however long this thread is kept busy.
        QMetaObject::invokeMethod(this, [this] { repeatReadBufferSize(); }, Qt::QueuedConnection);
    }
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_clock.elapsed() >= deadline())
            cutOff(TooSlow);
        else
            arm();
    });
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64, qint64 total) {
        if (total > m_sent) {
            m_sent = total;
            arm();
        }
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        // Said again once the answer has begun, for a request whose start
        // waits longer than one turn (a body read from a stream first).
        repeatReadBufferSize();
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (!length.isValid())
            return;
        const qint64 announced = length.toLongLong();
        checkSize(announced);
        // An announced length earns its time, up to the cap.
        if (!m_reply->isFinished() && announced > m_expected) {
            m_expected = qMin(announced, m_maxBytes);
            arm();
        }
    });
    // The toolkit reports progress only every so often, and a fast server
    // sends megabytes in between; the bytes held unread are known at every
    // piece.
    connect(reply, &QNetworkReply::readyRead, this,
            [this] { checkSize(m_reply->bytesAvailable()); });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64 total) { checkSize(qMax(received, total)); });
    connect(reply, &QNetworkReply::finished, &m_timer, &QTimer::stop);
    arm();
}

void MReplyGuard::arm()
{
    const qint64 left = deadline() - m_clock.elapsed();
    m_timer.start(int(qBound<qint64>(0, left, INT_MAX)));
}

void MReplyGuard::repeatReadBufferSize()
{
    // The toolkit hands the size on to the network's side each time it is
    // set, whether or not it changed.
    if (!m_reply->isFinished() && m_reply->readBufferSize() > 0)
        m_reply->setReadBufferSize(m_reply->readBufferSize());
}

void MReplyGuard::checkSize(qint64 bytes)
{
    if (bytes > m_maxBytes)
        cutOff(TooLarge);
}

void MReplyGuard::cutOff(Limit limit)
{
    m_timer.stop();
    if (m_reply->isFinished() || limitHit(m_reply) != None)
        return;
    m_reply->setProperty(kLimitProperty, int(limit));
    m_reply->abort();
}
