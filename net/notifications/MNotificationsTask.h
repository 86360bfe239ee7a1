#pragma once

#include "net/notifications/MNotification.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QNetworkReply;

// The start-up look at the notifications feed: fetch the feed, choose the
// entry to show (the oldest new one), fetch its picture and show it. The
// preference NextNotificationCheck moves after every feed answer (a day
// ahead when more entries wait, a week when none do or the feed is
// missing, three days after any other failure), and
// "Notifications"/"LastNotificationReceived" only when a picture is shown.
//
// Everything the feed names is checked before it is fetched or opened, and
// the feed and the picture are read only up to their size limits.
class MNotificationsTask : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxFeedBytes = 256 * 1024;
    static constexpr qint64 kMaxPictureBytes = 1024 * 1024;
    static constexpr int kMaxPictureSide = 2048;
    static const char* const kFeedPath;

    explicit MNotificationsTask(QObject* parent = nullptr);
    ~MNotificationsTask() override;

    void begin();

    const QList<MNotification>& notifications() const { return m_notifications; }

signals:
    // The task has nothing more to do: no feed, a failure, nothing to show,
    // or the notification was shown and closed.
    void finished();

public slots:
    void parameterReplyFinished();
    void imageReplyFinished();

private:
    QNetworkReply* get(const QUrl& url, const QString& userAgentPrefix, qint64 maxBytes);
    void scheduleNextCheck(int days);

    QPointer<QNetworkReply> m_parameterReply;
    QPointer<QNetworkReply> m_imageReply;
    int m_chosen = 0;
    QList<MNotification> m_notifications;
    bool m_highResolution = false;
};
