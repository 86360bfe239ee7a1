/*
 * FakeServiceManager takes the place of the network: each request passed to createRequest is
 * recorded in `requests`, matched by its "METHOD path" key against the route table, and answered
 * with a FakeReply built from the chosen FakeResponse, or with a 404 text/plain reply when no
 * route matches. FakeReply holds the response and plays it out on a later event-loop turn. It
 * either fails with the configured network error or sets status and headers, emits
 * metaDataChanged, and then feeds the body through readyRead in chunks. Tests set routes before
 * the code under test sends anything, then inspect `requests` and `count` afterwards.
 */
#pragma once

// The online service as the tests play it, inside the process: an access
// manager whose replies come from a route table instead of a socket. The
// sign-in, refresh and course logic runs against it quickly and with a clock
// the test sets; the wire itself (TLS, bytes on the socket, redirects) is
// tested against the loopback https server.

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <functional>

// Defaults to an empty JSON body with status 200, so a route only needs to set what it changes.
struct FakeResponse
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    // Not NoError: the reply fails with this network error instead.
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // When false, no Content-Length header is set, so the reader sees the size only through
    // downloadProgress totals and the bytes that arrive.
    bool announceLength = true;
    // The reply never finishes unless aborted.
    bool stall = false;
};

// A snapshot of one outgoing request, taken before it is routed, so even unrouted requests appear
// in the record.
struct RecordedRequest
{
    QByteArray method;
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // Header names are matched case-insensitively and the first match wins; header() returns an
    // empty array both for an absent header and an empty one, so use hasHeader to tell them apart.
    bool hasHeader(const QByteArray& name) const
    {
        for (const auto& h : headers) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& h : headers) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        }
        return QByteArray();
    }
};

class FakeReply : public QNetworkReply
{
public:
    // The reply is opened unbuffered, so reads go straight to readData. Delivery is queued with a
    // zero timer because signals emitted inside the constructor would fire before the caller could
    // connect to the returned reply. A stalled reply never queues delivery and ends only through
    // abort.
    FakeReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request,
              const FakeResponse& response, QObject* parent)
        : QNetworkReply(parent), m_response(response)
    {
        setRequest(request);
        setOperation(op);
        setUrl(request.url());
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        if (!response.stall)
            QTimer::singleShot(0, this, &FakeReply::deliver);
    }

    // Does nothing once finished. Otherwise m_aborted makes a queued deliver return at once and
    // stops a delivery loop between chunks.
    void abort() override
    {
        if (isFinished())
            return;
        m_aborted = true;
        setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        setFinished(true);
        emit errorOccurred(OperationCanceledError);
        emit finished();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        // Unread body bytes plus anything QIODevice holds itself, so readers polling this see the
        // whole chunk after readyRead.
        return m_data.size() - m_read + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Copies at most the unread remainder and returns 0 when nothing is left, never -1.
        const qint64 n = qMin<qint64>(maxSize, m_data.size() - m_read);
        memcpy(data, m_data.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }

private:
    // An error reply gets no status attribute or headers. Otherwise metadata comes before any body
    // bytes, as with a real reply. For example, a 150000-byte body arrives as 65536, 65536 and
    // 18928 bytes, with one readyRead and one downloadProgress for each chunk (65536/150000,
    // 131072/150000, 150000/150000).
    void deliver()
    {
        if (m_aborted)
            return;
        if (m_response.error != NoError) {
            setError(m_response.error, QStringLiteral("Fake network error"));
            setFinished(true);
            emit errorOccurred(m_response.error);
            emit finished();
            return;
        }
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_response.status);
        setHeader(QNetworkRequest::ContentTypeHeader, m_response.contentType);
        if (m_response.announceLength)
            setHeader(QNetworkRequest::ContentLengthHeader, m_response.body.size());
        emit metaDataChanged();
        const int chunk = 64 * 1024;
        for (int at = 0; at < m_response.body.size() && !m_aborted; at += chunk) {
            m_data.append(m_response.body.mid(at, chunk));
            emit readyRead();
            // A slot connected to readyRead may call abort; after that, no progress is reported
            // and finished is not emitted a second time.
            if (!m_aborted)
                emit downloadProgress(m_data.size(), m_response.body.size());
        }
        if (m_aborted)
            return;
        setFinished(true);
        emit finished();
    }

    FakeResponse m_response;
    QByteArray m_data;
    qint64 m_read = 0;
    bool m_aborted = false;
};

class FakeServiceManager : public QNetworkAccessManager
{
public:
    using Route = std::function<FakeResponse(const RecordedRequest&)>;

    // "POST /authentication_/signin" and the like.
    void route(const QByteArray& methodAndPath, Route route) { m_routes[methodAndPath] = route; }
    // Copies the response into the route, so the same reply comes back every time; a later call
    // with the same key replaces the earlier route.
    void reply(const QByteArray& methodAndPath, const FakeResponse& response)
    {
        m_routes[methodAndPath] = [response](const RecordedRequest&) { return response; };
    }
    QList<RecordedRequest> requests;
    // Counts by URL path alone, across every method, and ignores the query.
    int count(const QByteArray& path) const
    {
        int n = 0;
        for (const RecordedRequest& r : requests)
            n += r.url.path() == QLatin1String(path) ? 1 : 0;
        return n;
    }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoing) override
    {
        RecordedRequest r;
        // Only GET and POST are told apart; any other operation is keyed as "OTHER".
        r.method = op == GetOperation ? "GET" : op == PostOperation ? "POST" : "OTHER";
        r.url = request.url();
        for (const QByteArray& name : request.rawHeaderList())
            r.headers.append({name, request.rawHeader(name)});
        const QVariant type = request.header(QNetworkRequest::ContentTypeHeader);
        // Headers set through QNetworkRequest's known-header API are not in rawHeaderList, so
        // Content-Type and User-Agent are copied in unless a raw header of that name already
        // exists.
        if (type.isValid() && !r.hasHeader("Content-Type"))
            r.headers.append({"Content-Type", type.toByteArray()});
        const QVariant agent = request.header(QNetworkRequest::UserAgentHeader);
        if (agent.isValid() && !r.hasHeader("User-Agent"))
            r.headers.append({"User-Agent", agent.toByteArray()});
        if (outgoing)
            r.body = outgoing->readAll();
        requests.append(r);
        const QByteArray key = r.method + " " + r.url.path().toLatin1();
        FakeResponse response;
        response.status = 404;
        response.contentType = "text/plain";
        // The route receives the recorded request, so it can answer based on body or headers.
        if (m_routes.contains(key))
            response = m_routes.value(key)(r);
        return new FakeReply(op, request, response, this);
    }

private:
    QHash<QByteArray, Route> m_routes;
};
