/*
 * Runs one update check in two requests. begin() asks the web host for the update file.
 * requestFinished() reads at most kMaxFileSize bytes and then requests the same path with ".sig"
 * added. signatureFinished() verifies the signature over the stored bytes with the current
 * MUpdateTrust, parses the bytes with MUpdateFile, checks the installer address and compares
 * versions. Every end goes through finish(), which sets outcome; both reply slots return early
 * once outcome is no longer NotFinished, and m_cancelled turns the abort caused by cancel() into
 * Cancelled instead of Failed.
 */
#include "net/update/MWinUpdateCheckTask.h"

#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"
#include "net/http/ConnectionProblem.h"
#include "net/http/MNetworkRequestHelper.h"
#include "net/http/MReplyGuard.h"
#include "net/http/NetContext.h"
#include "net/http/NetworkText.h"
#include "net/update/MUpdateTrust.h"
#include "object/MLogFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QNetworkReply>

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("MWinUpdateCheckTask", source);
}

// Requests that are never sent: no network context, or no secure
// connection possible in this build.
QString notSentText()
{
    return text("The update server could not be reached: this computer cannot make a secure "
                "connection.");
}

// The transfer time-out and the overall deadline end a reply as cancelled,
// whether or not its headers came; a cancel of the teacher's own is told
// apart by the caller, and a reply cut off for its size is no time-out.
bool timedOut(const QNetworkReply* reply)
{
    return reply->error() == QNetworkReply::TimeoutError ||
           (reply->error() == QNetworkReply::OperationCanceledError &&
            MReplyGuard::limitHit(reply) != MReplyGuard::TooLarge);
}

} // namespace

MWinUpdateCheckTask::MWinUpdateCheckTask(QObject* parent) : QObject(parent)
{
    // Registered so that finished(Outcome) can travel over queued connections.
    qRegisterMetaType<MWinUpdateCheckTask::Outcome>("MWinUpdateCheckTask::Outcome");
}

MWinUpdateCheckTask::~MWinUpdateCheckTask()
{
    // Replies still running are aborted quietly: the task is gone.
    for (auto* reply : {m_reply.get(), m_signatureReply.get()}) {
        // Disconnecting first keeps any finished signal from abort() out of this half-destroyed
        // task; the unique_ptrs then delete the replies.
        if (reply) {
            reply->disconnect(this);
            reply->abort();
        }
    }
}

QString MWinUpdateCheckTask::userAgent(const QString& phrase)
{
    const ProgramInfo& program = appContext().programInfo();
    return phrase + program.displayName().toQString() + " (v" +
           program.version().print(2).toQString() + ")";
}

QString MWinUpdateCheckTask::unusableText()
{
    return text("The update information from the server could not be used. Try again later.");
}

QString MWinUpdateCheckTask::replyProblem(QNetworkReply* reply)
{
    // A null reply means the request was never sent.
    if (!reply)
        return notSentText();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Any status other than 200 is reported with its code, as in "HTTP Code 404".
    if (status.isValid() && status.toInt() != 200)
        return text("The update server answered with an error (HTTP Code %1). Try again later.")
            .arg(status.toInt());
    // Cut off at a time limit after the headers came: the server was too
    // slow, the information itself was not at fault.
    if (timedOut(reply))
        return connectionProblemText(QNetworkReply::TimeoutError, text("The update server"));
    // A 200 reply that still failed, or a reply with no error, counts as unusable information.
    if (status.isValid() || reply->error() == QNetworkReply::NoError)
        return unusableText();
    return connectionProblemText(reply->error(), text("The update server"));
}

CString MWinUpdateCheckTask::replyCause(QNetworkReply* reply)
{
    if (!reply)
        return "no reply";
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200) {
        const int code = status.toInt();
        // A redirection is never followed, so the reply has no error of
        // the network's: its status and where it pointed are the cause.
        if (code >= 300 && code < 400) {
            const QString location =
                reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().toString();
            // The redirection target is escaped before it goes into the log.
            return CString(QStringLiteral("HTTP status %1, a redirection to %2, which is not "
                                          "followed")
                               .arg(code)
                               .arg(escapedForLog(CString(location)).toQString()));
        }
        return CString(QStringLiteral("HTTP status %1").arg(code));
    }
    switch (MReplyGuard::limitHit(reply)) {
    case MReplyGuard::TooSlow:
        return "the server was too slow: the request's deadline passed";
    case MReplyGuard::TooLarge:
        return "the reply was larger than allowed";
    case MReplyGuard::None:
        break;
    }
    // A cancel not traced to either limit: the transfer time-out, or an abort.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return "no data within the transfer time-out, or cancelled";
    if (reply->error() == QNetworkReply::NoError)
        return "no HTTP status";
    return CString(networkErrorText(reply->error()));
}

