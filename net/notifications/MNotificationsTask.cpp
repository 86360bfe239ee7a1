/*
 * Runs the start-up notification check as a chain of asynchronous steps: begin, then
 * parameterReplyFinished, then imageReplyFinished. Each step either starts the next request or
 * emits finished. Replies are tracked in QPointers, so a step or the destructor can tell if Qt has
 * already deleted a reply. The feed is filtered and one entry is chosen. Its picture is decoded
 * under size and format limits, shown in a modal dialog, and recorded as received in QSettings.
 */
#include "net/notifications/MNotificationsTask.h"

#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"
#include "net/http/MNetworkRequestHelper.h"
#include "net/http/NetContext.h"
#include "net/http/NetworkText.h"
#include "net/notifications/MNotificationsDlg.h"
#include "object/MLogFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkReply>
#include <QPixmap>
#include <QSettings>

const char* const MNotificationsTask::kFeedPath = "/notifications/notifications.xml";

namespace {

const char* const kLastReceivedKey = "Notifications/LastNotificationReceived";

QString versionText()
{
    return appContext().programInfo().version().print(2).toQString();
}

// The picture as PNG or JPEG of a sane size, read only once its header has
// told the size; a null image otherwise.
QImage readPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Only the header is inspected before the full decode. A picture claiming a huge size is
    // refused before any pixel memory is allocated.
    if (!reader.canRead())
        return QImage();
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "jpg")
        return QImage();
    // Both sides may be at most kMaxPictureSide. For example, 2048×2048 passes and 2049×10 is
    // refused.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MNotificationsTask::kMaxPictureSide ||
        size.height() > MNotificationsTask::kMaxPictureSide)
        return QImage();
    return reader.read();
}

} // namespace

MNotificationsTask::MNotificationsTask(QObject* parent) : QObject(parent) {}

MNotificationsTask::~MNotificationsTask()
{
    // A reply Qt has already deleted leaves the QPointer null, and deleting null does nothing.
    delete m_parameterReply.data();
    delete m_imageReply.data();
}

QNetworkReply* MNotificationsTask::get(const QUrl& url, const QString& userAgentPrefix, qint64 maxBytes)
{
    NetContext* context = NetContext::current();
    // Without a current context there is nothing to send through, so callers get null and end the
    // task.
    if (!context || !context->manager())
        return nullptr;
    MNetworkRequestHelper helper(context->manager());
    helper.url = url;
    helper.useHttpsIfPossible();
    helper.userAgent = userAgentPrefix + appContext().programInfo().displayNameText() +
                       QStringLiteral(" (v") + versionText() + QLatin1Char(')');
    // A longer answer is not what the web host sends: stop reading it.
    helper.maxBytes = maxBytes;
    return helper.get();
}

void MNotificationsTask::begin()
{
    applicationLog().add(1, "Beginning notifications task");
    const MServiceEndpoint web = NetContext::currentEndpoints().web();
    m_parameterReply =
        get(web.url(QString::fromLatin1(kFeedPath)), QStringLiteral("Notification check - "), kMaxFeedBytes);
    // No request could be made, so the task ends at once and does not schedule the next check.
    if (!m_parameterReply) {
        emit finished();
        return;
    }
    connect(m_parameterReply.data(), &QNetworkReply::finished, this,
            &MNotificationsTask::parameterReplyFinished);
}

void MNotificationsTask::scheduleNextCheck(int days)
{
    appContext().preferences().nextNotificationCheck = QDate::currentDate().addDays(days);
}

void MNotificationsTask::parameterReplyFinished()
{
    QNetworkReply* reply = m_parameterReply.data();
    if (!reply)
        return;
    MLogFile& log = applicationLog();
    // The size is checked as well as the read limit, so an answer longer than the limit is
    // rejected outright rather than parsed half-read.
    const bool tooLarge = reply->size() > kMaxFeedBytes;
    if (!isHttpOk(reply) || tooLarge) {
        const QNetworkReply::NetworkError error = reply->error();
        if (error == QNetworkReply::ContentNotFoundError) {
            log.add(1, "Error getting notification file - Content not found");
            scheduleNextCheck(7);
        } else if (error == QNetworkReply::TimeoutError) {
            log.add(1, "Error getting notification file - Timeout");
            scheduleNextCheck(3);
        } else {
            log.add(1, "Error getting notification file - error %i", int(error));
            scheduleNextCheck(3);
        }
        emit finished();
        return;
    }

    // The key is missing on a first run, so the stored ID defaults to 0, and any entry with a
    // positive ID is new.
    const int lastReceived = QSettings().value(QString::fromLatin1(kLastReceivedKey), 0).toInt();
    const MNotificationFilter filter = MNotificationFilter::current(lastReceived);
    m_notifications.clear();
    for (const MNotification& entry : readNotificationFeed(reply->read(kMaxFeedBytes))) {
        if (entry.isWanted(filter))
            m_notifications.append(entry);
    }
    // Two or more wanted entries mean another will still be waiting after this one is shown, so
    // the check repeats the next day.
    scheduleNextCheck(m_notifications.size() > 1 ? 1 : 7);

    m_chosen = chooseNotification(m_notifications);
    if (m_chosen < 0) {
        emit finished();
        return;
    }
    const MNotification& chosen = m_notifications[m_chosen];
    const QUrl picture = chosen.imageUrlForScreen();
    // Remembers whether the screen chose the high-resolution picture, so its pixmap can be drawn
    // at half its pixel size.
    m_highResolution = !chosen.image2xUrl.isEmpty() && picture == chosen.image2xUrl;
    if (picture.isValid())
        m_imageReply = get(picture, QStringLiteral("Notification getting image - "), kMaxPictureBytes);
    if (!m_imageReply) {
        emit finished();
        return;
    }
    connect(m_imageReply.data(), &QNetworkReply::finished, this, &MNotificationsTask::imageReplyFinished);
}

void MNotificationsTask::imageReplyFinished()
{
    QNetworkReply* reply = m_imageReply.data();
    // Both the reply and the chosen entry must still exist, since the list could change between
    // the two steps.
    if (!reply || m_chosen < 0 || m_chosen >= m_notifications.size())
        return;
    QImage image;
    // A network error or an oversized reply leaves the image null, which is handled the same way
    // as an unreadable picture.
    if (reply->error() == QNetworkReply::NoError && reply->size() <= kMaxPictureBytes)
        image = readPicture(reply->read(kMaxPictureBytes));
    if (image.isNull()) {
        applicationLog().add(1, "The notification's picture could not be used");
        emit finished();
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    // A ratio of 2 makes a 400-pixel-wide picture take 200 logical pixels, the size of the normal
    // picture.
    if (m_highResolution)
        pixmap.setDevicePixelRatio(2.0);

    const MNotification& chosen = m_notifications[m_chosen];
    // The ID is stored before the dialog opens, so the entry counts as received even if the
    // program ends while the dialog is showing.
    QSettings().setValue(QString::fromLatin1(kLastReceivedKey), chosen.id);
    {
        // The block destroys the dialog before finished is emitted.
        MNotificationsDlg dialog(pixmap, chosen.clickUrl, appContext().mainWindow());
        dialog.exec();
    }
    emit finished();
}
