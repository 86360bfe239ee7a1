/*
 * Talks to the assignment service over https with JSON: each public operation builds a request,
 * sends it and returns, and a matching reply slot later reads the answer and emits a done signal.
 * Every request goes through createRequest (path, client headers, bearer token, no redirects,
 * time-out) and then send or sendMultipart, and watch caps the reply size. readReply is the single
 * gate every reply passes before its slot uses it. The sign-in, the token, its expiry and the
 * refresh timer are state shared across calls. A sign-in or refresh whose reply is no longer the
 * one held in m_signInReply or m_refreshReply is treated as superseded and changes nothing.
 */
#include "net/assignments/MCorvelInterface.h"

#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"
#include "net/assignments/CorvelBytes.h"
#include "net/assignments/MCorvelClock.h"
#include "net/assignments/MCorvelToken.h"
#include "net/http/MProxyCheck.h"
#include "net/http/MReplyGuard.h"
#include "net/http/NetworkText.h"
#include "net/secrets/SecretWipe.h"
#include "object/MLogFile.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>

const char* const MCorvelInterface::kTokenSecret = "corvel-token";

namespace {

// Dynamic property name that watch sets on a reply it aborted for size, so readReply can tell that
// abort apart from a network error.
const char* const kReplyTooLarge = "mtReplyTooLarge";

// Compact form without whitespace; postAssignment signs exactly these bytes, so they must be the
// bytes that are sent.
QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

MCorvelInterface::MCorvelInterface(QObject* parent) : QObject(parent)
{
    // Registering the type lets done signals that carry a result cross queued connections.
    qRegisterMetaType<MCorvelActionResult>("MCorvelActionResult");
    // Single shot: armRefreshTimer sets each wait itself, and refreshFailed starts a one-off
    // retry.
    m_refreshTimer.setSingleShot(true);
}

MCorvelInterface::~MCorvelInterface()
{
    // Replies are not owned by this object, so they can finish after it is gone; cutting their
    // connections keeps their finished signals away from it.
    if (m_signInReply)
        m_signInReply->disconnect(this);
    if (m_refreshReply)
        m_refreshReply->disconnect(this);
    corvel::wipeString(m_token);
    corvel::wipeBytes(m_signInBody);
}

// --- the wire ---

QString MCorvelInterface::requestPath(int index)
{
    // Ordered like the Request enum, so kRefreshToken (4) gives "/account_/refreshtoken".
    static const char* const paths[kRequestCount] = {
        "/assignment_/queryimages",  "/assignment_/uploadimages", "/assignment_/post",
        "/authentication_/signin",   "/account_/refreshtoken",    "/faculty_/veskgetcourses",
        "/faculty_/veskaddcourse"};
    // An index outside 0..6 yields an empty path rather than reading past the table.
    if (index < 0 || index >= kRequestCount)
        return QString();
    return QString::fromLatin1(paths[index]);
}

QString MCorvelInterface::unexpectedReplyText()
{
    return tr("Unexpected reply from the service");
}

QString MCorvelInterface::userAgent() const
{
    const ProgramInfo& info = appContext().programInfo();
    // Short product code (first two characters), printed version and platform, as "%1 v%2 on %3".
    return QStringLiteral("%1 v%2 on %3")
        .arg(QString::fromUtf8(info.productCode().Left(2).constData()),
             QString::fromLatin1(info.version().print(2).constData()), platformDescription());
}

QJsonObject MCorvelInterface::appInfoJson() const
{
    QJsonObject json;
    // Every JSON body starts from this object, so the service gets the program's details with each
    // operation.
    json.insert(QStringLiteral("AppInfo"), appContext().programInfo().appInfoJson());
    return json;
}

QNetworkRequest MCorvelInterface::createRequest(int index) const
{
    QNetworkRequest request(apiUrl(requestPath(index)));
    // With a platform value of "X" this reads "X Desktop/1.0"; the two numbers are fixed.
    request.setRawHeader("Vesk-Client",
                         QStringLiteral("%1 Desktop/%2.%3")
                             .arg(appContext().platform())
                             .arg(1)
                             .arg(0)
                             .toLatin1());
    // An empty token authorises nothing: no header rather than a bare
    // "Bearer ".
    if (index != kSignIn && !m_token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + m_token.toLatin1());
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    // A redirect could lead the token or the password off to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // A stalled service must not hold a refresh (or a dialog) for ever.
    request.setTransferTimeout(transferTimeout());
    return request;
}

QNetworkAccessManager* MCorvelInterface::manager() const
{
    // A manager set through setNetworkAccessManager wins over the network context's; either may be
    // null, which send handles.
    return m_manager ? m_manager : contextManager();
}

void MCorvelInterface::watch(QNetworkReply* reply, const char* slot)
{
    // Cut off a reply that announces or delivers more than the limit; its
    // slot then finds it marked.
    auto tooLarge = [reply](qint64 size) {
        // The property doubles as a guard, so a reply already aborted for size is not aborted
        // twice when later progress arrives.
        if (size > kMaxReplyBytes && !reply->property(kReplyTooLarge).toBool()) {
            reply->setProperty(kReplyTooLarge, true);
            reply->abort();
        }
    };
    // The reply is the context object, so these connections end with the reply; the announced
    // length lets an oversized answer be cut before its body arrives.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            tooLarge(length.toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [tooLarge](qint64 received, qint64) { tooLarge(received); });
    // The deadline every request of the program has (and the same cap, held
    // at every piece that arrives).
    MReplyGuard::attach(reply, kMaxReplyBytes);
    // String-based connection: the slot is passed in as a SLOT() text, so a misspelt name fails
    // only at run time.
    connect(reply, SIGNAL(finished()), this, slot);
}

QNetworkReply* MCorvelInterface::send(int index, const QNetworkRequest& request,
                                      const QByteArray* body, const char* slot)
{
    QNetworkAccessManager* network = manager();
    // Without a manager nothing is sent, but the caller still gets its done signal later through
    // failLater, and the null return tells it no reply exists.
    if (!network) {
        failLater(index, networkErrorText(QNetworkReply::NetworkSessionFailedError),
                  QNetworkReply::NetworkSessionFailedError);
        return nullptr;
    }
    // A body means POST, none means GET; only updateCourseList and the token refresh pass none.
    QNetworkReply* reply = body ? network->post(request, *body) : network->get(request);
    watch(reply, slot);
    return reply;
}

QNetworkReply* MCorvelInterface::sendMultipart(int index, const QNetworkRequest& request,
                                               QHttpMultiPart* parts, const char* slot)
{
    QNetworkAccessManager* network = manager();
    if (!network) {
        // Nothing has taken the parts yet, so they are freed here; once posted they are handed to
        // the reply below.
        delete parts;
        failLater(index, networkErrorText(QNetworkReply::NetworkSessionFailedError),
                  QNetworkReply::NetworkSessionFailedError);
        return nullptr;
    }
    QNetworkReply* reply = network->post(request, parts);
    // The multipart must live until the upload is over; making the reply its parent frees it with
    // the reply.
    parts->setParent(reply);
    watch(reply, slot);
    return reply;
}

void MCorvelInterface::failLater(int index, const QString& message, int networkError)
{
    MCorvelActionResult result;
    result.error = true;
    result.message = message;
    result.networkError = networkError;
    log("request", requestPath(index) + QStringLiteral(": ") + message);
    // Queued, so the failure arrives after the calling operation has returned, the same way a real
    // reply would, and callers need only one path for results.
    QMetaObject::invokeMethod(
        this,
        [this, index, result] {
            switch (index) {
            case kQueryImages:
                emit doneQueryImages(result, QByteArrayList());
                break;
            case kUploadImages:
                emit doneUploadImages(result);
                break;
            case kPostAssignment:
                emit donePostAssignment(result);
                break;
            case kSignIn:
                // Kept for the dialog, which reads lastSignInResult after doneSignIn(false).
                m_lastSignInResult = result;
                emit doneSignIn(false);
                break;
            case kCourseList:
                emit doneUpdateCourseList(false);
                break;
            case kAddCourse:
                emit doneAddCourse(false);
                break;
            default:
                // A refresh that could not go out counts as a failed one.
                refreshFailed();
                break;
            }
        },
        Qt::QueuedConnection);
}

void MCorvelInterface::log(const char* where, const QString& message) const
{
    // The message is escaped before it enters the log, and the method name is prefixed with the
    // class name.
    applicationLog().add(2, "%s -- %s", (QByteArray("MCorvelInterface::") + where).constData(),
                         escapedForLog(CString(message)).constData());
}

MCorvelActionResult MCorvelInterface::readReply(QNetworkReply* reply, QJsonDocument& document,
                                                int index) const
{
    MCorvelActionResult result;
    // Either mark means the body was cut off: watch's abort or the guard's limit; the text the
    // user sees stays generic, and the log gets the size.
    if (reply->property(kReplyTooLarge).toBool() ||
        MReplyGuard::limitHit(reply) == MReplyGuard::TooLarge) {
        result.error = true;
        result.message = unexpectedReplyText();
        log("readReply", QStringLiteral("%1: reply over %2 bytes")
                             .arg(requestPath(index))
                             .arg(kMaxReplyBytes));
        return result;
    }
    // The network layer reports a service's 4xx and 5xx answers as errors
    // of its own, whose texts misname them (a 500 reads "Unknown error code
    // (401)"): an answer with an error status is told by its status below.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Only 200 and 201 count as good; a reply with no status (a refused connection, for one) is
    // not an error status.
    const bool errorStatus = status.isValid() && status.toInt() != 200 && status.toInt() != 201;
    // A 500 answer has both a network error and an error status, so it skips this branch and
    // becomes "HTTP Code 500" below, while a time-out without status ends here with the network
    // layer's text and code.
    if (reply->error() != QNetworkReply::NoError && !errorStatus) {
        result.error = true;
        result.message = networkErrorMessage(reply);
        result.networkError = reply->error();
        log("readReply", requestPath(index) + QStringLiteral(": ") + result.message);
        return result;
    }
    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (result.httpStatus != 200 && result.httpStatus != 201) {
        result.error = true;
        result.message = QStringLiteral("HTTP Code %1").arg(result.httpStatus);
    }
    // "Application/JSON; charset=utf-8" becomes "application/json" after lowering, cutting at the
    // semicolon and trimming.
    result.contentType =
        reply->header(QNetworkRequest::ContentTypeHeader).toString().toLower();
    const int semicolon = result.contentType.indexOf(QLatin1Char(';'));
    if (semicolon >= 0)
        result.contentType = result.contentType.left(semicolon);
    result.contentType = result.contentType.trimmed();
    // An error status is reported with its code alone; its body is never read or parsed.
    if (result.error) {
        log("readReply", requestPath(index) + QStringLiteral(": ") + result.message);
        return result;
    }

    // Reading one byte past the limit is what lets a body of exactly 1 MB pass and one of 1048577
    // bytes be refused.
    const QByteArray body = reply->read(kMaxReplyBytes + 1);
    QString problem;
    if (body.size() > kMaxReplyBytes) {
        problem = QStringLiteral("reply over %1 bytes").arg(kMaxReplyBytes);
    } else if (result.contentType != QLatin1String("application/json")) {
        problem = QStringLiteral("content type not JSON (%1 bytes)").arg(body.size());
    } else {
        QJsonParseError parseError{};
        const QJsonDocument parsed = QJsonDocument::fromJson(body, &parseError);
        if (parsed.isNull()) {
            problem = QStringLiteral("JSON not readable (%1 bytes): %2")
                          .arg(body.size())
                          .arg(parseError.errorString());
        } else {
            // On an array this object is empty; the per-kind checks below test the document's
            // shape before relying on it.
            const QJsonObject object = parsed.object();
            switch (index) {
            case kQueryImages: {
                if (!parsed.isObject()) {
                    problem = QStringLiteral("not an object");
                } else if (object.contains(QLatin1String("NeededImages"))) {
                    const QJsonValue needed = object.value(QLatin1String("NeededImages"));
                    if (!needed.isArray()) {
                        problem = QStringLiteral("NeededImages not an array");
                    } else {
                        for (const QJsonValue& hash : needed.toArray()) {
                            if (!hash.isString())
                                problem = QStringLiteral("NeededImages holds a non-text");
                        }
                    }
                }
                break;
            }
            case kSignIn:
            case kRefreshToken: {
                // The two answers name the token differently: "Token" on sign-in, "token" on
                // refresh, and each slot reads the same spelling.
                const QLatin1String key(index == kSignIn ? "Token" : "token");
                if (!parsed.isObject() || !object.value(key).isString())
                    problem = QStringLiteral("no text \"%1\" in an object").arg(key);
                break;
            }
            case kCourseList:
                if (!parsed.isArray())
                    problem = QStringLiteral("course list not an array");
                break;
            case kAddCourse:
                if (!parsed.isObject())
                    problem = QStringLiteral("new course not an object");
                break;
            // Uploads and posted assignments need only a readable JSON body of either shape.
            default:
                break;
            }
            // The caller's document is filled only when every check passed, so slots read it only
            // after a result without error.
            if (problem.isEmpty())
                document = parsed;
        }
    }
    if (!problem.isEmpty()) {
        result.error = true;
        result.message = unexpectedReplyText();
        log("readReply", requestPath(index) + QStringLiteral(": ") + problem);
    }
    return result;
}

// --- the operations ---

void MCorvelInterface::queryImages(const QList<QByteArray>& hashes)
{
    QJsonObject body = appInfoJson();
    QJsonArray texts;
    // Each binary hash is sent as base64url text; an empty list sends an empty "ImageHash" array.
    for (const QByteArray& hash : hashes)
        texts.append(corvel::toBase64Url(hash));
    body.insert(QStringLiteral("ImageHash"), texts);
    QNetworkRequest request = createRequest(kQueryImages);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray bytes = compact(body);
    send(kQueryImages, request, &bytes, SLOT(replyFinishedQueryImages()));
}

void MCorvelInterface::uploadImages(const QHash<QByteArray, QByteArray>& gzippedImages)
{
    auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart details;
    details.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    details.setHeader(QNetworkRequest::ContentDispositionHeader,
                      QStringLiteral("form-data; name=\"details\""));
    // The first part carries the program details; the images follow as "math-image" parts.
    details.setBody(compact(appInfoJson()));
    parts->append(details);
    // Hash order is unspecified, so parts go out in no fixed order; an empty hash sends the
    // details part alone.
    for (auto it = gzippedImages.cbegin(); it != gzippedImages.cend(); ++it) {
        QHttpPart image;
        image.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/svg+xml"));
        image.setRawHeader("Content-Encoding", "gzip");
        // The filename is the base64url form of the image's hash, which is how the service matches
        // it to the needed list.
        image.setHeader(QNetworkRequest::ContentDispositionHeader,
                        QStringLiteral("form-data; name=\"math-image\"; filename=\"%1\"")
                            .arg(corvel::toBase64Url(it.key())));
        image.setBody(it.value());
        parts->append(image);
    }
    sendMultipart(kUploadImages, createRequest(kUploadImages), parts,
                  SLOT(replyFinishedUploadImages()));
}

void MCorvelInterface::postAssignment(const QJsonObject& assignment,
                                      const QByteArray& documentBytes)
{
    QJsonObject body = appInfoJson();
    body.insert(QStringLiteral("Assignment"), assignment);
    const QByteArray json = compact(body);
    // The signature is over the JSON bytes only, also when a document file rides along.
    const QByteArray signature = corvel::signRequestBody(json);
    const QByteArray documentSignature =
        documentBytes.isEmpty() ? QByteArray() : corvel::signRequestBody(documentBytes);
    // An empty signature means signing could not be done; nothing is sent and the caller hears
    // "not configured" on the next turn.
    if (signature.isEmpty() || (!documentBytes.isEmpty() && documentSignature.isEmpty())) {
        failLater(kPostAssignment, corvel::notConfiguredText());
        return;
    }
    QNetworkRequest request = createRequest(kPostAssignment);
    // Sent as hex text in a header of its own, on both the plain and the multipart form.
    request.setRawHeader("Vesk-HMAC", signature.toHex());
    if (documentBytes.isEmpty()) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        send(kPostAssignment, request, &json, SLOT(replyFinishedPostAssignment()));
        return;
    }
    auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart jsonPart;
    jsonPart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    jsonPart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"json_assignment\""));
    jsonPart.setBody(json);
    parts->append(jsonPart);
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentTypeHeader,
                       QStringLiteral("application/octet-stream"));
    // The attached file is named after its own signature in hex.
    filePart.setHeader(
        QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"original_assignment\"; filename=\"%1\"")
            .arg(QString::fromLatin1(documentSignature.toHex())));
    filePart.setBody(documentBytes);
    parts->append(filePart);
    sendMultipart(kPostAssignment, request, parts, SLOT(replyFinishedPostAssignment()));
}