QNetworkReply* MWinUpdateCheckTask::send(const QString& path, qint64 maxSize)
{
    NetContext* net = NetContext::current();
    // Without a network context nothing is sent, and the caller reports notSentText().
    if (!net)
        return nullptr;
    MNetworkRequestHelper helper(net->manager());
    helper.url = net->endpoints().web().url(path);
    helper.useHttpsIfPossible();
    helper.userAgent = userAgent(QStringLiteral("Updater for "));
    // A file larger than any update file is cut off at once.
    helper.maxBytes = maxSize;
    return helper.get();
}

void MWinUpdateCheckTask::begin()
{
    applicationLog().add(1, "Checking for software updates");
    // A failed send ends the check inside begin() itself, so signals must be connected before
    // begin() is called to see that outcome.
    m_reply.reset(send(appContext().programInfo().updateCheckPath(), kMaxFileSize));
    if (!m_reply) {
        problem = notSentText();
        finish(Failed);
        return;
    }
    connect(m_reply.get(), &QNetworkReply::finished, this, &MWinUpdateCheckTask::requestFinished);
}

void MWinUpdateCheckTask::cancel()
{
    // Aborts only the first reply still running and sets m_cancelled. That reply's finished signal
    // then reaches its slot, which ends the check as Cancelled. With no reply running, nothing
    // changes.
    for (auto* reply : {m_reply.get(), m_signatureReply.get()}) {
        if (reply && !reply->isFinished()) {
            m_cancelled = true;
            reply->abort();
            return;
        }
    }
}

void MWinUpdateCheckTask::finish(Outcome result)
{
    outcome = result;
    // outcome is set before either signal, so handlers already see the final value.
    if (result == UpdateAvailable)
        emit updateAvailable();
    emit finished(result);
}

void MWinUpdateCheckTask::failed(const char* why, const QString& problemText)
{
    applicationLog().add(2, "Update check failed: %s", why);
    problem = problemText;
    finish(Failed);
}

void MWinUpdateCheckTask::requestFinished()
{
    // Ignores a finished signal that comes after the check has already ended.
    if (outcome != NotFinished)
        return;
    if (!isHttpOk(m_reply.get())) {
        if (m_cancelled)
            finish(Cancelled);
        else
            failed(replyCause(m_reply.get()).constData(), replyProblem(m_reply.get()));
        return;
    }
    // Reading one byte past the limit tells an oversized file from a full one: reading 4097 bytes
    // means too large, and data left unread also counts as too large.
    m_bytes = m_reply->read(kMaxFileSize + 1);
    if (m_bytes.size() > kMaxFileSize || !m_reply->atEnd()) {
        failed("the update file is too large");
        return;
    }
    m_signatureReply.reset(
        send(appContext().programInfo().updateCheckPath() + QStringLiteral(".sig"),
             kMaxSignatureSize));
    if (!m_signatureReply) {
        problem = notSentText();
        finish(Failed);
        return;
    }
    connect(m_signatureReply.get(), &QNetworkReply::finished, this,
            &MWinUpdateCheckTask::signatureFinished);
}

void MWinUpdateCheckTask::signatureFinished()
{
    if (outcome != NotFinished)
        return;
    if (!isHttpOk(m_signatureReply.get())) {
        if (m_cancelled)
            finish(Cancelled);
        else
            failed(("no signature: " + replyCause(m_signatureReply.get())).constData(),
                   replyProblem(m_signatureReply.get()));
        return;
    }
    // verify() refuses anything but exactly 64 bytes, so reading up to 1025 bytes only bounds the
    // copy.
    const QByteArray signature = m_signatureReply->read(kMaxSignatureSize + 1);
    if (!MUpdateTrust::current().verify(m_bytes, signature)) {
        failed("the update file's signature does not match");
        return;
    }

    QString reason;
    const bool usable = file.read(m_bytes, &reason);
    // The version and paths are copied even from an unusable file, as far as read() got.
    latestVersion = file.version;
    mainPath = file.mainPath;
    downloadPath = file.downloadPath;
    if (!usable) {
        applicationLog().add(2, "Update check failed: %s", CString(reason).constData());
        problem = unusableText();
        finish(Failed);
        return;
    }
    // Set before downloadUrl() is called, since that returns an empty URL while m_usable is false.
    m_usable = true;
    if (downloadUrl().isEmpty()) {
        m_usable = false;
        failed("the installer's address is not on the service host");
        return;
    }

    // Only a check that reached a usable file and a valid address records the day.
    appContext().preferences().lastUpdateCheck = QDate::currentDate();
    // Only a strictly newer version is offered; an equal or older one counts as up to date.
    if (latestVersion > appContext().programInfo().version()) {
        applicationLog().add(1, "New version available: %s", latestVersion.print(2).constData());
        finish(UpdateAvailable);
    } else {
        applicationLog().add(1, "Software up to date");
        finish(UpToDate);
    }
}

QUrl MWinUpdateCheckTask::downloadUrl() const
{
    NetContext* net = NetContext::current();
    if (!net || !m_usable)
        return QUrl();
    return file.installerUrl(file.fromDownloadHost() ? net->endpoints().download()
                                                     : net->endpoints().web());
}
