#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class QNetworkReply;

// Follows one reply through its states, keeps progress samples for the
// current transfer speed and can save the received bytes. It never deletes
// the reply.
class MNetworkReplyInfo : public QObject
{
    Q_OBJECT

public:
    enum State { Connecting = 0, Uploading = 1, Waiting = 2, Downloading = 3, Finished = 4 };
    Q_ENUM(State)

    MNetworkReplyInfo(QNetworkReply* reply, QObject* parent);
    ~MNetworkReplyInfo() override;

    State state() const { return m_state; }
    QString stateText() const;
    static QString stateText(int state);
    // Bytes per second over about the last one and a half seconds, up to
    // now; -1 when it cannot be told.
    qint64 currentSpeed() const;
    // "4.1 MB/s" while uploading or downloading at a known speed, else empty.
    QString speedText() const;

    // Milliseconds since the exchange began; tests give their own clock.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }

signals:
    void stateChanged(MNetworkReplyInfo::State state);

public slots:
    // Saves the bytes the reply holds, whole or not at all: false (and no
    // file) when there is nothing to save or any write fails.
    bool writeToFile(const QString& path);

    void replyUploadProgress(qint64 sent, qint64 total);
    void replyMetaDataChanged();
    void replyDownloadProgress(qint64 received, qint64 total);
    void replyFinished();

private:
    struct Sample
    {
        qint64 bytes;
        qint64 time;
    };

    qint64 now() const;
    void setState(State state);
    void addSample(qint64 bytes);

    QNetworkReply* m_reply;
    QElapsedTimer m_timer;
    QVector<Sample> m_samples;
    State m_state = Connecting;
    Clock m_clock;
};