void MCorvelInterface::signIn(const QString& email, const QString& password)
{
    // Any earlier session and any sign-in under way end first, so a late reply from an older
    // attempt is seen as superseded.
    clearSession();
    abortSignIn();
    m_lastSignInResult = MCorvelActionResult();
    // Any non-zero preference keeps the address in memory; the settings copy is erased now and
    // written back only by saveSession.
    if (appContext().preferences().corvelRememberEmail != 0) {
        // Its own buffer: the caller wipes the one it passed.
        m_email = ownedCopy(email);
        eraseSettingsKey(QStringLiteral("email"));
    }
    // The plain texts travel only inside the https request; the copies here
    // are overwritten once it is handed over. The caller's password is the
    // caller's to wipe.
    QJsonObject body = appInfoJson();
    body.insert(QStringLiteral("email"), email);
    QString secret = ownedCopy(password);
    body.insert(QStringLiteral("password"), secret);
    body.insert(QStringLiteral("userType"), QStringLiteral("faculty"));
    QByteArray bytes = compact(body);
    QNetworkRequest request = createRequest(kSignIn);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // The network layer reads the body from this very buffer until the
    // reply finishes: it is wiped then (releaseSignInBody), not now.
    m_signInBody = bytes;
    bytes.clear();
    corvel::wipeString(secret);
    for (int i = 1; i <= 19; ++i)
        body.insert(QStringLiteral("password"), QString(i, QLatin1Char('-')));

    // A proxy that drops the connection would hold the request for its
    // whole time-out and then read as a silent service: it is tried first.
    QNetworkAccessManager* network = manager();
    const QNetworkProxy proxy = network ? MProxyCheck::proxyFor(*network, request.url())
                                        : QNetworkProxy(QNetworkProxy::NoProxy);
    // The check runs only for https through a real proxy; otherwise the request goes straight out
    // and no proxy host is recorded.
    if (proxy.type() == QNetworkProxy::NoProxy || request.url().scheme() != QLatin1String("https")) {
        m_signInProxyHost.clear();
        sendSignIn(request);
        return;
    }
    m_signInProxyHost = proxy.hostName();
    // Parented to this object, so it also ends with it.
    auto* check = new MProxyCheck(proxy, request.url(), transferTimeout(), this);
    m_signInCheck = check;
    connect(check, &MProxyCheck::passed, this, [this, check, request] {
        // A newer sign-in or abortSignIn has replaced or cleared this check, so its answer is
        // ignored.
        if (m_signInCheck != check)
            return;
        m_signInCheck.clear();
        // deleteLater, not delete: the check is still emitting the signal this handler runs from.
        check->deleteLater();
        sendSignIn(request);
    });
    connect(check, &MProxyCheck::failed, this, [this, check](int networkError) {
        if (m_signInCheck != check)
            return;
        m_signInCheck.clear();
        check->deleteLater();
        proxyCheckFailed(networkError);
    });
    check->start();
}

