/*
 * Opens a TCP connection through a given proxy to an https target's host and port and reports,
 * once and from the event loop, whether the proxy built the tunnel. start creates the socket and
 * arms the deadline; the socket connecting, a socket error and the deadline all lead to finish,
 * which runs once, tears the socket down and queues passed or failed. proxyFor picks the proxy the
 * same way an access manager would, keeping only kinds that can tunnel; replyError turns the
 * socket's proxy errors into QNetworkReply codes.
 */
#include "net/http/MProxyCheck.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QNetworkReply>
#include <QTcpSocket>

MProxyCheck::MProxyCheck(const QNetworkProxy& proxy, const QUrl& url, int timeoutMs,
                         QObject* parent)
    : QObject(parent), m_proxy(proxy), m_url(url)
{
    m_deadline.setSingleShot(true);
    // A zero or negative time-out gives a zero interval, so the deadline fires on the first turn
    // of the event loop after start.
    m_deadline.setInterval(timeoutMs > 0 ? timeoutMs : 0);
    connect(&m_deadline, &QTimer::timeout, this,
            [this] { finish(QNetworkReply::ProxyTimeoutError); });
}

MProxyCheck::~MProxyCheck()
{
    // Disconnecting first keeps signals raised while aborting from reaching finish during
    // destruction.
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

QNetworkProxy MProxyCheck::proxyFor(const QNetworkAccessManager& manager, const QUrl& url)
{
    QList<QNetworkProxy> candidates;
    const QNetworkProxyQuery query(url);
    // Same order as the manager: factory, then an explicitly set proxy, then the application-wide
    // factory.
    if (QNetworkProxyFactory* factory = manager.proxyFactory())
        candidates = factory->queryProxy(query);
    else if (manager.proxy().type() != QNetworkProxy::DefaultProxy)
        candidates << manager.proxy();
    else
        candidates = QNetworkProxyFactory::proxyForQuery(query);
    // The first the manager could use for https: going direct, or a proxy
    // that tunnels.
    for (const QNetworkProxy& candidate : candidates) {
        switch (candidate.type()) {
        // The first candidate decides when it goes direct; a DefaultProxy in a factory's answer
        // counts as direct.
        case QNetworkProxy::NoProxy:
        case QNetworkProxy::DefaultProxy:
            return QNetworkProxy(QNetworkProxy::NoProxy);
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::Socks5Proxy:
            // An HTTP or SOCKS5 proxy that cannot tunnel is skipped for the next candidate.
            if (candidate.capabilities() & QNetworkProxy::TunnelingCapability)
                return candidate;
            break;
        default:
            break;
        }
    }
    // No usable candidate, or an empty list, means going direct.
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

int MProxyCheck::replyError(int socketError)
{
    // Only errors about reaching the proxy itself have codes of their own.
    switch (socketError) {
    case QAbstractSocket::ProxyConnectionClosedError:
        return QNetworkReply::ProxyConnectionClosedError;
    case QAbstractSocket::ProxyConnectionRefusedError:
        return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyNotFoundError:
        return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return QNetworkReply::ProxyTimeoutError;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    default:
        // Everything else came back through the proxy: an HTTP proxy's
        // error status (403, 404, 502, 503...) or a SOCKS5 server's refusal
        // reaches the socket as a protocol, access, refused or not-found
        // error. The proxy answered, but not with a tunnel.
        return QNetworkReply::UnknownProxyError;
    }
}

void MProxyCheck::start()
{
    // A second start, or one after finishing, does nothing.
    if (m_socket || m_done)
        return;
    auto* socket = new QTcpSocket(this);
    m_socket = socket;
    // Set explicitly so the socket uses exactly this proxy, not the application's.
    socket->setProxy(m_proxy);
    connect(socket, &QTcpSocket::connected, this, [this] { finish(QNetworkReply::NoError); });
    connect(socket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { finish(replyError(error)); });
    m_deadline.start();
    // Port 443 when the URL names none.
    socket->connectToHost(m_url.host(), quint16(m_url.port(443)));
}

void MProxyCheck::finish(int networkError)
{
    if (m_done)
        return;
    m_done = true;
    m_deadline.stop();
    // The QPointer is null when the socket has already gone.
    if (QTcpSocket* socket = m_socket.data()) {
        m_socket.clear();
        socket->disconnect(this);
        // The tunnel is closed at once; deletion waits because this may run inside the socket's
        // own signal.
        socket->abort();
        socket->deleteLater();
    }
    // Never inside start() or a socket's own signal: the listener may
    // delete the check.
    QMetaObject::invokeMethod(
        this,
        [this, networkError] {
            if (networkError == QNetworkReply::NoError)
                emit passed();
            else
                emit failed(networkError);
        },
        Qt::QueuedConnection);
}
