/*
 * Collects a URL, user agent and query items, refuses to send unless the URL is valid https and
 * TLS is available, and builds each request with manual redirects and the transfer time-out. get
 * puts the items into the URL's query; post sends them as a form body. Every reply sent goes
 * through MReplyGuard for its size cap and deadline.
 */
#include "net/http/MNetworkRequestHelper.h"

#include "net/http/MReplyGuard.h"
#include "net/http/NetContext.h"
#include "object/MLogFile.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>

// Falls back to the default when no network context is current.
MNetworkRequestHelper::MNetworkRequestHelper(QNetworkAccessManager* manager)
    : transferTimeout(NetContext::current() ? NetContext::current()->transferTimeout()
                                            : NetContext::kDefaultTransferTimeout),
      m_manager(manager)
{
}

MNetworkRequestHelper::~MNetworkRequestHelper() = default;

void MNetworkRequestHelper::addQueryItem(const QString& key, const QString& value)
{
    m_items.append(qMakePair(key, value));
    // The flag lets get leave a query already written into url untouched when no item was added.
    m_hasQuery = true;
}

bool MNetworkRequestHelper::useHttpsIfPossible()
{
    // Without TLS the URL is left as it was.
    if (!QSslSocket::supportsSsl())
        return false;
    url.setScheme(QStringLiteral("https"));
    return true;
}

QByteArray MNetworkRequestHelper::encodedItems() const
{
    QByteArray text;
    for (const auto& item : m_items) {
        // The separator goes before every pair but the first.
        if (!text.isEmpty())
            text += '&';
        text += QUrl::toPercentEncoding(item.first);
        text += '=';
        text += QUrl::toPercentEncoding(item.second);
    }
    return text;
}

bool MNetworkRequestHelper::sendable() const
{
    if (!m_manager || url.isEmpty() || !url.isValid())
        return false;
    // Refusals are logged with the host only, escaped.
    if (url.scheme() != QLatin1String("https") || !QSslSocket::supportsSsl()) {
        applicationLog().add(2, "Request to %s not sent: secure connection not available",
                             escapedForLog(CString(url.host())).constData());
        return false;
    }
    return true;
}

QNetworkRequest MNetworkRequestHelper::request() const
{
    QNetworkRequest request(url);
    if (!userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    // A redirection is a failure: it could lead anywhere, plain http too.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(transferTimeout);
    return request;
}

QNetworkReply* MNetworkRequestHelper::get()
{
    if (!sendable())
        return nullptr;
    // Replaces any query already in url, and url keeps the new query afterwards.
    if (m_hasQuery)
        url.setQuery(QString::fromLatin1(encodedItems()), QUrl::StrictMode);
    return guarded(m_manager->get(request()));
}

QNetworkReply* MNetworkRequestHelper::post()
{
    if (!sendable())
        return nullptr;
    QNetworkRequest form = request();
    form.setHeader(QNetworkRequest::ContentTypeHeader,
                   QStringLiteral("application/x-www-form-urlencoded"));
    // The items go in the body; the URL's own query is left as it is.
    return guarded(m_manager->post(form, encodedItems()));
}

QNetworkReply* MNetworkRequestHelper::guarded(QNetworkReply* reply) const
{
    // maxBytes not above 0 takes the guard's default cap; a null reply is passed back as it came.
    MReplyGuard::attach(reply, maxBytes, expectedBytes);
    return reply;
}