void MCorvelInterface::sendSignIn(const QNetworkRequest& request)
{
    // Null when no manager exists; the body is then wiped at once, and failLater reports the
    // failure.
    m_signInReply = send(kSignIn, request, &m_signInBody, SLOT(replyFinishedSignIn()));
    if (!m_signInReply)
        releaseSignInBody();
}

void MCorvelInterface::proxyCheckFailed(int networkError)
{
    // The password never went out, so its buffer is wiped straight away.
    releaseSignInBody();
    MCorvelActionResult result;
    result.error = true;
    result.networkError = networkError;
    result.message = networkErrorText(networkError);
    // The dialog can name the proxy that failed.
    result.proxyHost = m_signInProxyHost;
    log("signIn", QStringLiteral("proxy %1: %2").arg(m_signInProxyHost, result.message));
    m_lastSignInResult = result;
    emit doneSignIn(false);
}

void MCorvelInterface::abortSignIn()
{
    // Deleted at once rather than later, so the check can emit neither passed nor failed
    // afterwards.
    if (MProxyCheck* check = m_signInCheck.data()) {
        // Its connection to the proxy ends with it.
        m_signInCheck.clear();
        delete check;
    }
    if (QNetworkReply* reply = m_signInReply.data()) {
        // Cleared before abort: the abort can run replyFinishedSignIn, which then sees a
        // superseded reply and leaves the session alone.
        m_signInReply.clear();
        reply->abort();
    }
    releaseSignInBody();
}

