#pragma once

#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QTcpSocket;

// Opens a tunnel of its own through a proxy to the host and port of an https
// request, to learn how the proxy deals with it before the request goes out.
//
// The access manager cannot tell: when a proxy drops the connection before
// the tunnel is up, its transport resends on a connection it never opens
// again, and the request waits out its whole time-out as if the service
// were silent; a proxy that refuses or answers with an error reads as an
// unknown network error. A socket of its own hears the proxy directly.
//
// Reports once, from the event loop: passed() when the proxy opened the
// tunnel (which is closed at once, nothing having been sent through it), or
// failed() with the QNetworkReply code that names what the proxy did. A
// proxy silent for the time-out fails as ProxyTimeoutError. Deleting the
// check ends it and its connection.
class MProxyCheck : public QObject
{
    Q_OBJECT

public:
    MProxyCheck(const QNetworkProxy& proxy, const QUrl& url, int timeoutMs,
                QObject* parent = nullptr);
    ~MProxyCheck() override;

    // The proxy a request for `url` through the manager goes by, as the
    // manager picks it: its factory, else its own proxy, else the
    // application's; a NoProxy answer when it goes direct or by a kind of
    // proxy this check cannot speak (only HTTP and SOCKS5 tunnel https).
    static QNetworkProxy proxyFor(const QNetworkAccessManager& manager, const QUrl& url);
    // What the proxy did, from the error its socket reported, as the
    // QNetworkReply code that names it.
    static int replyError(int socketError);

    const QNetworkProxy& proxy() const { return m_proxy; }
    void start();

signals:
    void passed();
    void failed(int networkError);

private:
    void finish(int networkError);

    QNetworkProxy m_proxy;
    QUrl m_url;
    QPointer<QTcpSocket> m_socket;
    QTimer m_deadline;
    bool m_done = false;
};
