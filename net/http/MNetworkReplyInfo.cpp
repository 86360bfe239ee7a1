/*
 * Follows one reply through a one-way chain of states (Connecting, Uploading, Waiting,
 * Downloading, Finished) driven only by the reply's signals, and keeps timed byte counts from
 * which the current speed is worked out. Upload progress moves Connecting to Uploading, and to
 * Waiting once a known total has gone out; the first metadata moves to Downloading; finished ends
 * the chain. Each move into Uploading or Downloading clears the samples, so upload and download
 * counts are never mixed in one speed. Time comes from the timer started at construction unless
 * setClock has given another clock.
 */
#include "net/http/MNetworkReplyInfo.h"

#include "net/http/NetworkText.h"
#include "util/core/MSaveFile.h"

#include <QCoreApplication>
#include <QNetworkReply>

MNetworkReplyInfo::MNetworkReplyInfo(QNetworkReply* reply, QObject* parent)
    : QObject(parent), m_reply(reply)
{
    // Registering the enum by name lets stateChanged carry it across queued connections.
    qRegisterMetaType<MNetworkReplyInfo::State>("MNetworkReplyInfo::State");
    m_timer.start();
    if (m_reply) {
        connect(m_reply, &QNetworkReply::uploadProgress, this,
                &MNetworkReplyInfo::replyUploadProgress);
        connect(m_reply, &QNetworkReply::metaDataChanged, this,
                &MNetworkReplyInfo::replyMetaDataChanged);
        connect(m_reply, &QNetworkReply::downloadProgress, this,
                &MNetworkReplyInfo::replyDownloadProgress);
        connect(m_reply, &QNetworkReply::finished, this, &MNetworkReplyInfo::replyFinished);
    }
}

MNetworkReplyInfo::~MNetworkReplyInfo() = default;

QString MNetworkReplyInfo::stateText() const
{
    return stateText(m_state);
}

QString MNetworkReplyInfo::stateText(int state)
{
    switch (state) {
    case Connecting:
        return QCoreApplication::translate("MNetworkReplyInfo", "Connecting");
    case Uploading:
        return QCoreApplication::translate("MNetworkReplyInfo", "Uploading");
    case Waiting:
        return QCoreApplication::translate("MNetworkReplyInfo", "Waiting");
    case Downloading:
        return QCoreApplication::translate("MNetworkReplyInfo", "Downloading");
    case Finished:
        return QCoreApplication::translate("MNetworkReplyInfo", "Finished");
    default:
        return QCoreApplication::translate("MNetworkReplyInfo", "Unknown");
    }
}

qint64 MNetworkReplyInfo::now() const
{
    // An injected clock, when set, replaces the timer entirely.
    return m_clock ? m_clock() : m_timer.elapsed();
}

void MNetworkReplyInfo::setState(State state)
{
    // Signals can arrive late and out of order; the state only moves on.
    if (state <= m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

qint64 MNetworkReplyInfo::currentSpeed() const
{
    // A speed needs two counts to subtract.
    if (m_samples.size() < 2)
        return -1;
    const qint64 at = now();
    const Sample& newest = m_samples.last();
    const Sample* from = &m_samples.first();
    // Walks back from the second newest sample to the newest one at least 1500 ms before now, else
    // keeps the oldest. With samples at 0, 1000 and 2000 ms and now at 2600, the one at 1000 is
    // chosen (1600 ms old).
    for (int i = m_samples.size() - 2; i >= 0; --i) {
        if (at - m_samples[i].time >= 1500) {
            from = &m_samples[i];
            break;
        }
    }
    const qint64 dt = at - from->time;
    // Zero when the clock has not moved since the chosen sample.
    if (dt <= 0)
        return -1;
    // Measured up to now, not up to the newest sample, so a stalled transfer shows a falling
    // speed. Example: 400000 bytes over 1600 ms gives 250000 bytes per second.
    return (newest.bytes - from->bytes) * 1000 / dt;
}

QString MNetworkReplyInfo::speedText() const
{
    if (m_state != Uploading && m_state != Downloading)
        return QString();
    const qint64 speed = currentSpeed();
    if (speed < 0)
        return QString();
    return byteSizeText(speed) +
           QCoreApplication::translate("MNetworkReplyInfo", "/s",
                                       "Per second; for download speed like 4.1 MB/s");
}

void MNetworkReplyInfo::addSample(qint64 bytes)
{
    // The speed is measured from the newest sample at least 1.5 s old; the
    // older ones can never be that sample again, so a long transfer keeps a
    // few seconds of samples, not one for every packet.
    const qint64 at = now();
    // With samples at 0, 500 and 2000 ms and now at 2100, the one at 500 is the newest old enough,
    // so only the one at 0 is dropped.
    int keepFrom = 0;
    for (int i = m_samples.size() - 1; i >= 0; --i) {
        if (at - m_samples[i].time >= 1500) {
            keepFrom = i;
            break;
        }
    }
    if (keepFrom > 0)
        m_samples.remove(0, keepFrom);
    m_samples.append({bytes, at});
}

bool MNetworkReplyInfo::writeToFile(const QString& path)
{
    // Returns before any file is created when nothing is held.
    if (!m_reply || m_reply->bytesAvailable() <= 0)
        return false;
    // The bytes are read out of the reply, so a second call finds nothing and returns false.
    const QByteArray bytes = m_reply->readAll();
    MSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write cancels the file instead of committing it.
    if (file.write(bytes) != bytes.size()) {
        file.cancel();
        return false;
    }
    return file.commit();
}

void MNetworkReplyInfo::replyUploadProgress(qint64 sent, qint64 total)
{
    // The first upload signal leaves Connecting.
    if (m_state == Connecting) {
        setState(Uploading);
        m_samples.clear();
    }
    // Upload signals arriving after the answer began are ignored.
    if (m_state != Uploading)
        return;
    addSample(sent);
    // A total of 0 or -1 means unknown, and the state then stays Uploading until metadata arrives.
    if (total > 0 && sent >= total)
        setState(Waiting);
}

void MNetworkReplyInfo::replyMetaDataChanged()
{
    // Metadata can change more than once; only the first change moves the state and clears the
    // samples.
    if (m_state >= Downloading)
        return;
    setState(Downloading);
    m_samples.clear();
}

void MNetworkReplyInfo::replyDownloadProgress(qint64 received, qint64 /*total*/)
{
    addSample(received);
}

void MNetworkReplyInfo::replyFinished()
{
    setState(Finished);
}