void MCorvelInterface::releaseSignInBody()
{
    corvel::wipeBytes(m_signInBody);
}

void MCorvelInterface::updateCourseList()
{
    // A GET with no body; the bearer token from createRequest is what identifies the teacher.
    send(kCourseList, createRequest(kCourseList), nullptr, SLOT(replyFinishedUpdateCourseList()));
}

void MCorvelInterface::addCourse(const QString& title, const QDate& start,
                                 const QString& cloneFrom, int numSemesters)
{
    QJsonObject body = appInfoJson();
    body.insert(QStringLiteral("start"),
                static_cast<double>(QDateTime(start, QTime(0, 0)).toMSecsSinceEpoch()));
    body.insert(QStringLiteral("title"), title);
    // An empty cloneFrom leaves the key out entirely instead of sending an empty text.
    if (!cloneFrom.isEmpty())
        body.insert(QStringLiteral("cloneFrom"), cloneFrom);
    body.insert(QStringLiteral("numSemesters"), numSemesters);
    QNetworkRequest request = createRequest(kAddCourse);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray bytes = compact(body);
    send(kAddCourse, request, &bytes, SLOT(replyFinishedAddCourse()));
}

// --- the reply slots ---

void MCorvelInterface::replyFinishedQueryImages()
{
    // Reached only through the string connection from watch; a call without a reply sender does
    // nothing.
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    QJsonDocument document;
    const MCorvelActionResult result = readReply(reply, document, kQueryImages);
    // deleteLater, because the reply is still emitting finished when this slot runs.
    reply->deleteLater();
    QByteArrayList needed;
    if (!result.error) {
        const QJsonArray hashes = document.object().value(QLatin1String("NeededImages")).toArray();
        for (const QJsonValue& hash : hashes)
            needed.append(corvel::fromBase64Url(hash.toString()));
    }
    emit doneQueryImages(result, needed);
}

void MCorvelInterface::replyFinishedUploadImages()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    QJsonDocument document;
    const MCorvelActionResult result = readReply(reply, document, kUploadImages);
    reply->deleteLater();
    emit doneUploadImages(result);
}

void MCorvelInterface::replyFinishedPostAssignment()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    QJsonDocument document;
    const MCorvelActionResult result = readReply(reply, document, kPostAssignment);
    reply->deleteLater();
    emit donePostAssignment(result);
}

void MCorvelInterface::replyFinishedSignIn()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // An aborted or superseded sign-in changes nothing.
    const bool current = reply == m_signInReply.data();
    if (current) {
        m_signInReply.clear();
        releaseSignInBody();
    }
    QJsonDocument document;
    const MCorvelActionResult result = readReply(reply, document, kSignIn);
    reply->deleteLater();
    if (current) {
        m_lastSignInResult = result;
        // The proxy host is attached only to network failures, where the proxy may be the cause.
        if (result.networkError != 0)
            m_lastSignInResult.proxyHost = m_signInProxyHost;
    }
    bool success = false;
    if (current && !result.error) {
        const QJsonObject object = document.object();
        m_token = object.value(QLatin1String("Token")).toString();
        // Only a token whose expiry could be read gets a refresh timer.
        if (parseWebToken())
            armRefreshTimer();
        // A token that runs out as it arrives was accepted and at once
        // cleared: no session, so no success and no account.
        if (isSignedIn()) {
            // The old account details go first; only keys present in the answer are filled, so a
            // missing one stays empty.
            m_account.wipe();
            auto take = [&object](const char* key, QString& field) {
                if (object.contains(QLatin1String(key)))
                    field = object.value(QLatin1String(key)).toString();
            };
            take("FirstName", m_account.firstName);
            take("LastName", m_account.lastName);
            take("Location", m_account.location);
            take("Phone", m_account.phone);
            success = true;
        } else {
            corvel::wipeString(m_token);
        }
    }
    emit doneSignIn(success);
}

void MCorvelInterface::jwtRefreshTriggered()
{
    m_refreshTimer.stop();
    // A wait longer than a day is made of several timer runs.
    if (secondsLeft() > kRefreshLeadSeconds + 60) {
        armRefreshTimer();
        return;
    }
    // A refresh already on the wire is not doubled.
    if (m_refreshReply)
        return;
    m_refreshReply =
        send(kRefreshToken, createRequest(kRefreshToken), nullptr, SLOT(replyFinishedRefreshToken()));
}

void MCorvelInterface::replyFinishedRefreshToken()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // A sign-out or new sign-in clears m_refreshReply, so this answer is dropped below.
    const bool current = reply == m_refreshReply.data();
    if (current)
        m_refreshReply.clear();
    QJsonDocument document;
    const MCorvelActionResult result = readReply(reply, document, kRefreshToken);
    reply->deleteLater();
    // A refresh that a sign-out overtook brings nobody back in.
    if (!current)
        return;
    if (!result.error) {
        m_token = document.object().value(QLatin1String("token")).toString();
        // A token whose expiry cannot be read counts as a failed refresh.
        if (parseWebToken()) {
            armRefreshTimer();
            return;
        }
    }
    refreshFailed();
}

void MCorvelInterface::refreshFailed()
{
    // Without a known expiry the session counts as run out at once.
    const qint64 left = m_expiry.isValid() ? secondsLeft() : 0;
    // With 500 seconds left the refresh is retried in two minutes; with under 130 seconds a retry
    // could come after the expiry, so the session is reported as ended instead.
    if (left < 130)
        emit signedOut();
    else
        m_refreshTimer.start(120000);
}

void MCorvelInterface::replyFinishedUpdateCourseList()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    QJsonDocument document;
    const MCorvelActionResult result = readReply(reply, document, kCourseList);
    reply->deleteLater();
    if (!result.error)
        m_courseList.replaceFromJson(document.array());
    emit doneUpdateCourseList(!result.error);
}

void MCorvelInterface::replyFinishedAddCourse()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    QJsonDocument document;
    const MCorvelActionResult result = readReply(reply, document, kAddCourse);
    reply->deleteLater();
    if (!result.error)
        m_courseList.appendFromJson(document.object());
    emit doneAddCourse(!result.error);
}
